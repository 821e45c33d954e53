#include "simulator/audio/SimulatedObject.h"

#include <utility>

namespace
{

/// Stores numbers only, and those when they are committed.
class PropertyStore : public EndpointObject<IPropertyStore>
{
public:
    PropertyStore(std::shared_ptr<AudioService> service, SimulatedEndpoint endpoint, bool writable)
        : EndpointObject(std::move(service), std::move(endpoint)), m_writable(writable)
    {
    }

    STDMETHODIMP GetValue(REFPROPERTYKEY key, PROPVARIANT* value) override
    {
        return AnswerIfInstalled(__func__, [&] { return m_endpoint.ReadProperty(key, *value); });
    }

    STDMETHODIMP SetValue(REFPROPERTYKEY key, REFPROPVARIANT value) override
    {
        return AnswerIfInstalled(__func__, [&] {
            if (!m_writable)
                return STG_E_ACCESSDENIED;
            if (value.vt != VT_UI4)
                return E_NOTIMPL;
            m_uncommitted.emplace_back(key, value.ulVal);
            return S_OK;
        });
    }

    STDMETHODIMP Commit() override
    {
        return AnswerIfInstalled(__func__, [&] {
            for (const auto& [key, value] : std::exchange(m_uncommitted, {}))
                m_endpoint.SetProperty(key, value);
            return S_OK;
        });
    }

    STDMETHODIMP GetCount(DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP GetAt(DWORD, PROPERTYKEY*) override { return E_NOTIMPL; }

private:
    const bool m_writable;
    std::vector<std::pair<PROPERTYKEY, uint32_t>> m_uncommitted;
};

} // namespace

HRESULT CreatePropertyStoreObject(const std::shared_ptr<AudioService>& service, const SimulatedEndpoint& endpoint,
                                  bool writable, IPropertyStore** result)
{
    return CreateObject<PropertyStore>(result, service, endpoint, writable);
}
