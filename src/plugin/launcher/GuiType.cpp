#include "plugin/launcher/GuiType.h"

#include "base/RegKey.h"
#include "base/Security.h"
#include "catalog/KeyPaths.h"

#include <algorithm>

namespace
{

std::optional<GuiTypeInfo> ReadFromKey(const RegKey& key)
{
    GuiTypeInfo info;
    Bytes data;
    DWORD type = REG_NONE;
    if (key.Read("UltoAudioGUIType", data, &type) != ERROR_SUCCESS || type != REG_DWORD ||
        data.size() != info.bytes.size())
        return std::nullopt;
    std::ranges::copy(data, info.bytes.begin());
    return info;
}

} // namespace

std::optional<GuiTypeInfo> ReadGUIType()
{
    const std::optional<GuiTypeInfo> own =
        ReadFromKey(RegKey::Create(HKEY_LOCAL_MACHINE, MainGeneralKeyPath, KEY_READ, SharedSecurityAttributes()));
    return own ? own : ReadFromKey(RegKey::Create(HKEY_LOCAL_MACHINE, "Software\\Gemmit", KEY_READ));
}
