/*
 * Designs one second-order section per band from the panel's parameters and draws the summed
 * response on the graph, with separate state for each setup. ComputeEqBand reads and corrects a
 * band's parameters, designs its section and rebuilds the combined section that lies behind the
 * last band's. UpdateEqCurve then evaluates the sections in dB along the graph and writes their
 * sum into its points. InitEqCurve has to come first, and again for a new sample rate, because it
 * clears the state and fills the axes on which the curves are evaluated.
 */
#include "plugin/equaliser/Equaliser.h"

#include "base/Table.h"
#include "framework/dsp/ZPlaneAxes.h"
#include "plugin/equaliser/SectionDesign.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace
{

/// The values of a band's type in the full edition.
enum class SectionKind
{
    Peak,
    LowShelf,
    HighShelf,
    LowPass,
    HighPass,
    /// Any other value.
    Unknown
};

// Both extra sections keep these places in either edition, clear of the combined section, whose
// index is the band count: 10 or 5.
constexpr size_t FirstBandExtraSection = 11;
constexpr size_t LastBandExtraSection = 12;

constexpr double dShelfQMax = std::numbers::sqrt2;
constexpr double dShelfQMin = std::numbers::sqrt2 / 2;

// The ends of the graph's axis.
constexpr double dLowAnchorFreq = 15.625;
constexpr double dHighAnchorFreq = 21357.4366798;
constexpr int32_t LastAnchorPosition = 1000;

/// As a fraction of the sample rate.
constexpr double HighestFrequency = 0.4999;

// What a fixed-point processor can do.
constexpr int MostSections = 6;
constexpr double FixedPointCoefScale = 0.125;

// The squared magnitudes below which the curve does not go: -100 dB, and -50 dB at a section's anchor.
constexpr double CurveFloor = 1e-10;
constexpr double AnchorFloor = 1e-5;

struct FrequencyRange
{
    uint32_t param;
    double lowest;
    double highest;
};

// An infinite end makes the comparison in ClampLiteBandFrequency fail on the open side, so no
// finite frequency is moved there.
constexpr double NoLimit = std::numeric_limits<double>::infinity();

constexpr FrequencyRange LiteFrequencyRanges[] = {{PARAM_BAND_1_FREQ, -NoLimit, 128},
                                                  {PARAM_BAND_2_FREQ, 128, 512},
                                                  {PARAM_BAND_3_FREQ, 512, 2048},
                                                  {PARAM_BAND_4_FREQ, 2048, 8192},
                                                  {PARAM_BAND_5_FREQ, 8192, NoLimit}};

struct BandValues
{
    /// False too when the values make no filter of any kind.
    bool active;
    /// A whole number.
    double type;
    double gain;
    double frequency;
    int32_t frequencyPosition;
    double q;
};

bool IsPositiveNumber(double value)
{
    return std::isfinite(value) && value > 0;
}

/// Gives a switch the state of its value's integer part, and answers that; 0 for a value that is no number.
double SettleSwitch(sCONTROL_PARAM& param, EPluginSetup setup)
{
    // The value is cut towards zero, so 0.9 settles as 0, which is off, and 1.7 as 1.
    const double value = param.GetRealWorld(setup);
    const double state = std::isfinite(value) ? std::trunc(value) : 0;
    param.SetState(state, setup);
    return state;
}

BandValues ReadBand(const EqContext& context, uint32_t band)
{
    const auto param = [&](uint32_t ofFirstBand) -> sCONTROL_PARAM& {
        return context.params[GetEqParamOfBand(band, ofFirstBand)];
    };
    const auto value = [&](uint32_t ofFirstBand) { return param(ofFirstBand).GetRealWorld(context.setup); };

    sCONTROL_PARAM& frequency = param(PARAM_BAND_1_FREQ);
    // Taken before SettleSwitch runs below, since that turns a type that is no number into 0,
    // which would then pass for a bell.
    const bool usable = IsPositiveNumber(value(PARAM_BAND_1_FREQ)) && std::isfinite(value(PARAM_BAND_1_TYPE));
    double position = frequency.GetState(context.setup);
    if (const double highest = HighestFrequency * context.sampleRate; usable && value(PARAM_BAND_1_FREQ) > highest)
    {
        // The parameter itself is corrected, so that the frequency read again below is the limited
        // one. At a sample rate of 44100 the limit is 22045.59 Hz.
        frequency.SetRealWorld(highest, context.setup);
        position = frequency.RealWorldToState(highest);
    }

    return {.active = SettleSwitch(param(PARAM_BAND_1_STATE), context.setup) != 0 && usable,
            .type = SettleSwitch(param(PARAM_BAND_1_TYPE), context.setup),
            .gain = value(PARAM_BAND_1_GAIN),
            .frequency = value(PARAM_BAND_1_FREQ),
            .frequencyPosition =
                position > 0 ? static_cast<int32_t>(std::min<double>(position, LastAnchorPosition)) : 0,
            .q = value(PARAM_BAND_1_Q)};
}

SectionKind FullEditionKind(double type)
{
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined. A type of 3 gives LowPass, while -1 and 5 give Unknown.
    const bool known = type >= 0 && type < static_cast<int>(SectionKind::Unknown);
    return known ? static_cast<SectionKind>(static_cast<int>(type)) : SectionKind::Unknown;
}

SectionKind LiteEditionKind(double type, uint32_t band)
{
    // The type matters at the two edge bands alone, where any value but 0 selects the pass filter;
    // an inner band stays a bell.
    if (type != 0 && band == 0)
        return SectionKind::HighPass;
    return type != 0 && band == LiteBandCount - 1 ? SectionKind::LowPass : SectionKind::Peak;
}

bool HasFiniteCoefficients(const BIQUAD& section)
{
    // One sum tests all five, because an infinity or NaN in any of them survives the additions,
    // and opposite infinities add up to NaN.
    return std::isfinite(section.b0 + section.b1 + section.b2 + section.a1 + section.a2);
}

float ResponseInDb(const BIQUAD& section, const KorvaComplex& z1, const KorvaComplex& z2, double floor)
{
    // The magnitude is already squared, hence 10 and not 20. A NaN gets past std::max, which keeps
    // its first argument when the comparison fails, and is caught at the end of Evaluate.
    return static_cast<float>(10 * std::log10(std::max(BiquadSqMag(z1, z2, section), floor)));
}

} // namespace

CEqualiser::CEqualiser(bool fullEdition)
    : m_fullEdition(fullEdition), m_nBandCount(fullEdition ? FullBandCount : LiteBandCount)
{
    // The inner bands run first, then the two at the edges, then the combined section.
    std::iota(m_slots.begin(), m_slots.end(), 0);
    const auto lastBand = m_slots.begin() + m_nBandCount - 1;
    // With five bands, 0 1 2 3 4 5 becomes 3 0 1 2 4 5: band 0 moves to place 3, bands 1 to 3 each
    // move one place forward, and band 4 and the combined section stay.
    std::rotate(m_slots.begin(), lastBand - 1, lastBand);
}

void CEqualiser::InitEqCurve(const EqContext& context)
{
    sCONTROL_PARAM& graph = context.params[GetEqGraphParam()];
    for (const EPluginSetup setup : BothSetups)
    {
        m_setups[setup] = {};
        for (BIQUAD& section : m_setups[setup].aSections)
            section.anchorAngle = Translate_Frequency(dLowAnchorFreq, context.sampleRate);
        KUInit_ZPlain_Axes(graph.GetGraph(setup), graph, m_aAxisZ1, m_aAxisZ2, context.sampleRate,
                           LastAnchorPosition / 2.0);
    }
}

void CEqualiser::ComputeEqBand(const EqContext& context, uint32_t band)
{
    if (band >= m_nBandCount)
        return;

    EqSetupState& state = m_setups[context.setup];
    BIQUAD& section = state.aSections[band];
    BIQUAD& combined = state.aSections[m_nBandCount];

    DesignBand(context, band, section);
    // The flag is cleared when a section changes, and UpdateBandCurve sets it once the section's
    // curve has been evaluated.
    section.curveFlag = 0;
    if (IsEdgeBand(band))
    {
        // Has to precede DoubleOrd1, which takes up both extra sections. An inner band leaves them
        // alone.
        ResetSection(state.aSections[band == 0 ? FirstBandExtraSection : LastBandExtraSection]);
        combined.curveFlag = 0;
    }
    DoubleOrd1(state.aSections[FirstBandExtraSection], state.aSections[LastBandExtraSection], combined);

    for (BIQUAD* changed : {&section, &combined})
    {
        if (context.native)
            changed->sectionCount = 0;
        else
            Normalise_EqSec(*changed);
    }
    // Adds up the counts held by the bands' sections, so it has to follow the loop that may just
    // have changed one.
    state.nSectionCount = CountEqSections(context.setup);
    state.dCoefScale = context.native ? 1 : FixedPointCoefScale;
}

void CEqualiser::ComputeAllBands(const EqContext& context)
{
    for (uint32_t band = 0; band < m_nBandCount; ++band)
        ComputeEqBand(context, band);
}

void CEqualiser::DesignBand(const EqContext& context, uint32_t band, BIQUAD& section) const
{
    BandValues values = ReadBand(context, band);
    const SectionKind kind = m_fullEdition ? FullEditionKind(values.type) : LiteEditionKind(values.type, band);
    if (kind == SectionKind::Unknown)
        return;

    const bool isShelf = kind == SectionKind::LowShelf || kind == SectionKind::HighShelf;
    const bool isPass = kind == SectionKind::LowPass || kind == SectionKind::HighPass;
    // Runs before the check of Q and even for a band that is off. A shelf's Q of 0 is thus raised
    // to about 0.707 and accepted, whereas a bell with that Q is reset.
    if (isShelf)
        values.q = ClampShelfQ(context, GetEqParamOfBand(band, PARAM_BAND_1_Q));

    // Pass filters use no Q, so a bad one does not disable them. The gain is not tested here; one
    // that spoils the coefficients is caught at the end.
    if (!values.active || (!isPass && !IsPositiveNumber(values.q)))
    {
        ResetSection(section);
    }
    else if (isPass)
    {
        DesignPassSection(kind == SectionKind::LowPass ? PassSide::Low : PassSide::High,
                          static_cast<float>(values.frequency), static_cast<float>(context.sampleRate), section);
    }
    else if (isShelf)
    {
        DesignShelfSection(kind == SectionKind::LowShelf ? ShelfSide::Low : ShelfSide::High, values.frequency,
                           values.gain, values.q, section, context.sampleRate);
        // The band's half, not the shelf's side, picks the end of the graph: of ten bands, 0 to 4
        // anchor at position 0 and 5 to 9 at 1000.
        const bool low = IsLowerHalfBand(band);
        section.anchorAngle = Translate_Frequency(low ? dLowAnchorFreq : dHighAnchorFreq, context.sampleRate);
        section.anchorPosition = low ? 0 : LastAnchorPosition;
    }
    else
    {
        DesignPeakSection(values.frequency, values.gain, values.q, section, context.sampleRate);
        // DesignPeakSection has set the anchor's angle; the position must describe the same
        // frequency, or the peak would be drawn at the wrong point.
        section.anchorPosition = values.frequencyPosition;
    }

    if (!HasFiniteCoefficients(section))
        ResetSection(section);
}

void CEqualiser::UpdateEqCurve(const EqContext& context)
{
    // Every call sums the whole total again, so the points are final only after the last section.
    for (uint32_t section = 0; section < GetSectionCount(); ++section)
        UpdateBandCurve(context, section, context.params[GetEqGraphParam()].GetGraph(context.setup));
}

void CEqualiser::UpdateBandCurve(const EqContext& context, uint32_t section, std::span<KCPoint<short>> points)
{
    // An empty graph must stop here, because Evaluate subtracts 1 from the unsigned point count.
    if (points.empty() || section >= GetSectionCount())
        return;

    EqSetupState& state = m_setups[context.setup];
    const size_t pointCount = std::min(points.size(), EqCurvePointCount);
    state.aBandCurve[section] = Evaluate(state.aSections[section], pointCount);
    state.aSections[section].curveFlag = 1;

    // Summed afresh: a running total would keep every rounding error that it has ever seen.
    const sCONTROL_PARAM& gainScale = context.params[PARAM_BAND_1_GAIN];
    // Levels in dB add up where the gains of sections in series multiply. Curves beyond this
    // edition's sections stay at 0 dB and add nothing. The first band's gain parameter supplies
    // the scale for the points.
    for (size_t point = 0; point < pointCount; ++point)
    {
        float total = 0;
        for (const EqCurve& curve : state.aBandCurve)
            total += curve[point];
        state.aTotalCurve[point] = total;
        points[point].v = static_cast<short>(gainScale.RealWorldToState(total));
    }
}

EqCurve CEqualiser::Evaluate(const BIQUAD& section, size_t pointCount) const
{
    EqCurve curve{};
    for (size_t point = 0; point < pointCount; ++point)
        curve[point] = ResponseInDb(section, m_aAxisZ1[point], m_aAxisZ2[point], CurveFloor);

    // The nearest point moves onto the anchor, so that a narrow bell between two points shows its full height.
    const size_t anchor = (section.anchorPosition * (pointCount - 1) + LastAnchorPosition / 2) / LastAnchorPosition;
    // With 100 points, position 500 gives (500 * 99 + 500) / 1000 = 50, and the ends 0 and 1000
    // give points 0 and 99. The response is taken at the exact anchor angle, not at the angle of
    // that point.
    curve[anchor] = ResponseInDb(section, KorvaComplex::Polar(1, -section.anchorAngle),
                                 KorvaComplex::Polar(1, -2 * section.anchorAngle), AnchorFloor);

    // Finite coefficients can still overflow, or divide nothing by nothing.
    return std::ranges::all_of(curve, [](float level) { return std::isfinite(level); }) ? curve : EqCurve{};
}

int16_t CEqualiser::CountEqSections(EPluginSetup setup) const
{
    // The combined section is left out of the count. A sum of 8 is answered as 6.
    int count = 0;
    for (const BIQUAD& section : std::span(GetSetupState(setup).aSections).first(m_nBandCount))
        count += section.sectionCount;
    return static_cast<int16_t>(std::min(count, MostSections));
}

double CEqualiser::GetLastBandHeadroom(EPluginSetup setup) const
{
    // A largest coefficient of 0.25 answers 4; one of 2 would give 0.5 and answers 1.
    const BIQUAD& section = GetSetupState(setup).aSections[m_nBandCount - 1];
    return std::max(1 / std::max({section.b0, section.b1, section.b2}), 1.0);
}

double ClampShelfQ(const EqContext& context, uint32_t qParam)
{
    sCONTROL_PARAM& param = context.params[qParam];
    const double q = param.GetRealWorld(context.setup);
    // A NaN fails both comparisons and is answered unchanged, which is why DesignBand still checks
    // the result.
    if (q < dShelfQMin || q > dShelfQMax)
        param.SetRealWorldAndUpdate(std::clamp(q, dShelfQMin, dShelfQMax), context.setup);
    return param.GetRealWorld(context.setup);
}

void ClampLiteBandFrequency(const EqContext& context, uint32_t frequencyParam)
{
    // Neighbouring ranges share their border, and a frequency on it is kept in either band: 512 Hz
    // suits both the second and the third, while 600 Hz in the second becomes 512.
    const FrequencyRange* range = FindRow(LiteFrequencyRanges, &FrequencyRange::param, frequencyParam);
    if (!range)
        return;

    sCONTROL_PARAM& param = context.params[frequencyParam];
    const double frequency = param.GetRealWorld(context.setup);
    if (frequency < range->lowest || frequency > range->highest)
        param.SetRealWorldAndUpdate(std::clamp(frequency, range->lowest, range->highest), context.setup);
}
