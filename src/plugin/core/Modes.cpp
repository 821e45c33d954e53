// Which preset is active, and the actions on whole presets.

#include "plugin/core/UltoAudioOnIAlg.h"

#include "plugin/core/OutputModeAnnouncer.h"
#include "plugin/gui/SettingsDlg.h"

#include <utility>

namespace
{

constexpr PanelParameter OutputSizeParams[] = {PARAM_OUTPUT_MODE_SIZE_SMALL, PARAM_OUTPUT_MODE_SIZE_MEDIUM,
                                               PARAM_OUTPUT_MODE_SIZE_LARGE};

constexpr KCRGBAColor SizeLabelColour{255, 255, 255};
constexpr KCRGBAColor SizelessLabelColour{128, 128, 128};

/// Internal speakers have no sizes, so from them a size leads to the headphones.
int32_t ResizeOutput(int32_t output, uint32_t size)
{
    constexpr EOutputMode HeadphoneSizes[] = {OUTPUT_HEADPHONES_SMALL, OUTPUT_HEADPHONES_MEDIUM,
                                              OUTPUT_HEADPHONES_LARGE};
    constexpr EOutputMode SpeakerSizes[] = {OUTPUT_EXTERNAL_SPEAKERS_SMALL, OUTPUT_EXTERNAL_SPEAKERS_MEDIUM,
                                            OUTPUT_EXTERNAL_SPEAKERS_LARGE};
    // The check also guards the two tables, which have one entry for each size.
    if (size >= std::size(OutputSizeParams))
        return OUTPUT_INTERNAL_SPEAKERS;
    // External speakers stay external speakers, so size 2 gives the large ones. From medium
    // headphones, size 0 gives the small headphones.
    return IsExternalSpeakersOutput(output) ? SpeakerSizes[size] : HeadphoneSizes[size];
}

std::optional<uint32_t> SizeParamOfOutput(int32_t output)
{
    // OutputModeSize is asked only for outputs that have a size, as its result indexes the table.
    // Without a size there is no parameter to choose.
    if (!IsSmallOutput(output) && !IsMediumOutput(output) && !IsLargeOutput(output))
        return std::nullopt;
    return OutputSizeParams[OutputModeSize(output)];
}

} // namespace

void CUltoAudioOnIAlg::ReadActivePresetType(PresetAddress address)
{
    // If the type can't be read, the last known one stays.
    m_activePresetType = m_processor.GetType(address).value_or(m_activePresetType);
}

void CUltoAudioOnIAlg::BuildSoundModeMap()
{
    m_soundModes.Fill(m_edition.IsGameSeries() ? CSoundModeMap::Kind::GameSeries : CSoundModeMap::Kind::Standard);
    // The names of the internal speakers' presets decide which sound mode leads to which index.
    // The same index is later used with the other outputs. An unanswered count is taken as 0 and
    // registers nothing.
    for (int32_t sound = 0; sound < m_processor.GetPresetCount(OUTPUT_INTERNAL_SPEAKERS).value_or(0); ++sound)
        m_soundModes.RegisterPreset(sound, m_processor.GetPresetName({OUTPUT_INTERNAL_SPEAKERS, sound}));
}

void CUltoAudioOnIAlg::LoadPresetTypes()
{
    for (const PresetAddress address : m_processor.ListPresets())
    {
        // A type that can't be read is treated like a type of 0, and both get the default. This
        // runs before SyncFeatureToggles so that the switches show the restored types.
        if (m_processor.GetType(address).value_or(0) == 0)
            m_processor.RestoreDefaultType(address);
    }
    SyncFeatureToggles();

    if (const std::optional<PresetAddress> active = m_processor.GetActive())
    {
        ShowOutputSize(active->output);
        for (const uint32_t param : OutputSizeParams)
            GetParam(param).SetFlag(ParamFlag::SetByPlugin);
        if (!IsInternalSpeakersOutput(active->output))
            AnnounceOutputMode(active->output);
    }
    for (const uint32_t param : SoundModeParams)
        GetParam(param).SetFlag(ParamFlag::SetByPlugin);
    GetParam(PARAM_MASTERBP).SetFlag(ParamFlag::SetByPlugin);
}

bool CUltoAudioOnIAlg::ChooseSoundMode(uint32_t param)
{
    ShowChoice(SoundModeParams, param);
    // The bypass is read before anything changes, since SetSoundMode needs to know whether it has
    // to switch the processing on as well.
    const bool switched = SetSoundMode(param, IsPresetBypassed());
    // Must follow SetSoundMode, whose SyncFeatureToggles sets the master switch from the processor
    // too.
    ShowValue(PARAM_MASTERBP, 0);
    UpdateStatus();
    return switched;
}

bool CUltoAudioOnIAlg::SetSoundMode(uint32_t param, bool bypassed)
{
    const int32_t sound = m_soundModes.PresetOfParam(param).value_or(MODE_ACTIVE);
    // Stays true when there is nothing to switch, so false means that the processor refused the
    // change.
    bool switched = true;
    if (const std::optional<PresetAddress> active = m_processor.GetActive())
    {
        // The right preset while bypassed is not in effect yet, so choosing its mode again still
        // switches it on. The count below guards the index: an output with five presets takes 0 to
        // 4.
        const bool inEffect = active->sound == sound && !IsBypassedType(m_processor.GetType(*active).value_or(0));
        if (!inEffect && sound < m_processor.GetPresetCount(active->output).value_or(0))
        {
            // Lives to the end of this block, so it spans both the master switch and the change of
            // preset.
            const CProcessorLink::Smoothing smoothing(m_processor);
            if (bypassed)
                SetMasterActive(true);
            switched = m_processor.SetActive({active->output, sound});
        }
    }

    SyncFeatureToggles();
    // Only the sound: an output that another client has changed meanwhile is still for the next poll to find.
    m_activePreset.sound = m_processor.GetActive().value_or(m_activePreset).sound;
    // Follows the new m_activePreset, so that the next poll compares against the state this call
    // has left.
    ReadActivePresetType();
    return switched;
}

bool CUltoAudioOnIAlg::SetOutputModeSize(uint32_t size)
{
    bool switched = true;
    if (const std::optional<PresetAddress> active = m_processor.GetActive())
    {
        int32_t output = ResizeOutput(active->output, size);
        // An output without presets can't be switched to, so the present one is kept. Nothing is
        // then sent or announced, but the size shown still goes back to the one in use.
        if (m_processor.GetPresetCount(output).value_or(0) == 0)
            output = active->output;

        if (output != active->output)
        {
            // With the other codecs it is the OEM's application that switches the preset, once it has been told.
            if (m_edition.GetCodecVendor() == ECodecVendorId::Sarvo)
            {
                const CProcessorLink::Smoothing smoothing(m_processor);
                switched = m_processor.SetActive({output, active->sound});
            }
            AnnounceOutputMode(output);
        }
        ShowOutputSize(output);
    }

    // Asks the processor again instead of trusting the requested output, since the switch may have
    // failed or may be left to the other application. In that case the poll finds it later.
    const PresetAddress previous = std::exchange(m_activePreset, m_processor.GetActive().value_or(m_activePreset));
    ReadActivePresetType();
    SyncFeatureToggles();
    // The next poll will find nothing new.
    if (m_activePreset != previous)
        UpdateStatus();
    return switched;
}

void CUltoAudioOnIAlg::ShowOutputSize(int32_t output)
{
    const bool hasSizes = !IsInternalSpeakersOutput(output);
    // Internal speakers give no parameter here, so none of the sizes is chosen, and the loop below
    // greys and disables all three.
    ShowChoice(OutputSizeParams, SizeParamOfOutput(output));
    for (const uint32_t param : OutputSizeParams)
    {
        m_labels.SetParamTextColor(param, hasSizes ? SizeLabelColour : SizelessLabelColour);
        SetParamEnabled(param, hasSizes);
    }
}

void CUltoAudioOnIAlg::AnnounceOutputMode(int32_t output)
{
    // The Sarvo service is told which endpoint is meant, while the broadcast carries the output
    // alone.
    if (m_edition.GetCodecVendor() == ECodecVendorId::Sarvo)
        SetVendorSpeakerSize(m_endpointId, output);
    else
        BroadcastOutputMode(m_outputModeMessage, output);
}

void CUltoAudioOnIAlg::SetMasterActive(bool active)
{
    // A hidden panel leaves the presets as they are, but the type is still read below.
    if (IsPanelVisible())
    {
        // All presets get the same bypass, so a later change of preset or output does not undo the
        // user's choice. Being active means that bypassAll is false.
        for (const PresetAddress address : m_processor.ListPresets())
            m_processor.SetFeature(address, &PresetFeatureState::bypassAll, !active);
    }
    ReadActivePresetType();
    // Where this is an off button and no switch, it shows what the type now says, which may differ
    // from what was asked.
    if (!m_edition.Has(VariantFlag::MasterAndBalance))
        ShowValue(PARAM_MASTERBP, IsPresetBypassed());
}

void CUltoAudioOnIAlg::PollActivePreset()
{
    const PresetAddress active = m_processor.GetActive().value_or(ActivePreset);
    const uint32_t type = m_processor.GetType(active).value_or(0);
    // An unchanged address and type end the poll here, so values changed within the same preset
    // are not noticed by it. Those arrive through PARAM_PARAMETER_CHANGE_NOTIFICATION.
    if (active == m_activePreset && type == m_activePresetType)
        return;

    m_activePreset = active;
    m_activePresetType = type;
    // Before the status, which goes by the master switch.
    SyncFeatureToggles();
    UpdateStatus();
    SyncAllParamsFromProcessor(false);
    // Comes last, as it computes the bands from the values just read.
    RecalcAllBandsSelf();
}

void CUltoAudioOnIAlg::RevertPresetToDefault()
{
    // The processor reverts first, so that the switches and upper bands, which are read from its
    // current state, show the reverted preset. The other values come from its defaults.
    m_processor.RevertActivePreset();
    SyncFeatureToggles();
    SyncAllParamsFromProcessor(true);
    RecalcAllBandsSelf();
    ReadActivePresetType();
}

void CUltoAudioOnIAlg::ResetAllPresets()
{
    // Does for the whole set of presets what RevertPresetToDefault does for one. The preset is
    // then activated again, and the type is read after that, because UpdateStatus must find the
    // final state.
    m_processor.RegisterPresetsAgain();
    SyncFeatureToggles();
    SyncAllParamsFromProcessor(true);
    m_processor.ActivateAgain();
    RecalcAllBandsSelf();
    ReadActivePresetType();
    UpdateStatus();
}

void CUltoAudioOnIAlg::ConfirmResetSettings()
{
    if (!IsPanelVisible())
        return;

    // The panel stays modal until both the question and the reset that may follow are done.
    GetPanel()->SetModal(true);
    if (ConfirmFactorySettings(GetPluginWindow(), GetResourceModule()))
        ResetAllPresets();
    GetPanel()->SetModal(false);
}
