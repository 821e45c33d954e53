/*
 * Draws text enlarged into an off-screen bitmap, then averages each block of pixels into one
 * coverage value for a mask. Text in right-to-left scripts goes through Uniscribe, other text
 * through plain GDI, both for measuring and for drawing. The bitmap is kept between calls and only
 * ever grows. The caller must have selected the enlarged font in the device context beforehand.
 */
#include "framework/drawing/GlyphSheet.h"

#include "framework/drawing/Window.h"

#include <usp10.h>

namespace
{

void FreeAnalysis(SCRIPT_STRING_ANALYSIS analysis)
{
    ScriptStringFree(&analysis);
}

using Analysis = UniqueHandle<SCRIPT_STRING_ANALYSIS, FreeAnalysis>;

/// Arabic letters change their form, and so their width, with their neighbours. Null for a text that runs from left
/// to right, which GDI measures and draws in a fraction of the time.
Analysis ShapeRightToLeft(HDC deviceContext, std::wstring_view text)
{
    Analysis analysis;
    if (std::ranges::any_of(text, [](wchar_t character) { return character >= L'\u0590' && character <= L'\u08FF'; }))
    {
        constexpr int Unicode = -1;
        const int length = static_cast<int>(text.size());
        // Room for more glyphs than characters: 10 characters give 31.
        const int recommendedGlyphCount = length * 3 / 2 + 16;
        ScriptStringAnalyse(deviceContext, text.data(), length, recommendedGlyphCount, Unicode, SSA_GLYPHS | SSA_RTL, 0,
                            nullptr, nullptr, nullptr, nullptr, nullptr, OutHandle(analysis));
    }
    return analysis;
}

} // namespace

GlyphSheet::GlyphSheet(HDC deviceContext)
    : m_deviceContext(deviceContext), m_originalBitmap(GetCurrentObject(deviceContext, OBJ_BITMAP))
{
    SetBkMode(deviceContext, TRANSPARENT);
    // White on black makes a pixel's brightness its coverage.
    SetTextColor(deviceContext, RGB(255, 255, 255));
    SetTextAlign(deviceContext, TA_LEFT | TA_BASELINE);
}

GlyphSheet::~GlyphSheet()
{
    // GDI does not delete a bitmap that is selected, so the original goes back before the members
    // are destroyed.
    SelectObject(m_deviceContext, m_originalBitmap);
}

int GlyphSheet::Measure(std::wstring_view text) const
{
    SIZE extent{};
    const Analysis shaped = ShapeRightToLeft(m_deviceContext, text);
    // When shaping was not needed or gave no size, GDI measures instead.
    if (const SIZE* shapedExtent = shaped ? ScriptString_pSize(shaped.get()) : nullptr)
        extent = *shapedExtent;
    else
        GetTextExtentPoint32W(m_deviceContext, text.data(), static_cast<int>(text.size()), &extent);
    // Rounds up so that the end of the text is not cut: 41 enlarged pixels become 11, not 10.
    return (extent.cx + Oversampling - 1) / Oversampling;
}

void GlyphSheet::Draw(std::wstring_view text, const PixelPoint& origin, Mask& mask, const PixelRect& area,
                      uint8_t opacity)
{
    if (area.IsEmpty() || !Prepare(area.Width() * Oversampling, area.Height() * Oversampling))
        return;

    // The area's top left corner is the bitmap's origin; text that begins to the left of it gets a
    // negative start and is cut there.
    const int left = (origin.h - area.left) * Oversampling;
    const int baseline = (origin.v - area.top) * Oversampling;
    if (const Analysis shaped = ShapeRightToLeft(m_deviceContext, text))
        ScriptStringOut(shaped.get(), left, baseline, 0, nullptr, 0, 0, FALSE);
    else
        ExtTextOutW(m_deviceContext, left, baseline, 0, nullptr, text.data(), static_cast<UINT>(text.size()), nullptr);
    // GDI may batch its calls, and the pixels are read directly below, so the drawing has to be
    // finished first.
    GdiFlush();

    for (int y = area.top; y < area.bottom; ++y)
    {
        uint8_t* row = mask.Row(y);
        // The larger value wins, so overlapping texts neither overflow nor weaken what the mask
        // already holds.
        for (int x = area.left; x < area.right; ++x)
            row[x] = std::max<int>(row[x], MeanBrightness(x - area.left, y - area.top) * opacity / Opaque);
    }
}

bool GlyphSheet::Prepare(int width, int height)
{
    if (width > m_width || height > m_height)
    {
        BITMAPINFO format{};
        // Each side keeps its larger value, so a wide text followed by a tall one does not enlarge
        // the bitmap by turns.
        format.bmiHeader = TopDownBitmapHeader(std::max(width, m_width), std::max(height, m_height));
        void* pixels = nullptr;
        GdiObject<HBITMAP> bitmap(CreateDIBSection(m_deviceContext, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
        if (!bitmap)
            return false;

        // Selecting the new bitmap releases the old one, which the next line then deletes; the
        // other order would delete it while selected.
        SelectObject(m_deviceContext, bitmap.get());
        m_bitmap = std::move(bitmap);
        m_pixels = static_cast<RGBQUAD*>(pixels);
        m_width = std::max(width, m_width);
        m_height = std::max(height, m_height);
    }

    // Only the part in use is cleared, but rows lie the full bitmap width apart.
    for (size_t row = 0; row < static_cast<size_t>(height); ++row)
        std::fill_n(m_pixels + row * m_width, width, RGBQUAD{});
    return true;
}

int GlyphSheet::MeanBrightness(int x, int y) const
{
    // With a bitmap width of 100, x = 2 and y = 1 give 408, which is column 8 of row 4.
    const RGBQUAD* block = m_pixels + (static_cast<size_t>(y) * m_width + x) * Oversampling;
    int sum = 0;
    for (int row = 0; row < Oversampling; ++row, block += m_width)
    {
        for (int column = 0; column < Oversampling; ++column)
            sum += block[column].rgbGreen;
    }
    // If 4 of the 16 pixels are white, the sum is 1020 and the mean 63.
    return sum / (Oversampling * Oversampling);
}
