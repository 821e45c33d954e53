/*
 * Keeps track of the active output and sound mode, resolves special mode values against them and
 * puts the chosen preset into effect. The pair is held in `m_active` and stored in `m_current`;
 * the `Preset_` calls here reread it first, and the writers update both. Besides that, a sound
 * mode is remembered for each output. Activation records the modes and then copies the preset,
 * overlaid with its default sub-presets, into the current settings.
 */
#include "control/ControlUltoAudioAPO.h"

#include "base/Text.h"

namespace
{

constexpr const char* ActiveOutputName = "ActiveOutputMode";
constexpr const char* ActiveSoundName = "ActiveSoundMode";

/// The one chunk that belongs to a preset.
constexpr uint32_t PresetChunk = 0;

std::string SoundModeName(int32_t output)
{
    return Format("SoundModeOnOutput%d", output);
}

} // namespace

void CKorvaFXImpl::ReadActiveModes()
{
    Deliver(m_current.GetDword(ActiveOutputName), &m_active.output);
    Deliver(m_current.GetDword(ActiveSoundName), &m_active.sound);
}

void CKorvaFXImpl::WriteActiveOutput(int32_t output)
{
    m_active.output = output;
    m_current.SetDword(ActiveOutputName, output);
}

void CKorvaFXImpl::WriteActiveSound(int32_t sound)
{
    m_active.sound = sound;
    m_current.SetDword(ActiveSoundName, sound);
}

// Replaces `MODE_ACTIVE` alone, each half by itself. Other special values such as `MODE_NONE` pass
// through for the caller to handle.
PresetAddress CKorvaFXImpl::ResolveActive(int32_t output, int32_t sound) const
{
    return {output == MODE_ACTIVE ? m_active.output : output, sound == MODE_ACTIVE ? m_active.sound : sound};
}

// Unlike `ResolveActive`, takes every negative value for the active mode.
PresetAddress CKorvaFXImpl::ResolveNegative(int32_t output, int32_t sound) const
{
    return {output < 0 ? m_active.output : output, sound < 0 ? m_active.sound : sound};
}

std::vector<PresetAddress> CKorvaFXImpl::ResolveAll(int32_t output, int32_t sound)
{
    // `MODE_ALL` is expanded from the default presets, so they must be loaded before the loops ask
    // for their modes.
    if (output == MODE_ALL || sound == MODE_ALL)
        LoadDefaultPresets();

    const PresetAddress pattern = ResolveActive(output, sound);
    std::vector<PresetAddress> addresses;
    for (const int32_t eachOutput : m_defaults.GetOutputModes(pattern.output))
    {
        // Expanded anew for each output, since outputs may differ in their sound modes.
        for (const int32_t eachSound : m_defaults.GetSoundModes(eachOutput, pattern.sound))
            addresses.push_back({eachOutput, eachSound});
    }
    return addresses;
}

bool CKorvaFXImpl::Preset_SetActive(int32_t output, int32_t sound)
{
    ReadActiveModes();
    PresetAddress address = ResolveActive(output, sound);
    // For `MODE_ACTIVE` the sound is the one remembered for the chosen output, not the one now
    // active: output 2 reads `SoundModeOnOutput2`. If nothing is remembered, the output's default
    // is used.
    if (sound == MODE_ACTIVE && !Deliver(m_current.GetDword(SoundModeName(address.output).c_str()), &address.sound))
        address.sound = GetDefaultSoundMode(address.output);
    if (address.IsValid())
        return Activate(address);

    // No preset is applied from here on. A half that is `MODE_NONE` is recorded and the other half
    // is left as it was; without any such half the call fails.
    if (address.output == MODE_NONE)
        WriteActiveOutput(MODE_NONE);
    if (address.sound == MODE_NONE)
        WriteActiveSound(MODE_NONE);
    return address.output == MODE_NONE || address.sound == MODE_NONE;
}

bool CKorvaFXImpl::Activate(PresetAddress address)
{
    CUltoAudioRegistryPreset* key = OpenPresetKey(address, true);
    if (!key)
        return false;
    // The type has to be there before the preset is applied, because it selects the sub-presets
    // that are merged in.
    if (!ReadType(*key))
        WriteDefaultType(*key, m_defaults.GetDefaultSubType(address.output, address.sound));

    // Must be worked out before `WriteActiveOutput` below, after which the two outputs would be
    // equal. A change of sound mode alone is not smoothed.
    const bool smooth = address.output != m_active.output && !IsTypeBAPOType(m_type);
    m_current.SetDword(SoundModeName(address.output).c_str(), address.sound);
    // Both modes are written before `ApplyActivePreset`, which merges the sub-presets of
    // `m_active` and is not given the address.
    WriteActiveOutput(address.output);
    WriteActiveSound(address.sound);

    if (smooth)
        SetDoubleBufferingMode(SMOOTHING_BEGIN, 0);
    ApplyActivePreset(*key, false);
    if (smooth)
        SetDoubleBufferingMode(SMOOTHING_END, 0);
    return true;
}

bool CKorvaFXImpl::Preset_GetActive(uint32_t* output, uint32_t* sound)
{
    ReadActiveModes();
    if (output)
        *output = m_active.output;
    if (sound)
        *sound = m_active.sound;
    return output || sound;
}

// Remembers the sound mode for its output, and makes it active only when that output is. It
// compares with `m_active` as it stands, so the caller must have it up to date.
void CKorvaFXImpl::ChooseSoundMode(PresetAddress address)
{
    m_current.SetDword(SoundModeName(address.output).c_str(), address.sound);
    if (address.output == m_active.output)
        WriteActiveSound(address.sound);
}

bool CKorvaFXImpl::Preset_SetSoundMode(int32_t sound, int32_t output)
{
    ReadActiveModes();
    // Only the output is resolved. The sound is used as given, and nothing is stored unless the
    // pair names a default preset.
    const PresetAddress address{ResolveNegative(output, sound).output, sound};
    return FindDefaultPreset(address) && m_current.SetDword(SoundModeName(address.output).c_str(), sound);
}

bool CKorvaFXImpl::Preset_GetSoundMode(uint32_t* sound, int32_t output)
{
    ReadActiveModes();
    // The 0 merely fills the sound's place, as only the output is used.
    return Deliver(m_current.GetDword(SoundModeName(ResolveNegative(output, 0).output).c_str()), sound);
}

CUltoAudioPreset CKorvaFXImpl::MergeActiveSubPresets(const CUltoAudioRegistryPreset& modeKey) const
{
    CUltoAudioPreset merged;
    // A preset without a stored type counts as type 0.
    m_defaults.ApplySubPresets(m_active.output, m_active.sound, ReadType(modeKey).value_or(0), merged);
    return merged;
}

void CKorvaFXImpl::ApplyActivePreset(const CUltoAudioRegistryPreset& modeKey, bool force)
{
    LoadDefaultPresets();
    CopyPreset(modeKey, m_current, MergeActiveSubPresets(modeKey), force);
}

void CKorvaFXImpl::CopyPreset(const CUltoAudioRegistryPreset& source, CUltoAudioRegistryPreset& target,
                              const CUltoAudioPreset& overriding, bool force)
{
    // A merge leaves alone the ids that are there already.
    ParamValues values = ParamValuesOf(overriding);
    // The overriding values went in first and therefore win: {5: 1.0} over a source of {5: 0.5, 6:
    // 2.0} gives {5: 1.0, 6: 2.0}.
    values.merge(source.GetAllParams());

    // The target's identity decides: the current settings get their changes in one batch, any
    // other preset is written value by value.
    const bool toProcessor = &target == &m_current;
    std::vector<IPCParameterItem> changes;
    for (const auto& [id, value] : values)
    {
        // Ids that the parameter map does not know are left out of the copy.
        if (!m_paramMap.FindByParamID(id))
            continue;
        double current = 0.0;
        // Without `force`, only differences are gathered: if the current value is 0.5, a 0.5 is
        // skipped and a 0.7 is sent. A value that cannot be read counts as different.
        if (!toProcessor)
            target.SetParam(id, value);
        else if (force || !GetParameter(id, &current) || current != value)
            changes.emplace_back(id, value);
    }
    if (!changes.empty())
        SetParametersArrayEx(std::move(changes), false);

    const std::optional<Bytes> chunk = source.GetChunk(PresetChunk);
    // A source without the chunk is no failure. If the target does not take the chunk, the copy
    // ends before the signal, with the parameters already handed over.
    if (chunk && !target.SetChunk(PresetChunk, *chunk))
        return;
    if (toProcessor)
        SignalBothChanges();
}
