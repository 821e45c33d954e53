#pragma once

#include "base/Bytes.h"
#include "base/Com.h"
#include "framework/drawing/Surface.h"

#include <optional>

struct IWICImagingFactory;

/// The width and height that a PNG file states, without decoding it. Nothing for another file, or one too large.
std::optional<PixelPoint> ReadPngSize(ByteView file);

/// Keeps the system's codec at hand, because finding it takes longer than decoding a small picture. It belongs to the
/// thread that made it.
class PngDecoder
{
public:
    PngDecoder();
    ~PngDecoder();

    std::optional<Surface> Decode(ByteView file) const;

private:
    bool DecodeInto(Surface& picture, ByteView file) const;

    ComApartment m_apartment;
    ComPtr<IWICImagingFactory> m_imaging;
    ComPtr<IClassFactory> m_decoders;
};

/// For a single picture.
inline std::optional<Surface> DecodePng(ByteView file)
{
    return PngDecoder().Decode(file);
}
