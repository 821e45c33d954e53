/*
 * Reads selector texts and uses them to pick presets from a set or to list the ones it lacks.
 * Parse calls ParseField once for each field, in the order of the text, and ParseField takes
 * tokens off the shared cursor until the field ends. The number sets and wildcard flags filled
 * this way are what Matches and ListMissing go by. The small functions between them convert
 * sub-type masks to the two numberings and build the labels.
 */
#include "presets/checker/PresetSelector.h"

#include "base/Text.h"

#include <bit>
#include <limits>

namespace
{

constexpr int32_t Wildcard = -2;
/// Room for every id that a preset file can store.
constexpr int64_t WidestRange = 0x10000;

constexpr std::string_view Digits = "0123456789";

/// Takes the leading run of the given characters off the text, and answers whether there was one.
bool SkipAll(std::string_view& text, std::string_view characters)
{
    // When the whole text matches, find_first_not_of gives npos, which min turns into the length
    // of the text.
    const size_t length = std::min(text.find_first_not_of(characters), text.size());
    text.remove_prefix(length);
    return length > 0;
}

/// NUL at the end of the text.
char TakeCharacter(std::string_view& text)
{
    if (text.empty())
        return '\0';
    const char first = text.front();
    text.remove_prefix(1);
    return first;
}

void InsertRange(std::set<int32_t>& values, int64_t first, int64_t last)
{
    // The range 0-65535 holds 65,536 numbers and is taken, 0-65536 is not. The 64-bit type keeps
    // both the difference and the step past the largest int32_t from overflowing. A descending
    // range such as 5-3 inserts nothing.
    if (last - first >= WidestRange)
        return;
    for (int64_t value = first; value <= last; ++value)
        values.insert(values.end(), static_cast<int32_t>(value));
}

/// Replaces the values by those of the field at the cursor, and answers whether it holds the wildcard. The cursor ends
/// up at the next field, or empty when there is none.
bool ParseField(std::string_view& cursor, std::set<int32_t>& values)
{
    values.clear();
    bool hasWildcard = false;
    bool inRange = false;
    int32_t first = 0;
    while (const auto token = ParseSelectorToken(cursor))
    {
        const auto [value, separator] = *token;
        hasWildcard |= value == Wildcard;
        // Within a range the start stays as it is. For "0,3-5|27" the token 0 is inserted at its
        // comma, 3 is kept as the start, and 5 inserts 3 to 5 and leaves "27" for the next field.
        if (!inRange)
            first = value;

        if (separator == '-')
        {
            inRange = true;
        }
        else if (separator == ',' || separator == '|' || separator == '\0')
        {
            InsertRange(values, first, value);
            inRange = false;
            if (separator == '|')
                return hasWildcard;
        }
    }
    // An empty field or unreadable text ends here as well. Clearing the cursor leaves the later
    // fields empty too, instead of letting them resume in the middle of the text.
    cursor = {};
    return hasWildcard;
}

template <typename Preset>
std::vector<Preset*> SelectAs(const CPresetSelector& selector, const CUltoAudioPresetSet& set)
{
    std::vector<Preset*> selection;
    for (const auto& preset : set.m_Presets)
    {
        if (selector.Matches(preset->GetOutputMode(), preset->GetSoundMode(), SubTypeIndexOfMask(preset->GetSubType())))
            selection.push_back(preset.get());
    }
    return selection;
}

std::string Label(int32_t output, int32_t sound)
{
    return Format("[%d, %d]", output, sound);
}

std::string Label(int32_t output, int32_t sound, int32_t position)
{
    return Format("[%d, %d, %d]", output, sound, position);
}

} // namespace

std::optional<SSelectorToken> ParseSelectorToken(std::string_view& cursor)
{
    if (cursor.starts_with('*'))
    {
        cursor.remove_prefix(1);
        return SSelectorToken{Wildcard, TakeCharacter(cursor)};
    }

    // The number is tried on a copy, so the cursor stays where it was when there is none.
    std::string_view rest = cursor;
    SkipAll(rest, WhiteSpace);
    if (rest.starts_with('-') || rest.starts_with('+'))
        rest.remove_prefix(1);
    if (!SkipAll(rest, Digits))
        return std::nullopt;

    // The text " 12 ,3" gives 12 with the separator ',' and leaves "3". In "3-5" the '-' follows a
    // digit, so it is taken as the separator and not as a sign.
    const int32_t value = LeadingInt(cursor.substr(0, cursor.size() - rest.size()));
    cursor = rest;
    SkipAll(cursor, WhiteSpace);
    return SSelectorToken{value, TakeCharacter(cursor)};
}

uint32_t SubTypeIndexOfMask(uint32_t mask)
{
    // Mask 0 gives 0, mask 1 gives 1, and masks 4 and 6 both give 3.
    return std::bit_width(mask);
}

std::optional<uint32_t> SubTypeMaskOfBit(int32_t position)
{
    // A shift by a negative count or by 32 and more is undefined, so the position is tested first.
    // Position 31 is the last one accepted.
    if (position < 0 || position >= std::numeric_limits<uint32_t>::digits)
        return std::nullopt;
    return 1u << position;
}

std::string PresetLabel(const CUltoAudioPreset& preset)
{
    if (preset.IsBase())
        return Label(preset.GetOutputMode(), preset.GetSoundMode());
    // The base preset has to be dealt with first, as its index of 0 has no bit position. Mask 4
    // has index 3 and is labelled 2.
    return Label(preset.GetOutputMode(), preset.GetSoundMode(), SubTypeIndexOfMask(preset.GetSubType()) - 1);
}

std::string PresetKeyLabel(const SPresetKey& key)
{
    if (key.nSubType == 0)
        return Label(key.nOutputMode, key.nSoundMode);
    return Label(key.nOutputMode, key.nSoundMode, key.nSubType);
}

void CPresetSelector::Parse(std::string_view text)
{
    std::string_view cursor = UpToTerminator(text);
    m_bAnyOutput = ParseField(cursor, m_OutputModes);
    m_bAnySound = ParseField(cursor, m_SoundModes);
    m_bAnySubType = ParseField(cursor, m_SubTypes);
    ParseField(cursor, m_ParamIDs);
}

bool CPresetSelector::Matches(int32_t output, int32_t sound, int32_t subTypeIndex) const
{
    return (m_bAnyOutput || m_OutputModes.contains(output)) && (m_bAnySound || m_SoundModes.contains(sound)) &&
           (m_bAnySubType || m_SubTypes.contains(subTypeIndex));
}

std::vector<const CUltoAudioPreset*> CPresetSelector::Select(const CUltoAudioPresetSet& set) const
{
    return SelectAs<const CUltoAudioPreset>(*this, set);
}

std::vector<CUltoAudioPreset*> CPresetSelector::Select(CUltoAudioPresetSet& set) const
{
    return SelectAs<CUltoAudioPreset>(*this, set);
}

std::vector<SPresetKey> CPresetSelector::ListMissing(const CUltoAudioPresetSet& set) const
{
    // A wildcard names no particular numbers, so there are no combinations to go through.
    if (m_bAnyOutput || m_bAnySound || m_bAnySubType)
        return {};

    std::vector<SPresetKey> missing;
    for (const int32_t output : m_OutputModes)
    {
        for (const int32_t sound : m_SoundModes)
        {
            for (const int32_t position : m_SubTypes)
            {
                const auto mask = SubTypeMaskOfBit(position);
                if (mask && !set.Find(output, sound, *mask))
                    missing.push_back({output, sound, position});
            }
        }
    }
    return missing;
}
