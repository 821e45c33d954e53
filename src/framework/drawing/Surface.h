#pragma once

#include "framework/values/Color.h"
#include "framework/values/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

inline constexpr uint8_t Opaque = 255;

/// The opacity of what is disabled and has no look of its own for that.
inline constexpr uint8_t FadedOpacity = 102;

/// The colour with its alpha scaled by the opacity.
KCRGBAColor Faded(KCRGBAColor colour, uint8_t opacity);

/// Rows of pixels, the top one first.
template <typename Pixel>
class Raster
{
public:
    Raster() = default;
    explicit Raster(const PixelPoint& size)
        : m_bounds(MakeRect(0, 0, std::max<int>(size.h, 0), std::max<int>(size.v, 0))),
          m_pixels(static_cast<size_t>(m_bounds.right) * m_bounds.bottom)
    {
    }

    const PixelRect& Bounds() const { return m_bounds; }
    std::span<Pixel> Pixels() { return m_pixels; }
    std::span<const Pixel> Pixels() const { return m_pixels; }
    Pixel* Row(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_bounds.right; }
    const Pixel* Row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_bounds.right; }

private:
    PixelRect m_bounds;
    std::vector<Pixel> m_pixels;
};

/// How much of each pixel a shape covers, from 0 to `Opaque`.
using Mask = Raster<uint8_t>;

/// Pixels of the form 0xAARRGGBB, the colours premultiplied by alpha.
using Surface = Raster<uint32_t>;

/// Draws over a surface, and only inside a clipping rectangle.
class Canvas
{
public:
    Canvas(Surface& surface, const PixelRect& clip) : m_surface(surface), m_clip(Intersection(clip, surface.Bounds()))
    {
    }

    const PixelRect& Clip() const { return m_clip; }

    /// A canvas on the same surface that is clipped further.
    Canvas Within(const PixelRect& clip) const { return {m_surface, Intersection(m_clip, clip)}; }

    void Fill(const PixelRect& rect, const KCRGBAColor& colour) const;
    void Fill(const Mask& mask, const PixelPoint& position, const KCRGBAColor& colour) const;

    /// Puts a part of the picture with its top left corner at the position.
    void Draw(const Surface& picture, const PixelRect& part, const PixelPoint& position,
              uint8_t opacity = Opaque) const;

private:
    Surface& m_surface;
    PixelRect m_clip;
};
