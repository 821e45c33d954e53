/*
 * Loads the default presets of a processor from the registry, answers questions about them and
 * registers new ones. The queries that need the presets go through LoadDefaultPresets, which fills
 * m_defaults on demand and hands matching presets to the open mode keys. Preset_RegisterMem stores
 * a blob, prepares the modes it names, then drops the loaded set and the mode keys so that the
 * next load sees the registry as it is now. The mode keys hold presets out of m_defaults, so they
 * are detached or released before that set is cleared.
 */
#include "control/ControlUltoAudioAPO.h"

#include "base/Text.h"
#include "base/TextConversion.h"
#include "catalog/KeyPaths.h"

#include <algorithm>

namespace
{

// The second format is tried only when the first reader refuses the blob. With clear false the
// presets are added to those already in the set.
bool ReadBlob(CUltoAudioPresetSet& presets, ByteView blob, bool clear)
{
    return presets.ReadSVUXBlob(blob, {}, clear) || presets.ReadBPAUBlob(blob, clear);
}

RegKey OpenToRead(const std::string& path, REGSAM view)
{
    // Opening an empty path would give a handle to HKEY_LOCAL_MACHINE itself, so a missing path
    // has to end as an empty key.
    return path.empty() ? RegKey() : RegKey::Open(HKEY_LOCAL_MACHINE, path, KEY_QUERY_VALUE | view);
}

PresetAddress AddressOf(const CUltoAudioPreset& preset)
{
    return {preset.GetOutputMode(), preset.GetSoundMode()};
}

bool IsDefaultOfOutput(const CUltoAudioPreset& preset)
{
    return preset.IsBase() && preset.IsDefault();
}

} // namespace

void CKorvaFXImpl::LoadDefaultPresets()
{
    // A filled set counts as loaded and costs no further registry access. An empty one is tried
    // again on the next call.
    if (!m_defaults.IsEmpty())
        return;

    RegKey key = OpenToRead(m_defaultPresetsPath, GetRegistryViewFlag());
    // A stream without a key of its own falls back to the path of stream 0.
    if (!key)
        key = OpenToRead(GetDefaultPresetsKeyPath(m_type, 0).value_or(""), GetRegistryViewFlag());
    if (!key)
        return;

    // The keys let go of their presets before the set is cleared, and get the new ones once all
    // values are read.
    for (auto& [address, modeKey] : m_modeKeys)
        modeKey.SetDefaultPreset(nullptr);
    m_defaults.Clear();
    for (const std::string& name : key.ValueNames())
    {
        Bytes blob;
        // One value may exist for each registered name, and clear is false so that they add up to
        // one set. Values that are empty or cannot be read are skipped.
        if (name.starts_with(DefaultPresetValue) && key.Read(name.c_str(), blob) == ERROR_SUCCESS && !blob.empty())
            ReadBlob(m_defaults, blob, false);
    }
    for (auto& [address, modeKey] : m_modeKeys)
        modeKey.SetDefaultPreset(m_defaults.Find(address.output, address.sound));
}

// The result points into the loaded set, so use it before a registration clears that set. It is
// null when the address has no default.
const CUltoAudioPreset* CKorvaFXImpl::FindDefaultPreset(PresetAddress address, uint32_t subType)
{
    LoadDefaultPresets();
    return m_defaults.Find(address.output, address.sound, subType);
}

int32_t CKorvaFXImpl::GetDefaultSoundMode(int32_t output)
{
    LoadDefaultPresets();
    for (const auto& preset : m_defaults.m_Presets)
    {
        // The first match in list order wins. A negative output matches nothing and gets the
        // active sound mode below.
        if (output >= 0 && preset->GetOutputMode() == output && IsDefaultOfOutput(*preset))
            return preset->GetSoundMode();
    }
    return m_active.sound;
}

bool CKorvaFXImpl::Preset_RegisterMem(const void* data, uint32_t size, const char* name, uint32_t mode)
{
    // A set of its own even for the stored presets, which opening a mode key may load anew.
    CUltoAudioPresetSet presets;
    if (mode == REGISTER_AGAIN)
    {
        LoadDefaultPresets();
        presets = m_defaults;
    }
    else
    {
        // Null data counts as an empty blob, whatever size says.
        const ByteView blob = ViewBytes(data, data ? size : 0);
        // The blob is parsed before it is stored, so one that cannot be read never reaches the
        // registry.
        if (!ReadBlob(presets, blob, true) || !StoreDefaultBlob(blob, TextOrEmpty(name)))
            return false;
    }
    PrepareModeKeys(presets);

    ReleasePresetKeys();
    m_defaults.Clear();
    LoadDefaultPresets();
    // Goes through the whole reloaded set, so modes from blobs registered under other names are
    // reverted too.
    for (const auto& [output, sounds] : m_defaults.BuildModeMap())
    {
        for (const int32_t sound : sounds)
            Preset_RevertToDefault(output, sound);
    }
    return true;
}

bool CKorvaFXImpl::StoreDefaultBlob(ByteView blob, std::string_view name) const
{
    // The same name overwrites its earlier blob, and another name adds one beside it. A value name
    // of 260 characters is already refused.
    const std::string valueName = std::string(DefaultPresetValue).append(name);
    return valueName.size() < MAX_PATH && !m_defaultPresetsPath.empty() &&
           RegKey::Create(HKEY_LOCAL_MACHINE, m_defaultPresetsPath, KEY_SET_VALUE | GetRegistryViewFlag())
               .WriteBytes(valueName.c_str(), blob);
}

void CKorvaFXImpl::PrepareModeKeys(const CUltoAudioPresetSet& presets)
{
    ReadActiveModes();
    for (const auto& preset : presets.m_Presets)
    {
        const PresetAddress address = AddressOf(*preset);
        if (!address.IsValid())
            continue;
        CUltoAudioRegistryPreset* key = OpenPresetKey(address, true);
        if (IsDefaultOfOutput(*preset))
            ChooseSoundMode(address);
        if (key)
            WriteDefaultType(*key, presets.GetDefaultSubType(address.output, address.sound));
    }
}

bool CKorvaFXImpl::Preset_GetDefaultParameter(uint32_t id, double* value, int32_t output, int32_t sound)
{
    const CUltoAudioPreset* preset = FindDefaultPreset(ResolveNegative(output, sound));
    return preset && Deliver(preset->GetParam(id), value);
}

bool CKorvaFXImpl::Preset_GetDefaultType(int32_t output, int32_t sound, uint32_t* type)
{
    if (!type)
        return false;
    const PresetAddress address = ResolveNegative(output, sound);
    *type = m_defaults.GetDefaultSubType(address.output, address.sound);
    return true;
}

bool CKorvaFXImpl::Preset_GetFlags(int32_t output, int32_t sound, uint32_t* flags)
{
    ReadActiveModes();
    const CUltoAudioPreset* preset = FindDefaultPreset(ResolveActive(output, sound));
    if (!preset || !flags)
        return false;
    *flags = preset->GetFlags();
    return true;
}

bool CKorvaFXImpl::Preset_GetName(void*, char* buffer, uint32_t size, int32_t output, int32_t sound, uint32_t subType)
{
    const CUltoAudioPreset* preset = FindDefaultPreset(ResolveNegative(output, sound), subType);
    if (!preset || !buffer || size == 0)
        return false;
    CopyCut({buffer, size}, preset->GetName());
    return true;
}

bool CKorvaFXImpl::Preset_GetNameW(wchar_t* buffer, int32_t size, int32_t output, int32_t sound, uint32_t subType)
{
    const CUltoAudioPreset* preset = FindDefaultPreset(ResolveNegative(output, sound), subType);
    if (!preset || !buffer || size <= 0)
        return false;
    CopyCut({buffer, static_cast<size_t>(size)}, ToWide(preset->GetName()));
    return true;
}

bool CKorvaFXImpl::Preset_GetOutputName(char* buffer, uint32_t size, int32_t output)
{
    LoadDefaultPresets();
    const std::vector<uint8_t>& ids = m_defaults.m_OutputModeIDs;
    // The position of the ID is also the index of the name. An unknown output gives ids.size() and
    // is refused, as is an ID without a name: with two IDs and one name, position 1 is not below
    // min(2, 1).
    const size_t position = std::ranges::find(ids, ResolveNegative(output, 0).output) - ids.begin();
    if (position >= std::min(ids.size(), m_defaults.m_OutputModeNames.size()) || !buffer || size == 0)
        return false;
    CopyCut({buffer, size}, m_defaults.m_OutputModeNames[position]);
    return true;
}

// Delivers the largest mode plus one, not the number of modes present: outputs 0 and 3 give 4.
// Either pointer may be null.
bool CKorvaFXImpl::Preset_GetCount(uint32_t* outputs, uint32_t* sounds)
{
    LoadDefaultPresets();
    PresetAddress largest;
    for (const auto& preset : m_defaults.m_Presets)
    {
        largest.output = std::max(largest.output, preset->GetOutputMode());
        largest.sound = std::max(largest.sound, preset->GetSoundMode());
    }
    if (outputs)
        *outputs = largest.output + 1;
    if (sounds)
        *sounds = largest.sound + 1;
    return true;
}
