#include "simulator/audio/SimulatedObject.h"

namespace
{

class Device : public EndpointObject<IMMDevice, IMMEndpoint>
{
public:
    using EndpointObject::EndpointObject;

    STDMETHODIMP Activate(REFIID iid, DWORD, PROPVARIANT*, void** result) override
    {
        return AnswerIfInstalled(__func__, [&] {
            if (m_endpoint.State() != DEVICE_STATE_ACTIVE)
                return AUDCLNT_E_DEVICE_INVALIDATED;
            for (Activator* activate : {ActivateVolume, ActivateTopology, ActivateSessions})
            {
                if (SUCCEEDED(activate(m_service, m_endpoint, iid, result)))
                    return S_OK;
            }
            return E_NOINTERFACE;
        });
    }

    STDMETHODIMP OpenPropertyStore(DWORD access, IPropertyStore** store) override
    {
        return AnswerIfInstalled(
            __func__, [&] { return CreatePropertyStoreObject(m_service, m_endpoint, access != STGM_READ, store); });
    }

    STDMETHODIMP GetId(LPWSTR* id) override { return GiveText(__func__, id, m_endpoint.Id()); }
    STDMETHODIMP GetState(DWORD* state) override { return Give(__func__, state, m_endpoint.State()); }
    STDMETHODIMP GetDataFlow(EDataFlow* flow) override { return Give(__func__, flow, m_endpoint.Flow()); }
};

class Collection : public SimulatedObject<IMMDeviceCollection>
{
public:
    Collection(std::shared_ptr<AudioService> service, std::vector<SimulatedEndpoint> endpoints)
        : SimulatedObject(std::move(service)), m_endpoints(std::move(endpoints))
    {
    }

    STDMETHODIMP GetCount(UINT* count) override { return Give(__func__, count, m_endpoints.size()); }

    STDMETHODIMP Item(UINT index, IMMDevice** device) override
    {
        return Answer(__func__, [&] {
            return index < m_endpoints.size() ? CreateObject<Device>(device, m_service, m_endpoints[index])
                                              : E_INVALIDARG;
        });
    }

private:
    const std::vector<SimulatedEndpoint> m_endpoints;
};

void Notify(IMMNotificationClient& client, const AudioChange& change)
{
    const std::wstring id = ToWide(change.endpointId);
    switch (change.kind)
    {
        using enum AudioChange::Kind;
    case Added:
        client.OnDeviceAdded(id.c_str());
        break;
    case Removed:
        client.OnDeviceRemoved(id.c_str());
        break;
    case State:
        client.OnDeviceStateChanged(id.c_str(), change.detail);
        break;
    case Default:
        client.OnDefaultDeviceChanged(static_cast<EDataFlow>(change.detail), eMultimedia,
                                      id.empty() ? nullptr : id.c_str());
        break;
    case Property:
        client.OnPropertyValueChanged(id.c_str(), change.key);
        break;
    case Volume:
    case Part:
        break;
    }
}

class Enumerator : public SimulatedObject<IMMDeviceEnumerator>
{
public:
    using SimulatedObject::SimulatedObject;

    STDMETHODIMP EnumAudioEndpoints(EDataFlow flow, DWORD stateMask, IMMDeviceCollection** devices) override
    {
        return Answer(__func__, [&] {
            return CreateObject<Collection>(devices, m_service, SimulatedEndpoint::List(flow, stateMask));
        });
    }

    STDMETHODIMP GetDefaultAudioEndpoint(EDataFlow flow, ERole, IMMDevice** device) override
    {
        return Answer(__func__, [&] { return OpenDevice(SimulatedEndpoint::Default(flow), device); });
    }

    STDMETHODIMP GetDevice(LPCWSTR id, IMMDevice** device) override
    {
        return Answer(__func__, [&] { return OpenDevice(SimulatedEndpoint::Find(ToNarrow(id)), device); });
    }

    /// Like Windows, this takes no reference to the client.
    STDMETHODIMP RegisterEndpointNotificationCallback(IMMNotificationClient* client) override
    {
        return Answer(__func__, [&] {
            m_service->Subscribe(nullptr, client, [client](const AudioChange& change) { Notify(*client, change); });
            return S_OK;
        });
    }

    STDMETHODIMP UnregisterEndpointNotificationCallback(IMMNotificationClient* client) override
    {
        return Answer(__func__, [&] { return m_service->Unsubscribe(nullptr, client) ? S_OK : NotFound; });
    }

private:
    HRESULT OpenDevice(const std::optional<SimulatedEndpoint>& endpoint, IMMDevice** device) const
    {
        return endpoint ? CreateObject<Device>(device, m_service, *endpoint) : NotFound;
    }
};

} // namespace

HRESULT CreateEnumeratorObject(const std::shared_ptr<AudioService>& service, REFIID iid, void** result)
{
    return CreateObjectAs<Enumerator>(iid, result, service);
}
