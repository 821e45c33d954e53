#include "framework/drawing/Typesetter.h"

#include <cmath>

namespace
{

// In ems.
constexpr double LinePitch = 1.3;
constexpr double CapitalHeight = 0.7;

constexpr uint8_t SubLineOpacity = 160;

} // namespace

int Typesetter::Measure(std::wstring_view text, const KCFontInfo& font)
{
    return Widest(Split(text, font), font);
}

bool Typesetter::Truncate(std::wstring& text, const KCFontInfo& font, int width, ETruncationTextMode mode,
                          std::wstring_view ellipsis)
{
    if (mode == ETruncationTextMode::None)
        return false;

    const bool cutEnd = mode == ETruncationTextMode::End;
    bool truncated = false;
    std::wstring result;
    for (const Line& line : Fit(text, font, width))
    {
        std::wstring shown = line.text;
        for (std::wstring kept = line.text; !kept.empty() && MeasureLine(shown, line, font) > width; truncated = true)
        {
            do
                kept.erase(cutEnd ? kept.size() - 1 : 0, 1);
            while (!kept.empty() && (cutEnd ? IS_HIGH_SURROGATE(kept.back()) : IS_LOW_SURROGATE(kept.front())));
            shown = kept;
            shown.insert(cutEnd ? shown.size() : 0, ellipsis);
        }
        result.append(shown).append(L"\n");
    }

    if (truncated)
        text = result.substr(0, result.size() - 1);
    return truncated;
}

Mask Typesetter::Render(std::wstring_view text, const KCFontInfo& font, ETextJustification justification,
                        const PixelPoint& size)
{
    const std::vector<Line> lines = Fit(text, font, size.h);
    double height = 0;
    for (const Line& line : lines)
        height += line.size * LinePitch;

    Mask mask(size);
    double top = (size.v - height) / 2;
    for (const Line& line : lines)
    {
        RenderLine(mask, line, font, justification, std::lround(top + line.size * (LinePitch + CapitalHeight) / 2));
        top += line.size * LinePitch;
    }
    return mask;
}

std::vector<Typesetter::Line> Typesetter::Fit(std::wstring_view text, const KCFontInfo& font, int width)
{
    std::vector<Line> lines = Split(text, font);
    if (font.wrap)
        lines = Wrap(lines, font, width);

    for (int size = font.size; font.minimumSize > 0 && size > font.minimumSize && Widest(lines, font) > width;)
    {
        --size;
        for (Line& line : lines)
            line.size = std::min(line.size, size);
    }
    return lines;
}

std::vector<Typesetter::Line> Typesetter::Wrap(const std::vector<Line>& lines, const KCFontInfo& font, int width)
{
    std::vector<Line> wrapped;
    for (Line line : lines)
    {
        const std::wstring whole = line.text;
        std::wstring_view rest = whole;
        while (rest.size() > 1 && MeasureLine(rest, line, font) > width)
        {
            size_t length = 1;
            while (MeasureLine(rest.substr(0, length + 1), line, font) <= width)
                ++length;

            // Scripts without spaces break after any character.
            const size_t space = rest.rfind(L' ', length);
            line.text = rest.substr(0, std::min(space, length));
            wrapped.push_back(line);
            rest.remove_prefix(space == std::wstring_view::npos ? length : space + 1);
        }
        line.text = rest;
        wrapped.push_back(line);
    }
    return wrapped;
}

std::vector<Typesetter::Line> Typesetter::Split(std::wstring_view text, const KCFontInfo& font)
{
    text = text.substr(0, text.find_last_not_of(L" \r\n") + 1);

    std::vector<Line> lines;
    while (!text.empty())
    {
        std::wstring content(text.substr(0, text.find(L'\n')));
        text.remove_prefix(std::min(content.size() + 1, text.size()));
        std::erase(content, L'\r');
        if (lines.empty() || font.subSize == 0)
            lines.push_back({content, font.size, font.bold, Opaque});
        else
            lines.push_back({content, font.subSize, false, SubLineOpacity});
    }
    return lines;
}

int Typesetter::MeasureLine(std::wstring_view text, const Line& style, const KCFontInfo& font)
{
    m_fonts.Select(font.name, style.size * GlyphSheet::Oversampling, style.bold, text);
    return m_sheet.Measure(text);
}

int Typesetter::Widest(const std::vector<Line>& lines, const KCFontInfo& font)
{
    int widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, MeasureLine(line.text, line, font));
    return widest;
}

void Typesetter::RenderLine(Mask& mask, const Line& line, const KCFontInfo& font, ETextJustification justification,
                            int baseline)
{
    // Measuring also selects the line's font.
    const int width = MeasureLine(line.text, line, font);
    const int left = Indent(justification, mask.Bounds().Width() - width);

    // Descenders and accents reach beyond the em above the baseline.
    const PixelRect area = Grown(MakeRect(left, baseline - line.size, width, line.size), line.size / 3);
    m_sheet.Draw(line.text, MakePoint(left, baseline), mask, Intersection(area, mask.Bounds()), line.opacity);
}
