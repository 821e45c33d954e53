#include "base/RegistryOwnership.h"

#include "base/RegKey.h"

namespace
{

LSTATUS LastError()
{
    return static_cast<LSTATUS>(GetLastError());
}

struct AdministratorsSid
{
    AdministratorsSid()
    {
        DWORD size = sizeof bytes;
        status = CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, bytes, &size) ? ERROR_SUCCESS : LastError();
    }

    alignas(DWORD) BYTE bytes[SECURITY_MAX_SID_SIZE];
    LSTATUS status;
};

/// Holds the take-ownership privilege for its lifetime, if the process can have it. Whether it was needed shows when
/// the key is opened.
class TakeOwnershipPrivilege
{
public:
    TakeOwnershipPrivilege()
    {
        OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES, OutHandle(m_token));
        Enable(true);
    }

    ~TakeOwnershipPrivilege() { Enable(false); }

private:
    void Enable(bool enable) const
    {
        LUID privilege;
        if (m_token && LookupPrivilegeValueA(nullptr, "SeTakeOwnershipPrivilege", &privilege))
            EnableTokenPrivilege(m_token.get(), enable, privilege);
    }

    KernelHandle m_token;
};

RegKey OpenToChange(const std::string& path, REGSAM right)
{
    return NamesSubKey(path) ? RegKey::Create(HKEY_LOCAL_MACHINE, path, GENERIC_READ | right) : RegKey();
}

LSTATUS ReadDescriptor(const RegKey& key, Bytes& descriptor)
{
    DWORD size = SECURITY_DESCRIPTOR_MIN_LENGTH;
    LSTATUS status = ERROR_INSUFFICIENT_BUFFER;
    while (status == ERROR_INSUFFICIENT_BUFFER)
    {
        descriptor.resize(size);
        status = RegGetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, descriptor.data(), &size);
    }
    return status;
}

bool Denies(const ACE_HEADER& entry)
{
    return entry.AceType == ACCESS_DENIED_ACE_TYPE || entry.AceType == ACCESS_DENIED_OBJECT_ACE_TYPE ||
           entry.AceType == ACCESS_DENIED_CALLBACK_ACE_TYPE || entry.AceType == ACCESS_DENIED_CALLBACK_OBJECT_ACE_TYPE;
}

bool CopyEntries(ACL* from, ACL* to, bool denying)
{
    for (DWORD index = 0; from && index < from->AceCount; ++index)
    {
        void* entry = nullptr;
        if (!GetAce(from, index, &entry))
            return false;
        const auto& header = *static_cast<const ACE_HEADER*>(entry);
        if (Denies(header) == denying && !AddAce(to, from->AclRevision, MAXDWORD, entry, header.AceSize))
            return false;
    }
    return true;
}

} // namespace

bool EnableTokenPrivilege(HANDLE token, bool enable, LUID privilege)
{
    TOKEN_PRIVILEGES change{1, {{privilege, enable ? DWORD{SE_PRIVILEGE_ENABLED} : 0}}};
    return AdjustTokenPrivileges(token, FALSE, &change, 0, nullptr, nullptr) &&
           GetLastError() != ERROR_NOT_ALL_ASSIGNED;
}

LSTATUS SetKeyOwnerToAdministrators(const std::string& path)
{
    const RegKey key = OpenToChange(path, WRITE_OWNER);
    AdministratorsSid administrators;
    if (!key || administrators.status != ERROR_SUCCESS)
        return key ? administrators.status : key.Status();

    SECURITY_DESCRIPTOR descriptor;
    InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorOwner(&descriptor, administrators.bytes, FALSE);
    return RegSetKeySecurity(key.Get(), OWNER_SECURITY_INFORMATION, &descriptor);
}

LSTATUS GrantAdministratorsFullAccess(const std::string& path)
{
    const RegKey key = OpenToChange(path, WRITE_DAC);
    AdministratorsSid administrators;
    if (!key || administrators.status != ERROR_SUCCESS)
        return key ? administrators.status : key.Status();

    Bytes oldDescriptor;
    if (const LSTATUS status = ReadDescriptor(key, oldDescriptor); status != ERROR_SUCCESS)
        return status;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    ACL* oldList = nullptr;
    if (!GetSecurityDescriptorDacl(oldDescriptor.data(), &present, &oldList, &defaulted))
        return LastError();

    Bytes storage((oldList ? oldList->AclSize : sizeof(ACL)) + offsetof(ACCESS_ALLOWED_ACE, SidStart) +
                  GetLengthSid(administrators.bytes));
    const auto list = reinterpret_cast<ACL*>(storage.data());
    if (!InitializeAcl(list, static_cast<DWORD>(storage.size()), ACL_REVISION) || !CopyEntries(oldList, list, true) ||
        !AddAccessAllowedAceEx(list, ACL_REVISION, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE, KEY_ALL_ACCESS,
                               administrators.bytes) ||
        !CopyEntries(oldList, list, false))
        return LastError();

    SECURITY_DESCRIPTOR descriptor;
    InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    if (!SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE))
        return E_FAIL;
    return RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, &descriptor);
}

LSTATUS TakeKeyOwnership(const std::string& path)
{
    const TakeOwnershipPrivilege privilege;
    const LSTATUS status = SetKeyOwnerToAdministrators(path);
    return status == ERROR_SUCCESS ? GrantAdministratorsFullAccess(path) : status;
}
