#include "control/ControlUltoAudioAPO.h"

#include "base/Text.h"

namespace
{

constexpr const char* TypeName = "Type";

} // namespace

CUltoAudioRegistryPreset* CKorvaFXImpl::OpenPresetKey(PresetAddress address, bool create)
{
    if (!address.IsValid() || m_userPresetsPath.empty())
        return nullptr;
    if (const auto cached = m_modeKeys.find(address); cached != m_modeKeys.end())
        return &cached->second;

    CUltoAudioRegistryPreset key;
    const std::string path = m_userPresetsPath + Format("\\Mode %d,%d,%u", address.output, address.sound, SUBTYPE_BASE);
    if (!key.Open(path, create, GetRegistryViewFlag()))
        return nullptr;
    key.SetDefaultPreset(FindDefaultPreset(address));
    return &m_modeKeys.emplace(address, std::move(key)).first->second;
}

CUltoAudioRegistryPreset* CKorvaFXImpl::OpenPresetKeyOrActive(PresetAddress address)
{
    if (!address.IsValid())
        ReadActiveModes();
    return OpenPresetKey(ResolveNegative(address.output, address.sound));
}

std::optional<uint32_t> CKorvaFXImpl::ReadType(const CUltoAudioRegistryPreset& modeKey)
{
    return modeKey.GetDword(TypeName);
}

void CKorvaFXImpl::WriteDefaultType(CUltoAudioRegistryPreset& modeKey, uint32_t type)
{
    if (type != 0)
        modeKey.SetDword(TypeName, type);
}

bool CKorvaFXImpl::Preset_SetParameter(uint32_t id, double value, int32_t output, int32_t sound)
{
    ReadActiveModes();
    bool anyAddressed = false;
    bool allWritten = true;
    for (const PresetAddress address : ResolveAll(output, sound))
    {
        CUltoAudioRegistryPreset* key = OpenPresetKey(address);
        if (!key)
            continue;
        anyAddressed = true;
        allWritten &= key->SetParam(id, value);
        if (address == m_active && !MergeActiveSubPresets(*key).GetParam(id))
            SetParameter(id, value);
    }
    return anyAddressed && allWritten;
}

bool CKorvaFXImpl::Preset_GetParameter(uint32_t id, double* value, int32_t output, int32_t sound)
{
    const CUltoAudioRegistryPreset* key = OpenPresetKeyOrActive({output, sound});
    return key && Deliver(key->GetParam(id), value);
}

ParamValues CKorvaFXImpl::ReadPreset(PresetAddress address)
{
    const CUltoAudioRegistryPreset* key = OpenPresetKeyOrActive(address);
    return key ? key->GetAllParams() : ParamValues{};
}

ParamValues ReadWholePreset(KORVAFX handle, PresetAddress address)
{
    auto* instance = dynamic_cast<CKorvaFXImpl*>(handle);
    return instance ? instance->ReadPreset(address) : ParamValues{};
}

bool CKorvaFXImpl::Preset_SetType(int32_t output, int32_t sound, uint32_t type)
{
    ReadActiveModes();
    bool allWritten = true;
    for (const PresetAddress address : ResolveAll(output, sound))
    {
        CUltoAudioRegistryPreset* key = OpenPresetKey(address);
        if (!key || !key->SetDword(TypeName, type))
        {
            allWritten = false;
        }
        else if (address == m_active)
        {
            ApplyActivePreset(*key, false);
            SignalBothChanges();
        }
    }
    return allWritten;
}

bool CKorvaFXImpl::Preset_SetTypeEx(int32_t output, int32_t sound, uint32_t bits, uint32_t mask)
{
    ReadActiveModes();
    bool allWritten = true;
    for (const PresetAddress address : ResolveAll(output, sound))
    {
        uint32_t type = 0;
        if (!Preset_GetType(address.output, address.sound, &type))
            continue;
        const uint32_t wanted = (type & ~mask) | bits;
        if (wanted != type)
            allWritten &= Preset_SetType(address.output, address.sound, wanted);
    }
    return allWritten;
}

bool CKorvaFXImpl::Preset_GetType(int32_t output, int32_t sound, uint32_t* type)
{
    const CUltoAudioRegistryPreset* key = OpenPresetKey(ResolveNegative(output, sound));
    if (!key || !type)
        return false;
    *type = ReadType(*key).value_or(0);
    return true;
}

bool CKorvaFXImpl::Preset_RevertToDefault(int32_t output, int32_t sound)
{
    ReadActiveModes();
    const PresetAddress address = ResolveNegative(output, sound);
    // The key first: opening it may load the defaults anew.
    CUltoAudioRegistryPreset* key = OpenPresetKey(address);
    const CUltoAudioPreset* preset = FindDefaultPreset(address);
    if (!key || !preset || !key->DeleteAll())
        return false;

    if (preset->IsDefault())
        ChooseSoundMode(address);
    WriteDefaultType(*key, m_defaults.GetDefaultSubType(address.output, address.sound));
    if (address == m_active)
        ApplyActivePreset(*key, true);
    return true;
}
