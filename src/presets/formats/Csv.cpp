#include "base/Text.h"
#include "presets/ParamNames.h"
#include "presets/PresetSet.h"

#include <bit>

namespace
{

struct Columns
{
    bool subType;
    std::set<uint32_t> paramIDs;
};

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

std::string HeaderLine(const Columns& columns)
{
    std::string line = "Name,Default,Output Mode,Sound Mode";
    if (columns.subType)
        line += ",Subtype";
    // The brackets do not match; readers of these tables know the columns by that spelling.
    for (const uint32_t id : columns.paramIDs)
        line += Format(",[%u} %s", id, GetParamDisplayName(id).c_str());
    return line + "\r\n";
}

std::string PresetLine(const CUltoAudioPreset& preset, const Columns& columns)
{
    std::string line =
        Format("%s,%s,%u,%u", Quoted(UpToTerminator(preset.m_strName)).c_str(), preset.IsDefault() ? "Yes" : "",
               static_cast<uint32_t>(preset.m_nOutputMode), static_cast<uint32_t>(preset.m_nSoundMode));
    if (columns.subType)
        line += preset.IsBase() ? "," : "," + std::to_string(std::bit_width(preset.m_dwSubType) - 1);
    for (const uint32_t id : columns.paramIDs)
    {
        line += ',';
        if (const auto value = preset.GetParam(id))
            line += FormatDouble(*value);
    }
    return line + "\r\n";
}

} // namespace

Bytes CUltoAudioPresetSet::WriteCsv(uint32_t filter) const
{
    std::vector<const CUltoAudioPreset*> rows;
    Columns columns{filter != 0, {}};
    for (const auto& preset : m_Presets)
    {
        if (preset->IsBase() || (preset->m_dwSubType & filter) != 0)
        {
            rows.push_back(preset.get());
            columns.paramIDs.insert(preset->m_ParamIDs.begin(), preset->m_ParamIDs.end());
        }
    }

    std::string text = HeaderLine(columns);
    for (const CUltoAudioPreset* preset : rows)
        text += PresetLine(*preset, columns);
    text += '\0';
    return Bytes(text.begin(), text.end());
}
