#pragma once

#include "framework/xml/XMLElement.h"

#include <string_view>

/// Whether the element's `SubComp`, if it has one, names the sub-type.
bool AppliesTo(const kvXML::CXMLElement& element, std::string_view subType);

/// The part of a `GUITree` that applies to one sub-type, with each style's attributes given to the elements that name
/// it. Throws `LayoutError`.
kvXML::CXMLElement SelectLayout(const kvXML::CXMLElement& tree, std::string_view subType);
