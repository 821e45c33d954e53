#pragma once

#include "framework/values/Errors.h"
#include "framework/xml/XMLElement.h"

#include <functional>

struct XML_ParserStruct;

namespace kvXML
{

/// A whole tree, or the reason why there is none.
struct Document
{
    std::optional<CXMLElement> root;
    long status = KT_OK;
    std::string error;
    /// Where parsing failed, counted from 1.
    unsigned long line = 0;
};

/// Is shown each element but the root, with only its name and attributes. One that it refuses is left out of the tree
/// with all that it holds.
using ElementFilter = std::function<bool(const CXMLElement&)>;

/// Builds a tree from the callbacks of expat. The white space around an element's text is dropped, unless the text is
/// nothing but blanks. A name or an attribute value that an element cannot hold whole is an error.
class CXMLTreeBuilder
{
public:
    Document Build(std::string_view text, ElementFilter filter = {});

    /// The root element has ended.
    bool IsBuildingDone() const { return m_buildingDone; }

    /// Begins the tree with its root element. The attributes are names and values in turn, up to a null pointer.
    void startDocument(const char* name, const char** attributes);
    static void startDocumentCallback(void* userData, const char* name, const char** attributes);

private:
    struct OpenElement
    {
        CXMLElement* element;
        std::string text;
    };

    void StartElement(const char* name, const char** attributes);
    void EndElement();
    CXMLElement MakeElement(std::string_view name, const char** attributes);
    void Fail(const char* reason);

    /// Runs a step on the builder behind the user data. No exception may pass through expat.
    template <typename Step>
    static void Dispatch(void* userData, Step step);

    XML_ParserStruct* m_parser = nullptr;
    std::optional<CXMLElement> m_root;
    std::vector<OpenElement> m_open;
    ElementFilter m_filter;
    /// How many of the open elements are being left out.
    size_t m_skippedDepth = 0;
    const char* m_failure = nullptr;
    bool m_buildingDone = false;
};

inline Document ParseXML(std::string_view text, ElementFilter filter = {})
{
    return CXMLTreeBuilder().Build(text, std::move(filter));
}

} // namespace kvXML
