#pragma once

// The rules that know the render product's sub-presets by their masks; the all-off one is that of
// `PresetType::Bypassed`. Those that take an address add nothing about a preset that is missing.

#include "catalog/PresetType.h"
#include "presets/checker/PresetRules.h"

inline constexpr int32_t RenderOutputModeCount = 7;

/// The default among the three leveller sub-presets has to agree with the base preset's switch, and all three have to
/// hold the same parameters. Before version 4, the one that turns it off must not otherwise depart from the base.
void CheckLevelerSubPresets(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound,
                            uint8_t major);
/// The same for a set that has no other sub-presets, and keeps these under the masks 1, 2 and 4.
void CheckMidnightSubPresets(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound);

void CheckVolumeOffSubPreset(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound);

/// The all-off sub-preset must not change the leveller's target and make-up gain.
void CheckLevelerTargetAgainstBase(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound);
void CheckAllOffSubPreset(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound);

/// The base preset has to hold the second equaliser, flat and with five bands.
void CheckEqDefaults(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound);
/// The second equaliser has to be in a sub-preset of its own, flat and with ten bands.
void CheckPeq2SubPreset(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound);

using AddressRule = void(std::string& report, const CUltoAudioPresetSet& set, int32_t output, int32_t sound);

/// Every output mode has to have each sound mode with its sub-presets, and one default sound mode. An address that has
/// its base preset gets the rules on the all-off, volume, leveller and equaliser sub-presets, and then the further one.
void CheckRenderAddresses(std::string& report, const CUltoAudioPresetSet& set, int32_t soundModeCount,
                          int32_t subTypeCount, AddressRule* furtherRule = nullptr);

/// The internal speakers' all-off sub-presets have to hold the same parameters in every sound mode.
void CheckAllOffSubPresetsAgree(std::string& report, const CUltoAudioPresetSet& set, int32_t soundModeCount);

/// The leveller's sub-presets have to keep the base preset's output trim; the midnight one has to lower it.
void CheckOutputTrims(std::string& report, CUltoAudioPresetSet& set);

/// How low the volume stage's gate may be, in decibels, where the normal leveller is the default.
inline constexpr double LowestGate = -80;
