/*
 * Translates between the panel's parameters and those of the render processor, in number and in
 * value. `BuildApoParamIdMap` joins a fixed table of effects with band entries that it calculates
 * from the first band. The two value functions are a pair and must change together, since each
 * undoes the other's shift or inversion. No state is kept here.
 */
#include "plugin/core/ApoParamIdMap.h"

#include "catalog/ParamIds.h"
#include "plugin/equaliser/BandParameters.h"

#include <iterator>

namespace
{

// Both `PARAM_CENTER_GAIN_C` and `PARAM_CENTER_GAIN_C_2` lead to the same processor id, so the map
// can't be reversed one to one.
constexpr ApoParamIdMap::value_type EffectIds[] = {
    {PARAM_MASTERBP, UAAP_BYPASS_ALL},
    {PARAM_EQ_ACTIVE, UAAP_IPEQ_2_ACTIVE},
    {PARAM_ULTO_BASS_BYPASS, UAAP_ULTO_BASS_ACTIVE},
    {PARAM_ULTO_BASS_INTENSITY, UAAP_ULTO_BASS_EFFECT},
    {PARAM_ULTO_BASS_FREQUENCY, UAAP_ULTO_BASS_FREQUENCY},
    {PARAM_ULTO_TREBLE_BYPASS, UAAP_ULTO_HF_ACTIVE},
    {PARAM_ULTO_TREBLE_INTENSITY, UAAP_ULTO_HF_EFFECT},
    {PARAM_ULTO_TREBLE_FREQUENCY, UAAP_ULTO_HF_FREQUENCY},
    {PARAM_ULTO_STEREO_BYPASS, UAAP_ULTO_3D_ACTIVE},
    {PARAM_ULTO_STEREO_INTENSITY, UAAP_ULTO_3D_EFFECT},
    {PARAM_STEREO_SPAN, UAAP_ULTO_3D_SPAN},
    {PARAM_STEREO_LOW_FREQ, UAAP_ULTO_3D_LOW_FREQUENCY},
    {PARAM_SPEAKER, UAAP_SYSTEM_TYPE},
    {PARAM_ULTO_VOLUME_BYPASS, UAAP_IVOLUME_ACTIVE},
    {PARAM_ULTO_VOLUME_SLIDER, UAAP_IVOLUME_GAIN},
    {PARAM_VOLUMN_TRIM_INPUT, UAAP_TRIM_INPUT},
    {PARAM_VOLUMN_TRIM_OUTPUT, UAAP_IVOLUME_TRIM_OUTPUT},
    {PARAM_VOLUME_HARD_KNEE, UAAP_IVOLUME_HARDKNEE},
    {PARAM_VOLUME_DYN_RANGE, UAAP_IVOLUME_DYNAMIC},
    {PARAM_VOLUME_LOW_GAIN, UAAP_IVOLUME_LOW_LEVEL_GAIN},
    {PARAM_VOLUME_GATE, UAAP_IVOLUME_GATE},
    {PARAM_CENTER_ACTIVE, UAAP_CENTER_ACTIVE},
    {PARAM_CENTER_GAIN_C, UAAP_CENTER_GAIN_CENTER},
    {PARAM_CENTER_GAIN_C_2, UAAP_CENTER_GAIN_CENTER},
    {PARAM_CENTER_GAIN_LR, UAAP_CENTER_GAIN_LEFTRIGHT},
    {PARAM_LEVELLER_ACTIVE, UAAP_LEVELER_ACTIVE},
    {PARAM_LEVELLER_MODE, UAAP_IVOLUME_LEVELER_SELECT},
};

constexpr ApoParamIdMap::value_type FirstBandIds[] = {
    {PARAM_BAND_1_STATE, UAAP_PEQ2_BAND1_ACTIVE}, {PARAM_BAND_1_TYPE, UAAP_PEQ2_BAND1_TYPE},
    {PARAM_BAND_1_GAIN, UAAP_PEQ2_BAND1_GAIN},    {PARAM_BAND_1_FREQ, UAAP_PEQ2_BAND1_FREQ},
    {PARAM_BAND_1_Q, UAAP_PEQ2_BAND1_Q},
};

// Measured on the type ids but applied to all five parameters of a band, so the processor's ids
// must lie equally far apart from band to band. The gain of the third band, index 2, is
// `UAAP_PEQ2_BAND1_GAIN` plus twice this stride.
constexpr uint32_t BandIdStride = UAAP_PEQ2_BAND2_TYPE - UAAP_PEQ2_BAND1_TYPE;

/// The processor's gain that leaves the centre as it is.
constexpr double NeutralCenterGain = 50;

// Anything but 0 counts as on: 0 becomes 1, while 1 and 2 both become 0.
double Inverted(double toggle)
{
    return toggle == 0 ? 1 : 0;
}

} // namespace

ApoParamIdMap BuildApoParamIdMap()
{
    ApoParamIdMap ids(std::begin(EffectIds), std::end(EffectIds));
    for (uint32_t band = 0; band < FullBandCount; ++band)
    {
        for (const auto& [param, id] : FirstBandIds)
            ids.emplace(GetEqParamOfBand(band, param), id + band * BandIdStride);
    }
    return ids;
}

double ToProcessorValue(uint32_t param, double panelValue)
{
    // A panel value of 0 is sent as 50, and -20 as 30. `PARAM_CENTER_GAIN_C` shares the id but
    // goes through unshifted.
    if (param == PARAM_CENTER_GAIN_C_2)
        return panelValue + NeutralCenterGain;
    return param == PARAM_LEVELLER_MODE ? Inverted(panelValue) : panelValue;
}

double ToPanelValue(uint32_t param, double processorValue)
{
    if (param == PARAM_CENTER_GAIN_C_2)
        return processorValue - NeutralCenterGain;
    return param == PARAM_LEVELLER_MODE ? Inverted(processorValue) : processorValue;
}
