// The render product's rules on its two parametric equalisers.

#include "catalog/ParamIds.h"
#include "presets/checker/RenderRules.h"

namespace
{

// Loops count the bands from 0 to 9 while report lines add 1, so band 0 is printed as #1.
constexpr int BandCount = 10;
/// Of an equaliser that is kept in the base preset.
constexpr int UsedBandCount = 5;

struct FlatBand
{
    double frequency;
    double q;
};

// The frequency doubles with each band, from 32 at band 0 to 32 * 2^9 = 16384 at band 9. Only the
// two end bands have a Q other than 3.
constexpr FlatBand TenFlatBands[BandCount] = {{32, 0.4}, {64, 3},   {128, 3},  {256, 3},  {512, 3},
                                              {1024, 3}, {2048, 3}, {4096, 3}, {8192, 3}, {16384, 0.707107}};

/// One setting of the five bands that a base preset's equaliser uses.
struct FiveBandSetting
{
    // The id for band 0. `OfBand` derives the other four, so `values[band]` belongs to
    // `OfBand(firstBandID, band)`.
    uint32_t firstBandID;
    double values[UsedBandCount];
};

// These frequencies are no slice of `TenFlatBands`: after 128 they go up by a factor of 4.
constexpr FiveBandSetting FiveFlatBands[] = {
    {UAAP_PEQ2_BAND1_ACTIVE, {1, 1, 1, 1, 1}},
    {UAAP_PEQ2_BAND1_TYPE, {0, 0, 0, 0, 0}},
    {UAAP_PEQ2_BAND1_FREQ, {64, 128, 512, 2048, 8192}},
    {UAAP_PEQ2_BAND1_Q, {3, 3, 3, 3, 3}},
    {UAAP_PEQ2_BAND1_GAIN, {0, 0, 0, 0, 0}},
};

/// A setting of the first band in both channels.
struct StereoSetting
{
    const char* name;
    uint32_t leftID;
    uint32_t rightID;
};

// Kept apart from `BandShape` because it also decides whether a band is compared at all.
constexpr StereoSetting BandSwitch = {"Active", UAAP_BAND1_ACTIVE, UAAP_BAND1_R_ACTIVE};
constexpr StereoSetting BandShape[] = {
    {"Type", UAAP_BAND1_TYPE, UAAP_BAND1_R_TYPE},
    {"Freq", UAAP_BAND1_FREQ, UAAP_BAND1_R_FREQ},
    {"Gain", UAAP_BAND1_GAIN, UAAP_BAND1_R_GAIN},
    {"Q", UAAP_BAND1_Q, UAAP_BAND1_R_Q},
};

/// Turns the id of a setting of the first band into that of another band. Bands count from 0.
constexpr uint32_t OfBand(uint32_t firstBandID, int band)
{
    // The stride is taken from the first equaliser's left channel but serves the right channel and
    // the second equaliser too, so all those id blocks have to be spaced alike. Band 0 gives the
    // id itself.
    return firstBandID + band * (UAAP_BAND2_TYPE - UAAP_BAND1_TYPE);
}

void CheckPeq2Absent(std::string& report, const CUltoAudioPreset& base)
{
    CheckParam(report, base, Presence::Forbidden, UAAP_IPEQ_2_ACTIVE);
    for (int band = 0; band < BandCount; ++band)
    {
        // Walks the settings of one band as an id range, which relies on the type having the
        // lowest id of the band and the switch the highest.
        for (uint32_t id = UAAP_PEQ2_BAND1_TYPE; id <= UAAP_PEQ2_BAND1_ACTIVE; ++id)
            CheckParam(report, base, Presence::Forbidden, OfBand(id, band));
    }
}

// Wants the equaliser's own switch at 0 although all ten bands are active, each with a gain of 0.
void CheckPeq2Flat(std::string& report, const CUltoAudioPreset& peq2)
{
    CheckParam(report, peq2, Presence::Required, UAAP_IPEQ_2_ACTIVE, 0);
    CheckRule(report, peq2.IsDefault(), "%s PEQ2 Sub-preset must be set to default", PresetLabel(peq2).c_str());
    for (int band = 0; band < BandCount; ++band)
    {
        const auto [frequency, q] = TenFlatBands[band];
        CheckParam(report, peq2, Presence::Required, OfBand(UAAP_PEQ2_BAND1_ACTIVE, band), 1);
        CheckParam(report, peq2, Presence::Required, OfBand(UAAP_PEQ2_BAND1_TYPE, band), 0);
        CheckParam(report, peq2, Presence::Required, OfBand(UAAP_PEQ2_BAND1_GAIN, band), 0);
        CheckParam(report, peq2, Presence::Required, OfBand(UAAP_PEQ2_BAND1_FREQ, band), frequency);
        // The table's 0.707107 is cut to six decimals, so a stored value with more digits can only
        // match at that precision.
        CheckParam(report, peq2, Presence::Required, OfBand(UAAP_PEQ2_BAND1_Q, band), q, PRECISION_SIX_DECIMALS);
    }
}

void CheckChannelsAgree(std::string& report, const CUltoAudioPreset& preset, int band, const StereoSetting& setting)
{
    const auto left = preset.GetParam(OfBand(setting.leftID, band));
    const auto right = preset.GetParam(OfBand(setting.rightID, band));
    // A setting that either channel lacks is not reported. Two that are present have to be exactly
    // equal.
    if (left && right)
    {
        CheckRule(report, left == right, "%s Non-discrete mode EQ band #%d, [%s] is different between Left and Right",
                  PresetLabel(preset).c_str(), band + 1, setting.name);
    }
}

void CheckLinkedBand(std::string& report, const CUltoAudioPreset& preset, int band)
{
    const auto left = preset.GetParam(OfBand(BandSwitch.leftID, band));
    const auto right = preset.GetParam(OfBand(BandSwitch.rightID, band));
    // One active channel is enough to go on: with left 1 and right 0 the switch is reported and
    // the shape is compared too.
    if (!left || !right || (*left == 0 && *right == 0))
        return;
    CheckChannelsAgree(report, preset, band, BandSwitch);
    for (const StereoSetting& setting : BandShape)
        CheckChannelsAgree(report, preset, band, setting);
}

} // namespace

// Requires in the base preset the very ids that `CheckPeq2SubPreset` forbids there, so an address
// with a base preset cannot meet both rules.
void CheckEqDefaults(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound)
{
    const CUltoAudioPreset* base = set.Find(output, sound);
    if (!base)
        return;
    for (const auto& [firstBandID, values] : FiveFlatBands)
    {
        for (int band = 0; band < UsedBandCount; ++band)
            CheckParam(report, *base, Presence::Required, OfBand(firstBandID, band), values[band]);
    }
    // The upper five bands only have to be off; their other settings are not looked at.
    for (int band = UsedBandCount; band < BandCount; ++band)
        CheckParam(report, *base, Presence::Required, OfBand(UAAP_PEQ2_BAND1_ACTIVE, band), 0);
}

void CheckPeq2SubPreset(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound)
{
    if (const CUltoAudioPreset* base = set.Find(output, sound))
        CheckPeq2Absent(report, *base);
    if (const CUltoAudioPreset* peq2 = set.Find(output, sound, PresetType::SecondEqualiser))
        CheckPeq2Flat(report, *peq2);
}

std::string CUltoAudioPresetSet::CheckNonDiscreteEq() const
{
    std::string report;
    for (const auto& preset : m_Presets)
    {
        // A preset without the parameter counts as non-discrete. Each preset is judged by its own
        // value, not by that of its base preset.
        if (preset->GetParam(UAAP_DISCRETE_EQ_MODE).value_or(0) != 0)
            continue;
        for (int band = 0; band < BandCount; ++band)
            CheckLinkedBand(report, *preset, band);
    }
    return report;
}
