#pragma once

#include "plugin/PanelParameters.h"

#include <map>
#include <optional>
#include <string>

inline constexpr PanelParameter SoundModeParams[] = {PARAM_SOUND_MODE_MUSIC, PARAM_SOUND_MODE_MOVIES,
                                                     PARAM_SOUND_MODE_GAMING, PARAM_SOUND_MODE_SPEECH,
                                                     PARAM_SOUND_MODE_RECORDING};

/// Ties the panel's sound-mode buttons to the processor's presets. It goes by their names, because each preset set has
/// an order of its own.
class CSoundModeMap
{
public:
    /// Which names the presets have.
    enum class Kind
    {
        None = -1,
        Standard,
        GameSeries
    };

    /// Forgets the names and the presets.
    void Clear();
    /// Starts afresh with the names of that kind.
    void Fill(Kind kind);
    Kind GetKind() const { return m_kind; }

    /// The case of the name does not matter. Of two presets of one name the button selects the later, and shows both.
    void RegisterPreset(int32_t index, std::string_view name);

    std::optional<uint32_t> ParamOfPreset(int32_t index) const;
    std::optional<int32_t> PresetOfParam(uint32_t param) const;

private:
    std::map<uint32_t, int32_t> m_paramToIndex;
    std::map<int32_t, uint32_t> m_indexToParam;
    std::map<std::string_view, uint32_t> m_names;
    Kind m_kind = Kind::None;
};
