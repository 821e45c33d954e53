#include "presets/formats/XmlDocument.h"

#include "base/Com.h"
#include "base/Text.h"
#include "base/TextConversion.h"

#include <msxml2.h>

namespace
{

constexpr char ParseError[] = "Failed to parse XML file";

struct RequiredItem
{
    const wchar_t* xpath;
    std::string XmlPresetElement::*text;
    const char* description;
};

constexpr RequiredItem RequiredItems[] = {
    {L"./@Name", &XmlPresetElement::name, "Name attribute"},
    {L"./@GenericType", &XmlPresetElement::genericType, "GenericType attribute"},
    {L"./PresetHeader/PluginName", &XmlPresetElement::pluginName, "PresetHeader/PluginName element"},
    {L".//Parameters[@Type='RealWorld']", &XmlPresetElement::values, "real-world Parameters element"},
};

Bstr ToBstr(std::wstring_view text)
{
    return Bstr(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
}

std::string FromBstr(const Bstr& text)
{
    return ToNarrow({text.get(), SysStringLen(text.get())});
}

/// A parser that reads nothing but the text it is given, or null.
ComPtr<IXMLDOMDocument> CreateDocument()
{
    CLSID classId;
    ComPtr<IXMLDOMDocument> document;
    if (FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument.6.0", &classId)) ||
        FAILED(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, &document)) ||
        FAILED(document->put_resolveExternals(VARIANT_FALSE)))
        return nullptr;
    return document;
}

std::string DescribeParseError(IXMLDOMDocument& document)
{
    ComPtr<IXMLDOMParseError> error;
    if (document.get_parseError(&error) != S_OK)
        return ParseError;
    Bstr reason;
    error->get_reason(OutHandle(reason));
    return Format("%s: %s", ParseError, FromBstr(reason).c_str());
}

std::optional<std::string> SelectText(IXMLDOMNode& node, const wchar_t* xpath)
{
    ComPtr<IXMLDOMNode> found;
    Bstr text;
    if (node.selectSingleNode(ToBstr(xpath).get(), &found) != S_OK || FAILED(found->get_text(OutHandle(text))))
        return std::nullopt;
    return FromBstr(text);
}

XmlPresetDocument ReadPresetElements(IXMLDOMDocument& document)
{
    ComPtr<IXMLDOMElement> root;
    ComPtr<IXMLDOMNodeList> nodes;
    LONG count = 0;
    if (document.get_documentElement(&root) != S_OK ||
        root->getElementsByTagName(ToBstr(L"Preset").get(), &nodes) != S_OK || FAILED(nodes->get_length(&count)))
        return {{}, ParseError};

    std::vector<XmlPresetElement> presets(count);
    for (LONG i = 0; i < count; ++i)
    {
        ComPtr<IXMLDOMNode> node;
        if (nodes->get_item(i, &node) != S_OK)
            return {{}, ParseError};
        for (const RequiredItem& item : RequiredItems)
        {
            auto text = SelectText(*node.Get(), item.xpath);
            if (!text)
                return {{}, Format("%s: preset %ld has no %s", ParseError, i + 1, item.description)};
            presets[i].*item.text = std::move(*text);
        }
    }
    return {std::move(presets), {}};
}

} // namespace

std::optional<XmlPresetDocument> ParseXmlPresetDocument(std::string_view text)
{
    const ComPtr<IXMLDOMDocument> document = CreateDocument();
    if (!document)
        return std::nullopt;

    // MSXML 6 prohibits DTDs by default, but not every parser registered under its name does. Without one, a document
    // has no entities to expand or fetch.
    if (text.find("<!DOCTYPE") != text.npos)
        return XmlPresetDocument{{}, Format("%s: DTD is prohibited", ParseError)};

    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->loadXML(ToBstr(ToWide(text, CP_ACP)).get(), &loaded);
    if (loaded != VARIANT_TRUE)
        return XmlPresetDocument{{}, DescribeParseError(*document.Get())};
    return ReadPresetElements(*document.Get());
}
