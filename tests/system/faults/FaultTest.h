#pragma once

#include "framework/gui/StandardGUI.h"
#include "host/PanelFrame.h"
#include "plugin/PanelParameters.h"
#include "support/PluginRig.h"
#include "system/Desktop.h"
#include "system/faults/Dice.h"

#include <map>

/// Calls an entry point on a `ShownPanel`.
#define CALL(panel, name, ...) ENTRY_POINT((panel).Library(), name)((panel).Instance() __VA_OPT__(, ) __VA_ARGS__)

/// Stands in for a `PanelFrame`, which takes two seconds to close on a display without a window manager.
class BareFrame
{
public:
    explicit BareFrame(std::string endpoint);

    HWND Frame() const { return m_window.get(); }

private:
    const std::string m_endpoint;
    const WindowHandle m_window;
};

/// A panel with the product's own skin on the screen, in this process. Nothing happens to it between a test's calls
/// unless the test pumps messages.
class ShownPanel : public BareFrame, public PanelWindow
{
public:
    static constexpr const char* Advanced = "YA15";
    /// One of each design, in different sizes.
    static constexpr const char* SubTypes[] = {Advanced, "YA21", "YA17", "YA23", "YA19",
                                               "YA06",   "YA14", "YA07", "YF01"};

    explicit ShownPanel(const PluginLibrary& library, const char* subType = Advanced,
                        std::string endpoint = PanelFrame::FirstStream);

    const PluginLibrary& Library() const { return m_loaded; }

    const cControl_X& Control(std::string_view name) const;
    double Value(uint32_t param) const { return Instance()->algorithm->GetParamRealWorld(param); }
    /// Whether the overlay says that the enhancement cannot work.
    bool ShowsStatus() const { return Control("DisableText").IsShown(); }
    /// What it has drawn.
    Picture Look() const { return {Instance()->gui->GetGM()->GetSurface()}; }
    Bytes Chunk(bool activeSetupOnly = false) const;

    // The left button, as window messages.
    void Press(std::string_view control);
    void DragBy(int across, int down);
    void Release();
    void Click(std::string_view control);

private:
    void SendMouse(UINT message, WPARAM buttons);

    const PluginLibrary& m_loaded;
    PixelPoint m_pointer;
};

/// The plug-in's boundaries catch exceptions, and Windows passes over a crash in a window procedure. While this lives,
/// either fails the test all the same.
class ExceptionWatch
{
public:
    ExceptionWatch();

private:
    UniqueHandle<void*, RemoveVectoredExceptionHandler> m_handler;
};

struct StoredValue
{
    bool operator==(const StoredValue&) const = default;

    DWORD type = REG_NONE;
    Bytes data;
};

/// By the key's path and the value's name.
using Store = std::map<std::pair<std::string, std::string>, StoredValue>;

/// Every value below the product's key.
Store ReadStore();
void WriteStore(const Store& values);
/// Whether the store still holds each of these.
testing::AssertionResult StoreHolds(const Store& values);

class FaultTest : public testing::Test, protected PluginRig
{
protected:
    ~FaultTest() override { EXPECT_EQ(audio.References(), 0); }

    /// Throws when the active preset has none.
    double Stored(uint32_t id) const;

    /// False after a failure, and once the test has run for a minute: a slow machine gets fewer rounds.
    bool GoesOn() const;

    Dice dice;

private:
    ExceptionWatch m_exceptions;
    ULONGLONG m_start = GetTickCount64();
};
