#pragma once

#include "base/Handles.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>

/// Finds and keeps the fonts that texts need, selected into one memory device context.
class FontCache
{
public:
    FontCache();

    HDC DeviceContext() const { return m_deviceContext.get(); }

    /// Selects the first of the faces, separated by semicolons, that is installed and has all of the text's characters;
    /// failing that the usual face for the text's script, or whichever lacks the fewest.
    void Select(std::string_view faces, int size, bool bold, std::wstring_view text);

private:
    bool IsInstalled(const std::string& face);
    void SelectFace(const std::string& face, int size, bool bold);
    size_t CountMissingGlyphs(std::wstring_view text) const;

    std::map<std::string, bool> m_installed;
    std::map<std::tuple<std::string, int, bool>, GdiObject<HFONT>> m_fonts;
    // Declared last, so that no font is deleted while it is selected.
    UniqueHandle<HDC, DeleteDC> m_deviceContext;
};
