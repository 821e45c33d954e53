/*
 * Builds the algorithm from the descriptions in the test module's own resources, loads the "Full
 * Reset" factory preset into it and compares samples with the panel's parameter enum. FinishCreate
 * has to succeed first, because the presets work on the parameters it creates.
 */
#include "base/Handles.h"
#include "framework/engine/Algorithm.h"
#include "framework/presets/PresetsManager.h"
#include "plugin/PanelParameters.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(Descriptions, GiveTheParametersTheirNumbersAndTheFullResetItsValues)
{
    KTResContainerType resources(ThisModule());
    const KorvaComponentInfo component{KCFourCC("YA15")};
    cALGORITHM alg(&component, &resources);
    ASSERT_EQ(alg.FinishCreate(), KT_OK) << alg.GetCreateError();
    ASSERT_EQ(alg.GetNumParams(), PanelParameterCount);
    EXPECT_EQ(alg.GetUndoLevel(), 20u);

    const CPublicAlg publicAlg(&alg);
    CPresetsManager presets(publicAlg);
    ASSERT_EQ(presets.LoadFactoryPresetToPlugin(publicAlg, "Full Reset"), KT_OK);

    // From all along the preset: a value too few or too many would shift all that follow.
    const std::tuple<PanelParameter, const char*, double> samples[] = {
        {PARAM_BAND_1_FREQ, "PARAM_BAND_1_FREQ", 32},
        {PARAM_BAND_5_FREQ, "PARAM_BAND_5_FREQ", 512},
        {PARAM_ULTO_TREBLE_FREQUENCY, "PARAM_ULTO_TREBLE_FREQUENCY", 508},
        {PARAM_BAND_6_FREQ, "PARAM_BAND_6_FREQ", 1024},
        {PARAM_BAND_10_FREQ, "PARAM_BAND_10_FREQ", 16384},
        {PARAM_CENTER_GAIN_LR, "PARAM_CENTER_GAIN_LR", 65},
        {PARAM_COLLAPSE, "PARAM_COLLAPSE", 1},
        {PARAM_RESET_SETTINGS, "PARAM_RESET_SETTINGS", 0}};
    // Name and value are both compared: the name shows that an enum number meets the right
    // description, the value that the preset's entry landed there. Band 5 expects 512 and band 6
    // 1024, so a shift by one would show.
    for (const auto& [param, name, value] : samples)
    {
        EXPECT_EQ(alg.GetParam(param).GetName(), name);
        EXPECT_EQ(alg.GetParamRealWorld(param), value) << name;
    }
}
