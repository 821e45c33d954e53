#include "framework/drawing/Surface.h"

namespace
{

/// Multiplies all four components by factor / 255, rounding to the nearest, two at a time.
uint32_t Scale(uint32_t pixel, uint32_t factor)
{
    constexpr uint32_t Alternate = 0x00FF00FF;
    const auto scalePair = [factor](uint32_t pair) {
        const uint32_t product = pair * factor + 0x00800080;
        return (product + (product >> 8 & Alternate)) >> 8 & Alternate;
    };
    return scalePair(pixel & Alternate) | scalePair(pixel >> 8 & Alternate) << 8;
}

uint32_t Premultiplied(const KCRGBAColor& colour)
{
    return Scale(0xFF000000 | colour.red << 16 | colour.green << 8 | colour.blue, colour.alpha);
}

void Blend(uint32_t& target, uint32_t source)
{
    const uint32_t alpha = source >> 24;
    if (alpha == Opaque)
        target = source;
    else if (alpha != 0)
        target = source + Scale(target, Opaque - alpha);
}

/// Blends what `shade` makes of each pixel of the source, whose origin lies at `origin`, into an area that both hold.
template <typename Pixel, typename Shade>
void BlendArea(Surface& target, const PixelRect& area, const Raster<Pixel>& source, const PixelPoint& origin,
               Shade shade)
{
    if (area.IsEmpty())
        return;

    const int width = area.Width();
    for (int y = area.top; y < area.bottom; ++y)
    {
        const Pixel* from = source.Row(y - origin.v) + (area.left - origin.h);
        uint32_t* to = target.Row(y) + area.left;
        for (int x = 0; x < width; ++x)
        {
            if (from[x] != 0)
                Blend(to[x], shade(from[x]));
        }
    }
}

} // namespace

KCRGBAColor Faded(KCRGBAColor colour, uint8_t opacity)
{
    colour.alpha = static_cast<uint8_t>(Scale(colour.alpha, opacity));
    return colour;
}

void Canvas::Fill(const PixelRect& rect, const KCRGBAColor& colour) const
{
    const PixelRect area = Intersection(rect, m_clip);
    const uint32_t source = Premultiplied(colour);
    for (int y = area.top; y < area.bottom; ++y)
    {
        uint32_t* row = m_surface.Row(y);
        for (int x = area.left; x < area.right; ++x)
            Blend(row[x], source);
    }
}

void Canvas::Fill(const Mask& mask, const PixelPoint& position, const KCRGBAColor& colour) const
{
    const PixelRect area = Intersection(Moved(mask.Bounds(), position.h, position.v), m_clip);
    const uint32_t source = Premultiplied(colour);
    BlendArea(m_surface, area, mask, position, [source](uint8_t coverage) { return Scale(source, coverage); });
}

void Canvas::Draw(const Surface& picture, const PixelRect& part, const PixelPoint& position, uint8_t opacity) const
{
    const PixelPoint origin = MakePoint(position.h - part.left, position.v - part.top);
    const PixelRect area = Intersection(Moved(Intersection(part, picture.Bounds()), origin.h, origin.v), m_clip);
    if (opacity == Opaque)
        BlendArea(m_surface, area, picture, origin, [](uint32_t pixel) { return pixel; });
    else
        BlendArea(m_surface, area, picture, origin, [opacity](uint32_t pixel) { return Scale(pixel, opacity); });
}
