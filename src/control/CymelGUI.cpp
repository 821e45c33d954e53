#include "control/CymelGUI.h"

#include "catalog/ParamIds.h"
#include "catalog/PresetType.h"

#include <cmath>
#include <limits>

namespace
{

constexpr int32_t SoundModeLimit = 6 * ProfilesPerGroup;

/// The first sound mode of the group that holds this one.
constexpr int32_t GroupStart(int32_t sound)
{
    return sound - ProfileOfSoundMode(sound);
}

} // namespace

bool CCymelGUI::Initialize(const char* name, uint32_t flags, const char* extra)
{
    if (m_renderA)
        return true;

    auto renderA = std::make_unique<CKorvaFXImpl>(EAPOType::RenderA);
    m_renderB = std::make_unique<CKorvaFXImpl>(EAPOType::RenderB);
    m_renderA = std::move(renderA);

    m_renderA->Initialize(name, flags, extra);
    m_lastSeen = ReadActiveState();
    m_renderB->Initialize(name, flags, extra);
    BuildPresetTable();
    return true;
}

bool CCymelGUI::Uninitialize()
{
    m_renderA.reset();
    m_renderB.reset();
    m_presetTable.clear();
    return true;
}

bool CCymelGUI::SetParameter(uint32_t id, double value)
{
    const bool fitsInteger = std::abs(value) <= std::numeric_limits<int32_t>::max();
    if (!m_renderA || !fitsInteger)
        return false;

    const auto choice = static_cast<int32_t>(value);
    switch (id)
    {
    case ProfileParameter:
        ApplyProfileTypeBits(choice == EffectOff);
        if (choice != EffectOff)
            SelectProfile(choice);
        return true;
    case OutputParameter:
        SelectOutput(choice);
        return true;
    default:
        return false;
    }
}

bool CCymelGUI::GetParameter(uint32_t id, double* value)
{
    if (!m_renderA || !value)
        return false;

    switch (id)
    {
    case ProfileParameter:
        *value = IsEffectOff() ? EffectOff : GetProfile();
        return true;
    case OutputParameter:
        *value = GetOutput();
        return true;
    default:
        return false;
    }
}

bool CCymelGUI::RegisterChangeNotification(uint32_t reserved, KorvaFXParameterCallback callback, void* context)
{
    if (!m_renderA)
        return false;
    m_callback = callback;
    m_context = context;
    return m_renderA->RegisterChangeNotification(reserved, NotificationTrampoline, this);
}

void CCymelGUI::NotificationTrampoline(uint32_t, double, void* context)
{
    static_cast<CCymelGUI*>(context)->OnProcessorChange();
}

void CCymelGUI::OnProcessorChange()
{
    if (!m_renderA || !m_callback)
        return;
    const ActiveState state = ReadActiveState();
    if (state == m_lastSeen)
        return;
    m_lastSeen = state;
    m_callback(0, 0.0, m_context);
}

void CCymelGUI::BuildPresetTable()
{
    m_presetTable.clear();
    uint32_t outputs = 0;
    m_renderA->Preset_GetCount(&outputs, nullptr);
    for (int32_t output = 0; output < static_cast<int32_t>(outputs); ++output)
    {
        for (int32_t sound = 0; sound < SoundModeLimit; ++sound)
        {
            char name[200];
            if (m_renderA->Preset_GetName(nullptr, name, sizeof name, output, sound, SUBTYPE_BASE) && name[0] != '\0')
                m_presetTable[output].insert(sound);
        }
    }
}

ModeSet CCymelGUI::SoundsOf(int32_t output) const
{
    const auto sounds = m_presetTable.find(output);
    return sounds == m_presetTable.end() ? ModeSet{} : sounds->second;
}

bool CCymelGUI::ApplyProfileTypeBits(bool off)
{
    bool result = false;
    for (int32_t output = 0; output < OutputCount(); ++output)
    {
        for (const int32_t sound : SoundsOf(output))
        {
            uint32_t type = 0;
            if (!m_renderA->Preset_GetType(output, sound, &type))
                continue;
            ProfileState state = ReadProfileState({output, sound}, type);
            state.effectOff = off;
            const uint32_t bits = ComputeProfileBits(state);
            if (type != bits)
                result = m_renderA->Preset_SetType(output, sound, bits | (type & ~PresetType::FeatureBits));
        }
    }
    return result;
}

CCymelGUI::ProfileState CCymelGUI::ReadProfileState(PresetAddress address, uint32_t type) const
{
    // A preset that says nothing about the volume effect does not switch it off.
    double volumeActive = 1.0;
    m_renderA->Preset_GetParameter(UAAP_IVOLUME_ACTIVE, &volumeActive, address.output, address.sound);
    return {.effectOff = (type & PresetType::Bypassed) != 0, .volumeActive = volumeActive != 0.0};
}

uint32_t CCymelGUI::ComputeProfileBits(ProfileState state)
{
    if (state.effectOff)
        return PresetType::Bypassed;
    return state.volumeActive ? 0 : PresetType::VolumeOff;
}

int32_t CCymelGUI::SoundModeOfProfile(int32_t profile) const
{
    const int32_t groupStart = GroupStart(m_lastSeen.address.sound);
    return groupStart > 0 && profile < ProfilesPerGroup ? groupStart + profile : profile;
}

bool CCymelGUI::SelectProfile(int32_t profile)
{
    const int32_t sound = SoundModeOfProfile(profile);
    if (!SoundsOf(0).contains(sound) || ReadActiveAddress().sound == sound)
        return false;

    m_renderA->SetDoubleBufferingMode(SMOOTHING_BEGIN, 0);
    const bool result = m_renderA->Preset_SetActive(MODE_ACTIVE, sound);
    m_renderB->Preset_SetActive(MODE_ACTIVE, sound);
    m_renderA->SetDoubleBufferingMode(SMOOTHING_END, 0);

    RememberProfile(profile);
    return result;
}

void CCymelGUI::RememberProfile(int32_t profile)
{
    // Only the first output has groups.
    uint32_t firstOutputSound = profile;
    m_renderA->Preset_GetSoundMode(&firstOutputSound, 0);
    for (int32_t output = 0; output < OutputCount(); ++output)
    {
        const int32_t sound = output == 0 ? GroupStart(firstOutputSound) + profile : profile;
        m_renderA->Preset_SetSoundMode(sound, output);
        m_renderB->Preset_SetSoundMode(sound, output);
    }
}

bool CCymelGUI::SelectOutput(int32_t output)
{
    if (output == GetOutput() || output < 0 || output >= OutputCount())
        return false;
    const bool result = m_renderA->Preset_SetActive(output, MODE_ACTIVE);
    m_renderB->Preset_SetActive(output, MODE_ACTIVE);
    return result;
}

PresetAddress CCymelGUI::ReadActiveAddress() const
{
    uint32_t output = 0;
    uint32_t sound = 0;
    m_renderA->Preset_GetActive(&output, &sound);
    return {static_cast<int32_t>(output), static_cast<int32_t>(sound)};
}

CCymelGUI::ActiveState CCymelGUI::ReadActiveState() const
{
    ActiveState state{ReadActiveAddress()};
    m_renderA->Preset_GetType(state.address.output, state.address.sound, &state.type);
    return state;
}

bool CCymelGUI::IsEffectOff() const
{
    return (ReadActiveState().type & PresetType::Bypassed) != 0;
}
