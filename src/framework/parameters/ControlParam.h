#pragma once

#include "framework/parameters/DisplayFunctions.h"
#include "framework/parameters/MeterExtension.h"
#include "framework/parameters/Scale.h"
#include "framework/parameters/Setup.h"
#include "framework/values/BitVector.h"
#include "framework/values/Geometry.h"

#include <span>
#include <vector>

class cControl_X;
class sCONTROL_PARAM;

enum class EParamType
{
    /// Has no scale: it carries a text, or a signal from the host.
    Label,
    Control,
    Graph,
    Meter
};

/// Bit numbers in a parameter's flags.
enum class ParamFlag
{
    /// Describes the panel rather than the sound: no preset holds it, and it keeps its value when the setup changes.
    DontSaveToPreset = 2,
    /// Mirrors a state that the plug-in keeps elsewhere: nothing that is loaded overwrites it.
    SetByPlugin = 4,
    /// Is saved nowhere.
    NotSavable = 5
};

using ParamFlags = TBitVector<unsigned long>;

enum class ETranslateTextRetType
{
    Invalid = 0,
    Valid = 1
};

/// Is told at once of the changes that cannot wait for the changed mark to be seen.
class KCParamObserver
{
public:
    virtual ~KCParamObserver() = default;

    /// Comes also when the mode is the same as before.
    virtual void ParamDisabledModeSet(const sCONTROL_PARAM& param, EPluginSetup setup) = 0;
    virtual void ParamLabelSet(const sCONTROL_PARAM& param) = 0;
};

/// One parameter of a plug-in. Only the GUI thread may use it.
class sCONTROL_PARAM
{
public:
    /// The changed mark of a parameter whose value has not been shown yet, and of one whose value has.
    static constexpr uint32_t ChangedMark = 3;
    static constexpr uint32_t ShownMark = 0;

    explicit sCONTROL_PARAM(unsigned long index = 0, std::string_view name = {}) : m_index(index), m_name(name) {}

    unsigned long GetIndex() const { return m_index; }
    const std::string& GetName() const { return m_name; }
    EParamType GetType() const;

    ParamFlags GetFlags() const { return m_flags; }
    void SetFlag(ParamFlag flag, bool on = true) { m_flags.Set(flag, on); }
    /// A chunk or a setup buffer brings its value back.
    bool IsSavable() const { return !m_flags.Test(ParamFlag::NotSavable) && !m_flags.Test(ParamFlag::SetByPlugin); }
    /// Presets hold it, and each setup has a value of its own.
    bool IsSoundSetting() const { return IsSavable() && !m_flags.Test(ParamFlag::DontSaveToPreset); }

    double GetRealWorld(EPluginSetup setup) const { return m_realWorld[setup]; }
    double GetState(EPluginSetup setup) const { return m_state[setup]; }
    /// These two store their number and nothing else.
    void SetRealWorld(double value, EPluginSetup setup) { m_realWorld[setup] = value; }
    void SetState(double state, EPluginSetup setup) { m_state[setup] = state; }
    /// Stores the value, derives the state and marks the parameter changed.
    void SetRealWorldAndUpdate(double value, EPluginSetup setup);
    /// A value that already has this state stays exactly as it is.
    double UpdateRealWorldFromState(EPluginSetup setup);
    double UpdateStateFromRealWorld(EPluginSetup setup);

    double GetResetValue() const { return m_resetValue; }
    double GetResetState() const { return RealWorldToState(m_resetValue); }
    void SetResetValue(double value) { m_resetValue = value; }

    uint32_t GetChangedMark() const { return m_changedMark; }
    bool IsChanged() const { return m_changedMark != ShownMark; }
    void MarkChanged() { m_changedMark = ChangedMark; }
    void MarkShown() { m_changedMark = ShownMark; }

    /// A new scale keeps the values of both setups, even outside its range, and gives them new states.
    void SetScale(Scale scale);
    void SetScaleLin(double minimum, double maximum, double step);
    /// The values 0 to `count` - 1.
    void SetScaleToggle(long count);
    bool HasScale() const { return m_scale.functions.stateToRealWorld != nullptr; }
    const sSCALE_INFO& GetScaleInfo() const { return m_scale.info; }
    const std::string& GetScaleType() const { return m_scale.type; }
    /// 0 without a scale.
    long GetNumStates() const { return HasScale() ? static_cast<long>(m_scale.info.lastState) + 1 : 0; }
    double GetStateStep() const { return HasScale() ? 1 : 0; }

    /// Both conversions answer 0 without a scale.
    double StateToRealWorld(double state) const;
    double RealWorldToState(double value) const;
    /// The value lies within the scale's range.
    bool ValidateRealWorld(double value) const;

    void SetDisplayFunc(DisplayFunction function);
    /// Formats the value text; without a display function it stays as it is.
    void UpdateValueString(EPluginSetup setup);
    const std::string& GetValueString() const { return m_valueString; }
    void GetValueString(std::string& text) const { text = m_valueString; }
    /// The text that a state would have; the bare value when there is no display function.
    void TranslateValueString(double state, std::string& text) const;
    /// The state that a typed text means: the one that is shown as that text, or else the nearest to its number.
    std::optional<double> TextToState(std::string_view text) const;

    const std::string& GetLabel() const { return m_label; }
    void SetLabelString(const std::string& label);
    const std::string& GetUnits() const { return m_units; }
    void SetUnits(std::string_view units) { m_units = units; }

    long GetDisabledMode(EPluginSetup setup) const { return m_disabledMode[setup]; }
    void UpdateDisabledMode(bool disabled, EPluginSetup setup);

    long GetCurrentImageIndex() const { return m_currentImage; }
    void SetCurrentImage(long index) { m_currentImage = index; }

    /// Makes it a graph, drawn as the element describes. The points start out spread evenly over the scale.
    void SetGraph(const kvXML::CXMLElement& drawClass, size_t pointCount);
    /// Null unless it is a graph.
    const kvXML::CXMLElement* GetDrawClass() const { return m_drawClass.get(); }
    /// A point's horizontal coordinate is a state of this parameter, its vertical one a state of the one it plots.
    std::span<KCPoint<short>> GetGraph(EPluginSetup setup) { return m_graph[setup]; }
    std::span<const KCPoint<short>> GetGraph(EPluginSetup setup) const { return m_graph[setup]; }
    /// In bytes.
    size_t GetGraphSize(EPluginSetup setup) const { return GetGraph(setup).size_bytes(); }

    void SetExtension(std::unique_ptr<KCParamExtension> extension);
    /// Null unless it is a meter.
    KCParamExtensionMeter* GetMeter() const { return dynamic_cast<KCParamExtensionMeter*>(m_extension.get()); }

    /// The controls that show the parameter, in the order of their registration. They are not owned.
    const std::vector<cControl_X*>& GetControls() const { return m_controls; }
    void RegisterControl(cControl_X* control);
    void UnregisterControl(cControl_X* control) { std::erase(m_controls, control); }
    void SetObserver(KCParamObserver* observer) { m_observer = observer; }

private:
    unsigned long m_index;
    std::string m_name;
    std::string m_label;
    std::string m_units;
    ParamFlags m_flags;
    Scale m_scale;

    PerSetup<long> m_disabledMode;
    PerSetup<double> m_state;
    PerSetup<double> m_realWorld;
    double m_resetValue = 0;

    DisplayFunction m_display = nullptr;
    std::string m_valueString;
    uint32_t m_changedMark = ChangedMark;
    long m_currentImage = 0;

    std::shared_ptr<const kvXML::CXMLElement> m_drawClass;
    PerSetup<std::vector<KCPoint<short>>> m_graph;
    std::shared_ptr<KCParamExtension> m_extension;

    std::vector<cControl_X*> m_controls;
    KCParamObserver* m_observer = nullptr;
};
