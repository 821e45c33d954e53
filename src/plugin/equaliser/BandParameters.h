#pragma once

// The equaliser's bands, counted from 0, and their panel parameters. These lie in two runs of five bands each.

#include "plugin/PanelParameters.h"

inline constexpr uint32_t FullBandCount = 10;
inline constexpr uint32_t LiteBandCount = 5;
inline constexpr uint32_t ParamsPerBand = PARAM_BAND_2_STATE - PARAM_BAND_1_STATE;

constexpr bool IsEqBandParam(uint32_t param)
{
    return (param >= PARAM_BAND_1_STATE && param <= PARAM_BAND_5_Q) ||
           (param >= PARAM_BAND_6_STATE && param <= PARAM_BAND_10_Q);
}

/// For a parameter of a band only.
constexpr uint32_t GetEqBandOfParam(uint32_t param)
{
    return param <= PARAM_BAND_5_Q ? (param - PARAM_BAND_1_STATE) / ParamsPerBand
                                   : (param - PARAM_BAND_6_STATE) / ParamsPerBand + LiteBandCount;
}

/// The band's counterpart of one of the first band's parameters; 0 when there is no such band.
constexpr uint32_t GetEqParamOfBand(uint32_t band, uint32_t firstBandParam)
{
    if (band < LiteBandCount)
        return firstBandParam + band * ParamsPerBand;
    if (band < FullBandCount)
        return firstBandParam - PARAM_BAND_1_STATE + PARAM_BAND_6_STATE + (band - LiteBandCount) * ParamsPerBand;
    return 0;
}

constexpr uint32_t GetEqGraphParam()
{
    return PARAM_GRAPH_PEQ;
}
