#pragma once

#include "base/RegKey.h"
#include "simulator/audio/Adapter.h"
#include "simulator/audio/EndpointVolume.h"

#include <audiosessiontypes.h>
#include <mmdeviceapi.h>

#include <functional>

struct AudioSession
{
    std::string exePath;
    AudioSessionState state;
};

/// Names an endpoint of the simulated machine, and changes it as the user, a driver or another program would.
///
/// The endpoint itself lives in its MMDevices key, so any thread of any process may do this, without COM and without
/// a `SimulatedAudioSystem`. Every process that has one notifies its clients. Changes to an endpoint that is not
/// installed have no effect.
class SimulatedEndpoint
{
public:
    /// The flow and the number make up the id. Endpoints are listed by flow, then by number.
    SimulatedEndpoint(EDataFlow flow, uint32_t number);

    /// These three know only installed endpoints.
    static std::vector<SimulatedEndpoint> List(EDataFlow flow = eAll, DWORD stateMask = DEVICE_STATEMASK_ALL);
    static std::optional<SimulatedEndpoint> Find(std::string_view id);
    /// The one made the default while it is active, or else the first active one.
    static std::optional<SimulatedEndpoint> Default(EDataFlow flow);

    EDataFlow Flow() const { return m_flow; }
    const std::string& Guid() const { return m_guid; }
    std::string Id() const;
    std::string KeyPath() const;

    /// Makes it anew: active, stereo at 48 kHz and 16 bits, at full volume, and not marked as built in.
    SimulatedEndpoint Install(const std::string& name, EndpointFormFactor formFactor) const;
    void Remove() const;
    bool IsInstalled() const;

    DWORD State() const;
    void SetState(DWORD state) const;
    void MakeDefault() const;

    void SetFormat(uint16_t channels, uint32_t sampleRate, uint16_t bitsPerSample = 16) const;
    void SetEnhancements(bool enabled) const;

    /// These are read as VT_UI4, VT_LPWSTR and VT_BLOB.
    void SetProperty(const PROPERTYKEY& key, uint32_t value) const;
    void SetProperty(const PROPERTYKEY& key, const std::string& text) const;
    void SetProperty(const PROPERTYKEY& key, ByteView blob) const;
    void DeleteProperty(const PROPERTYKEY& key) const;
    /// Leaves the value empty when the property is missing.
    HRESULT ReadProperty(const PROPERTYKEY& key, PROPVARIANT& value) const;

    EndpointVolume Volume() const;
    void SetVolume(float scalar, const GUID* context = nullptr) const;
    void SetChannelVolume(uint32_t channel, float scalar, const GUID* context = nullptr) const;
    void SetMute(bool mute, const GUID* context = nullptr) const;

    PartSettings Part(AdapterPart part) const;
    void SetPart(AdapterPart part, const PartSettings& settings, const GUID* context = nullptr) const;

    /// A program has one session on an endpoint.
    std::vector<AudioSession> Sessions() const;
    void SetSession(const std::string& exePath, AudioSessionState state) const;

private:
    SimulatedEndpoint(EDataFlow flow, std::string guid) : m_flow(flow), m_guid(std::move(guid)) {}

    RegKey OpenKey(const char* subKey) const;
    void WriteProperty(const PROPERTYKEY& key, DWORD type, ByteView data) const;
    void ChangeVolume(const std::function<void(EndpointVolume&)>& change, const GUID* context) const;

    EDataFlow m_flow;
    std::string m_guid;
};
