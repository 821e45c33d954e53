#include "control/RegistryPreset.h"

#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{

constexpr REGSAM PresetAccess =
    KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_NOTIFY | STANDARD_RIGHTS_READ;
constexpr REGSAM EmptyingAccess = KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_ENUMERATE_SUB_KEYS | DELETE;

constexpr std::string_view ParamPrefix = "Param";

std::string ParamName(uint32_t id)
{
    return std::string(ParamPrefix) + std::to_string(id);
}

std::string ChunkName(uint32_t id)
{
    return "Chunk" + std::to_string(id);
}

/// Only a name under which the registry would find that parameter counts: "param7" does, "Param07" does not.
std::optional<uint32_t> ParamIDOfName(std::string_view name)
{
    const std::string_view digits = name.substr(std::min(ParamPrefix.size(), name.size()));
    uint32_t id = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return EqualsNoCase(name, ParamName(id)) ? std::optional(id) : std::nullopt;
}

} // namespace

ParamValues ParamValuesOf(const CUltoAudioPreset& preset)
{
    ParamValues values;
    for (size_t index = 0; const std::optional<SPresetParam> param = preset.GetParamAt(index); ++index)
        values.emplace(param->nID, param->dValue);
    return values;
}

bool CUltoAudioRegistryPreset::Open(const std::string& keyPath, bool create, REGSAM extraAccess)
{
    if (m_hKey)
        Close();
    if (!NamesSubKey(keyPath))
        return false;

    m_extraAccess = extraAccess;
    m_hKey = create ? RegKey::Create(HKEY_LOCAL_MACHINE, keyPath, PresetAccess | extraAccess)
                    : RegKey::Open(HKEY_LOCAL_MACHINE, keyPath, PresetAccess | extraAccess);
    return static_cast<bool>(m_hKey);
}

void CUltoAudioRegistryPreset::Close()
{
    m_hKey = {};
    m_pDefault = nullptr;
}

bool CUltoAudioRegistryPreset::DeleteAll()
{
    // The rights to delete are asked for only here, so that a user who lacks them can still open the preset.
    const RegKey key = RegKey::Open(m_hKey.Get(), "", EmptyingAccess | m_extraAccess);
    return key && RegDeleteTreeA(key.Get(), nullptr) == ERROR_SUCCESS;
}

bool CUltoAudioRegistryPreset::SetParam(uint32_t id, double value)
{
    return SetDouble(ParamName(id).c_str(), value);
}

std::optional<double> CUltoAudioRegistryPreset::GetParam(uint32_t id) const
{
    if (const std::optional<double> stored = GetDouble(ParamName(id).c_str()); stored && std::isfinite(*stored))
        return stored;
    return m_pDefault ? m_pDefault->GetParam(id) : std::nullopt;
}

ParamValues CUltoAudioRegistryPreset::GetAllParams() const
{
    ParamValues values = m_pDefault ? ParamValuesOf(*m_pDefault) : ParamValues{};
    for (DWORD index = 0;; ++index)
    {
        char name[MAX_PATH];
        DWORD length = sizeof name;
        double value = 0.0;
        DWORD size = sizeof value;
        const LSTATUS status =
            RegEnumValueA(m_hKey.Get(), index, name, &length, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
        // A name or a value that is too long is no parameter's.
        if (status == ERROR_MORE_DATA)
            continue;
        if (status != ERROR_SUCCESS)
            return values;

        const std::optional<uint32_t> id = ParamIDOfName({name, length});
        if (id && size == sizeof value && std::isfinite(value))
            values[*id] = value;
    }
}

bool CUltoAudioRegistryPreset::DeleteParam(uint32_t id)
{
    return m_hKey.DeleteValue(ParamName(id).c_str());
}

bool CUltoAudioRegistryPreset::SetChunk(uint32_t id, ByteView data)
{
    return SetBinary(ChunkName(id).c_str(), data);
}

std::optional<Bytes> CUltoAudioRegistryPreset::GetChunk(uint32_t id) const
{
    if (std::optional<Bytes> stored = GetBinary(ChunkName(id).c_str()))
        return stored;
    const std::optional<ByteView> fallback = m_pDefault ? m_pDefault->GetChunk(id) : std::nullopt;
    if (!fallback)
        return std::nullopt;
    return Bytes(fallback->begin(), fallback->end());
}

std::optional<Bytes> CUltoAudioRegistryPreset::GetBinary(const char* name) const
{
    std::optional<Bytes> data = m_hKey.ReadBytes(name);
    if (data && data->empty())
        data.reset();
    return data;
}

bool CUltoAudioRegistryPreset::GetBinaryFixed(const char* name, std::span<uint8_t> buffer) const
{
    const std::optional<Bytes> data = m_hKey.ReadBytes(name);
    if (!data || data->size() > buffer.size())
        return false;
    std::ranges::copy(*data, buffer.begin());
    return true;
}

std::optional<CUltoAudioRegistryPreset::ValueInfo> CUltoAudioRegistryPreset::EnumValue(uint32_t index) const
{
    char name[MAX_PATH];
    DWORD length = sizeof name;
    DWORD size = 0;
    if (RegEnumValueA(m_hKey.Get(), index, name, &length, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS ||
        size == 0)
        return std::nullopt;
    return ValueInfo{{name, length}, size};
}
