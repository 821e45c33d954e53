#pragma once

#include "catalog/GuiVariants.h"
#include "framework/gui/StandardGUI.h"
#include "plugin/PanelParameters.h"
#include "plugin/PanelWindows.h"
#include "support/PluginRig.h"

/// Calls an entry point on a `Plugin`.
#define CALL(plugin, name, ...) ENTRY_POINT((plugin).library, name)(&(plugin).instance __VA_OPT__(, ) __VA_ARGS__)

// Sub-types that the tests' layout knows.
inline constexpr const char* Advanced = "YA15";
/// Its master switch is an off button.
inline constexpr const char* Basic = "YA16";
inline constexpr const char* Compact = "YA18";
inline constexpr const char* Launcher = "YF01";
inline constexpr const char* Lite = "YF13";
inline constexpr const char* MetersPanel = "YN01";

inline void PrintTo(PresetAddress address, std::ostream* stream)
{
    *stream << "output " << address.output << ", sound " << address.sound;
}

/// An instance of the loaded plug-in with the tests' own layout, which a test takes from step to step itself. Changes
/// go through the entry points; what they bring about is read from the framework's records.
class Plugin
{
public:
    /// Creates the instance and sets up its data. It has no GUI yet.
    Plugin(const PluginLibrary& loaded, const char* subType, HMODULE resources = ThisModule());
    ~Plugin();

    void CreateGUI();
    /// Goes on to the first idle call in a visible window, whose parent has that user data.
    void Open(const char* endpoint = "0");
    void Idle();
    /// Waits for the status timer, and runs it.
    void Tick();

    /// With the state nearest to the value.
    void Set(uint32_t param, double value);
    void Press(uint32_t param) { Set(param, 1); }
    /// As a host does when a change event is signalled.
    void Notify(uint32_t param) { Set(param, 0); }

    sCONTROL_PARAM& Param(uint32_t param) const { return instance.algorithm->GetParam(param); }
    double Value(uint32_t param) const { return instance.algorithm->GetParamRealWorld(param); }
    /// Those of the parameters from the first to the last that are not 0.
    std::vector<uint32_t> SwitchedOn(uint32_t first, uint32_t last) const;
    bool IsEnabled(uint32_t param) const;
    /// The text in the label window of the parameter's first control.
    std::wstring Label(uint32_t param) const;
    /// The equaliser's curve in decibels, at the point nearest to a frequency.
    double Curve(double frequency);

    const PluginLibrary& library;
    PluginInstance instance;
    PanelWindows windows;
    KCWindow window{windows.panel.Handle()};
    /// The parameters whose values the host has been told.
    std::vector<uint32_t> notified;
};

/// Every case must give back what it took from Core Audio.
class PluginTest : public testing::Test, protected PluginRig
{
protected:
    ~PluginTest() override { EXPECT_EQ(audio.References(), 0); }

    std::unique_ptr<Plugin> Open(const char* subType = Advanced, const char* endpoint = "0") const;

    static void SetOptions(uint32_t options);
    static void SetGuiType(ECodecVendorId codecVendor, uint32_t series = 0);

    /// What is stored for the processor, and for the second render processor.
    PresetAddress Active() const;
    PresetAddress ActiveOfSecond() const;
    std::optional<double> Stored(uint32_t id, PresetAddress address = {MODE_ACTIVE, MODE_ACTIVE}) const;
    uint32_t Type(PresetAddress address) const;
};
