#include "catalog/ParamIds.h"
#include "catalog/ParamsMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(ParamsMap, EachFamilyWalksItsWholeCatalogueInOrder)
{
    const struct
    {
        CParamMap& map;
        size_t ids, xmlIndexes;
        uint32_t lowestId, highestId;
        const char* lastWithoutIndex;
    } families[] = {
        {RenderParamMap, 714, 694, 0, 2305, "UAAP_ACTIVE_SIDES"},
        {VoiceParamMap, 323, 323, 1000, 2150, "UVAP_WORLD_FACING_CAMERA_ACTIVE"},
        {SpeechParamMap, 127, 126, 1000, 1254, "UVAP_ATTACH_SYSTEM_VOLUME"},
    };
    for (const auto& family : families)
    {
        SCOPED_TRACE(family.lastWithoutIndex);
        CParamMap& map = family.map;
        std::vector<uint32_t> ids, xmlIndexes;
        for (auto entry = map.FirstByParamID(); entry; entry = map.NextByParamID())
            ids.push_back(entry->nParamID);
        for (auto entry = map.FirstByXmlIndex(); entry; entry = map.NextByXmlIndex())
            xmlIndexes.push_back(entry->nXmlIndex);

        ASSERT_EQ(ids.size(), family.ids);
        EXPECT_EQ(ids.front(), family.lowestId);
        EXPECT_EQ(ids.back(), family.highestId);
        EXPECT_EQ(xmlIndexes.size(), family.xmlIndexes);
        EXPECT_TRUE(std::ranges::is_sorted(ids) && std::ranges::is_sorted(xmlIndexes));
        EXPECT_EQ(map.NextByParamID(), nullptr);
        EXPECT_EQ(map.NextByXmlIndex(), nullptr);
        EXPECT_STREQ(map.FindByXmlIndex(NO_XML_INDEX)->szName, family.lastWithoutIndex);
        EXPECT_EQ(map.CheckUnique(), family.ids != family.xmlIndexes);
    }
}

TEST(ParamsMap, FindsAnEntryByEitherKey)
{
    EXPECT_STREQ(RenderParamMap.FindByParamID(44)->szName, "UAAP_BAND1_ACTIVE");
    EXPECT_EQ(RenderParamMap.FindByXmlIndex(0), RenderParamMap.FindByParamID(44));
    EXPECT_EQ(RenderParamMap.FindByXmlIndex(1039)->nParamID, 309u);
    EXPECT_EQ(RenderParamMap.FindByParamID(1000), nullptr);
    EXPECT_EQ(VoiceParamMap.FindByParamID(UVAP_EC_WARM_UP_RESOLUTION)->nXmlIndex, 203u);
    EXPECT_EQ(SpeechParamMap.FindByParamID(UVAP_EC_WARM_UP_RESOLUTION)->nXmlIndex, 71u);
    EXPECT_STREQ(SpeechParamMap.FindByParamID(UVAP_BEAMFORMING_SELECT)->szName, "UVAP_BEAMFORMING_SELECT");
}

TEST(ParamsMap, FillsOnFirstUseAndChangesFamilyOnlyAfterClear)
{
    CParamMap map;
    EXPECT_EQ(map.FirstByParamID(), nullptr);
    map.SetVariant(PARAMMAP_RENDER);
    EXPECT_EQ(map.GetCount(), 0u);
    EXPECT_NE(map.FirstByParamID(), nullptr);

    map.SetVariant(PARAMMAP_VOICE_CAPTURE);
    EXPECT_EQ(map.FindByParamID(UVAP_MAIN_ACTIVE), nullptr);
    map.Clear();
    EXPECT_EQ(map.NextByParamID(), nullptr);
    EXPECT_NE(map.FindByParamID(UVAP_MAIN_ACTIVE), nullptr);
}

TEST(ParamsMap, EveryTypeHasItsFamily)
{
    const int families[] = {0, 0, 0, 1, 1, 2, 0, 1, 0, 0, -1, 0, 1, 1, 1, -1};
    for (uint32_t type = 0; type < std::size(families); ++type)
        EXPECT_EQ(static_cast<int>(GetParamMapVariant(EAPOType{type})), families[type]) << type;
}
