#pragma once

#include "base/Bytes.h"
#include "framework/drawing/Surface.h"

#include <optional>

/// The width and height that a PNG file states, without decoding it. Nothing for another file, or one too large.
std::optional<PixelPoint> ReadPngSize(ByteView file);

std::optional<Surface> DecodePng(ByteView file);
