/*
 * Passes volume, level and mute calls on to the endpoint volume interface that `Attach` stored.
 * For a call with a channel, `IsValidChannel` decides between the interface's channel method and
 * its master method, so an unknown channel acts on the whole endpoint. COM failures become false
 * or 0.
 */
#include "endpoints/VolumeEndpoint.h"

#include <cmath>

bool CVolumeEndpoint::Attach(ComPtr<IAudioEndpointVolume> volume)
{
    m_volume = std::move(volume);
    return m_volume;
}

bool CVolumeEndpoint::IsValidChannel(uint32_t channel) const
{
    UINT count = 0;
    // The count is asked for anew each time; if that fails, no channel is valid and the callers
    // fall back to the master.
    return channel != MasterChannel && m_volume && SUCCEEDED(m_volume->GetChannelCount(&count)) && channel < count;
}

bool CVolumeEndpoint::RegisterNotification(CVolumeComNotification& sink)
{
    return !m_volume || SUCCEEDED(m_volume->RegisterControlChangeNotify(&sink));
}

bool CVolumeEndpoint::UnregisterNotification(CVolumeComNotification& sink)
{
    return !m_volume || SUCCEEDED(m_volume->UnregisterControlChangeNotify(&sink));
}

bool CVolumeEndpoint::SetVolume(uint32_t percent, const GUID* context, uint32_t channel)
{
    if (!m_volume)
        return true;
    // The cast comes before the division: 37 gives 0.37, where whole numbers would give 0.
    const float scalar = static_cast<float>(percent) / 100;
    return SUCCEEDED(IsValidChannel(channel) ? m_volume->SetChannelVolumeLevelScalar(channel, scalar, context)
                                             : m_volume->SetMasterVolumeLevelScalar(scalar, context));
}

bool CVolumeEndpoint::SetLevelDB(float level, const GUID* context, uint32_t channel)
{
    if (!m_volume)
        return true;
    return SUCCEEDED(IsValidChannel(channel) ? m_volume->SetChannelVolumeLevel(channel, level, context)
                                             : m_volume->SetMasterVolumeLevel(level, context));
}

uint32_t CVolumeEndpoint::GetVolume(uint32_t channel) const
{
    float scalar = 0;
    if (!m_volume || FAILED(IsValidChannel(channel) ? m_volume->GetChannelVolumeLevelScalar(channel, &scalar)
                                                    : m_volume->GetMasterVolumeLevelScalar(&scalar)))
        return 0;
    // Rounding undoes the float's error: 0.29 is held as slightly less, and cutting off 28.999999
    // would give 28.
    return static_cast<uint32_t>(std::lround(scalar * 100.0));
}

bool CVolumeEndpoint::SetMute(bool mute, const GUID* context)
{
    return !m_volume || SUCCEEDED(m_volume->SetMute(mute, context));
}

bool CVolumeEndpoint::GetMute() const
{
    BOOL muted = FALSE;
    // A failed read counts as not muted.
    return m_volume && SUCCEEDED(m_volume->GetMute(&muted)) && muted;
}

float CVolumeEndpoint::GetLevelDB(uint32_t channel) const
{
    float level = 0;
    if (!m_volume || FAILED(IsValidChannel(channel) ? m_volume->GetChannelVolumeLevel(channel, &level)
                                                    : m_volume->GetMasterVolumeLevel(&level)))
        return 0;
    return level;
}
