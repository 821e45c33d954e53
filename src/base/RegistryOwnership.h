#pragma once

// Takes over a key that Windows keeps for itself, such as an endpoint's in MMDevices, so that an administrator can
// write it. Paths are below HKEY_LOCAL_MACHINE and must not be empty; a missing key is created.

#include <windows.h>

#include <string>

/// False also when the token does not hold the privilege.
bool EnableTokenPrivilege(HANDLE token, bool enable, LUID privilege);

LSTATUS SetKeyOwnerToAdministrators(const std::string& path);

/// Adds an inheritable entry to the key's DACL, behind those that deny and before all others.
LSTATUS GrantAdministratorsFullAccess(const std::string& path);

/// Both of the above, with the take-ownership privilege enabled meanwhile. Answers the first error.
LSTATUS TakeKeyOwnership(const std::string& path);
