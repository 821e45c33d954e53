/*
 * Drives the volume and mute of one adapter path through the device topology interfaces.
 * `AttachVolume` reads the channel count and the range once, and the later calls rely on these
 * stored values: with a count of 0 the channel loops do not touch the level interface, and equal
 * gains mean that there is no range. Percentages are turned into amplitude and then decibels, so
 * `SetVolume` ends in `SetLevelDB`.
 */
#include "endpoints/VolumeDeviceTopology.h"

#include <algorithm>
#include <cmath>

namespace
{

// Amplitude, not power: 0 dB gives 1, -20 dB gives 0.1.
double GainOfLevel(double level)
{
    return std::pow(10.0, level / 20);
}

} // namespace

bool CVolumeDeviceTopology::AttachMute(ComPtr<IPart> part, ComPtr<IAudioMute> mute)
{
    m_mutePart = std::move(part);
    m_mute = std::move(mute);
    return m_mute;
}

bool CVolumeDeviceTopology::AttachVolume(ComPtr<IPart> part, ComPtr<IAudioVolumeLevel> level)
{
    m_volumePart = std::move(part);
    m_level = std::move(level);

    TaskMemory<wchar_t> name;
    if (m_volumePart)
        m_volumePart->GetName(OutHandle(name));
    m_name = name ? name.get() : L"";

    // Without its range the part is left alone: the "minimum" of 0 dB would be full volume.
    float maxLevel = 0;
    float step = 0;
    if (!m_level || FAILED(m_level->GetChannelCount(&m_channelCount)) ||
        FAILED(m_level->GetLevelRange(0, &m_minLevel, &maxLevel, &step)))
    {
        m_channelCount = 0;
        m_minLevel = maxLevel = 0;
    }
    m_minGain = GainOfLevel(m_minLevel);
    m_maxGain = GainOfLevel(maxLevel);
    return m_level;
}

bool CVolumeDeviceTopology::RegisterNotification(CVolumeComNotification& sink)
{
    // Both parts are registered, but where there is a mute part its result alone is answered.
    const bool volume =
        m_volumePart && SUCCEEDED(m_volumePart->RegisterControlChangeCallback(__uuidof(IAudioVolumeLevel), &sink));
    return m_mutePart ? SUCCEEDED(m_mutePart->RegisterControlChangeCallback(__uuidof(IAudioMute), &sink)) : volume;
}

bool CVolumeDeviceTopology::UnregisterNotification(CVolumeComNotification& sink)
{
    const bool volume = m_volumePart && SUCCEEDED(m_volumePart->UnregisterControlChangeCallback(&sink));
    return m_mutePart ? SUCCEEDED(m_mutePart->UnregisterControlChangeCallback(&sink)) : volume;
}

bool CVolumeDeviceTopology::SetVolume(uint32_t percent, const GUID* context, uint32_t)
{
    if (percent == 0 || !HasRange())
        return SetLevelDB(m_minLevel, context, MasterChannel);
    // With a range of -60 to 0 dB the gains are 0.001 and 1, so 50 percent is a gain of 0.5005, or
    // about -6 dB.
    const double gain = std::lerp(m_minGain, m_maxGain, percent / 100.0);
    return SetLevelDB(static_cast<float>(20 * std::log10(gain)), context, MasterChannel);
}

bool CVolumeDeviceTopology::SetLevelDB(float level, const GUID* context, uint32_t)
{
    // Every channel is tried; the answer is the last one's, and false without channels.
    bool lastSucceeded = false;
    for (UINT channel = 0; channel < m_channelCount; ++channel)
        lastSucceeded = SUCCEEDED(m_level->SetLevel(channel, level, context));
    return lastSucceeded;
}

uint32_t CVolumeDeviceTopology::GetVolume(uint32_t channel) const
{
    const float level = GetLevelDB(channel);
    if (level <= m_minLevel || !HasRange())
        return 0;
    // The fraction is cut off: in a range of -60 to 0 dB, -20 dB is 9.9 percent and reads as 9.
    return static_cast<uint32_t>((GainOfLevel(level) - m_minGain) / (m_maxGain - m_minGain) * 100);
}

bool CVolumeDeviceTopology::SetMute(bool mute, const GUID* context)
{
    return m_mute && SUCCEEDED(m_mute->SetMute(mute, context));
}

bool CVolumeDeviceTopology::GetMute() const
{
    BOOL muted = FALSE;
    return m_mute && SUCCEEDED(m_mute->GetMute(&muted)) && muted;
}

float CVolumeDeviceTopology::GetLevelDB(uint32_t channel) const
{
    // `MasterChannel` is the largest value, so it is treated here like a channel that the part
    // lacks.
    const bool master = channel >= m_channelCount;
    float loudest = m_minLevel;
    for (UINT index = 0; index < m_channelCount; ++index)
    {
        float level = 0;
        if ((master || index == channel) && SUCCEEDED(m_level->GetLevel(index, &level)))
            loudest = std::max(loudest, level);
    }
    return loudest;
}
