#include "presets/PresetSet.h"

#include "base/Table.h"

#include <utility>

namespace
{

constexpr size_t MaxDerivedNameLength = 259;

std::string_view NameFromSource(std::string_view source)
{
    if (const size_t backslash = source.rfind('\\'); backslash != source.npos)
        source.remove_prefix(backslash + 1);
    // A leading full stop starts a name, not an extension.
    if (const size_t fullStop = source.rfind('.'); fullStop != 0)
        source = source.substr(0, fullStop);
    return source.substr(0, MaxDerivedNameLength);
}

template <typename Predicate>
CUltoAudioPreset* FindPreset(const CUltoAudioPresetSet& set, Predicate predicate)
{
    const auto* entry = FindRow(set.m_Presets, [&](const auto& preset) { return predicate(*preset); });
    return entry ? entry->get() : nullptr;
}

ModeSet SingleMode(int32_t mode)
{
    return mode >= 0 ? ModeSet{mode} : ModeSet{};
}

} // namespace

CUltoAudioPresetSet::CUltoAudioPresetSet(const CUltoAudioPresetSet& other) : CUltoAudioPresetSet()
{
    *this = other;
}

CUltoAudioPresetSet& CUltoAudioPresetSet::operator=(const CUltoAudioPresetSet& other)
{
    if (this != &other)
    {
        CopyDescription(other);
        m_strError = other.m_strError;
        m_Presets.clear();
        AppendCopies(other);
    }
    return *this;
}

const CUltoAudioPreset* CUltoAudioPresetSet::GetPreset(size_t index) const
{
    return index < m_Presets.size() ? m_Presets[index].get() : nullptr;
}

CUltoAudioPreset* CUltoAudioPresetSet::GetPreset(size_t index)
{
    return const_cast<CUltoAudioPreset*>(std::as_const(*this).GetPreset(index));
}

std::optional<size_t> CUltoAudioPresetSet::IndexOf(const CUltoAudioPreset* preset) const
{
    if (const auto* entry = FindRow(m_Presets, [&](const auto& owned) { return owned.get() == preset; }))
        return entry - m_Presets.data();
    return std::nullopt;
}

const CUltoAudioPreset* CUltoAudioPresetSet::Find(int32_t output, int32_t sound, uint32_t subType) const
{
    return FindPreset(*this,
                      [&](const auto& preset) { return preset.IsAt(output, sound) && preset.m_dwSubType == subType; });
}

CUltoAudioPreset* CUltoAudioPresetSet::Find(int32_t output, int32_t sound, uint32_t subType)
{
    return const_cast<CUltoAudioPreset*>(std::as_const(*this).Find(output, sound, subType));
}

CUltoAudioPreset& CUltoAudioPresetSet::FindOrCreate(int32_t output, int32_t sound, std::string_view source)
{
    CUltoAudioPreset* found = FindPreset(*this, [&](const auto& preset) { return preset.IsAt(output, sound); });
    return found ? *found : AddPreset(output, sound, source);
}

CUltoAudioPreset& CUltoAudioPresetSet::FindOrCreateByName(std::string_view name)
{
    if (CUltoAudioPreset* found = FindPreset(*this, [&](const auto& preset) { return preset.m_strName == name; }))
        return *found;
    CUltoAudioPreset& preset = AddPreset();
    preset.m_strName = name;
    return preset;
}

std::vector<const CUltoAudioPreset*> CUltoAudioPresetSet::CollectBySubType(int32_t output, int32_t sound,
                                                                           uint32_t mask) const
{
    std::vector<const CUltoAudioPreset*> collected;
    for (const auto& preset : m_Presets)
    {
        if (preset->IsAt(output, sound) && (preset->m_dwSubType & mask) != 0)
            collected.push_back(preset.get());
    }
    return collected;
}

uint32_t CUltoAudioPresetSet::GetDefaultSubType(int32_t output, int32_t sound) const
{
    uint32_t mask = 0;
    for (const auto& preset : m_Presets)
    {
        if (preset->IsAt(output, sound) && preset->IsDefault())
            mask |= preset->m_dwSubType;
    }
    return mask;
}

void CUltoAudioPresetSet::ApplySubPresets(int32_t output, int32_t sound, uint32_t activeMask,
                                          CUltoAudioPreset& target) const
{
    for (const CUltoAudioPreset* preset : CollectBySubType(output, sound, activeMask))
    {
        if ((preset->m_dwSubType & activeMask) == preset->m_dwSubType)
            target.MergeByPriority(*preset);
    }
}

size_t CUltoAudioPresetSet::AddPresetCopy(const CUltoAudioPreset& preset)
{
    m_Presets.push_back(std::make_unique<CUltoAudioPreset>(preset));
    return m_Presets.size() - 1;
}

void CUltoAudioPresetSet::AppendCopies(const CUltoAudioPresetSet& other)
{
    // Counted first, because the other set may be this one.
    const size_t count = other.GetPresetCount();
    for (size_t i = 0; i < count; ++i)
        AddPresetCopy(*other.m_Presets[i]);
}

void CUltoAudioPresetSet::CopyDescription(const CUltoAudioPresetSet& other)
{
    m_strName = other.m_strName;
    m_nProductType = other.m_nProductType;
    m_nHeaderByte = other.m_nHeaderByte;
    SetVersion(other.m_nMajor, other.m_nMinor, other.m_nRevision);
    m_wHeaderWord = other.m_wHeaderWord;
    m_OutputModeNames = other.m_OutputModeNames;
    m_OutputModeIDs = other.m_OutputModeIDs;
}

bool CUltoAudioPresetSet::RemovePreset(size_t index)
{
    if (index >= m_Presets.size())
        return false;
    m_Presets.erase(m_Presets.begin() + index);
    return true;
}

void CUltoAudioPresetSet::SortByID()
{
    for (const auto& preset : m_Presets)
        preset->SortByID();
}

void CUltoAudioPresetSet::Clear()
{
    m_strName.clear();
    ClearHeader();
    m_OutputModeNames.clear();
    m_OutputModeIDs.clear();
    m_Presets.clear();
    m_strError.clear();
}

bool CUltoAudioPresetSet::IsEmpty() const
{
    return std::ranges::all_of(m_Presets, &CUltoAudioPreset::IsEmpty);
}

void CUltoAudioPresetSet::SetVersion(uint8_t major, uint8_t minor, uint8_t revision)
{
    m_nMajor = major;
    m_nMinor = minor;
    m_nRevision = revision;
}

ModeSet CUltoAudioPresetSet::GetOutputModes(int32_t mode) const
{
    if (mode != MODE_ALL)
        return SingleMode(mode);
    ModeSet modes;
    for (const auto& preset : m_Presets)
        modes.insert(preset->m_nOutputMode);
    return modes;
}

ModeSet CUltoAudioPresetSet::GetSoundModes(int32_t output, int32_t mode) const
{
    return mode == MODE_ALL ? BuildModeMap()[output] : SingleMode(mode);
}

ModeMap CUltoAudioPresetSet::BuildModeMap() const
{
    ModeMap modes;
    for (const auto& preset : m_Presets)
        modes[preset->m_nOutputMode].insert(preset->m_nSoundMode);
    return modes;
}

bool CUltoAudioPresetSet::operator==(const CUltoAudioPresetSet& other) const
{
    return std::ranges::equal(m_Presets, other.m_Presets,
                              [](const auto& left, const auto& right) { return *left == *right; });
}

bool CUltoAudioPresetSet::Fail(std::string error)
{
    m_strError = std::move(error);
    return false;
}

void CUltoAudioPresetSet::ClearHeader()
{
    m_nProductType = PRODUCT_TYPE_RENDER;
    m_nHeaderByte = 0;
    SetVersion(0, 0, 0);
    m_wHeaderWord = 0;
}

CUltoAudioPreset& CUltoAudioPresetSet::AddPreset()
{
    return *m_Presets.emplace_back(std::make_unique<CUltoAudioPreset>());
}

CUltoAudioPreset& CUltoAudioPresetSet::AddPreset(int32_t output, int32_t sound, std::string_view source)
{
    CUltoAudioPreset& preset = AddPreset();
    preset.m_strName = NameFromSource(source);
    preset.m_strSource = source;
    preset.m_nOutputMode = output;
    preset.m_nSoundMode = sound;
    return preset;
}
