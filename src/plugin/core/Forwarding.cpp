// What a changed parameter does on the panel, its way to the processor, and the way back.

#include "plugin/core/UltoAudioOnIAlg.h"

#include "base/Table.h"
#include "framework/values/Numbers.h"
#include "plugin/EntryPoints.h"
#include "plugin/launcher/VendorPanels.h"

#include <shellapi.h>

#include <cmath>

namespace
{

constexpr PanelParameter LevelerParams[] = {PARAM_LEVELER_OFF, PARAM_LEVELER_NORMAL, PARAM_LEVELER_MIDNIGHT};

/// A switch that takes part in the preset's type.
struct FeatureSwitch
{
    uint32_t param;
    double PresetFeatureState::*feature;
};

// These four are kept in the preset's type and not shown from its values: SyncParamFromProcessor
// passes over them, and SyncFeatureToggles fills them in from the type.
constexpr FeatureSwitch FeatureSwitches[] = {
    {PARAM_MASTERBP, &PresetFeatureState::bypassAll},
    {PARAM_ULTO_VOLUME_BYPASS, &PresetFeatureState::volumeActive},
    {PARAM_LEVELLER_ACTIVE, &PresetFeatureState::levelerActive},
    {PARAM_LEVELLER_MODE, &PresetFeatureState::levelerSelect},
};

const FeatureSwitch* FindFeatureSwitch(uint32_t param)
{
    return FindRow(FeatureSwitches, &FeatureSwitch::param, param);
}

/// A saved state can hold any number.
int ToPercent(double value, int lowest)
{
    // The clamp comes before the cast because converting a double beyond int's range is undefined.
    // With a lowest of 0, -3 gives 0. A fraction is cut off, not rounded.
    return static_cast<int>(std::clamp<double>(value, lowest, FullVolume));
}

bool IsFrequencyOrQOfFirstBands(uint32_t param)
{
    // The range is tested first, so that a band is worked out only for parameters of bands 1 to 5.
    if (param < PARAM_BAND_1_STATE || param > PARAM_BAND_5_Q)
        return false;
    const uint32_t band = GetEqBandOfParam(param);
    return param == GetEqParamOfBand(band, PARAM_BAND_1_FREQ) || param == GetEqParamOfBand(band, PARAM_BAND_1_Q);
}

} // namespace

BUFFER_HEADER* CUltoAudioOnIAlg::ParamChangedSelf(unsigned long param)
{
    GetParam(param).MarkChanged();
    // The panel's own effect runs in each edition, while the way to the processor is open to the
    // full one alone. The result is null whatever the parameter does.
    ApplyPanelEffect(param);
    if (m_edition.IsFull())
        ForwardParamToProcessor(param);
    return nullptr;
}

void CUltoAudioOnIAlg::ApplyPanelEffect(uint32_t param)
{
    const double value = GetParamRealWorld(param);
    switch (param)
    {
    case PARAM_ULTOAUDIO_ACTIVE:
        m_masterValue = value;
        UpdateStatus();
        break;
    case PARAM_CLOSE:
        // Only noted here. DoIdle posts it to the top-level window at the end of its work, so the
        // window is not told to close in the midst of a parameter change.
        m_windowRequest = WM_CLOSE;
        break;
    case PARAM_MINIMIZE:
        m_windowRequest = MINIMIZE_REQUEST;
        break;
    case PARAM_LABEL_SPEAKERS:
        UpdateStatus();
        break;
    case PARAM_LEVELER_OFF:
    case PARAM_LEVELER_NORMAL:
    case PARAM_LEVELER_MIDNIGHT:
        ShowChoice(LevelerParams, param);
        break;
    case PARAM_VU_OUT_L:
    case PARAM_VU_OUT_R:
        ResetMeterPeaks();
        break;
    case PARAM_SYSTEM_VOLUME:
        m_systemVolume.SetVolume(ToPercent(value, 0));
        // Our own change is not reported back, and a balance set within the old range would bring the old volume back.
        ShowSystemBalance();
        break;
    case PARAM_ALWAYS_ON_TOP:
        SetWindowPos(GetTopLevelWindow(), value == 0 ? HWND_NOTOPMOST : HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE);
        break;
    case PARAM_LAUNCH_ULTOAUDIO_IN_BRASK_GUI:
        LaunchVendorControlPanel(EOemId::Brask, ECodecVendorId::Sarvo);
        break;
    case PARAM_LAUNCH_ULTOAUDIO_ORVIK_STANDALONE:
        LaunchVendorControlPanel(EOemId::Orvik, m_edition.GetCodecVendor());
        break;
    default:
        // Parameters without an effect of their own end here, and UpdateBandOfParam ignores those
        // that belong to no band.
        UpdateBandOfParam(param);
    }
}

void CUltoAudioOnIAlg::UpdateBandOfParam(uint32_t param)
{
    if (!IsEqBandParam(param))
        return;
    // The clamp has to come before the band is computed, or the band would be worked out from a
    // frequency that the panel then no longer shows.
    if (!m_edition.IsFull())
        ClampLiteBandFrequency(GetEqContext(), param);
    m_equaliser.ComputeEqBand(GetEqContext(), GetEqBandOfParam(param));
    // Marking the graph is enough: PrepareParamDisplaySelf brings the curve up to date when the
    // graph is next prepared for display.
    GetParam(GetEqGraphParam()).MarkChanged();
}

void CUltoAudioOnIAlg::ForwardParamToProcessor(uint32_t param)
{
    const double value = ToProcessorValue(param, GetParamRealWorld(param));
    // The action runs before the bypass is tested, because the master switch and the sound modes
    // change the bypass themselves and the test must see the new state. While the preset is
    // bypassed, the value is neither sent nor are the others read back.
    const bool readBack = CarryOut(param, value);
    if (IsPresetBypassed())
        return;

    // The master switch acts through the presets' types alone.
    if (const std::optional<uint32_t> id = FindValue(m_apoParamIds, param); id && param != PARAM_MASTERBP)
        m_processor.UpdateParameter(*id, value);
    if (readBack)
        SyncAllParamsFromProcessor(false);
}

// Does what goes beyond sending one value. The result tells ForwardParamToProcessor whether the
// action may have changed other parameters, so that the panel must read them all back.
bool CUltoAudioOnIAlg::CarryOut(uint32_t param, double value)
{
    switch (param)
    {
    case PARAM_RESET:
        if (!IsPresetBypassed())
            RevertPresetToDefault();
        return true;
    case PARAM_KORVA_WEB:
        ShellExecuteA(nullptr, "open", PRODUCT_WEB_PAGE, nullptr, nullptr, SW_HIDE);
        return false;
    case PARAM_MASTERBP:
        // Where it is no switch it is an off button, and choosing a sound mode is what switches on.
        SetMasterActive(m_edition.Has(VariantFlag::MasterAndBalance) && value == 0);
        UpdateStatus();
        return true;
    case PARAM_BALANCE:
        if (m_edition.Has(VariantFlag::MasterAndBalance))
            SetSystemBalance(ToPercent(value, -FullVolume));
        return true;
    case PARAM_ULTO_VOLUME_BYPASS:
    case PARAM_LEVELLER_ACTIVE:
    case PARAM_LEVELLER_MODE:
        // A bypassed preset keeps its features as they are. Otherwise the type is read again after
        // the change, since m_activePresetType would still hold the old one and PollActivePreset
        // would take the panel's own change for news.
        if (!IsPresetBypassed())
        {
            m_processor.SetFeature(ActivePreset, FindFeatureSwitch(param)->feature, value);
            ReadActivePresetType();
        }
        return true;
    case PARAM_COLLAPSE:
        // The host is about to put another panel in this one's place.
        m_windowVisible = false;
        if (!m_edition.IsBasicLayout())
            AttachDraggableClients();
        ShowCollapseState();
        return true;
    case PARAM_OUTPUT_MODE_SIZE_SMALL:
    case PARAM_OUTPUT_MODE_SIZE_MEDIUM:
    case PARAM_OUTPUT_MODE_SIZE_LARGE:
        // Relies on the three ids following one another: small gives 0, medium 1 and large 2,
        // which are the indexes that ResizeOutput takes.
        SetOutputModeSize(param - PARAM_OUTPUT_MODE_SIZE_SMALL);
        return true;
    case PARAM_PRESET_CHANGE_NOTIFICATION:
        PollActivePreset();
        return true;
    // There is nothing to carry out. Returning true is the point, as it makes the caller fetch the
    // processor's values.
    case PARAM_PARAMETER_CHANGE_NOTIFICATION:
        return true;
    case PARAM_SOUND_MODE_MUSIC:
    case PARAM_SOUND_MODE_MOVIES:
    case PARAM_SOUND_MODE_GAMING:
    case PARAM_SOUND_MODE_SPEECH:
    case PARAM_SOUND_MODE_RECORDING:
        return ChooseSoundMode(param);
    case PARAM_RESET_SETTINGS:
        // ResetAllPresets reads the values back itself, and a declined prompt changes nothing, so
        // the caller has no reading to do.
        ConfirmResetSettings();
        return false;
    default:
        return false;
    }
}

void CUltoAudioOnIAlg::SyncAllParamsFromProcessor(bool defaults)
{
    // The preset's values are fetched once for the whole loop. Defaults are asked for one by one
    // in SyncParamFromProcessor.
    const ParamValues preset = m_processor.GetParameters(ActivePreset);
    for (const auto& [param, id] : m_apoParamIds)
        SyncParamFromProcessor(id, param, defaults, preset);
}

bool CUltoAudioOnIAlg::SyncParamFromProcessor(uint32_t id, uint32_t param, bool defaults, const ParamValues& preset)
{
    // Bands 6 to 10 are taken from the preset's current values even when defaults are wanted.
    const bool isUpperBand = param >= PARAM_BAND_6_STATE && param <= PARAM_BAND_10_Q;
    const std::optional<double> stored =
        defaults && !isUpperBand ? m_processor.GetDefaultParameter(id, ActivePreset) : FindValue(preset, id);
    // A feature switch counts as found but is not shown from here. False means that the processor
    // gave no value, and the panel then keeps its own.
    if (!stored || FindFeatureSwitch(param))
        return stored.has_value();

    // An equal value skips the touch, notify and release, so the host hears only of values that
    // differ from the panel's.
    if (const double value = ToPanelValue(param, *stored); value != GetParamRealWorld(param))
    {
        ShowValue(param, value);
        Touch(param);
        NotifyParamValue(param);
        Release(param);
    }
    // Done for equal values too, so a band is computed afresh after each reading.
    GetParam(param).MarkChanged();
    UpdateBandOfParam(param);
    return true;
}

void CUltoAudioOnIAlg::SyncFeatureToggles()
{
    // When the processor can't name its active preset, the ActivePreset address stands in for it.
    const PresetFeatureState state = m_processor.ReadPresetFeatureState(m_processor.GetActive().value_or(ActivePreset));
    for (const FeatureSwitch& row : FeatureSwitches)
        ShowValue(row.param, ToPanelValue(row.param, state.*row.feature));
}

long CUltoAudioOnIAlg::PrepareParamDisplaySelf(unsigned long param)
{
    // The curve must be ready before the base class prepares the display. Working it out here lets
    // several band changes share one update.
    if (param == GetEqGraphParam())
        m_equaliser.UpdateEqCurve(GetEqContext());
    return cALGORITHM::PrepareParamDisplaySelf(param);
}

long CUltoAudioOnIAlg::RecalcAllBandsSelf()
{
    m_equaliser.ComputeAllBands(GetEqContext());
    GetParam(GetEqGraphParam()).MarkChanged();
    return KT_OK;
}

long CUltoAudioOnIAlg::ChangeSampleRateSelf()
{
    m_equaliser.InitEqCurve(GetEqContext());
    return KT_OK;
}

ETranslateTextRetType CUltoAudioOnIAlg::TranslateTextToRealWorld(unsigned long param, const std::string& text,
                                                                 double& value)
{
    if (!IsFrequencyOrQOfFirstBands(param))
        return cALGORITHM::TranslateTextToRealWorld(param, text, value);

    const sCONTROL_PARAM& record = GetParam(param);
    // Typed text lands on the nearest whole state: a number that converts to state 41.6 becomes
    // the value of state 42. The range check below is made on that snapped value, not on the
    // number as typed.
    value = record.StateToRealWorld(std::round(record.RealWorldToState(KUAtof(text))));
    return record.ValidateRealWorld(value) ? ETranslateTextRetType::Valid : ETranslateTextRetType::Invalid;
}
