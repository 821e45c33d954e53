#include "catalog/GuiVariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{

const GuiVariantInfo& Variant(std::string_view subType)
{
    const GuiVariantInfo* variant = LookupGuiVariant(subType);
    return variant ? *variant : throw std::out_of_range(std::string(subType));
}

} // namespace

TEST(GuiVariants, LookUpTakesTheFirstExactKey)
{
    for (const char* unknown : {"", "YA0", "YA011", "ya01"})
        EXPECT_EQ(LookupGuiVariant(unknown), nullptr) << unknown;
    EXPECT_STREQ(Variant("YB01").szDescription, "UA Pro 6 Surround Main - White");
    EXPECT_STREQ(GetGuiVariantDllEntry(Variant("YB01"), 0)->szDllName, "UltoAudioSarvo364.dll");
    EXPECT_EQ(GetGuiVariantDllEntry(Variant("YB01"), 1), nullptr);

    EXPECT_STREQ(GetGuiVariantByIndex(293)->szSubType, "BraskPresets");
    EXPECT_EQ(GetGuiVariantByIndex(294), nullptr);
    EXPECT_EQ(GetGuiVariantByIndex(-1), nullptr);
}

TEST(GuiVariants, OnlyThePanelsAndLaunchersOfThisEditionNameItsOem)
{
    for (const GuiVariantInfo& variant : GuiVariantTable)
    {
        const std::string_view key = variant.szSubType;
        const bool launcher = key == "YF01" || key == "YF02" || key == "YF03";
        EXPECT_EQ(variant.Has(VariantFlag::Launcher), launcher) << key;
        EXPECT_EQ(std::ranges::count(variant.dllEntries, EOemId::Orvik, &PluginDllEntry::eOem),
                  launcher || key.starts_with("YA"))
            << key;
    }
}

TEST(GuiVariants, EveryLibraryEntryBelongsToAVariant)
{
    std::set<const PluginDllEntry*> reached;
    for (const GuiVariantInfo& variant : GuiVariantTable)
    {
        for (uint32_t index = 0; index < GetGuiVariantDllCount(variant); ++index)
            reached.insert(GetGuiVariantDllEntry(variant, index));
    }
    EXPECT_EQ(reached.size(), 40u);
}

TEST(GuiVariants, SelectorsCoverEveryDpiAndNameExistingVariants)
{
    for (const GuiVariantInfo& variant : GuiVariantTable)
    {
        int64_t covered = -1;
        for (const SubVariantSelector& selector : variant.selectors)
        {
            EXPECT_LE(selector.nMinDpi, covered + 1) << variant.szSubType;
            covered = selector.nMaxDpi;
            for (const char* subType : {selector.szSubType, selector.szSubTypeBasic, selector.szSubTypeAdvanced})
                EXPECT_TRUE(!subType || LookupGuiVariant(subType)) << subType;
        }
        EXPECT_EQ(covered, variant.selectors.empty() ? -1 : AnyHigherDpi) << variant.szSubType;
    }
}

TEST(GuiVariants, TheWindowSizeChangesAt120Dpi)
{
    EXPECT_EQ(GetGuiVariantWindowSize(Variant("YFR"), 119), (WindowSize{614, 329}));
    EXPECT_EQ(GetGuiVariantWindowSize(Variant("YFR"), 120), (WindowSize{719, 408}));
}

TEST(GuiVariants, NamesProductsOemsAndSeries)
{
    const struct
    {
        const char* subType;
        std::optional<std::string> product, byType;
    } cases[] = {
        {"YA15", "UltoAudio", "UltoAudio"},        {"YNM", "UltoAudioMeters", "UltoAudio"},
        {"YNS", "UltoVolumeSD", "UltoVolumeSD"},   {"YB35", "UltoVolumeSD", "UltoVolumePro"},
        {"YB83", "UltoVolumeSD", "UltoVolumePro"}, {"YM04", std::nullopt, "UltoAudioEQ"},
        {"APOCustom", std::nullopt, std::nullopt},
    };
    for (const auto& [subType, product, byType] : cases)
    {
        EXPECT_EQ(GetGuiVariantProductName(Variant(subType)), product) << subType;
        EXPECT_EQ(GetProductNameByType(Variant(subType)), byType) << subType;
    }

    EXPECT_EQ(FormatOemCodecName(EOemId::Orvik, ECodecVendorId::Sarvo), "ORVIK - Sarvo");
    EXPECT_EQ(FormatOemCodecName(EOemId::Orvik, ECodecVendorId::Any), "ORVIK");
    EXPECT_EQ(FormatOemCodecName(EOemId{10}, ECodecVendorId{6}), std::nullopt);
    EXPECT_STREQ(GetGuiVariantSeriesName(EOemId::Orvik, Variant("YA04").nSeries), "R-Line, Layer 1");
    EXPECT_STREQ(GetGuiVariantSeriesName(EOemId::Orvik, 5), "");
}
