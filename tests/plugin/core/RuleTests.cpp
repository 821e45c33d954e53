#include "plugin/core/Balance.h"
#include "plugin/core/PresetFeatures.h"
#include "plugin/core/SoundModeMap.h"

#include <gmock/gmock.h>

#include <cmath>

TEST(PresetFeatures, MakeTheTypeBits)
{
    const std::pair<PresetFeatureState, uint32_t> cases[] = {
        {{1, 0, 0, 0}, 0x1}, {{NAN, 1, 1, 1}, 0x1}, {{0, 1, 0, 1}, 0x4},  {{0, 0, 0, 0}, 0x6},
        {{0, 1, 1, 0}, 0x8}, {{0, 1, 1, 1}, 0x10},  {{0, 0, 1, 1}, 0x12}, {{0, 1, 1, NAN}, 0x10},
    };
    for (const auto& [state, type] : cases)
        EXPECT_EQ(ComputePresetType(state), type);
}

TEST(SoundModeMap, GoesByTheNamesOfItsKindInAnyCase)
{
    CSoundModeMap map;
    const auto fill = [&](CSoundModeMap::Kind kind) {
        map.Fill(kind);
        int32_t index = 0;
        for (const char* name : {"Music", "movies", "War Room", "MUSIC"})
            map.RegisterPreset(index++, name);
    };

    fill(CSoundModeMap::Kind::Standard);
    EXPECT_EQ(map.PresetOfParam(PARAM_SOUND_MODE_MOVIES), 1);
    EXPECT_EQ(map.PresetOfParam(PARAM_SOUND_MODE_MUSIC), 3);
    EXPECT_EQ(map.PresetOfParam(PARAM_SOUND_MODE_SPEECH), std::nullopt);
    EXPECT_EQ(map.ParamOfPreset(0), PARAM_SOUND_MODE_MUSIC);
    EXPECT_EQ(map.ParamOfPreset(2), std::nullopt);

    fill(CSoundModeMap::Kind::GameSeries);
    EXPECT_EQ(map.ParamOfPreset(2), PARAM_SOUND_MODE_MOVIES);
    EXPECT_EQ(map.ParamOfPreset(0), std::nullopt);
}

TEST(Balance, LowersOneSideFromTheRange)
{
    struct Case
    {
        ChannelLevels followed;
        ChannelLevels present;
        int balance;
        ChannelLevels wanted;
    };
    const Case cases[] = {
        {{80, 40}, {80, 40}, 20, {60, 80}}, {{80, 40}, {80, 40}, -100, {80, 0}}, {{80, 40}, {30, 70}, 0, {70, 70}},
        {{50, 50}, {90, 20}, 0, {50, 50}},  {{0, 60}, {0, 60}, 10, {50, 60}},    {{40, 40}, {0, 0}, -30, {100, 70}},
        {{0, 0}, {10, 10}, 25, {75, 100}},
    };
    for (const Case& each : cases)
    {
        CBalance balance;
        balance.Follow(each.followed);
        EXPECT_EQ(balance.Apply(each.present, each.balance), each.wanted) << each.balance;
    }
}
