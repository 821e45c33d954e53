#include "endpoints/EndpointRegistry.h"

#include "base/Text.h"
#include "endpoints/MMDeviceKeys.h"

#include <mmdeviceapi.h>

std::optional<std::string> ReadRegStringValue(RegKey key, const char* name)
{
    const std::optional<Bytes> data = key.ReadBytes(name);
    if (!data || !IsStorableSize(data->size()))
        return std::nullopt;
    return std::string(UpToTerminator(AsText(*data)));
}

std::optional<uint32_t> ReadRegDWORDValue(RegKey key, const char* name)
{
    return key.ReadDword(name);
}

bool DeleteRegValue(RegKey key, const char* name)
{
    return key.DeleteValue(name);
}

bool WriteRegBinaryString(const std::string& keyPath, const char* name, std::string_view text)
{
    return RegKey::Create(HKEY_LOCAL_MACHINE, keyPath, KEY_READ | KEY_WRITE).WriteBytes(name, AsBytes(text));
}

bool IsHeadphonesEndpointKey(const std::string& keyPath)
{
    return ReadRegDWORDValue(RegKey::Open(HKEY_LOCAL_MACHINE, keyPath, KEY_READ), FormFactorValue) == Headphones;
}
