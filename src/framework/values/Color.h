/*
 * Holds a colour in four bytes without padding, and compares it channel by channel.
 */
#pragma once

#include <cstdint>

/// Opaque black unless told otherwise.
struct KCRGBAColor
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;

    bool operator==(const KCRGBAColor&) const = default;
};
static_assert(sizeof(KCRGBAColor) == 4);
