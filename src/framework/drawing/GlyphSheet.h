#pragma once

#include "base/Handles.h"
#include "framework/drawing/Surface.h"

#include <string_view>

/// Draws one line of text, in the font that a device context has selected, and reads it back as coverage.
///
/// GDI fits glyphs to whole pixels, which distorts small text and makes its width jump from one size to the next. So
/// the font is `Oversampling` times too large, and all that this class takes and answers is reduced accordingly.
class GlyphSheet
{
public:
    static constexpr int Oversampling = 4;

    explicit GlyphSheet(HDC deviceContext);
    GlyphSheet(const GlyphSheet&) = delete;
    GlyphSheet& operator=(const GlyphSheet&) = delete;
    ~GlyphSheet();

    int Measure(std::wstring_view text) const;

    /// Adds to an area of the mask the text whose baseline begins at the origin.
    void Draw(std::wstring_view text, const PixelPoint& origin, Mask& mask, const PixelRect& area, uint8_t opacity);

private:
    /// Makes the top left part of the bitmap black, after enlarging it if need be.
    bool Prepare(int width, int height);
    int MeanBrightness(int x, int y) const;

    HDC m_deviceContext;
    HGDIOBJ m_originalBitmap;
    GdiObject<HBITMAP> m_bitmap;
    RGBQUAD* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
};
