#pragma once

#include "catalog/GuiVariants.h"

/// A concrete sub-type, and the panels that the user can change to from it.
class PanelChoice
{
public:
    /// A base sub-type stands for the panel that its selectors give for that screen; a concrete one for itself.
    /// Nothing for a code that names no variant.
    static std::optional<PanelChoice> Resolve(std::string_view subType, int dpi);

    /// The panel with every control, in the size for that screen.
    static PanelChoice Advanced(int dpi);

    std::string_view SubType() const { return m_subType; }

    /// The compact panel leads to the basic one, and the basic and the advanced one to each other. Where there is no
    /// advanced panel, the basic one leads back to the compact one.
    std::optional<PanelChoice> Other() const;

private:
    PanelChoice(std::string_view subType, const SubVariantSelector* family) : m_subType(subType), m_family(family) {}

    std::string_view m_subType;
    /// Null for a panel that no base variant selects.
    const SubVariantSelector* m_family;
};
