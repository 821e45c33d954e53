#pragma once

#include "base/RegKey.h"

/// While it lives, nobody can open this key below HKEY_LOCAL_MACHINE to write its values.
class ReadOnlyKey
{
public:
    explicit ReadOnlyKey(const std::string& path);
    ~ReadOnlyKey();

private:
    RegKey m_key;
};
