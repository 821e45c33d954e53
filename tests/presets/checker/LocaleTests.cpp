/*
 * Checks that a failed value check still prints 0.4, not 0,4, while the numeric locale is German.
 */
#include "catalog/ParamIds.h"
#include "presets/Samples.h"
#include "presets/checker/PresetRules.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(CheckerRules, NumbersKeepTheirFullStopInAnyLocale)
{
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "German"));
    std::string report;
    CheckParam(report, MakePreset(0, 0, 0, {{UAAP_MUTE, 0}}), Presence::Optional, UAAP_MUTE, 0.4);
    // Restored before the comparison, because the locale belongs to the whole process.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(report, "[0, 0] Parameter \"MUTE\" (param 2) value must be 0.4\r\n");
}
