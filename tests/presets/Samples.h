#pragma once

#include "presets/PresetSet.h"

#include <initializer_list>

/// "AA BB" gives two bytes; 'Text' in single quotes gives its characters.
Bytes FromHex(std::string_view text);

/// "aa,bb": the notation of INF and registry files.
std::string ToHexList(ByteView bytes, std::string_view separator = ",");

CUltoAudioPreset MakePreset(int32_t output, int32_t sound, uint32_t subType = SUBTYPE_BASE,
                            std::initializer_list<SPresetParam> params = {});

CUltoAudioPresetSet MakeSet(std::initializer_list<CUltoAudioPreset> presets);

/// A small set in which no field of the sectioned blob has its initial value.
CUltoAudioPresetSet MakeDescribedSet();

using Params = std::vector<SPresetParam>;
Params ParamsOf(const CUltoAudioPreset& preset);

/// Lets GoogleTest show a parameter.
std::ostream& operator<<(std::ostream& stream, const SPresetParam& param);
