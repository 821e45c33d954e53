#include "endpoints/MyEndpoint.h"

#include "base/RegistryHelpers.h"
#include "base/RegistryOwnership.h"
#include "endpoints/EffectSlots.h"
#include "endpoints/MMDeviceKeys.h"

#include <mmdeviceapi.h>

void EndpointRecord::ReadState()
{
    const std::string fxKeyPath = keyPath + FxPropertiesSubKey;
    deviceState = RegGetDWORDValue(keyPath, DeviceStateValue, 0);
    sysFxEnabled = RegGetDWORDValue(fxKeyPath, DisableSysFxValue, 0) == 0;

    const std::string modesValue = CompositeFxValueNameOfSlot(kind);
    const bool listsModes = !modesValue.empty() && RegValueExists(fxKeyPath, modesValue.c_str());
    modeBits = listsModes ? ModeBitsFromGUIDStrings(RegGetStringListValue(fxKeyPath, modesValue.c_str()))
                          : GetDefaultModeBits();
}

CMyEndpoint::CMyEndpoint(EAPOSlotKind kind, std::string_view guid)
    : m_record{.kind = kind, .keyPath = GetEndpointKeyPath(IsCaptureSlotKind(kind), guid)}
{
    Refresh();
}

bool CMyEndpoint::IsActive() const
{
    return LOWORD(m_record.deviceState) == DEVICE_STATE_ACTIVE;
}

std::string CMyEndpoint::GetGUID() const
{
    const size_t separator = m_record.keyPath.rfind('\\');
    return separator == std::string::npos ? m_record.keyPath : m_record.keyPath.substr(separator + 1);
}

bool CMyEndpoint::SetEffectCLSID(const std::string& clsid)
{
    const std::string effectValue = FxValueNameOfSlot(m_record.kind);
    if (effectValue.empty())
        return false;

    TakeOwnership();
    const std::string keyPath = FxKeyPath();
    const char* value = effectValue.c_str();
    const bool removing = clsid.empty();
    // An effect that is not there has been removed as well; one that could not be looked at has not.
    const auto isAbsent = [&] {
        return RegQueryValueRaw(HKEY_LOCAL_MACHINE, keyPath, value, {}, nullptr) == ERROR_FILE_NOT_FOUND;
    };
    if (!RegSetStringValue(keyPath, value, removing ? nullptr : clsid.c_str()) && !(removing && isAbsent()))
        return false;
    m_record.apo.ReadServerPath(clsid);
    return true;
}

bool CMyEndpoint::EnableSysFx()
{
    TakeOwnership();
    if (!RegSetDWORDValue(FxKeyPath(), DisableSysFxValue, 0))
        return false;
    m_record.sysFxEnabled = true;
    return true;
}

bool CMyEndpoint::SetModeBits(uint32_t bits)
{
    const std::string modesValue = CompositeFxValueNameOfSlot(m_record.kind);
    if (modesValue.empty() ||
        RegSetStringListValue(FxKeyPath(), modesValue.c_str(), GetModeGUIDStrings(bits)) != ERROR_SUCCESS)
        return false;
    m_record.modeBits = bits;
    return true;
}

std::string CMyEndpoint::FxKeyPath() const
{
    return m_record.keyPath + FxPropertiesSubKey;
}

void CMyEndpoint::TakeOwnership() const
{
    // The keys may be writable already, so only the write itself tells whether this was enough.
    TakeKeyOwnership(m_record.keyPath);
    TakeKeyOwnership(FxKeyPath());
}
