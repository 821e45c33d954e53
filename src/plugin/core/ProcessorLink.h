#pragma once

#include "control/KorvaUltoAudioGeneric.h"
#include "plugin/core/Edition.h"
#include "plugin/core/PresetFeatures.h"

#include <map>
#include <vector>

inline constexpr PresetAddress ActivePreset{MODE_ACTIVE, MODE_ACTIVE};

/// The panel's end of the control API: a handle on the processor whose presets it edits, and one on the second render
/// processor, which only follows it from preset to preset. Until it is opened, reads give nothing and writes fail.
class CProcessorLink
{
public:
    /// While it lives, the processor collects the changes, to apply them together.
    class Smoothing
    {
    public:
        explicit Smoothing(const CProcessorLink& link);
        Smoothing(const Smoothing&) = delete;
        Smoothing& operator=(const Smoothing&) = delete;
        ~Smoothing();

    private:
        KORVAFX m_handle;
    };

    /// The edition decides which processors these are. An empty id stands for their first stream.
    void Open(const CEdition& edition, std::string_view endpointId);

    /// Reads the names anew. Those of an output end at the first sound mode that has none.
    void LoadPresetNames();
    /// Empty for a preset that was not read.
    std::string GetPresetName(PresetAddress address) const;
    /// 0 for an output without presets, and nothing for one beyond the last.
    std::optional<int32_t> GetPresetCount(int32_t output) const;
    /// Those whose names were read.
    std::vector<PresetAddress> ListPresets() const;

    std::optional<PresetAddress> GetActive() const;
    /// Switches both processors, and answers for the first.
    bool SetActive(PresetAddress address);
    /// Has the first processor take up the active output's own sound mode, and puts the second on the same preset.
    void ActivateAgain();

    std::optional<double> GetParameter(uint32_t id, PresetAddress address) const;
    ParamValues GetParameters(PresetAddress address) const { return ReadWholePreset(m_primary.get(), address); }
    std::optional<double> GetDefaultParameter(uint32_t id, PresetAddress address) const;
    /// Changes a value of the active preset, if it has that value and it differs.
    void UpdateParameter(uint32_t id, double value);

    std::optional<uint32_t> GetType(PresetAddress address) const;
    PresetFeatureState ReadPresetFeatureState(PresetAddress address) const;
    /// Replaces the feature bits of the preset's type, and leaves the others.
    bool SetPresetFeatureType(uint32_t type, PresetAddress address);
    /// Gives the preset the type that it would have if one of its switches had that value.
    void SetFeature(PresetAddress address, double PresetFeatureState::*feature, double value);
    void RestoreDefaultType(PresetAddress address);

    /// These discard the user's changes: to the active preset, and to all.
    void RevertActivePreset();
    void RegisterPresetsAgain();

private:
    KorvaFXHandle m_primary;
    KorvaFXHandle m_secondary;
    std::map<PresetAddress, std::string> m_presetNames;
    std::vector<int32_t> m_presetsPerOutput;
};
