/*
 * Pins down the data of the editions: scales, start and reset values, texts, curve, save menu and
 * buffer sizes. A Plugin built directly has an algorithm but no panel, which is enough to read
 * tables and convert values. Tests that edit a value or read the curve go through Open(), and
 * Stored then reads the preset store, not the plug-in's own copy.
 */
#include "plugin/core/PluginTest.h"

#include "catalog/ParamIds.h"
#include "framework/presets/PresetsManager.h"

using namespace testing;

namespace
{

using Data = PluginTest;

// The string is refreshed by a call of its own after the value is set, so the order of these three
// calls matters.
std::string ValueText(const Plugin& plugin, uint32_t param, double value)
{
    plugin.Param(param).SetRealWorld(value, EPluginSetup::A);
    plugin.Param(param).UpdateValueString(EPluginSetup::A);
    return plugin.Param(param).GetValueString();
}

} // namespace

TEST_F(Data, OnlyTheFullEditionWidensItsBandsAndStartsFromFullReset)
{
    const Plugin full(library, Advanced);
    EXPECT_EQ(full.Param(PARAM_BAND_6_GAIN).GetScaleInfo().minimum, -18);
    EXPECT_EQ(full.Param(PARAM_BAND_6_GAIN).GetNumStates(), 361);
    EXPECT_EQ(full.Param(PARAM_BAND_6_TYPE).GetNumStates(), 5);
    EXPECT_EQ(full.Param(PARAM_BAND_10_Q).GetNumStates(), 561);
    EXPECT_EQ(full.Value(PARAM_BAND_1_TYPE), 4);
    EXPECT_EQ(full.Value(PARAM_BAND_10_FREQ), 16384);
    EXPECT_EQ(full.Param(PARAM_CENTER_GAIN_LR).GetResetValue(), 65);

    const Plugin lite(library, Lite);
    EXPECT_EQ(lite.Param(PARAM_BAND_1_GAIN).GetScaleInfo().minimum, -9);
    EXPECT_EQ(lite.Param(PARAM_BAND_6_TYPE).GetNumStates(), 2);
    EXPECT_EQ(lite.Value(PARAM_CENTER_GAIN_LR), 50);
    EXPECT_EQ(lite.Param(PARAM_CENTER_GAIN_LR).GetResetValue(), 50);
}

TEST_F(Data, SettingThemUpAgainLeavesTheUsersPresetAlone)
{
    const auto plugin = Open();
    plugin->Set(PARAM_ULTO_BASS_INTENSITY, 33);
    // Initialising a second time, at another rate, must not write start values over the 33 that is
    // already stored.
    EXPECT_EQ(CALL(*plugin, KP_InitAlgToHardware, nullptr, 0, 44100), KT_OK);
    EXPECT_EQ(Stored(UAAP_ULTO_BASS_EFFECT), 33);
}

TEST_F(Data, ValuesAreShownAndTyped)
{
    const Plugin plugin(library, Advanced);
    // A fraction does not round up: 1.9 is still Normal, and -60.5 is shown as 60, without its
    // sign. A span of 3 lies past the last text and gives the first one instead of staying at
    // Wide.
    const std::tuple<uint32_t, double, const char*> cases[] = {
        {PARAM_STEREO_SPAN, 0, "Narrow"},    {PARAM_STEREO_SPAN, 1.9, "Normal"},    {PARAM_STEREO_SPAN, 2, "Wide"},
        {PARAM_STEREO_SPAN, 3, "Narrow"},    {PARAM_VOLUME_DYN_RANGE, -60.5, "60"}, {PARAM_VOLUME_DYN_RANGE, 0, "0"},
        {PARAM_VOLUME_HARD_KNEE, 1, "Hard"}, {PARAM_VOLUME_HARD_KNEE, 2, "Soft"},
    };
    for (const auto& [param, value, text] : cases)
        EXPECT_EQ(ValueText(plugin, param, value), text);

    double typed = 0;
    cALGORITHM& algorithm = *plugin.instance.algorithm;
    // Typed numbers are fitted to the scale: 1000.4 becomes 1000, and a Q of 99 is accepted but
    // limited to 6. Text that holds no number is refused.
    EXPECT_EQ(algorithm.TranslateTextToRealWorld(PARAM_BAND_1_FREQ, "1000.4", typed), ETranslateTextRetType::Valid);
    EXPECT_DOUBLE_EQ(typed, 1000);
    EXPECT_EQ(algorithm.TranslateTextToRealWorld(PARAM_BAND_5_Q, "99", typed), ETranslateTextRetType::Valid);
    EXPECT_EQ(typed, 6);
    EXPECT_EQ(algorithm.TranslateTextToRealWorld(PARAM_BAND_1_GAIN, "loud", typed), ETranslateTextRetType::Invalid);
}

TEST_F(Data, TheCurveKeepsItsPlaceAtAnotherSampleRate)
{
    const auto plugin = Open();
    plugin->Set(PARAM_BAND_6_GAIN, -15);
    const double notch = plugin->Curve(1024);
    // A second point, on the flank of the notch. Coefficients made for one rate and used at
    // another would shift the notch in frequency, and the flank shows that even where the bottom
    // changes little.
    const double slope = plugin->Curve(700);
    EXPECT_LT(notch, -12);

    EXPECT_EQ(CALL(*plugin, KP_ChangeSampleRate, 96000), KT_OK);
    EXPECT_NEAR(plugin->Curve(1024), notch, 0.3);
    EXPECT_NEAR(plugin->Curve(700), slope, 0.3);
}

TEST_F(Data, TheSaveMenuOffersNoDefaultPreset)
{
    const Plugin plugin(library, Advanced);
    CMenuDescription menu;
    EXPECT_EQ(plugin.instance.algorithm->GetPresetsManager()->SaveMenu_PrepareMenu(menu), KT_OK);
    EXPECT_THAT(menu.GetMenuItems(),
                AllOf(SizeIs(3), Each(Field(&CMenuItem::kind, Ne(EMenuItemType::SaveAsDefaultPreset)))));
    ASSERT_EQ(GetMenuItemCount(menu.GetMenuHandle()), 3);
    // The native menu and the item list must stay in step, so an entry dropped from just one of
    // them would shift this last position.
    EXPECT_EQ(GetMenuItemID(menu.GetMenuHandle(), 2), menu.GetMenuItems()[2].command);
}

TEST_F(Data, ProcessCodeWouldGetBuffersForTenBands)
{
    PluginInstance instance;
    instance.componentInfo = {.subType = KCFourCC(Advanced), .native = false};
    instance.resourceReference = ThisModule();
    ASSERT_EQ(ENTRY_POINT(library, KP_CreateInstance)(&instance), KT_OK);
    CProcCodeDesc& description = instance.algorithm->GetProcessCodeManager().ProcCodeDescs().emplace_back();
    description.ProcessorFamily() = EProcessorFamily::FixedPoint;
    description.InternalY() = 1;
    description.ExternBuffDescs().emplace_back();
    // The placeholder ones show which fields the initialisation fills in: the first and third
    // counts become 441 and 276, while -1 and the last entry stay as they are.
    description.CyclesList() = {1, -1, 1, 1};

    EXPECT_EQ(ENTRY_POINT(library, KP_InitAlgToHardware)(&instance, nullptr, 0, 48000), KT_OK);
    EXPECT_EQ(description.InternalY(), 58u);
    EXPECT_THAT(description.CyclesList(), ElementsAre(441, -1, 276, 1));

    const BUFFER_HEADER* states = instance.algorithm->BuildDSPBuffersSelf();
    ASSERT_TRUE(states && states->next);
    EXPECT_EQ(std::pair(states->type, states->count), std::pair(STATES_BUFFER, 64u));
    EXPECT_EQ(std::pair(states->next->type, states->next->count), std::pair(COEFFICIENTS_BUFFER, 106u));
    ENTRY_POINT(library, KP_DeleteInstance)(&instance);
}
