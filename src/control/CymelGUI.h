#pragma once

#include "control/ControlUltoAudioAPO.h"
#include "presets/PresetSet.h"

/// Sound modes are grouped by tens, and each group has the same profiles.
inline constexpr int32_t ProfilesPerGroup = 10;

constexpr int32_t ProfileOfSoundMode(int32_t sound)
{
    return sound % ProfilesPerGroup;
}

/// Presents both render processors as two parameters, for an OEM's application that knows nothing of preset addresses.
class CCymelGUI : public CKorvaUltoAudioGeneric
{
public:
    /// A profile from 0 to 9, or `EffectOff`.
    static constexpr uint32_t ProfileParameter = 1;
    static constexpr uint32_t OutputParameter = 2;
    static constexpr int32_t EffectOff = -1;

    bool Initialize(const char* name, uint32_t flags, const char* extra) override;
    bool Uninitialize() override;
    /// True also for a profile or an output that does not exist.
    bool SetParameter(uint32_t id, double value) override;
    bool GetParameter(uint32_t id, double* value) override;
    /// The callback runs only when the active preset or its type has changed.
    bool RegisterChangeNotification(uint32_t reserved, KorvaFXParameterCallback callback, void* context) override;

private:
    struct ProfileState
    {
        bool effectOff;
        bool volumeActive;
    };

    struct ActiveState
    {
        PresetAddress address{MODE_ACTIVE, MODE_ACTIVE};
        uint32_t type = 0;

        bool operator==(const ActiveState&) const = default;
    };

    static void NotificationTrampoline(uint32_t id, double value, void* context);
    void OnProcessorChange();

    void BuildPresetTable();
    /// Outputs are counted, not looked up: one behind a gap in the table is out of reach.
    int32_t OutputCount() const { return static_cast<int32_t>(m_presetTable.size()); }
    ModeSet SoundsOf(int32_t output) const;

    bool ApplyProfileTypeBits(bool off);
    ProfileState ReadProfileState(PresetAddress address, uint32_t type) const;
    static uint32_t ComputeProfileBits(ProfileState state);

    int32_t SoundModeOfProfile(int32_t profile) const;
    bool SelectProfile(int32_t profile);
    void RememberProfile(int32_t profile);
    bool SelectOutput(int32_t output);

    PresetAddress ReadActiveAddress() const;
    ActiveState ReadActiveState() const;
    bool IsEffectOff() const;
    int32_t GetProfile() const { return ProfileOfSoundMode(ReadActiveAddress().sound); }
    int32_t GetOutput() const { return ReadActiveAddress().output; }

    /// Both exist from `Initialize` to `Uninitialize`, and neither at any other time.
    std::unique_ptr<CKorvaFXImpl> m_renderA;
    std::unique_ptr<CKorvaFXImpl> m_renderB;
    /// The addresses that have a named base preset in render A.
    ModeMap m_presetTable;
    KorvaFXParameterCallback m_callback = nullptr;
    void* m_context = nullptr;
    ActiveState m_lastSeen;
};
