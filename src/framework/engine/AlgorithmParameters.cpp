/*
 * Reads, changes and shows the parameters of the active setup. Both setters refuse an unknown
 * index or a number that is not finite, and end in `ParamChanged`, which runs the plug-in's hook
 * and then tells the listeners. The host hears nothing from them: a caller reports an edit through
 * `Touch`, `NotifyParamValue` and `Release`, which share `TellHost`.
 */
#include "framework/engine/Algorithm.h"

#include "framework/dsp/Decibels.h"

#include <algorithm>

sCONTROL_PARAM* cALGORITHM::FindParam(std::string_view name)
{
    // The first of several equal names wins. The pointer leads into `m_params`, and is good only
    // while that vector keeps its storage.
    const auto param = std::ranges::find(m_params, name, &sCONTROL_PARAM::GetName);
    return param != m_params.end() ? &*param : nullptr;
}

double cALGORITHM::GetParamState(unsigned long param) const
{
    return IsParam(param) ? m_params[param].GetState(m_activeSetup) : 0;
}

double cALGORITHM::GetParamRealWorld(unsigned long param) const
{
    return IsParam(param) ? m_params[param].GetRealWorld(m_activeSetup) : 0;
}

long cALGORITHM::GetParamNumStates(unsigned long param)
{
    return IsParam(param) ? m_params[param].GetNumStates() : 0;
}

BUFFER_HEADER* cALGORITHM::UpdateParamState(unsigned long param, double state)
{
    if (!IsParam(param) || !std::isfinite(state))
        return nullptr;

    sCONTROL_PARAM& record = m_params[param];
    record.SetState(record.HasScale() ? ClampState(state, record.GetScaleInfo()) : state, m_activeSetup);
    // A value outside the range has the state of the nearest end, yet must give way to that end's value.
    if (record.HasScale() && !record.ValidateRealWorld(record.GetRealWorld(m_activeSetup)))
        record.SetRealWorld(record.StateToRealWorld(state), m_activeSetup);
    record.UpdateRealWorldFromState(m_activeSetup);
    // `PrepareParamDisplay` passes over a parameter without this mark, and its text would stay
    // old.
    record.MarkChanged();
    return ParamChanged(record);
}

BUFFER_HEADER* cALGORITHM::UpdateParamRealWorld(unsigned long param, double value)
{
    if (!IsParam(param) || !std::isfinite(value))
        return nullptr;

    m_params[param].SetRealWorldAndUpdate(value, m_activeSetup);
    return ParamChanged(m_params[param]);
}

BUFFER_HEADER* cALGORITHM::ParamChanged(sCONTROL_PARAM& param)
{
    // The hook goes first, so listeners find the plug-in already adapted to the edit. Its buffers
    // are not sent here but handed up to whoever made the change.
    BUFFER_HEADER* buffers = ParamChangedSelf(param.GetIndex());
    if (param.IsSoundSetting())
        m_broadcaster.Broadcast(&KCAlgorithmListener::PresetModified, m_activeSetup);
    return buffers;
}

void cALGORITHM::Touch(unsigned long param)
{
    TellHost(ExecMessage::Touch, param);
}

void cALGORITHM::NotifyParamValue(unsigned long param)
{
    TellHost(ExecMessage::ParamValue, param);
}

void cALGORITHM::Release(unsigned long param)
{
    TellHost(ExecMessage::Release, param);
}

void cALGORITHM::TellHost(ExecMessage message, unsigned long param)
{
    if (!m_execCallBack || !IsParam(param))
        return;
    // The host receives pointers to these locals and to `param`, so they hold only during the
    // call.
    double value = GetParamRealWorld(param);
    double state = GetParamState(param);
    m_execCallBack(static_cast<long>(message), m_execRefCon, &param, &value, &state);
}

bool cALGORITHM::PrepareParamDisplay(unsigned long param)
{
    if (!IsParam(param) || !m_params[param].IsChanged())
        return false;
    // This step clears the changed mark, so a second call answers false until the next change. An
    // override that leaves the mark would have the text rebuilt on each call.
    PrepareParamDisplaySelf(param);
    m_params[param].UpdateValueString(m_activeSetup);
    return true;
}

long cALGORITHM::PrepareParamDisplaySelf(unsigned long param)
{
    if (!IsParam(param))
        return KT_BAD_ARGUMENT;
    m_params[param].MarkShown();
    return KT_OK;
}

std::string& cALGORITHM::TranslateParam(unsigned long param, double state, std::string& text)
{
    text.clear();
    if (IsParam(param))
        m_params[param].TranslateValueString(state, text);
    return text;
}

// Goes by way of the value, so overriding `TranslateTextToRealWorld` alters both translations.
// `state` is written only on success.
ETranslateTextRetType cALGORITHM::TranslateTextToState(unsigned long param, const std::string& text, double& state)
{
    double value = 0;
    if (!IsParam(param) || TranslateTextToRealWorld(param, text, value) != ETranslateTextRetType::Valid)
        return ETranslateTextRetType::Invalid;
    state = m_params[param].RealWorldToState(value);
    return ETranslateTextRetType::Valid;
}

ETranslateTextRetType cALGORITHM::TranslateTextToRealWorld(unsigned long param, const std::string& text, double& value)
{
    // An unknown parameter and a text without meaning both end up as an empty optional, and
    // `value` is then left alone.
    const std::optional<double> state = IsParam(param) ? m_params[param].TextToState(text) : std::nullopt;
    if (!state)
        return ETranslateTextRetType::Invalid;
    value = m_params[param].StateToRealWorld(*state);
    return ETranslateTextRetType::Valid;
}

void cALGORITHM::UpdateMeterDisplay(unsigned long param, KCParamExtensionMeter* meter)
{
    sCONTROL_PARAM& record = GetParam(param);
    // A level of 0.1 becomes -20 dB, and silence becomes minus infinity, which is why the result
    // is clamped to the scale before it is stored.
    const double decibels = GainToDb(meter->GetStateValue());
    // Bypasses `ParamChanged`, so a moving meter neither runs the plug-in's hook nor makes the
    // preset count as modified.
    record.SetRealWorldAndUpdate(ClampRealWorld(decibels, record.GetScaleInfo()), m_activeSetup);
}
