#pragma once

#include "base/RegKey.h"

/// From now on this process takes that key below HKEY_CURRENT_USER for HKEY_LOCAL_MACHINE, and so shares the machine
/// that another process simulates there. False when the key cannot be opened.
inline bool RedirectMachineKey(const std::string& path)
{
    const RegKey key = RegKey::Open(HKEY_CURRENT_USER, path, KEY_ALL_ACCESS);
    return key && RegOverridePredefKey(HKEY_LOCAL_MACHINE, key.Get()) == ERROR_SUCCESS;
}
