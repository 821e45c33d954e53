#pragma once

#include "endpoints/SingleControl.h"
#include "endpoints/VolumeComNotification.h"

/// A volume part and a mute part on one path through the audio adapter; either may be missing. Percentages are linear
/// in amplitude across the part's range, and every change goes to all its channels.
class CVolumeDeviceTopology : public CSingleControl
{
public:
    /// These replace the part attached before, and answer whether an interface is held.
    bool AttachMute(ComPtr<IPart> part, ComPtr<IAudioMute> mute);
    bool AttachVolume(ComPtr<IPart> part, ComPtr<IAudioVolumeLevel> level);

    bool RegisterNotification(CVolumeComNotification& sink) override;
    bool UnregisterNotification(CVolumeComNotification& sink) override;
    bool SetVolume(uint32_t percent, const GUID* context, uint32_t channel) override;
    bool SetLevelDB(float level, const GUID* context, uint32_t channel) override;
    uint32_t GetVolume(uint32_t channel) const override;
    bool SetMute(bool mute, const GUID* context) override;
    bool GetMute() const override;
    /// The master level is that of the loudest channel.
    float GetLevelDB(uint32_t channel) const override;
    /// The volume part's name.
    std::wstring GetName() const override { return m_name; }

private:
    bool HasRange() const { return m_maxGain > m_minGain; }

    ComPtr<IPart> m_volumePart;
    ComPtr<IPart> m_mutePart;
    ComPtr<IAudioVolumeLevel> m_level;
    ComPtr<IAudioMute> m_mute;
    std::wstring m_name;
    UINT m_channelCount = 0;
    float m_minLevel = 0;
    double m_minGain = 0;
    double m_maxGain = 0;
};
