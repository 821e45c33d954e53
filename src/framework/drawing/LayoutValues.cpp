#include "framework/drawing/LayoutValues.h"

#include "base/Text.h"
#include "base/TextConversion.h"
#include "framework/values/Numbers.h"

#include <charconv>

namespace
{

const std::list<kvXML::CXMLElement> NoElements;

} // namespace

std::string_view ReadText(const kvXML::CXMLElement& element, std::string_view attribute)
{
    return element.GetAttrib(attribute).value_or("");
}

int ReadInteger(const kvXML::CXMLElement& element, std::string_view attribute, int fallback)
{
    const std::optional<std::string_view> text = element.GetAttrib(attribute);
    if (!text)
        return fallback;

    const std::optional<long> value = ParseInteger(*text);
    if (!value || *value < INT16_MIN || *value > UINT16_MAX)
        throw LayoutError("Bad integer", *text);
    return *value;
}

bool ReadSwitch(const kvXML::CXMLElement& element, std::string_view attribute)
{
    return ReadInteger(element, attribute) != 0;
}

std::optional<KCRGBAColor> ReadColour(const kvXML::CXMLElement& element, std::string_view attribute)
{
    const std::optional<std::string_view> text = element.GetAttrib(attribute);
    if (!text)
        return std::nullopt;

    std::string digits(*text);
    if (digits.size() == std::string_view("#RRGGBB").size())
        digits += "FF";

    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != std::string_view("#RRGGBBAA").size() || digits.front() != '#' ||
        std::from_chars(digits.data() + 1, end, value, 16).ptr != end)
        throw LayoutError("Bad colour", *text);

    const auto component = [value](int shift) { return static_cast<uint8_t>(value >> shift); };
    return KCRGBAColor{component(24), component(16), component(8), component(0)};
}

std::optional<PixelRect> ReadRect(const kvXML::CXMLElement& element)
{
    if (!element.GetAttrib("width"))
        return std::nullopt;
    return MakeRect(ReadInteger(element, "left"), ReadInteger(element, "top"), ReadInteger(element, "width"),
                    ReadInteger(element, "height"));
}

const kvXML::CXMLElement& RequireChild(const kvXML::CXMLElement& element, std::string_view name)
{
    if (const kvXML::CXMLElement* child = element.FindChild(name))
        return *child;
    throw LayoutError("Missing element", name);
}

const std::list<kvXML::CXMLElement>& ReadList(const kvXML::CXMLElement& element, std::string_view name)
{
    const kvXML::CXMLElement* list = element.FindChild(name);
    return list ? list->GetChildren() : NoElements;
}

void WriteColour(kvXML::CXMLElement& element, std::string_view attribute, const KCRGBAColor& colour)
{
    element.SetAttrib(attribute, Format("#%02X%02X%02X%02X", colour.red, colour.green, colour.blue, colour.alpha));
}

void WriteRect(kvXML::CXMLElement& element, const PixelRect& rect)
{
    element.SetAttrib("left", rect.left);
    element.SetAttrib("top", rect.top);
    element.SetAttrib("width", rect.Width());
    element.SetAttrib("height", rect.Height());
}

std::wstring ToDisplayText(std::string_view text)
{
    const bool isUtf8 =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0) > 0;
    return ToWide(text, isUtf8 ? CP_UTF8 : CP_THREAD_ACP);
}
