/*
 * Matches presets to sound-mode buttons by name and keeps the result in two maps, one for each
 * direction. Fill comes first, because RegisterPreset compares only with the names that it loaded.
 * The two lookups then answer from the maps, and give nothing for a preset whose name matched no
 * button.
 */
#include "plugin/core/SoundModeMap.h"

#include "base/Table.h"
#include "base/Text.h"

namespace
{

struct SoundModeNames
{
    uint32_t param;
    std::string_view standard;
    std::string_view gameSeries;
};

constexpr SoundModeNames Names[] = {
    {PARAM_SOUND_MODE_MUSIC, "MUSIC", "MULTIMEDIA"},          {PARAM_SOUND_MODE_MOVIES, "MOVIES", "WAR ROOM"},
    {PARAM_SOUND_MODE_GAMING, "GAMING", "SOUNDSCAPE"},        {PARAM_SOUND_MODE_SPEECH, "SPEECH", "ACTION"},
    {PARAM_SOUND_MODE_RECORDING, "RECORDING", "BATTLEFIELD"},
};

} // namespace

void CSoundModeMap::Clear()
{
    m_paramToIndex.clear();
    m_indexToParam.clear();
    m_names.clear();
}

void CSoundModeMap::Fill(Kind kind)
{
    Clear();
    m_kind = kind;
    // The name table stays empty, so later registrations match nothing.
    if (kind == Kind::None)
        return;
    // The keys are views of the literals in the table above, so they stay valid.
    for (const SoundModeNames& row : Names)
        m_names.emplace(kind == Kind::GameSeries ? row.gameSeries : row.standard, row.param);
}

void CSoundModeMap::RegisterPreset(int32_t index, std::string_view name)
{
    for (const auto& [known, param] : m_names)
    {
        if (!EqualsNoCase(known, name))
            continue;
        m_paramToIndex[param] = index;
        m_indexToParam[index] = param;
    }
}

std::optional<uint32_t> CSoundModeMap::ParamOfPreset(int32_t index) const
{
    return FindValue(m_indexToParam, index);
}

std::optional<int32_t> CSoundModeMap::PresetOfParam(uint32_t param) const
{
    return FindValue(m_paramToIndex, param);
}
