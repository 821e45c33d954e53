#pragma once

// A sub-preset is numbered in two ways. A selector that picks presets counts the significant bits of the sub-type mask,
// so that 0 is the base preset and 3 is mask 4. Labels and missing presets give the position of the bit: 2 is mask 4.

#include "presets/PresetSet.h"

/// A preset that a set lacks.
struct SPresetKey
{
    int32_t nOutputMode;
    int32_t nSoundMode;
    /// The position of its sub-type's bit.
    int32_t nSubType;

    bool operator==(const SPresetKey&) const = default;
};

struct SSelectorToken
{
    /// A '*' reads as -2.
    int32_t nValue;
    /// NUL at the end of the text.
    char cSeparator;
};

/// Takes a number or a '*', and the character after it, off the front of the text. Blanks may surround a number.
std::optional<SSelectorToken> ParseSelectorToken(std::string_view& cursor);

/// The number by which a selector picks a mask. A mask of several bits counts by its highest.
uint32_t SubTypeIndexOfMask(uint32_t mask);

/// Nothing for a position outside the mask's 32 bits.
std::optional<uint32_t> SubTypeMaskOfBit(int32_t position);

/// "[output, sound]" for a base preset, "[output, sound, position of the highest bit]" for a sub-preset.
std::string PresetLabel(const CUltoAudioPreset& preset);

/// Leaves out a position of 0, so the sub-preset of mask 1 reads like a base preset.
std::string PresetKeyLabel(const SPresetKey& key);

/// Names a group of presets, and some parameters to go with it: "output modes|sound modes|sub-types|parameter ids".
///
/// A field lists numbers, ranges and '*', as in "0|*|0,3-5|27", and the last field may be left out. The text is cut
/// where no number can be read. A field that is not reached admits nothing, nor does a range of over 65,536 numbers.
class CPresetSelector
{
public:
    explicit CPresetSelector(std::string_view text) { Parse(text); }

    /// Replaces all four fields.
    void Parse(std::string_view text);

    bool Matches(int32_t output, int32_t sound, int32_t subTypeIndex) const;

    /// In the set's order.
    std::vector<const CUltoAudioPreset*> Select(const CUltoAudioPresetSet& set) const;
    std::vector<CUltoAudioPreset*> Select(CUltoAudioPresetSet& set) const;

    /// The combinations of the first three fields that have no preset, in ascending order; none when one of the fields
    /// holds a '*'. Here the third field gives bit positions, and numbers that are none are passed over.
    std::vector<SPresetKey> ListMissing(const CUltoAudioPresetSet& set) const;

    /// In ascending order.
    std::vector<uint32_t> GetParamIDs() const { return {m_ParamIDs.begin(), m_ParamIDs.end()}; }

private:
    std::set<int32_t> m_OutputModes;
    std::set<int32_t> m_SoundModes;
    std::set<int32_t> m_SubTypes;
    std::set<int32_t> m_ParamIDs;
    bool m_bAnyOutput = false;
    bool m_bAnySound = false;
    bool m_bAnySubType = false;
};

inline constexpr const char* SelectAllPresets = "*|*|*";
inline constexpr const char* SelectBasePresets = "*|*|0";
inline constexpr const char* SelectAllOffSubPresets = "*|*|1";
