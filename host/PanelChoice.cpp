#include "host/PanelChoice.h"

#include "base/Table.h"
#include "base/Text.h"

namespace
{

/// The only product line that has an advanced panel.
constexpr std::string_view FullProductLine = "YA03";

/// The panel works on no other format.
constexpr int StereoChannels = 2;

const SubVariantSelector* Select(const GuiVariantInfo& base, int dpi)
{
    return FindRow(base.selectors, [dpi](const SubVariantSelector& row) {
        const bool anyChannels = row.nMaxChannels == 0;
        return row.nMinDpi <= dpi && dpi <= row.nMaxDpi &&
               (anyChannels || (row.nMinChannels <= StereoChannels && StereoChannels <= row.nMaxChannels));
    });
}

const SubVariantSelector* FindFamily(std::string_view subType)
{
    const auto offersIt = [subType](const SubVariantSelector& row) {
        return subType == row.szSubType || subType == TextOrEmpty(row.szSubTypeBasic) ||
               subType == TextOrEmpty(row.szSubTypeAdvanced);
    };
    for (const GuiVariantInfo& variant : GuiVariantTable)
    {
        if (const SubVariantSelector* family = FindRow(variant.selectors, offersIt))
            return family;
    }
    return nullptr;
}

} // namespace

std::optional<PanelChoice> PanelChoice::Resolve(std::string_view subType, int dpi)
{
    const GuiVariantInfo* variant = LookupGuiVariant(subType);
    if (!variant)
        return std::nullopt;
    if (const SubVariantSelector* family = Select(*variant, dpi))
        return PanelChoice(family->szSubType, family);
    return PanelChoice(variant->szSubType, FindFamily(subType));
}

PanelChoice PanelChoice::Advanced(int dpi)
{
    const SubVariantSelector* family = Select(*LookupGuiVariant(FullProductLine), std::max(dpi, 0));
    return {family->szSubTypeAdvanced, family};
}

std::optional<PanelChoice> PanelChoice::Other() const
{
    if (!m_family || !m_family->szSubTypeBasic)
        return std::nullopt;
    if (m_subType != m_family->szSubTypeBasic)
        return PanelChoice(m_family->szSubTypeBasic, m_family);
    return PanelChoice(m_family->szSubTypeAdvanced ? m_family->szSubTypeAdvanced : m_family->szSubType, m_family);
}
