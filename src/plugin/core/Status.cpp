// Whether the enhancement can work on the endpoint, and which of the panel's controls apply.

#include "plugin/core/UltoAudioOnIAlg.h"

#include "base/Text.h"
#include "plugin/ResourceIds.h"

namespace
{

// The classes of `CAudioProperties::IsFormatSupported`.
constexpr int EnhancerFormatClass = 3;
constexpr int MetersFormatClass = 4;

/// The name of the preset of an output on which nothing is processed.
constexpr std::string_view DisabledPresetName = "disabled";

/// What the game series greys out, besides the bands' gains, while the master switch is off.
constexpr PanelParameter EffectParams[] = {PARAM_ULTO_BASS_INTENSITY, PARAM_ULTO_TREBLE_INTENSITY,
                                           PARAM_CENTER_GAIN_C_2, PARAM_ULTO_VOLUME_BYPASS, PARAM_LEVELLER_ACTIVE};

// The rate is mentioned only where it is restricted. Dividing by 1000.0 keeps the fraction: 44100
// becomes 44.1, not 44.
std::string DescribeUnsupportedFormat(const WAVEFORMATEX& format, bool restrictRate)
{
    const unsigned channels = format.nChannels;
    if (!restrictRate)
        return Format("UltoAudio supports stereo output only\r\nThe system is currently configured to %u channels",
                      channels);
    return Format("UltoAudio supports sample rates from 32kHz to 96kHz and stereo output only\r\n"
                  "The system is currently configured to %skHz and %u channels",
                  FormatDouble(format.nSamplesPerSec / 1000.0).c_str(), channels);
}

} // namespace

// The order matters. ShowStatusTexts settles m_notSupported, which the steps after it read, and
// the edition's own rules come after the general loop because they change what it has enabled.
void CUltoAudioOnIAlg::UpdateStatus()
{
    if (m_edition.Has(VariantFlag::Launcher))
        return;

    const PresetAddress active = m_processor.GetActive().value_or(PresetAddress{});
    ShowStatusTexts(m_processor.GetPresetName(active));
    if (m_edition.IsFull())
    {
        ShowOutputSize(active.output);
        // With a bypassed preset no sound-mode button is lit, even if the active preset has one.
        ShowChoice(SoundModeParams, IsPresetBypassed() ? std::nullopt : m_soundModes.ParamOfPreset(active.sound));
    }

    // Only the display goes to 0; m_masterValue keeps the user's choice for when the endpoint is
    // supported again.
    ShowValue(PARAM_ULTOAUDIO_ACTIVE, m_notSupported ? 0 : m_masterValue);
    for (uint32_t param = 0; param < GetNumParams(); ++param)
        SetParamEnabled(param, IsParamAvailable(param, active.output));

    if (m_edition.IsGameSeries())
    {
        // The effects count as on while this parameter is 0.
        EnableEffectControls(GetParamRealWorld(PARAM_MASTERBP) == 0, active.output);
    }
    else if (m_edition.Has(VariantFlag::PairedControls))
    {
        ShowGroupMember(PARAM_MASTERBP);
        for (const uint32_t param : SoundModeParams)
            ShowGroupMember(param);
    }
    OnVolumeChanged();
}

// The explanation goes to one of three places: the tooltip, a literal text in the label, or a
// translated string in the label. The message stays empty while the format is supported, and also
// for the tooltip and the translated string.
void CUltoAudioOnIAlg::ShowStatusTexts(std::string presetName)
{
    // The presence of a tooltip text also decides which format class is asked for.
    m_notSupported = !m_audioProperties.IsFormatSupported(m_statusTooltipText ? MetersFormatClass : EnhancerFormatClass,
                                                          m_edition.HasOption(OPTION_RESTRICT_RATE));
    m_shownFormat = m_audioProperties.GetFormat();
    // Taken before the preset name is judged, so a missing or disabled preset does not set it.
    m_effectsDisabled = m_notSupported && m_audioProperties.IsSysFxDisabled();

    std::string message;
    bool translated = false;
    if (!m_notSupported)
        m_statusTooltip.Destroy();
    else if (m_statusTooltipText)
        m_statusTooltip.Create(GetPluginWindow(), true, *m_statusTooltipText);
    else if (!m_effectsDisabled)
        message = DescribeUnsupportedFormat(m_audioProperties.GetFormat(true).Format,
                                            m_edition.HasOption(OPTION_RESTRICT_RATE));
    else if (m_edition.IsFull())
        translated = true;
    else
        message = "Audio enhancement for this device is disabled.\r\n ";

    // A supported format is not enough: without a named preset, or with the disabled one, the
    // output counts as unsupported too. This can only turn m_notSupported on, never off.
    if (message.empty() && (presetName.empty() || presetName == DisabledPresetName))
    {
        m_notSupported = true;
        message = "UltoAudio processes internal speakers output only\r\n";
        presetName.clear();
    }

    // Empty in the case above, so the word "disabled" is not shown as the name of an output.
    GetParam(PARAM_LABEL_SPEAKERS).SetLabelString(presetName);
    if (translated)
        m_labels.SetParamLabelFromString(PARAM_LABEL_NOT_ACTIVE, IDS_ENHANCEMENT_DISABLED);
    else
        GetParam(PARAM_LABEL_NOT_ACTIVE).SetLabelString(message);
}

// Reads m_notSupported, so ShowStatusTexts must have run. The window's own buttons stay usable
// whatever happens, the notice and its layer apply just when the rest does not, and the output
// size and type controls depend on the output alone.
bool CUltoAudioOnIAlg::IsParamAvailable(uint32_t param, int32_t output) const
{
    switch (param)
    {
    case PARAM_CLOSE:
    case PARAM_MINIMIZE:
    case PARAM_ALWAYS_ON_TOP:
    case PARAM_LAUNCH_ULTOAUDIO_IN_BRASK_GUI:
    case PARAM_COLLAPSE:
        return true;
    case PARAM_PRESET_PREV:
    case PARAM_PRESET_NEXT: {
        const std::optional<int32_t> presets = m_processor.GetPresetCount(output);
        // An unknown count does not block stepping, while a count of 0 or 1 does, since there is
        // nothing to step to.
        return !m_notSupported && (!presets || *presets > 1);
    }
    case PARAM_NON_ACTIVE_LAYER:
    case PARAM_LABEL_NOT_ACTIVE:
        return m_notSupported;
    case PARAM_OUTPUT_MODE_SIZE_SMALL:
    case PARAM_OUTPUT_MODE_SIZE_MEDIUM:
    case PARAM_OUTPUT_MODE_SIZE_LARGE:
        return !IsInternalSpeakersOutput(output);
    case PARAM_OUTPUT_MODE_TYPE_HEADPHONES:
        return IsHeadphonesOutput(output);
    case PARAM_OUTPUT_MODE_TYPE_EXTERNAL_SPEAKERS:
        return IsExternalSpeakersOutput(output);
    case PARAM_OUTPUT_MODE_TYPE_INTERNAL_SPEAKERS:
    case PARAM_DISABLED_RADIO_BUTTONS:
        return IsInternalSpeakersOutput(output);
    default:
        return !m_notSupported;
    }
}

// Leaves one of the parameter's controls enabled and disables the others. With OPTION_PRESET_NAMES
// set and two controls, index 1 is enabled and index 0 disabled; without it, the reverse.
void CUltoAudioOnIAlg::ShowGroupMember(uint32_t param)
{
    const sCONTROL_PARAM& record = GetParam(param);
    // Without this, a parameter that UpdateStatus has just disabled would get a working control
    // back.
    if (record.GetDisabledMode(GetActiveSetup()))
        return;

    const size_t chosen = m_edition.HasOption(OPTION_PRESET_NAMES) ? 1 : 0;
    const std::vector<cControl_X*>& controls = record.GetControls();
    for (size_t index = 0; index < controls.size(); ++index)
    {
        if (index == chosen)
            controls[index]->ClearDisabled();
        else
            controls[index]->SetDisabled();
    }
}

void CUltoAudioOnIAlg::EnableEffectControls(bool on, int32_t output)
{
    // While the effects are off, the size is shown as for the internal speakers, whatever the real
    // output is.
    ShowOutputSize(on ? output : OUTPUT_INTERNAL_SPEAKERS);
    for (const uint32_t param : EffectParams)
        SetParamEnabled(param, on);
    for (uint32_t band = 0; band < FullBandCount; ++band)
        SetParamEnabled(GetEqParamOfBand(band, PARAM_BAND_1_GAIN), on);
}
