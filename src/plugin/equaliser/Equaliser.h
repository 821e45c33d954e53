#pragma once

#include "framework/dsp/Biquad.h"
#include "framework/parameters/ControlParam.h"
#include "plugin/equaliser/BandParameters.h"

#include <array>
#include <span>

/// What the equaliser works on, as the plug-in object has it at the time of a call.
struct EqContext
{
    /// All the panel's parameters.
    std::span<sCONTROL_PARAM> params;
    /// The active setup.
    EPluginSetup setup;
    long sampleRate;
    /// False when the sections are meant for a fixed-point processor.
    bool native;
};

inline constexpr size_t EqCurvePointCount = 100;

/// A response in dB at each point of the graph.
using EqCurve = std::array<float, EqCurvePointCount>;

struct EqSetupState
{
    /// The sections that a fixed-point processor would have to run.
    int16_t nSectionCount = 0;
    double dCoefScale = 1;
    /// One for each band, and behind the last band's the combination of the two extra sections, which lie at the end.
    std::array<BIQUAD, FullBandCount + 3> aSections;
    /// Of the bands' sections and the combined one.
    std::array<EqCurve, FullBandCount + 1> aBandCurve{};
    EqCurve aTotalCurve{};
};

/// Turns the bands' parameters into one second-order section each, and those into the points of the graph. It filters
/// no audio, and serves one set of channels. A band whose values make no filter counts as switched off.
class CEqualiser
{
public:
    /// The full edition has ten bands of five types each. The others have five bells, of which the first can be a
    /// high-pass and the last a low-pass instead.
    explicit CEqualiser(bool fullEdition);

    uint32_t GetBandCount() const { return m_nBandCount; }
    bool IsEdgeBand(uint32_t band) const { return band == 0 || band == m_nBandCount - 1; }
    bool IsLowerHalfBand(uint32_t band) const { return band < m_nBandCount / 2; }

    /// What a processing engine has to make room for: the bands' sections and the combined one.
    uint32_t GetSectionCount() const { return m_nBandCount + 1; }
    uint32_t GetCoefficientCount() const { return 5 * GetSectionCount() + 2; }
    /// Each section's place in the processing order.
    std::span<const int16_t> GetProcessingSlots() const { return std::span(m_slots).first(GetSectionCount()); }

    const EqSetupState& GetSetupState(EPluginSetup setup) const { return m_setups[setup]; }

    /// Flattens both setups and lays out the graph's axis for the sample rate.
    void InitEqCurve(const EqContext& context);

    /// Designs a band's section anew; a band that this edition lacks is passed over. A frequency too close to half
    /// the sample rate and a Q that no shelf can have are corrected in their parameters.
    void ComputeEqBand(const EqContext& context, uint32_t band);
    void ComputeAllBands(const EqContext& context);

    /// Brings the graph parameter's points up to date with every section.
    void UpdateEqCurve(const EqContext& context);
    /// Replaces one section's contribution to the curve.
    void UpdateBandCurve(const EqContext& context, uint32_t section, std::span<KCPoint<short>> points);

    /// At most 6.
    int16_t CountEqSections(EPluginSetup setup) const;
    /// The factor, at least 1, that brings the largest numerator coefficient of the last band up to 1.
    double GetLastBandHeadroom(EPluginSetup setup) const;

private:
    void DesignBand(const EqContext& context, uint32_t band, BIQUAD& section) const;
    EqCurve Evaluate(const BIQUAD& section, size_t pointCount) const;

    bool m_fullEdition;
    uint32_t m_nBandCount;
    std::array<int16_t, FullBandCount + 1> m_slots{};
    PerSetup<EqSetupState> m_setups;
    /// z^-1 and z^-2 at each point of the graph.
    std::array<KorvaComplex, EqCurvePointCount> m_aAxisZ1;
    std::array<KorvaComplex, EqCurvePointCount> m_aAxisZ2;
};

/// Keeps a Q within what a shelf can have, and answers it. A parameter that had to move is marked changed.
double ClampShelfQ(const EqContext& context, uint32_t qParam);

/// Keeps the frequency of each of the five-band editions' bands in its own range. Other parameters are left alone.
void ClampLiteBandFrequency(const EqContext& context, uint32_t frequencyParam);
