#pragma once

// The registry accesses of the endpoint ID list. Those that take a key take it over and close it.

#include "base/RegKey.h"

constexpr bool IsStorableSize(size_t size)
{
    return size > 0 && size < MAX_PATH;
}

/// The text before the first NUL of a value of a storable size.
std::optional<std::string> ReadRegStringValue(RegKey key, const char* name);
std::optional<uint32_t> ReadRegDWORDValue(RegKey key, const char* name);
bool DeleteRegValue(RegKey key, const char* name);

/// Stores the text without its terminator as REG_BINARY, in a key below HKEY_LOCAL_MACHINE that is created if need be.
bool WriteRegBinaryString(const std::string& keyPath, const char* name, std::string_view text);

/// `keyPath` is an endpoint's Properties key.
bool IsHeadphonesEndpointKey(const std::string& keyPath);
