/*
 * Checks that a parameter turns positions into values and back, and that lists of parameters are
 * read from XML. The scale tests wrap one scale in a parameter and convert in both directions. The
 * list tests pass a fragment through Read, which adds a root element, parses it and hands it to
 * ReadParamList, then look at the parameters or the error. A and B pick which of a parameter's two
 * setups is read or written.
 */
#include "framework/parameters/ParamList.h"
#include "framework/xml/XMLTreeBuilder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace
{

using enum EPluginSetup;

sCONTROL_PARAM WithScale(Scale scale)
{
    sCONTROL_PARAM param;
    param.SetScale(std::move(scale));
    return param;
}

// The value() call throws when the fragment is not well-formed XML, so a fault under test must be
// one that still parses.
ParamList Read(const std::string& parameters, const ParamVocabulary& vocabulary = {})
{
    return ReadParamList(kvXML::ParseXML("<Parameter_List>" + parameters + "</Parameter_List>").root.value(),
                         vocabulary);
}

std::string ScaleXML(const char* type)
{
    return std::string("<Scale><Minimum>1</Minimum><Maximum>3</Maximum><Resolution>3</Resolution><ScaleType>") + type +
           "</ScaleType></Scale>";
}

TEST(Scale, PositionsAndValuesConvertBothWaysExactly)
{
    // The third argument is a step for linear scales but a count of positions for toggles. From 0
    // to 20 by 0.78125 makes 25.6 steps, so positions 0 to 25 lie on whole steps, up to 19.53125,
    // and a 27th position holds the maximum. A step of 0 leaves just the two ends. Halfway along
    // the logarithmic scale from 1 to 4 lies 2, the geometric mean.
    const struct
    {
        Scale scale;
        long states;
        double state;
        double value;
    } cases[] = {
        {ToggleScale(0, 5, 6), 6, 4, 4},
        {ToggleScale(0, 0, 2), 2, 0, 0},
        {LinearScale(-18, 18, 0.1), 361, 183, 0.3},
        {LinearScale(0.4, 6, 0.01), 561, 31, 0.71},
        {LinearScale(-20, -80, 1), 61, 40, -60},
        {LinearScale(0, 20, 0.78125), 27, 25, 19.53125},
        {LinearScale(0, 20, 0.78125), 27, 26, 20},
        {LinearScale(5, 5, 1), 1, 0, 5},
        {LinearScale(0, 5, 0), 2, 1, 5},
        {LogarithmicScale(1, 4, 0.01), 301, 150, 2},
        {LogarithmicScale(0, 4, 1), 5, 1, 1},
        {LogarithmicScale(16, 22000, 1), 1001, 576, 1000},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(testing::Message() << row.scale.type << " to " << row.scale.info.maximum);
        const sCONTROL_PARAM param = WithScale(row.scale);
        EXPECT_EQ(param.GetNumStates(), row.states);
        EXPECT_EQ(param.StateToRealWorld(row.state), row.value);
        EXPECT_EQ(param.RealWorldToState(row.value), row.state);

        // Even infinities and NaN must give an existing position, 0 to states - 1, and a value
        // inside the range.
        for (const double wild : {-1e300, 0.0, 1e300, -HUGE_VAL, HUGE_VAL, std::nan("")})
        {
            EXPECT_THAT(param.RealWorldToState(wild), testing::AllOf(testing::Ge(0), testing::Lt(row.states))) << wild;
            EXPECT_TRUE(param.ValidateRealWorld(param.StateToRealWorld(wild))) << wild;
        }
    }
}

TEST(Scale, AFrequencyKeepsItsRangeAndOnlyItsPositionIsClamped)
{
    sCONTROL_PARAM param = WithScale(LogarithmicScale(16, 22000, 1));
    EXPECT_EQ(param.StateToRealWorld(0), 16);
    EXPECT_NEAR(param.StateToRealWorld(1000), 21357.44, 0.01);

    param.SetRealWorldAndUpdate(22000, A);
    EXPECT_EQ(param.GetState(A), 1000);
    // The last position converts to about 21357.44, but 22000 already belongs to it, so updating
    // from the position keeps the exact value.
    EXPECT_EQ(param.UpdateRealWorldFromState(A), 22000);
    EXPECT_TRUE(param.ValidateRealWorld(22000));
    EXPECT_FALSE(param.ValidateRealWorld(22001));
}

TEST(ControlParam, WithoutAScaleOnlyTheValueAndTheMarkChange)
{
    sCONTROL_PARAM param;
    param.SetState(7, A);
    param.MarkShown();
    param.SetRealWorldAndUpdate(2.5, A);
    EXPECT_EQ(param.GetChangedMark(), 3u);
    // Without a scale there is nothing to convert by, so the position stays 7 and the value 2.5.
    EXPECT_EQ(param.UpdateStateFromRealWorld(A), 7);
    EXPECT_EQ(param.UpdateRealWorldFromState(A), 2.5);
    EXPECT_EQ(param.GetRealWorld(B), 0);
    EXPECT_EQ(param.StateToRealWorld(7), 0);
}

TEST(ControlParam, ANewScaleKeepsTheValues)
{
    sCONTROL_PARAM param = WithScale(LinearScale(-9, 9, 0.1));
    param.SetRealWorldAndUpdate(0.5, B);
    param.SetResetValue(1);
    // The positions are worked out anew from the kept values: 0.5 is now (0.5 + 18) / 0.1 = 185
    // steps above the minimum, where it was 95 before.
    param.SetScaleLin(-18, 18, 0.1);
    EXPECT_EQ(param.GetRealWorld(B), 0.5);
    EXPECT_EQ(param.GetState(B), 185);
    EXPECT_EQ(param.GetResetState(), 190);
}

TEST(ParamList, AChildTakesOverWhatItDoesNotOverride)
{
    const ParamList list = Read("<Parameter Name='A'>" + ScaleXML("toggle") +
                                "<InitialValue Type='state'>7</InitialValue><Label>One</Label><Units>dB</Units>"
                                "<Flags><DontSaveToPreset/></Flags></Parameter>"
                                "<Parameter Name='B' Parent='A'><Label>Two</Label>"
                                "<ResetValue Type='double'>9</ResetValue></Parameter>"
                                "<Parameter Name='C' Parent='B'><Flags><NotSavable/></Flags></Parameter>");
    ASSERT_EQ(list.params.size(), 3u) << list.error;
    // A has no ResetValue, so its initial value serves. State 7 is beyond the three positions and
    // is clamped to 2, which stands for the value 3.
    EXPECT_EQ(list.params[0].GetResetValue(), 3);
    EXPECT_EQ(list.params[1].GetFlags().Value(), 1u << 2);

    const sCONTROL_PARAM& last = list.params[2];
    EXPECT_EQ(last.GetIndex(), 2u);
    EXPECT_EQ(last.GetLabel(), "Two");
    EXPECT_EQ(last.GetUnits(), "dB");
    // C's own Flags element replaces the inherited flags; if they were added up, bit 2 would be
    // set as well.
    EXPECT_EQ(last.GetFlags().Value(), 1u << 5);
    EXPECT_EQ(last.GetRealWorld(B), 3);
    EXPECT_EQ(last.GetState(B), 2);
    // Inherited from B, and not clamped to the scale's maximum of 3.
    EXPECT_EQ(last.GetResetValue(), 9);
}

TEST(ParamList, KnowsThePluginsOwnScalesAndPassesOverUnknownDisplays)
{
    ParamVocabulary vocabulary;
    vocabulary.scales["square"] = {[](double state, const sSCALE_INFO*) { return state * state; },
                                   [](double value, const sSCALE_INFO*) { return std::sqrt(value); }};
    const ParamList list =
        Read("<Parameter Name='A'>" + ScaleXML("square") + "<DisplayFunction>Later</DisplayFunction></Parameter>",
             vocabulary);
    ASSERT_EQ(list.error, "");

    std::string text;
    list.params.at(0).TranslateValueString(1.5, text);
    EXPECT_EQ(text, "2.25");
}

TEST(ParamList, OneWrongParameterGivesNone)
{
    // Each pair holds a faulty second parameter and the name with which the error must end.
    const std::pair<std::string, const char*> faults[] = {
        {"<Parameter/>", "Name"},
        {"<Parameter Name='A'/>", "Name"},
        {"<Parameter Name='B' Parent='B'/>", "Parent"},
        {"<Parameter Name='B'><Scale/></Parameter>", "Scale"},
        {"<Parameter Name='B'>" + ScaleXML("cubic") + "</Parameter>", "Scale"},
        {"<Parameter Name='B'><InitialValue Type='state'>x</InitialValue></Parameter>", "InitialValue"},
        {"<Parameter Name='B'><DrawClass><Data Count='-1'/></DrawClass></Parameter>", "DrawClass"},
        {"<Parameter Name='B'><ExtensionClass Type='Dial'/></Parameter>", "ExtensionClass"},
    };
    for (const auto& [parameter, part] : faults)
    {
        const ParamList list = Read("<Parameter Name='A'/>" + parameter);
        // One fault drops the whole list, the good first parameter included. Counting starts at 0,
        // so the error speaks of Parameter 1.
        EXPECT_TRUE(list.params.empty()) << parameter;
        EXPECT_THAT(list.error, testing::AllOf(testing::StartsWith("Parameter 1"), testing::EndsWith(part)));
    }
}

} // namespace
