#pragma once

// The values of a layout's elements; docs/layout-format.md describes them. What is malformed throws `LayoutError`.

#include "base/Table.h"
#include "framework/values/Color.h"
#include "framework/values/Geometry.h"
#include "framework/xml/XMLElement.h"

#include <stdexcept>

class LayoutError : public std::runtime_error
{
public:
    LayoutError(std::string_view problem, std::string_view subject)
        : std::runtime_error(std::string(problem).append(" \"").append(subject).append("\""))
    {
    }
};

/// A word of a layout and what it stands for.
template <typename Value>
struct Keyword
{
    std::string_view name;
    Value value;
};

template <typename Value, size_t Count>
Value ReadKeyword(const kvXML::CXMLElement& element, std::string_view attribute,
                  const Keyword<Value> (&keywords)[Count], Value fallback)
{
    const std::optional<std::string_view> word = element.GetAttrib(attribute);
    if (!word)
        return fallback;
    if (const Keyword<Value>* keyword = FindRow(keywords, &Keyword<Value>::name, *word))
        return keyword->value;
    throw LayoutError("Unknown keyword", *word);
}

/// Empty when it is absent.
std::string_view ReadText(const kvXML::CXMLElement& element, std::string_view attribute);

/// Only what 16 bits can hold, with or without a sign.
int ReadInteger(const kvXML::CXMLElement& element, std::string_view attribute, int fallback = 0);
bool ReadSwitch(const kvXML::CXMLElement& element, std::string_view attribute);
std::optional<KCRGBAColor> ReadColour(const kvXML::CXMLElement& element, std::string_view attribute);

/// Nothing for an element without a width.
std::optional<PixelRect> ReadRect(const kvXML::CXMLElement& element);
const kvXML::CXMLElement& RequireChild(const kvXML::CXMLElement& element, std::string_view name);

/// The children of the element's child of that name; none when there is no such child.
const std::list<kvXML::CXMLElement>& ReadList(const kvXML::CXMLElement& element, std::string_view name);

void WriteColour(kvXML::CXMLElement& element, std::string_view attribute, const KCRGBAColor& colour);
void WriteRect(kvXML::CXMLElement& element, const PixelRect& rect);

/// A layout's texts are UTF-8. Labels that a plug-in sets may be in the ANSI code page instead.
std::wstring ToDisplayText(std::string_view text);
