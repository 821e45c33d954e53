#pragma once

// The COM objects of the simulated audio system. They implement the methods that the product calls, and answer
// E_NOTIMPL to the rest. Any thread may call them, without marshalling.

#include "base/Boundary.h"
#include "base/ComObject.h"
#include "base/TextConversion.h"
#include "simulator/audio/AudioService.h"
#include "simulator/audio/SimulatedEndpoint.h"

#include <audioclient.h>
#include <shlwapi.h>

inline constexpr HRESULT NotFound = __HRESULT_FROM_WIN32(ERROR_NOT_FOUND);

/// Destroyed by its last reference, each of which the service counts.
template <typename... Interfaces>
class SimulatedObject : public ComObject<Interfaces...>
{
public:
    explicit SimulatedObject(std::shared_ptr<AudioService> service) : m_service(std::move(service)) {}

    STDMETHODIMP_(ULONG) AddRef() override
    {
        m_service->CountReferences(+1);
        return ComObject<Interfaces...>::AddRef();
    }

    STDMETHODIMP_(ULONG) Release() override
    {
        m_service->CountReferences(-1);
        const ULONG remaining = ComObject<Interfaces...>::Release();
        if (remaining == 0)
            delete this;
        return remaining;
    }

protected:
    /// Runs the body of a method, unless this call is to fail.
    template <typename Body>
    HRESULT Answer(const char* method, Body body) const
    {
        return m_service->MustFail(method) ? E_FAIL : CatchAll(E_UNEXPECTED, [&]() -> HRESULT { return body(); });
    }

    /// A method that only hands out a value.
    template <typename Value>
    HRESULT Give(const char* method, Value* result, std::type_identity_t<Value> value) const
    {
        return Answer(method, [&] {
            *result = value;
            return S_OK;
        });
    }

    HRESULT GiveText(const char* method, wchar_t** result, std::string_view text) const
    {
        return Answer(method, [&] { return SHStrDupW(ToWide(text).c_str(), result); });
    }

    const std::shared_ptr<AudioService> m_service;
};

/// An object that belongs to one endpoint.
template <typename... Interfaces>
class EndpointObject : public SimulatedObject<Interfaces...>
{
public:
    EndpointObject(std::shared_ptr<AudioService> service, SimulatedEndpoint endpoint)
        : SimulatedObject<Interfaces...>(std::move(service)), m_endpoint(std::move(endpoint))
    {
    }

protected:
    /// `Answer`, for a method that fails once the endpoint has been removed.
    template <typename Body>
    HRESULT AnswerIfInstalled(const char* method, Body body) const
    {
        return this->Answer(
            method, [&]() -> HRESULT { return m_endpoint.IsInstalled() ? body() : AUDCLNT_E_DEVICE_INVALIDATED; });
    }

    const SimulatedEndpoint m_endpoint;
};

/// Makes an object and hands out its first reference.
template <typename Object, typename Interface, typename... Arguments>
HRESULT CreateObject(Interface** result, Arguments&&... arguments)
{
    *result = new Object(std::forward<Arguments>(arguments)...);
    (*result)->AddRef();
    return S_OK;
}

/// The same for a caller that names the interface.
template <typename Object, typename... Arguments>
HRESULT CreateObjectAs(REFIID iid, void** result, Arguments&&... arguments)
{
    const ComPtr<Object> object(new Object(std::forward<Arguments>(arguments)...));
    return object->QueryInterface(iid, result);
}

HRESULT CreateEnumeratorObject(const std::shared_ptr<AudioService>& service, REFIID iid, void** result);
HRESULT CreatePropertyStoreObject(const std::shared_ptr<AudioService>& service, const SimulatedEndpoint& endpoint,
                                  bool writable, IPropertyStore** result);

/// What a device can activate. Each answers E_NOINTERFACE to another's interface.
using Activator = HRESULT(const std::shared_ptr<AudioService>& service, const SimulatedEndpoint& endpoint, REFIID iid,
                          void** result);
Activator ActivateVolume;
Activator ActivateTopology;
Activator ActivateSessions;
