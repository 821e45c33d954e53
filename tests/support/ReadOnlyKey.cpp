#include "support/ReadOnlyKey.h"

#include <sddl.h>

#include <stdexcept>

namespace
{

bool SetAccess(const RegKey& key, const char* descriptorText)
{
    LocalMemory<void> descriptor;
    ConvertStringSecurityDescriptorToSecurityDescriptorA(descriptorText, SDDL_REVISION_1, OutHandle(descriptor),
                                                         nullptr);
    return descriptor && RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, descriptor.get()) == ERROR_SUCCESS;
}

} // namespace

ReadOnlyKey::ReadOnlyKey(const std::string& path) : m_key(RegKey::Create(HKEY_LOCAL_MACHINE, path, KEY_ALL_ACCESS))
{
    // Everyone is denied KEY_SET_VALUE, and allowed all else.
    if (!SetAccess(m_key, "D:(D;;0x2;;;WD)(A;;KA;;;WD)"))
        throw std::runtime_error("The key could not be made read-only");
}

ReadOnlyKey::~ReadOnlyKey()
{
    SetAccess(m_key, "D:(A;;KA;;;WD)");
}
