/*
 * Builds the inputs and expected values that the preset tests share: bytes from a readable
 * notation, and presets and sets from short lists. MakeDescribedSet builds on MakePreset and
 * MakeSet, and ParamsOf turns a preset back into a list that can be compared and printed.
 */
#include "presets/Samples.h"

#include "base/Text.h"

#include <iomanip>
#include <sstream>

Bytes FromHex(std::string_view text)
{
    Bytes bytes;
    std::istringstream stream{std::string(text)};
    for (std::string word; !(stream >> std::ws).eof();)
    {
        // Must be looked at before the extraction, because std::quoted strips the quotes; a word
        // without them is read up to the next white space. "'SVUX' 10 00" gives four characters
        // and two bytes.
        const bool isText = stream.peek() == '\'';
        stream >> std::quoted(word, '\'');
        if (isText)
            bytes.insert(bytes.end(), word.begin(), word.end());
        else
            bytes.push_back(static_cast<uint8_t>(std::stoi(word, nullptr, 16)));
    }
    return bytes;
}

std::string ToHexList(ByteView bytes, std::string_view separator)
{
    std::string text;
    for (const uint8_t byte : bytes)
        text.append(text.empty() ? "" : separator).append(Format("%02x", byte));
    return text;
}

CUltoAudioPreset MakePreset(int32_t output, int32_t sound, uint32_t subType, std::initializer_list<SPresetParam> params)
{
    CUltoAudioPreset preset;
    preset.m_nOutputMode = output;
    preset.m_nSoundMode = sound;
    preset.m_dwSubType = subType;
    // Keeps the given order, so a test can build a preset with unsorted IDs.
    for (const SPresetParam& param : params)
        preset.AppendParam(param.nID, param.dValue);
    return preset;
}

CUltoAudioPresetSet MakeSet(std::initializer_list<CUltoAudioPreset> presets)
{
    CUltoAudioPresetSet set;
    for (const CUltoAudioPreset& preset : presets)
        set.AddPresetCopy(preset);
    return set;
}

CUltoAudioPresetSet MakeDescribedSet()
{
    // Must be complete before MakeSet, which takes a copy; later changes to night would not reach
    // the set.
    CUltoAudioPreset night = MakePreset(MODE_NOT_SET, 2, 0x01020304, {{0x1234, -2.0}});
    night.m_strName = "Night";
    night.m_strText = "Low";
    night.m_nPriority = 7;
    night.m_wFlags = 0x8001;
    night.AppendChunk(0, Bytes{0xAA, 0xBB, 0xCC});
    night.AppendChunk(1, {});

    CUltoAudioPresetSet set = MakeSet({night});
    set.m_strName = "Set";
    set.m_nProductType = PRODUCT_TYPE_VOICE;
    set.m_nHeaderByte = 9;
    set.SetVersion(4, 5, 6);
    set.m_wHeaderWord = 0xBEEF;
    set.m_OutputModeIDs = {1, 6};
    set.m_OutputModeNames = {"Ear", ""};
    return set;
}

Params ParamsOf(const CUltoAudioPreset& preset)
{
    Params params;
    // The count so far is the next index, and an empty result past the end stops the loop.
    while (const auto param = preset.GetParamAt(params.size()))
        params.push_back(*param);
    return params;
}

std::ostream& operator<<(std::ostream& stream, const SPresetParam& param)
{
    return stream << param.nID << '=' << param.dValue;
}
