#pragma once

// One-call registry operations. Paths are below HKEY_LOCAL_MACHINE unless a root is passed. Writes create missing
// keys, with default security. Nothing deletes a key whose path is empty.

#include "base/RegKey.h"

#include <span>

/// A null text deletes the value; a null name deletes the key.
bool RegSetStringValue(const std::string& path, const char* name, const char* text);
/// The default answers for a value that is missing or holds no bytes.
std::string RegGetStringValue(HKEY root, const std::string& path, const char* name, std::string_view defaultText = {});

/// A null name deletes the key.
bool RegSetDWORDValue(const std::string& path, const char* name, uint32_t value);
uint32_t RegGetDWORDValue(const std::string& path, const char* name, uint32_t defaultValue);

/// Reads a value as it is stored. `extraAccess` picks a view, such as KEY_WOW64_64KEY.
LSTATUS RegQueryValueRaw(HKEY root, const std::string& path, const char* name, std::span<uint8_t> buffer,
                         uint32_t* sizeRead = nullptr, REGSAM extraAccess = 0);
/// `data` is untouched when the key cannot be opened, and empty when the value cannot be read.
LSTATUS RegGetBinaryValue(const std::string& path, const char* name, Bytes& data);

/// E_FAIL when the key cannot be created.
LSTATUS RegSetStringListValue(const std::string& path, const char* name, std::span<const std::string> list);
std::vector<std::string> RegGetStringListValue(const std::string& path, const char* name);

/// These take the key over and close it.
std::vector<std::string> RegEnumSubKeyNames(RegKey key);
std::vector<std::string> RegEnumValueNames(RegKey key);

/// Deletes a key with everything in it. A key that does not exist counts as deleted.
LSTATUS RegDeleteKeyTree(HKEY root, const std::string& path, REGSAM extraAccess = 0);

/// True unless the key does not open or the value is known to be missing.
bool RegValueExists(const std::string& path, const char* name);

/// The text of a value of any type in an open key. Empty when it is missing or exceeds 260 bytes.
std::string RegGetStringValueA(HKEY key, const char* name);
LSTATUS RegSetStringValueA(HKEY key, const char* name, const std::string& text);
