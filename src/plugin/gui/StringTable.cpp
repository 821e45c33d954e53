#include "plugin/gui/StringTable.h"

#include <iterator>

std::optional<std::wstring> LoadText(HMODULE module, UINT id)
{
    wchar_t text[500] = {};
    if (LoadStringW(module, id, text, std::size(text)) < 1 || !text[0])
        return std::nullopt;
    return text;
}

std::wstring ToCapitals(std::wstring_view text)
{
    // Windows maps one character to one, which would leave the German sharp s as a small letter among the capitals.
    constexpr wchar_t SharpS = L'\u00DF';

    std::wstring capitals;
    for (const wchar_t character : text)
    {
        if (character == SharpS)
            capitals += L"SS";
        else
            capitals += character;
    }
    CharUpperBuffW(capitals.data(), static_cast<DWORD>(capitals.size()));
    return capitals;
}
