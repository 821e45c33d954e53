/*
 * Drives the equaliser with the plug-in's real parameter list, read from its XML description, and
 * checks the curves, the drawn graph and the parameters it corrects. Set writes one band, has that
 * band computed and then refreshes the total. Results come back through the setup state, which
 * holds curves in dB, and through the graph parameter, which holds heights. A second fixture runs
 * the same steps on the lite edition.
 */
#include "framework/parameters/ParamList.h"
#include "framework/xml/XMLTreeBuilder.h"
#include "plugin/equaliser/Equaliser.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <random>

using namespace testing;

namespace
{

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// These are values of a band's type parameter in the full edition; the lite edition reads the same
// numbers differently.
constexpr double Peak = 0;
constexpr double LowShelf = 1;
constexpr double HighShelf = 2;
constexpr double LowPass = 3;
constexpr double HighPass = 4;

/// The state of 0 dB on the full edition's gain scale.
constexpr short FlatHeight = 180;

/// In the order of a band's parameters.
struct Band
{
    // Set writes these to consecutive parameters, so a field moved here would land in the wrong
    // parameter.
    double state = 1;
    double type = Peak;
    double gain = 6;
    double frequency = 1000;
    double q = 1;
};

std::vector<sCONTROL_PARAM> ReadPanelParameters()
{
    std::ifstream file(PARAMETERS_FILE);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    return ReadParamList(kvXML::ParseXML(text).root.value()).params;
}

class Equaliser : public Test
{
protected:
    explicit Equaliser(bool fullEdition = true) : m_equaliser(fullEdition)
    {
        // From -18 to 18 in steps of 0.1, 0 dB is step 180, which is FlatHeight.
        m_params.at(PARAM_BAND_1_GAIN).SetScaleLin(-18, 18, 0.1);
        m_equaliser.InitEqCurve(m_context);
    }

    void Set(uint32_t band, const Band& values)
    {
        uint32_t param = GetEqParamOfBand(band, PARAM_BAND_1_STATE);
        for (const double value : {values.state, values.type, values.gain, values.frequency, values.q})
        {
            m_params[param].SetRealWorldAndUpdate(value, m_context.setup);
            // Clears the change mark before the equaliser runs, so that a mark found afterwards
            // comes from a correction by the equaliser and not from this write.
            m_params[param++].MarkShown();
        }
        // The band's own curve has to be computed before the total and the graph are refreshed
        // from it.
        m_equaliser.ComputeEqBand(m_context, band);
        m_equaliser.UpdateEqCurve(m_context);
    }

    double Value(uint32_t param) const { return m_params[param].GetRealWorld(m_context.setup); }
    const EqSetupState& State() const { return m_equaliser.GetSetupState(m_context.setup); }
    const EqCurve& Total() const { return State().aTotalCurve; }

    std::vector<short> Heights() const
    {
        std::vector<short> heights;
        for (const KCPoint<short>& point : m_params[PARAM_GRAPH_PEQ].GetGraph(m_context.setup))
            heights.push_back(point.v);
        return heights;
    }

    std::vector<sCONTROL_PARAM> m_params = ReadPanelParameters();
    // Built from m_params, so it has to be declared after it.
    EqContext m_context{m_params, EPluginSetup::A, 48000, true};
    CEqualiser m_equaliser;
};

class LiteEqualiser : public Equaliser
{
protected:
    LiteEqualiser() : Equaliser(false) {}
};

} // namespace

TEST_F(Equaliser, BandsAndTheirParametersFindEachOther)
{
    ASSERT_THAT(m_params, SizeIs(PanelParameterCount));
    for (uint32_t param = 0; param < PanelParameterCount; ++param)
    {
        const std::string& name = m_params[param].GetName();
        ASSERT_EQ(IsEqBandParam(param), name.starts_with("PARAM_BAND_")) << name;
        if (IsEqBandParam(param))
        {
            // Bands count from 0 and names from 1, so band 4 belongs to "PARAM_BAND_5_". The
            // closing underscore keeps band 1 from matching the names of band 10.
            EXPECT_THAT(name, StartsWith("PARAM_BAND_" + std::to_string(GetEqBandOfParam(param) + 1) + '_'));
        }
    }
    EXPECT_EQ(GetEqParamOfBand(4, PARAM_BAND_1_Q), PARAM_BAND_5_Q);
    EXPECT_EQ(GetEqParamOfBand(9, PARAM_BAND_1_GAIN), PARAM_BAND_10_GAIN);
    EXPECT_EQ(GetEqParamOfBand(10, PARAM_BAND_1_GAIN), 0u);
}

TEST_F(Equaliser, LaysOutItsSectionsForEachEdition)
{
    EXPECT_THAT(m_equaliser.GetProcessingSlots(), ElementsAre(8, 0, 1, 2, 3, 4, 5, 6, 7, 9, 10));
    EXPECT_EQ(m_equaliser.GetCoefficientCount(), 57u);
    const CEqualiser lite(false);
    EXPECT_THAT(lite.GetProcessingSlots(), ElementsAre(3, 0, 1, 2, 4, 5));
    EXPECT_EQ(lite.GetCoefficientCount(), 32u);
}

TEST_F(Equaliser, ANarrowBellShowsItsFullHeightAtTheNearestPoint)
{
    // 1000 Hz is position 576 of the axis.
    Set(6, {.gain = 12.05, .q = 6});
    // The curve keeps the exact 12.05 dB, while the graph has whole steps: 120.5 steps above flat
    // are expected as 120.
    EXPECT_FLOAT_EQ(Total()[57], 12.05f);
    EXPECT_EQ(Heights()[57], FlatHeight + 120);
    EXPECT_EQ(Heights().front(), FlatHeight);

    Set(6, {.state = 0});
    EXPECT_THAT(Heights(), AllOf(SizeIs(100), Each(FlatHeight)));
}

TEST_F(Equaliser, EachTypeShapesItsEndOfTheCurve)
{
    const std::tuple<double, double, double> levelsAtTheEnds[] = {
        {Peak, 0, 0}, {LowShelf, 6, 0}, {HighShelf, 0, 6}, {LowPass, 0, -77.7}, {HighPass, -50, 0}};
    for (const auto& [type, low, high] : levelsAtTheEnds)
    {
        m_equaliser.InitEqCurve(m_context);
        Set(2, {.type = type});
        EXPECT_NEAR(Total().front(), low, 0.1) << type;
        EXPECT_NEAR(Total().back(), high, 0.1) << type;
    }

    const EqCurve highPass = Total();
    // Band 2 is still the high-pass from the last round of the loop. With type 5 even the
    // switched-off state is not taken over, so the earlier curve stays.
    Set(2, {.state = 0, .type = 5});
    EXPECT_EQ(Total(), highPass) << "An unknown type changes nothing";
    Set(2, {.type = HighPass, .frequency = 20000});
    EXPECT_FLOAT_EQ(Total()[1], -100);
}

TEST_F(Equaliser, CorrectsTheParametersThatItCannotFollow)
{
    Set(0, {.frequency = 30000, .q = 2});
    // The limit is 0.4999 times the context's 48000, which is 23995.2. The bell keeps its q of 2,
    // unlike the shelves below.
    EXPECT_DOUBLE_EQ(Value(PARAM_BAND_1_FREQ), 23995.2);
    EXPECT_EQ(Value(PARAM_BAND_1_Q), 2);

    // A shelf's q is held between the square roots of 0.5 and 2. Thus 2 becomes 1.414 and 0.5
    // becomes 0.707, while 1.2 passes and is not marked as changed.
    const std::pair<double, double> shelfQs[] = {{2, 1.4142135623730951}, {0.5, 0.7071067811865476}, {1.2, 1.2}};
    for (const auto& [q, stored] : shelfQs)
    {
        Set(7, {.type = HighShelf, .q = q});
        EXPECT_EQ(Value(PARAM_BAND_8_Q), stored);
        EXPECT_EQ(m_params[PARAM_BAND_8_Q].IsChanged(), q != stored);
    }
}

TEST_F(Equaliser, ABandThatMakesNoFilterAddsNothing)
{
    // Gives a reference that is not flat, so the loop also notices if a broken band disturbs its
    // neighbour.
    Set(1, {.gain = -4, .frequency = 200});
    const std::vector<short> heights = Heights();

    const Band broken[] = {{.state = NotANumber},
                           {.type = NotANumber},
                           {.gain = NotANumber},
                           {.gain = Infinity},
                           {.gain = -Infinity},
                           {.gain = 9000},
                           {.frequency = NotANumber},
                           {.frequency = Infinity},
                           {.frequency = 0},
                           {.frequency = 1e-300},
                           {.q = NotANumber},
                           {.q = Infinity},
                           {.q = 0},
                           {.type = LowShelf, .gain = -Infinity},
                           {.type = HighShelf, .q = NotANumber},
                           {.type = LowPass, .frequency = NotANumber}};
    for (const Band& band : broken)
    {
        SCOPED_TRACE(&band - broken);
        // A working band goes in first and must be visible in the graph. Otherwise a broken band
        // that merely left the old curve in place could pass.
        Set(3, {});
        ASSERT_NE(Heights(), heights);
        Set(3, band);
        EXPECT_THAT(State().aBandCurve[3], Each(0.0f));
        EXPECT_EQ(Heights(), heights);
    }
}

TEST_F(Equaliser, TheTotalDoesNotDrift)
{
    // The fixed seed gives the same sequence of numbers on each run.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<double>(random() % limit); };
    for (int change = 0; change < 200; ++change)
        Set(random() % FullBandCount, {1, below(5), below(37) - 18, 16 + below(22000), 0.4 + below(6)});

    for (uint32_t band = 1; band < FullBandCount; ++band)
        Set(band, {.state = 0});
    // Compared exactly: a total kept by adding and subtracting bands would still carry rounding
    // errors after 200 changes.
    EXPECT_EQ(Total(), State().aBandCurve[0]);
}

TEST_F(Equaliser, EachSetupHasItsOwnCurve)
{
    Set(0, {});
    const std::vector<short> heights = Heights();

    m_context.setup = EPluginSetup::B;
    // Only the setup has changed, and no band was set in B, so its graph is flat. A's heights must
    // survive this update.
    m_equaliser.UpdateEqCurve(m_context);
    EXPECT_THAT(Heights(), Each(FlatHeight));
    m_context.setup = EPluginSetup::A;
    EXPECT_EQ(Heights(), heights);
}

TEST_F(Equaliser, CountsSectionsForAFixedPointProcessorOnly)
{
    Set(0, {});
    EXPECT_EQ(State().nSectionCount, 0);

    m_context.native = false;
    for (uint32_t band = 0; band < FullBandCount; ++band)
    {
        Set(band, {});
        // The count follows the bands up to a ceiling: band 0 gives 1, band 5 gives 6, and bands 6
        // to 9 still give 6.
        EXPECT_EQ(State().nSectionCount, std::min<int>(band + 1, 6));
    }
    EXPECT_EQ(State().dCoefScale, 0.125);

    EXPECT_EQ(m_equaliser.GetLastBandHeadroom(m_context.setup), 1);
    // 12000 is a quarter of the context's 48000; for this low-pass the headroom rises from 1 to
    // about 1.7071.
    Set(9, {.type = LowPass, .frequency = 12000});
    EXPECT_NEAR(m_equaliser.GetLastBandHeadroom(m_context.setup), 1 + std::numbers::sqrt2 / 2, 1e-5);
}

TEST_F(LiteEqualiser, OnlyTheEdgeBandsChangeTheirKind)
{
    // In this edition type 1 turns the first band into a low cut and the fifth into a high cut,
    // each below -60 dB at its end. Band 2 ignores it and remains a 6 dB bell at 1000 Hz.
    Set(0, {.type = 1});
    Set(2, {.type = 1});
    Set(4, {.type = 1});
    EXPECT_LT(State().aBandCurve[0][1], -60);
    EXPECT_FLOAT_EQ(State().aBandCurve[2][57], 6);
    EXPECT_LT(State().aBandCurve[4].back(), -60);

    const EqCurve total = Total();
    Set(5, {});
    EXPECT_EQ(Total(), total) << "There is no sixth band";
}

TEST_F(LiteEqualiser, KeepsEachBandInItsRange)
{
    // Each case gives the parameter, the frequency asked for and the one kept. Band 3 moves to the
    // nearer end of 512 to 2048, and band 6, which this edition lacks, is left alone.
    const std::tuple<uint32_t, double, double> cases[] = {
        {PARAM_BAND_1_FREQ, 200, 128},   {PARAM_BAND_1_FREQ, 16, 16},     {PARAM_BAND_3_FREQ, 300, 512},
        {PARAM_BAND_3_FREQ, 3000, 2048}, {PARAM_BAND_5_FREQ, 4000, 8192}, {PARAM_BAND_6_FREQ, 20, 20}};
    for (const auto& [param, frequency, kept] : cases)
    {
        m_params[param].SetRealWorldAndUpdate(frequency, m_context.setup);
        ClampLiteBandFrequency(m_context, param);
        EXPECT_EQ(Value(param), kept);
        // The stored state has to follow the clamped value too, not just the real-world number.
        EXPECT_EQ(m_params[param].GetState(m_context.setup), m_params[param].RealWorldToState(kept));
    }
}
