#pragma once

#include "base/RegKey.h"
#include "control/ParamValues.h"
#include "presets/Preset.h"

/// A preset that lives in one key below HKEY_LOCAL_MACHINE, as the values "Param<id>" and "Chunk<id>". What the key
/// lacks, the default preset answers. Without an open key every write fails and only the default preset is read.
class CUltoAudioRegistryPreset
{
public:
    struct ValueInfo
    {
        std::string name;
        uint32_t size;
    };

    /// A key that was open is closed first. `extraAccess` picks a registry view.
    bool Open(const std::string& keyPath, bool create, REGSAM extraAccess = 0);
    /// Drops the default preset too.
    void Close();

    /// Not owned: it must stay alive until it is replaced or dropped. Null for none.
    void SetDefaultPreset(const CUltoAudioPreset* preset) { m_pDefault = preset; }

    /// Removes every value and subkey. The key itself stays.
    bool DeleteAll();

    bool SetParam(uint32_t id, double value);
    /// A stored value that has not the size of a double, or is no finite number, counts as absent.
    std::optional<double> GetParam(uint32_t id) const;
    /// Everything that `GetParam` would answer, at one registry call for each value that the key holds.
    ParamValues GetAllParams() const;
    bool DeleteParam(uint32_t id);

    bool SetChunk(uint32_t id, ByteView data);
    /// An empty value counts as absent. In the default preset the id is a position.
    std::optional<Bytes> GetChunk(uint32_t id) const;

    bool SetDouble(const char* name, double value) { return m_hKey.WriteDouble(name, value); }
    bool SetDword(const char* name, uint32_t value) { return m_hKey.WriteDword(name, value); }
    bool SetBinary(const char* name, ByteView data) { return m_hKey.WriteBytes(name, data); }
    bool SetString(const char* name, const std::string& text) { return m_hKey.WriteString(name, text); }

    std::optional<double> GetDouble(const char* name) const { return m_hKey.ReadDouble(name); }
    std::optional<uint32_t> GetDword(const char* name) const { return m_hKey.ReadDword(name); }
    /// An empty value counts as absent.
    std::optional<Bytes> GetBinary(const char* name) const;
    /// False, with the buffer untouched, when the value does not fit.
    bool GetBinaryFixed(const char* name, std::span<uint8_t> buffer) const;

    /// Nothing past the last value, and nothing for an empty one.
    std::optional<ValueInfo> EnumValue(uint32_t index) const;

private:
    RegKey m_hKey;
    const CUltoAudioPreset* m_pDefault = nullptr;
    REGSAM m_extraAccess = 0;
};

/// The parameters of a preset; of a repeated id the first.
ParamValues ParamValuesOf(const CUltoAudioPreset& preset);
