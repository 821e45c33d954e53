/*
 * Picks a font for a text by trying candidate faces in turn and counting the characters each one
 * lacks. The caller's faces come first, then those for the text's script, then broad ones. The
 * chosen font stays selected in the device context, where measuring and drawing find it. Installed
 * faces and created fonts are remembered, so a repeated search costs little more than the glyph
 * count.
 */
#include "framework/drawing/FontCache.h"

#include "base/Text.h"
#include "base/TextConversion.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr std::string_view JapaneseFaces = "Yu Gothic UI;Meiryo UI;MS UI Gothic;";
constexpr std::string_view KoreanFaces = "Malgun Gothic;Gulim;";
constexpr std::string_view TraditionalChineseFaces = "Microsoft JhengHei UI;Microsoft JhengHei;";
constexpr std::string_view SimplifiedChineseFaces = "Microsoft YaHei UI;Microsoft YaHei;SimSun;";
constexpr std::string_view BroadFaces = "Segoe UI;DejaVu Sans;WenQuanYi Micro Hei;Tahoma;Segoe UI Symbol;";

bool HasCharacterIn(std::wstring_view text, wchar_t first, wchar_t last)
{
    return std::ranges::any_of(text, [=](wchar_t character) { return character >= first && character <= last; });
}

/// Kana and Hangul tell their language. Ideographs do not, and are drawn differently in each: the locale decides.
std::string_view EastAsianFaces(std::wstring_view text)
{
    if (HasCharacterIn(text, L'\u3040', L'\u30FF'))
        return JapaneseFaces;
    if (HasCharacterIn(text, L'\uAC00', L'\uD7A3'))
        return KoreanFaces;
    // This range includes the kana, so it can only be tested after them. Text without any of these
    // characters adds no East Asian faces.
    if (!HasCharacterIn(text, L'\u3000', L'\u9FFF'))
        return {};

    const LANGID language = LANGIDFROMLCID(GetThreadLocale());
    switch (PRIMARYLANGID(language))
    {
    case LANG_JAPANESE:
        return JapaneseFaces;
    case LANG_CHINESE:
        // Chinese locales other than these two get the traditional faces; the two share the
        // default with locales that are neither Japanese nor Chinese.
        if (SUBLANGID(language) != SUBLANG_CHINESE_SIMPLIFIED && SUBLANGID(language) != SUBLANG_CHINESE_SINGAPORE)
            return TraditionalChineseFaces;
        [[fallthrough]];
    default:
        return SimplifiedChineseFaces;
    }
}

LOGFONTW DescribeFace(const std::string& face)
{
    LOGFONTW description{};
    description.lfCharSet = DEFAULT_CHARSET;
    CopyCut(description.lfFaceName, ToWide(face, CP_UTF8));
    return description;
}

int CALLBACK NoteFontFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration, as one match is enough.
    return 0;
}

} // namespace

FontCache::FontCache() : m_deviceContext(CreateCompatibleDC(nullptr)) {}

void FontCache::Select(std::string_view faces, int size, bool bold, std::wstring_view text)
{
    // The built-in lists end in a semicolon, so they can be joined directly, and an empty one adds
    // nothing.
    const std::string candidates = std::string(faces).append(";").append(EastAsianFaces(text)).append(BroadFaces);
    std::string best;
    // One more than can be missing: for 5 characters it starts at 6, so even a face that lacks all
    // 5 can become the best.
    size_t fewestMissing = text.size() + 1;
    for (const std::string_view candidate : Split(candidates, ";"))
    {
        const std::string face(candidate);
        if (!IsInstalled(face))
            continue;

        SelectFace(face, size, bold);
        const size_t missing = CountMissingGlyphs(text);
        if (missing == 0)
            return;
        // A tie keeps the earlier face, which is the preferred one.
        if (missing < fewestMissing)
        {
            fewestMissing = missing;
            best = face;
        }
    }
    // The last face tried may still be selected, so the best is selected again. If no candidate
    // was installed the name is empty, and GDI chooses by the other attributes.
    SelectFace(best, size, bold);
}

bool FontCache::IsInstalled(const std::string& face)
{
    // A new entry starts as false and the callback sets it in place; a map's entries do not move,
    // so the pointer passed below stays good.
    const auto [entry, isNew] = m_installed.try_emplace(face, false);
    if (isNew)
    {
        LOGFONTW description = DescribeFace(face);
        EnumFontFamiliesExW(DeviceContext(), &description, NoteFontFound, reinterpret_cast<LPARAM>(&entry->second), 0);
    }
    return entry->second;
}

void FontCache::SelectFace(const std::string& face, int size, bool bold)
{
    // A new key yields an empty handle, which is filled below; later calls with the same face,
    // size and weight reuse the font.
    GdiObject<HFONT>& font = m_fonts[{face, size, bold}];
    if (!font)
    {
        LOGFONTW description = DescribeFace(face);
        // A negative height asks GDI for the em size, a positive one for the cell height, which
        // includes internal leading.
        description.lfHeight = -size;
        description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        description.lfOutPrecision = OUT_TT_PRECIS;
        description.lfQuality = ANTIALIASED_QUALITY;
        description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        font.reset(CreateFontIndirectW(&description));
    }
    SelectObject(DeviceContext(), font.get());
}

size_t FontCache::CountMissingGlyphs(std::wstring_view text) const
{
    constexpr WORD NoGlyph = 0xFFFF;
    // Filled with the mark for a missing glyph, so that if the call below fails, the whole text
    // counts as missing.
    std::vector<WORD> glyphs(text.size(), NoGlyph);
    GetGlyphIndicesW(DeviceContext(), text.data(), static_cast<int>(text.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);

    size_t missing = 0;
    for (size_t index = 0; index < text.size(); ++index)
        missing += glyphs[index] == NoGlyph && text[index] >= L' ';
    return missing;
}
