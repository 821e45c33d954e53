#include "base/TextConversion.h"

std::wstring ToWide(std::string_view text, UINT codePage)
{
    const auto convert = [&](wchar_t* buffer, size_t capacity) {
        return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), buffer,
                                   static_cast<int>(capacity));
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), wide.size());
    return wide;
}

std::string ToNarrow(std::wstring_view text, UINT codePage)
{
    const auto convert = [&](char* buffer, size_t capacity) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), buffer,
                                   static_cast<int>(capacity), nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), narrow.size());
    return narrow;
}

bool ContainsNoCase(std::wstring_view text, std::wstring_view part)
{
    const auto lowered = [](std::wstring_view original) {
        std::wstring copy(original);
        CharLowerBuffW(copy.data(), static_cast<DWORD>(copy.size()));
        return copy;
    };
    return lowered(text).find(lowered(part)) != std::wstring::npos;
}
