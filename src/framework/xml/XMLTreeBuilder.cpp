#include "framework/xml/XMLTreeBuilder.h"

#include "base/Boundary.h"
#include "base/Text.h"

#include <expat.h>

#include <climits>
#include <memory>
#include <utility>

namespace kvXML
{
namespace
{

/// Trees are copied, compared and destroyed by recursion.
constexpr size_t DeepestNesting = 256;

Document Failure(const char* reason, unsigned long line)
{
    return {std::nullopt, KT_BAD_XML, reason, line};
}

} // namespace

template <typename Step>
void CXMLTreeBuilder::Dispatch(void* userData, Step step)
{
    auto& builder = *static_cast<CXMLTreeBuilder*>(userData);
    // A stopped parser still reports the end of an empty element.
    if (builder.m_failure)
        return;
    if (!CatchAll(false, [&] {
            step(builder);
            return true;
        }))
        builder.Fail(XML_ErrorString(XML_ERROR_NO_MEMORY));
}

Document CXMLTreeBuilder::Build(std::string_view text, ElementFilter filter)
{
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    if (!parser || text.size() > INT_MAX)
        return Failure(XML_ErrorString(XML_ERROR_NO_MEMORY), 0);

    *this = {};
    m_filter = std::move(filter);
    m_parser = parser.get();
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, startDocumentCallback, [](void* userData, const char*) {
        Dispatch(userData, [](CXMLTreeBuilder& builder) { builder.EndElement(); });
    });
    XML_SetCharacterDataHandler(m_parser, [](void* userData, const char* characters, int length) {
        Dispatch(userData, [&](CXMLTreeBuilder& builder) {
            if (builder.m_skippedDepth == 0)
                builder.m_open.back().text.append(characters, length);
        });
    });

    const XML_Status status = XML_Parse(m_parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
    m_parser = nullptr;
    if (status == XML_STATUS_OK)
        return {std::exchange(m_root, std::nullopt), KT_OK, {}, 0};
    return Failure(m_failure ? m_failure : XML_ErrorString(XML_GetErrorCode(parser.get())),
                   XML_GetCurrentLineNumber(parser.get()));
}

void CXMLTreeBuilder::startDocumentCallback(void* userData, const char* name, const char** attributes)
{
    Dispatch(userData, [&](CXMLTreeBuilder& builder) { builder.startDocument(name, attributes); });
}

void CXMLTreeBuilder::startDocument(const char* name, const char** attributes)
{
    m_open.clear();
    m_buildingDone = false;
    m_open.push_back({&m_root.emplace(MakeElement(name, attributes)), {}});
    XML_SetStartElementHandler(m_parser, [](void* userData, const char* childName, const char** childAttributes) {
        Dispatch(userData, [&](CXMLTreeBuilder& builder) { builder.StartElement(childName, childAttributes); });
    });
}

void CXMLTreeBuilder::StartElement(const char* name, const char** attributes)
{
    if (m_skippedDepth > 0)
    {
        ++m_skippedDepth;
        return;
    }
    if (m_open.size() == DeepestNesting)
        return Fail("elements nested too deeply");

    CXMLElement element = MakeElement(name, attributes);
    if (m_filter && !m_filter(element))
        m_skippedDepth = 1;
    else
        m_open.push_back({&m_open.back().element->AddChild(std::move(element)), {}});
}

CXMLElement CXMLTreeBuilder::MakeElement(std::string_view name, const char** attributes)
{
    CXMLElement element(name);
    if (element.GetName() != name)
        Fail("element name too long");
    for (; *attributes && !m_failure; attributes += 2)
    {
        element.SetAttrib(attributes[0], attributes[1]);
        if (element.GetAttrib(attributes[0]) != attributes[1])
            Fail("attribute too long");
    }
    return element;
}

void CXMLTreeBuilder::EndElement()
{
    if (m_skippedDepth > 0)
    {
        --m_skippedDepth;
        return;
    }

    const OpenElement& last = m_open.back();
    const bool isBlankLeaf =
        last.element->GetType() == CXMLElement::Type::Leaf && last.text.find_first_not_of(' ') == std::string::npos;
    last.element->SetText(isBlankLeaf ? last.text : Trim(last.text));
    m_open.pop_back();
    m_buildingDone = m_open.empty();
}

void CXMLTreeBuilder::Fail(const char* reason)
{
    m_failure = reason;
    XML_StopParser(m_parser, XML_FALSE);
}

} // namespace kvXML
