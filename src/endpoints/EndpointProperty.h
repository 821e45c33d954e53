#pragma once

// One numeric property of an endpoint, for a caller that shows why it failed: a failing call leaves the system's text
// in `error`. The calling thread must have entered COM.

#include <wtypes.h>

#include <cstdint>
#include <optional>
#include <string>

/// A property that is missing or of another type gives no value, and is no error.
std::optional<uint32_t> GetEndpointPropertyUI4(std::string_view id, const PROPERTYKEY& key, std::string& error);
bool SetEndpointPropertyUI4(std::string_view id, const PROPERTYKEY& key, uint32_t value, std::string& error);

/// The code with its description, or nothing when the system has none.
std::string FormatWin32Error(uint32_t code);
