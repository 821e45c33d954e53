#pragma once

#include "endpoints/SingleControl.h"
#include "endpoints/VolumeComNotification.h"

/// The volume that the Windows mixer shows for an endpoint. Until an interface is attached it reads as 0, and accepts
/// changes and registrations without doing anything.
class CVolumeEndpoint : public CSingleControl
{
public:
    /// Answers whether an interface is held.
    bool Attach(ComPtr<IAudioEndpointVolume> volume);
    bool IsValidChannel(uint32_t channel) const;

    bool RegisterNotification(CVolumeComNotification& sink) override;
    bool UnregisterNotification(CVolumeComNotification& sink) override;
    bool SetVolume(uint32_t percent, const GUID* context, uint32_t channel) override;
    bool SetLevelDB(float level, const GUID* context, uint32_t channel) override;
    uint32_t GetVolume(uint32_t channel) const override;
    bool SetMute(bool mute, const GUID* context) override;
    bool GetMute() const override;
    float GetLevelDB(uint32_t channel) const override;

private:
    ComPtr<IAudioEndpointVolume> m_volume;
};
