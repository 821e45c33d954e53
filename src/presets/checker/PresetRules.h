#pragma once

// The rules on single presets that the other rules are made of. Each adds its failures to the report.

#include "presets/checker/Report.h"

/// Values are compared exactly.
inline constexpr int32_t PRECISION_EXACT = 1;
inline constexpr int32_t PRECISION_SIX_DECIMALS = 1'000'000;

/// Whether two values round to the same multiple of 1 / precision. A NaN matches nothing.
bool ValuesMatch(double left, double right, int32_t precision);

/// The value, when one is given, is checked only where the preset holds the parameter.
void CheckParam(std::string& report, const CUltoAudioPreset& preset, Presence presence, uint32_t id,
                std::optional<double> value = std::nullopt, int32_t precision = PRECISION_EXACT);

bool CheckName(std::string& report, const CUltoAudioPreset& preset, const char* name);

/// The sub-preset is named by the position of its bit.
void CheckSubPresetExists(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound,
                          int32_t position);
/// The base preset, and the sub-presets of as many bits, from the lowest on.
void CheckPresetExists(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound,
                       int32_t subTypeCount);

/// The second preset has to hold every parameter of the first. Nothing is checked when either is null.
void CheckParamsContained(std::string& report, const CUltoAudioPreset* first, const CUltoAudioPreset* second);
/// The same, both ways.
void CheckParamsSame(std::string& report, const CUltoAudioPreset* first, const CUltoAudioPreset* second);

/// No two presets may share an address and a sub-type mask.
void CheckUniqueCombinations(std::string& report, const CUltoAudioPresetSet& set);

/// An output mode has to have exactly one default sound mode.
void CheckDefaultCount(std::string& report, int32_t output, size_t defaultCount);

std::string VoiceProductTypeName();
