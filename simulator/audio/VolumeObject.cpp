/*
 * Gives clients the IAudioEndpointVolume of a simulated endpoint. The object keeps no volume of
 * its own: getters and setters go to the endpoint's stored state, those for master and channel
 * volumes by way of Read and Write. Volumes are held as scalars, so the decibel methods convert on
 * the way in or out. Registered clients learn of changes through the AudioService, whose callback
 * builds a record from the endpoint and passes it on.
 */
#include "simulator/audio/SimulatedObject.h"

#include <endpointvolume.h>

namespace
{

/// The notification record ends in one scalar for each channel.
struct VolumeNotification
{
    GUID context;
    BOOL muted;
    float master;
    UINT channelCount;
    float channels[EndpointVolume::MaxChannels];
};
// Notify casts one type to the other, so the channels must begin at the same place. The system's
// type declares an array of one, and this one has room for MaxChannels.
static_assert(offsetof(VolumeNotification, channels) == offsetof(AUDIO_VOLUME_NOTIFICATION_DATA, afChannelVolumes));

void Notify(IAudioEndpointVolumeCallback& client, const EndpointVolume& volume, const GUID& context)
{
    // The record lives on the stack, so a client must copy whatever it wants to keep after
    // OnNotify returns. The loop relies on a channel count of at most MaxChannels.
    VolumeNotification data{context, volume.muted, volume.master, volume.channelCount, {}};
    for (uint32_t channel = 0; channel < volume.channelCount; ++channel)
        data.channels[channel] = volume.Channel(channel);
    client.OnNotify(reinterpret_cast<AUDIO_VOLUME_NOTIFICATION_DATA*>(&data));
}

class Volume : public EndpointObject<IAudioEndpointVolume>
{
public:
    using EndpointObject::EndpointObject;

    STDMETHODIMP RegisterControlChangeNotify(IAudioEndpointVolumeCallback* client) override
    {
        return Answer(__func__, [&] {
            // The volume is read when the change is delivered, not when it was made, so two quick
            // changes may both report the second value. Only the context comes from the change
            // itself.
            m_service->Subscribe(this, client,
                                 [endpoint = m_endpoint,
                                  held = ComPtr<IAudioEndpointVolumeCallback>(client)](const AudioChange& change) {
                                     if (change.kind == AudioChange::Kind::Volume && change.endpointId == endpoint.Id())
                                         Notify(*held.Get(), endpoint.Volume(), change.context);
                                 });
            return S_OK;
        });
    }

    /// This cannot be made to fail: a client could do nothing about it but leave a dead callback behind.
    STDMETHODIMP UnregisterControlChangeNotify(IAudioEndpointVolumeCallback* client) override
    {
        return m_service->Unsubscribe(this, client) ? S_OK : NotFound;
    }

    STDMETHODIMP GetChannelCount(UINT* count) override
    {
        return AnswerIfInstalled(__func__, [&] {
            *count = m_endpoint.Volume().channelCount;
            return S_OK;
        });
    }

    STDMETHODIMP SetMasterVolumeLevel(float level, LPCGUID context) override
    {
        // The conversion comes first, so the range check in Write applies to the scalar and not to
        // the decibels.
        return Write(__func__, Master, ScalarOfLevel(level), context);
    }

    STDMETHODIMP SetMasterVolumeLevelScalar(float scalar, LPCGUID context) override
    {
        return Write(__func__, Master, scalar, context);
    }

    STDMETHODIMP SetChannelVolumeLevel(UINT channel, float level, LPCGUID context) override
    {
        return Write(__func__, channel, ScalarOfLevel(level), context);
    }

    STDMETHODIMP SetChannelVolumeLevelScalar(UINT channel, float scalar, LPCGUID context) override
    {
        return Write(__func__, channel, scalar, context);
    }

    STDMETHODIMP GetMasterVolumeLevel(float* level) override { return Read(__func__, Master, level, LevelOfScalar); }
    STDMETHODIMP GetMasterVolumeLevelScalar(float* scalar) override { return Read(__func__, Master, scalar); }

    STDMETHODIMP GetChannelVolumeLevel(UINT channel, float* level) override
    {
        return Read(__func__, channel, level, LevelOfScalar);
    }

    STDMETHODIMP GetChannelVolumeLevelScalar(UINT channel, float* scalar) override
    {
        return Read(__func__, channel, scalar);
    }

    STDMETHODIMP SetMute(BOOL mute, LPCGUID context) override
    {
        return AnswerIfInstalled(__func__, [&] {
            m_endpoint.SetMute(mute, context);
            return S_OK;
        });
    }

    STDMETHODIMP GetMute(BOOL* muted) override
    {
        return AnswerIfInstalled(__func__, [&] {
            *muted = m_endpoint.Volume().muted;
            return S_OK;
        });
    }

    STDMETHODIMP GetVolumeStepInfo(UINT*, UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP VolumeStepUp(LPCGUID) override { return E_NOTIMPL; }
    STDMETHODIMP VolumeStepDown(LPCGUID) override { return E_NOTIMPL; }
    STDMETHODIMP QueryHardwareSupport(DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP GetVolumeRange(float*, float*, float*) override { return E_NOTIMPL; }

private:
    // An empty channel stands for the master volume, which lets Read and Write serve both kinds of
    // method.
    static constexpr std::optional<UINT> Master = std::nullopt;

    template <typename Conversion = std::identity>
    HRESULT Read(const char* method, std::optional<UINT> channel, float* result, Conversion convert = {}) const
    {
        return AnswerIfInstalled(method, [&] {
            // One copy serves both the check and the result, so the channel count and the value
            // belong together.
            const EndpointVolume volume = m_endpoint.Volume();
            // An empty optional is less than any value, so the master passes this test. On a
            // stereo endpoint channel 1 passes and channel 2 is refused.
            if (channel >= volume.channelCount)
                return E_INVALIDARG;
            *result = convert(channel ? volume.Channel(*channel) : volume.master);
            return S_OK;
        });
    }

    HRESULT Write(const char* method, std::optional<UINT> channel, float scalar, const GUID* context) const
    {
        return AnswerIfInstalled(method, [&] {
            // The range test is a negation so that NaN, which fails every comparison, is refused
            // too. Testing for below 0 or above 1 would let it through.
            if (!(scalar >= 0 && scalar <= 1) || channel >= m_endpoint.Volume().channelCount)
                return E_INVALIDARG;
            if (channel)
                m_endpoint.SetChannelVolume(*channel, scalar, context);
            else
                m_endpoint.SetVolume(scalar, context);
            return S_OK;
        });
    }
};

} // namespace

HRESULT ActivateVolume(const std::shared_ptr<AudioService>& service, const SimulatedEndpoint& endpoint, REFIID iid,
                       void** result)
{
    return CreateObjectAs<Volume>(iid, result, service, endpoint);
}
