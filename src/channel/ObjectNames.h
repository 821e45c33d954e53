#pragma once

#include <string>
#include <string_view>

/// The processor keeps every name in a buffer of 260 characters.
inline constexpr size_t MaxObjectNameLength = 259;

/// The name of a kernel object in the namespace of the machine, or in that of the caller's logon session.
inline std::string QualifyObjectName(std::string_view name, bool global)
{
    return std::string(global ? "Global\\" : "Local\\").append(name);
}
