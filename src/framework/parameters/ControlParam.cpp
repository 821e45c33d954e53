/*
 * Keeps a parameter's value in two forms for each setup, the real-world value and the state, which
 * is its position on the scale. The scale's two functions convert between them, and a new scale
 * recomputes the states from the values. Changes that must be shown set the changed mark, while
 * labels and disabled modes are also reported to the observer at once. Texts go both ways: a state
 * is formatted for display, and a typed text is turned back into a state.
 */
#include "framework/parameters/ControlParam.h"

#include "base/Text.h"
#include "framework/values/Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

/// Longer scales show plain numbers, and are not searched for a typed text.
constexpr long MostNamedStates = 128;

} // namespace

// The order decides: a meter or a graph may have a scale as well and is still not reported as a
// Control.
EParamType sCONTROL_PARAM::GetType() const
{
    if (GetMeter())
        return EParamType::Meter;
    if (m_drawClass)
        return EParamType::Graph;
    return HasScale() ? EParamType::Control : EParamType::Label;
}

void sCONTROL_PARAM::SetRealWorldAndUpdate(double value, EPluginSetup setup)
{
    m_realWorld[setup] = value;
    UpdateStateFromRealWorld(setup);
    MarkChanged();
}

double sCONTROL_PARAM::UpdateRealWorldFromState(EPluginSetup setup)
{
    // Several values may share one state, so converting back without need could replace a precise
    // value by the state's own.
    if (HasScale() && RealWorldToState(m_realWorld[setup]) != m_state[setup])
        m_realWorld[setup] = StateToRealWorld(m_state[setup]);
    return m_realWorld[setup];
}

double sCONTROL_PARAM::UpdateStateFromRealWorld(EPluginSetup setup)
{
    // Without a conversion the stored state is kept; calling RealWorldToState regardless would
    // turn it into 0.
    if (m_scale.functions.realWorldToState)
        m_state[setup] = RealWorldToState(m_realWorld[setup]);
    return m_state[setup];
}

void sCONTROL_PARAM::SetScale(Scale scale)
{
    m_scale = std::move(scale);
    for (const EPluginSetup setup : BothSetups)
        UpdateStateFromRealWorld(setup);
    MarkChanged();
}

void sCONTROL_PARAM::SetScaleLin(double minimum, double maximum, double step)
{
    SetScale(LinearScale(minimum, maximum, step));
}

void sCONTROL_PARAM::SetScaleToggle(long count)
{
    // A count of 3 gives the values 0 to 2 in three states. A count below 1 is treated as 1.
    const auto states = static_cast<double>(std::max(count, 1L));
    SetScale(ToggleScale(0, states - 1, states));
}

double sCONTROL_PARAM::StateToRealWorld(double state) const
{
    const ScaleFunction convert = m_scale.functions.stateToRealWorld;
    return convert ? convert(state, &m_scale.info) : 0;
}

double sCONTROL_PARAM::RealWorldToState(double value) const
{
    const ScaleFunction convert = m_scale.functions.realWorldToState;
    return convert ? convert(value, &m_scale.info) : 0;
}

bool sCONTROL_PARAM::ValidateRealWorld(double value) const
{
    // A value within the range comes back from clamping unchanged, hence the exact comparison. NaN
    // equals nothing and so fails.
    return HasScale() && ClampRealWorld(value, m_scale.info) == value;
}

void sCONTROL_PARAM::SetDisplayFunc(DisplayFunction function)
{
    m_display = function;
    MarkChanged();
}

void sCONTROL_PARAM::UpdateValueString(EPluginSetup setup)
{
    if (m_display)
        m_display(m_state[setup], m_realWorld[setup], m_valueString);
}

void sCONTROL_PARAM::TranslateValueString(double state, std::string& text) const
{
    const double value = StateToRealWorld(state);
    if (m_display)
        m_display(state, value, text);
    else
        text = NumberToText(value);
}

std::optional<double> sCONTROL_PARAM::TextToState(std::string_view text) const
{
    if (!HasScale() || text.empty())
        return std::nullopt;

    // A scale whose lastState is 127 has 128 states and is still searched; one more state and only
    // the number counts. If two states show the same text, the lower one is returned.
    if (GetNumStates() <= MostNamedStates)
    {
        std::string shown;
        for (double state = 0; state <= m_scale.info.lastState; ++state)
        {
            TranslateValueString(state, shown);
            if (EqualsNoCase(shown, text))
                return state;
        }
    }

    const std::optional<double> value = LeadingNumber(text);
    return value ? std::optional(std::round(RealWorldToState(*value))) : std::nullopt;
}

void sCONTROL_PARAM::SetLabelString(const std::string& label)
{
    m_label = label;
    MarkChanged();
    // Called last, so the observer already finds the new label and the changed mark.
    if (m_observer)
        m_observer->ParamLabelSet(*this);
}

void sCONTROL_PARAM::UpdateDisabledMode(bool disabled, EPluginSetup setup)
{
    // Unlike a new label, this does not set the changed mark.
    m_disabledMode[setup] = disabled;
    if (m_observer)
        m_observer->ParamDisabledModeSet(*this, setup);
}

void sCONTROL_PARAM::SetGraph(const kvXML::CXMLElement& drawClass, size_t pointCount)
{
    m_drawClass = std::make_shared<const kvXML::CXMLElement>(drawClass);

    std::vector<KCPoint<short>> points(pointCount);
    const double width = std::min<double>(m_scale.info.lastState, SHRT_MAX);
    // With a lastState of 100 and 5 points, the coordinates are 0, 25, 50, 75 and 100. Starting at
    // 1 also keeps a single point from dividing by zero. The scale must be set beforehand, since
    // its width is read here.
    for (size_t index = 1; index < pointCount; ++index)
        points[index].h = static_cast<short>(std::round(width * index / (pointCount - 1)));
    for (const EPluginSetup setup : BothSetups)
        m_graph[setup] = points;
}

void sCONTROL_PARAM::SetExtension(std::unique_ptr<KCParamExtension> extension)
{
    // Held by a shared pointer from here on, so copies of the parameter share one extension and
    // its readings.
    m_extension = std::move(extension);
}

void sCONTROL_PARAM::RegisterControl(cControl_X* control)
{
    if (std::ranges::find(m_controls, control) == m_controls.end())
        m_controls.push_back(control);
}
