#pragma once

#include "base/RegKey.h"

/// While it lives, this process sees an empty HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER of its own. Other processes,
/// those it starts included, see the real ones, and so does `RegOpenCurrentUser`.
class RegistrySandbox
{
public:
    RegistrySandbox();
    ~RegistrySandbox();

private:
    std::string m_path;
    RegKey m_machine;
    RegKey m_user;
};
