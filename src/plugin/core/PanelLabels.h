#pragma once

#include "framework/engine/Algorithm.h"
#include "framework/values/Color.h"
#include "plugin/core/Edition.h"
#include "plugin/core/ProcessorLink.h"
#include "plugin/core/SoundModeMap.h"

class KCParamRegistrationData;

/// Puts the string table's texts, in the calling thread's language, into the label windows of the panel's controls. A
/// string that is missing leaves its label as it is, and a parameter that no control shows keeps its own.
class CPanelLabels
{
public:
    /// All of them must outlive it.
    CPanelLabels(cALGORITHM& algorithm, const CEdition& edition, const CProcessorLink& processor,
                 const CSoundModeMap& soundModes)
        : m_algorithm(algorithm), m_edition(edition), m_processor(processor), m_soundModes(soundModes)
    {
    }

    /// The labels of the Cymel editions.
    void LocalizeEditionLabels();
    /// The labels of the full edition. It first sets the thread's user-interface language to English, for good: on
    /// Windows that decides their language, while Wine goes by the thread's locale.
    void LoadPanelLabels();

    /// Replaces each of the parameter's label windows with one that shows this text.
    void SetParamLabelW(uint32_t param, const std::wstring& text);
    void SetParamLabelA(uint32_t param, std::string_view text);
    void SetParamLabelFromString(uint32_t param, UINT stringId, bool capitals = false);
    /// Gives the parameter one state for each string, and its pop-up lists those texts.
    void SetParamStateLabels(uint32_t param, std::span<const UINT> stringIds);
    /// With the name that the preset has on the first output.
    void SetSoundModeLabelFromPreset(uint32_t param, int32_t presetIndex);
    void SetParamTextColor(uint32_t param, const KCRGBAColor& colour);

private:
    std::optional<std::wstring> Load(UINT stringId) const;
    void LoadSoundModeLabels();
    /// The registrations of the parameter that have a label window.
    std::vector<KCParamRegistrationData*> FindLabelled(uint32_t param) const;

    cALGORITHM& m_algorithm;
    const CEdition& m_edition;
    const CProcessorLink& m_processor;
    const CSoundModeMap& m_soundModes;
};
