#pragma once

#include "framework/drawing/FontCache.h"
#include "framework/drawing/FontInfo.h"
#include "framework/drawing/GlyphSheet.h"

#include <string>
#include <string_view>
#include <vector>

/// Measures texts and turns them into masks. A text may have several lines.
class Typesetter
{
public:
    /// The width of the widest line, at the font's full size.
    int Measure(std::wstring_view text, const KCFontInfo& font);

    /// Cuts each line that is too wide even at the font's minimum size, and answers whether there was one.
    bool Truncate(std::wstring& text, const KCFontInfo& font, int width, ETruncationTextMode mode,
                  std::wstring_view ellipsis);

    /// The lines, centred vertically in a mask of that size.
    Mask Render(std::wstring_view text, const KCFontInfo& font, ETextJustification justification,
                const PixelPoint& size);

private:
    struct Line
    {
        std::wstring text;
        int size;
        bool bold;
        uint8_t opacity;
    };

    std::vector<Line> Fit(std::wstring_view text, const KCFontInfo& font, int width);
    std::vector<Line> Wrap(const std::vector<Line>& lines, const KCFontInfo& font, int width);
    static std::vector<Line> Split(std::wstring_view text, const KCFontInfo& font);
    int MeasureLine(std::wstring_view text, const Line& style, const KCFontInfo& font);
    int Widest(const std::vector<Line>& lines, const KCFontInfo& font);
    void RenderLine(Mask& mask, const Line& line, const KCFontInfo& font, ETextJustification justification,
                    int baseline);

    FontCache m_fonts;
    GlyphSheet m_sheet{m_fonts.DeviceContext()};
};
