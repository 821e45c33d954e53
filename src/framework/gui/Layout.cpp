#include "framework/gui/Layout.h"

#include "base/Text.h"
#include "framework/drawing/LayoutValues.h"

namespace
{

using kvXML::CXMLElement;

const CXMLElement& FindStyle(const CXMLElement& tree, std::string_view name, std::string_view subType)
{
    const CXMLElement* style = FindRow(ReadList(tree, "Style_List"), [&](const CXMLElement& each) {
        return ReadText(each, "Name") == name && AppliesTo(each, subType);
    });
    if (!style)
        throw LayoutError("Unknown style", name);
    return *style;
}

void CopyAttributes(const CXMLElement& from, CXMLElement& to)
{
    for (const kvXML::Attribute& attribute : from.GetAttribVec())
        to.SetAttrib(attribute.first, attribute.second);
}

CXMLElement Select(const CXMLElement& element, const CXMLElement& tree, std::string_view subType)
{
    CXMLElement selected(element.GetName(), element.GetText());
    if (const std::optional<std::string_view> style = element.GetAttrib("Style"))
        CopyAttributes(FindStyle(tree, *style, subType), selected);
    CopyAttributes(element, selected);

    for (const CXMLElement& child : element.GetChildren())
    {
        if (AppliesTo(child, subType))
            selected.AddChild(Select(child, tree, subType));
    }
    return selected;
}

} // namespace

bool AppliesTo(const CXMLElement& element, std::string_view subType)
{
    const std::optional<std::string_view> list = element.GetAttrib("SubComp");
    return !list || std::ranges::count(Split(*list, ";"), subType) > 0;
}

CXMLElement SelectLayout(const CXMLElement& tree, std::string_view subType)
{
    if (tree.GetName() != "GUITree")
        throw LayoutError("Not a layout", tree.GetName());
    return Select(tree, tree, subType);
}
