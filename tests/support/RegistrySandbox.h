#pragma once

#include "base/RegKey.h"

/// While it lives, this process sees an empty HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER of its own. Other processes,
/// those it starts included, see the real ones, and so does `RegOpenCurrentUser`.
class RegistrySandbox
{
public:
    RegistrySandbox();
    ~RegistrySandbox();

    /// Where another process finds this one's HKEY_LOCAL_MACHINE, below the real HKEY_CURRENT_USER.
    std::string MachineKeyPath() const { return m_path + "\\Machine"; }

private:
    std::string m_path;
    RegKey m_machine;
    RegKey m_user;
};
