#pragma once

#include <cstdint>

/// The first part of a render preset's address.
enum EOutputMode : int32_t
{
    OUTPUT_INTERNAL_SPEAKERS = 0,
    OUTPUT_HEADPHONES_SMALL = 1,
    OUTPUT_EXTERNAL_SPEAKERS_SMALL = 2,
    OUTPUT_HEADPHONES_MEDIUM = 3,
    OUTPUT_EXTERNAL_SPEAKERS_MEDIUM = 4,
    OUTPUT_HEADPHONES_LARGE = 5,
    OUTPUT_EXTERNAL_SPEAKERS_LARGE = 6,
    OUTPUT_SECOND_INTERNAL_SPEAKERS = 7
};

// An output comes from the registry, and so can be a number that is none of these.

constexpr bool IsInternalSpeakersOutput(int32_t output)
{
    return output == OUTPUT_INTERNAL_SPEAKERS || output == OUTPUT_SECOND_INTERNAL_SPEAKERS;
}

constexpr bool IsHeadphonesOutput(int32_t output)
{
    return output == OUTPUT_HEADPHONES_SMALL || output == OUTPUT_HEADPHONES_MEDIUM || output == OUTPUT_HEADPHONES_LARGE;
}

constexpr bool IsExternalSpeakersOutput(int32_t output)
{
    return output == OUTPUT_EXTERNAL_SPEAKERS_SMALL || output == OUTPUT_EXTERNAL_SPEAKERS_MEDIUM ||
           output == OUTPUT_EXTERNAL_SPEAKERS_LARGE;
}

constexpr bool IsSmallOutput(int32_t output)
{
    return output == OUTPUT_HEADPHONES_SMALL || output == OUTPUT_EXTERNAL_SPEAKERS_SMALL;
}

constexpr bool IsMediumOutput(int32_t output)
{
    return output == OUTPUT_HEADPHONES_MEDIUM || output == OUTPUT_EXTERNAL_SPEAKERS_MEDIUM;
}

constexpr bool IsLargeOutput(int32_t output)
{
    return output == OUTPUT_HEADPHONES_LARGE || output == OUTPUT_EXTERNAL_SPEAKERS_LARGE;
}

/// 1 for a medium output, 2 for a large one, and 0 for any other.
constexpr uint32_t OutputModeSize(int32_t output)
{
    return IsLargeOutput(output) ? 2 : IsMediumOutput(output) ? 1 : 0;
}
