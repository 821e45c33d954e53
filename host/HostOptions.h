#pragma once

#include <optional>
#include <span>
#include <string>

extern const char* const HostUsage;

/// The host's command line. Its texts are UTF-8.
struct HostOptions
{
    /// Throws `std::invalid_argument`, with one line that says what is wrong.
    static HostOptions Parse(std::span<const std::string> arguments);

    std::optional<std::string> variant;
    std::optional<std::string> endpoint;
    std::optional<int> dpi;
    std::optional<std::string> screenshot;
    bool simulate = false;
    bool help = false;
};
