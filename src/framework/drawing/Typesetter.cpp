#include "framework/drawing/Typesetter.h"

#include "framework/drawing/Window.h"

#include <cmath>

namespace
{

/// GDI fits glyphs to whole pixels, which distorts small text and makes its width jump from one size to the next. So
/// text is set this many times too large and then reduced.
constexpr int Oversampling = 4;

// In ems.
constexpr double LinePitch = 1.3;
constexpr double CapitalHeight = 0.7;

constexpr uint8_t SubLineOpacity = 160;

bool IsRightToLeft(std::wstring_view text)
{
    return std::ranges::any_of(text,
                               [](wchar_t character) { return character >= L'\u0590' && character <= L'\u08FF'; });
}

/// A black bitmap that a device context draws into for as long as it lives.
class ScratchBitmap
{
public:
    ScratchBitmap(HDC deviceContext, int width, int height) : m_deviceContext(deviceContext), m_width(width)
    {
        BITMAPINFO format{};
        format.bmiHeader = TopDownBitmapHeader(width, height);
        m_bitmap.reset(CreateDIBSection(deviceContext, &format, DIB_RGB_COLORS, &m_pixels, nullptr, 0));
        m_previous = SelectObject(deviceContext, m_bitmap.get());
    }

    ~ScratchBitmap() { SelectObject(m_deviceContext, m_previous); }

    bool IsValid() const { return m_bitmap != nullptr; }

    /// The mean brightness of the block of pixels that makes one of the reduced picture.
    int Reduced(int x, int y) const
    {
        const auto* block =
            static_cast<const RGBQUAD*>(m_pixels) + (static_cast<size_t>(y) * m_width + x) * Oversampling;
        int sum = 0;
        for (int row = 0; row < Oversampling; ++row, block += m_width)
        {
            for (int column = 0; column < Oversampling; ++column)
                sum += block[column].rgbGreen;
        }
        return sum / (Oversampling * Oversampling);
    }

private:
    HDC m_deviceContext;
    int m_width;
    void* m_pixels = nullptr;
    GdiObject<HBITMAP> m_bitmap;
    HGDIOBJ m_previous = nullptr;
};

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
    m_fonts.Select(font.name, style.size * Oversampling, style.bold, text);
    SIZE extent{};
    GetTextExtentPoint32W(m_fonts.DeviceContext(), text.data(), static_cast<int>(text.size()), &extent);
    return (extent.cx + Oversampling - 1) / Oversampling;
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
    const int width = MeasureLine(line.text, line, font);
    const int left = Indent(justification, mask.Bounds().Width() - width);
    const PixelRect cell = MakeRect(left, baseline - line.size, width, line.size);
    const PixelRect area = Intersection(Grown(cell, line.size / 3), mask.Bounds());
    if (area.IsEmpty())
        return;

    const HDC deviceContext = m_fonts.DeviceContext();
    const ScratchBitmap scratch(deviceContext, area.Width() * Oversampling, area.Height() * Oversampling);
    if (!scratch.IsValid())
        return;

    SetBkMode(deviceContext, TRANSPARENT);
    SetTextColor(deviceContext, RGB(255, 255, 255));
    SetTextAlign(deviceContext, TA_LEFT | TA_BASELINE);
    ExtTextOutW(deviceContext, (left - area.left) * Oversampling, (baseline - area.top) * Oversampling,
                IsRightToLeft(line.text) ? ETO_RTLREADING : 0, nullptr, line.text.data(),
                static_cast<UINT>(line.text.size()), nullptr);
    GdiFlush();

    for (int y = area.top; y < area.bottom; ++y)
    {
        uint8_t* row = mask.Row(y);
        for (int x = area.left; x < area.right; ++x)
            row[x] = std::max<int>(row[x], scratch.Reduced(x - area.left, y - area.top) * line.opacity / Opaque);
    }
}
