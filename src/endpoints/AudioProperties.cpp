#include "endpoints/AudioProperties.h"

#include "base/Boundary.h"
#include "base/TextConversion.h"

#include <algorithm>
#include <cstring>

static_assert(sizeof(WAVEFORMATEXTENSIBLE) == 40);

namespace
{

constexpr int LastStereoClass = 4;
constexpr int LastDoubleRateClass = 2;
constexpr int LastRestrictedRateClass = 3;

constexpr WORD StereoChannels = 2;
constexpr WORD SurroundChannels = 8;
constexpr DWORD LowestRate = 32'000;
constexpr DWORD DoubleRate = 96'000;
constexpr DWORD QuadRate = 192'000;
constexpr WORD SampleSizes[] = {8, 16, 24, 32};

bool IsCaptureDevice(const ComPtr<IMMDevice>& device)
{
    ComPtr<IMMEndpoint> endpoint;
    EDataFlow flow = eRender;
    return SUCCEEDED(device.As(&endpoint)) && SUCCEEDED(endpoint->GetDataFlow(&flow)) && flow != eRender;
}

/// A shorter format is filled up with zeros.
std::optional<WAVEFORMATEXTENSIBLE> ReadDeviceFormat(const ComPtr<IPropertyStore>& store)
{
    PropVariant value;
    if (!store || FAILED(store->GetValue(PKEY_AudioEngine_DeviceFormat, &value)) || value.vt != VT_BLOB)
        return std::nullopt;

    WAVEFORMATEXTENSIBLE format{};
    std::copy_n(value.blob.pBlobData, std::min<size_t>(value.blob.cbSize, sizeof format),
                reinterpret_cast<BYTE*>(&format));
    return format;
}

bool IsInternalSpeakers(const ComPtr<IPropertyStore>& store)
{
    return ReadUI4Property(store, PKEY_AudioEndpoint_FormFactor) == Speakers &&
           ReadUI4Property(store, PKEY_VendorRenderDeviceType) == VendorInternalSpeakers;
}

template <typename Call>
HRESULT Forward(CPropChangeEvent* listener, Call call)
{
    if (listener)
        CatchAll([&] { call(*listener); });
    return S_OK;
}

} // namespace

bool IsSameFormat(const WAVEFORMATEXTENSIBLE& left, const WAVEFORMATEXTENSIBLE& right)
{
    return std::memcmp(&left, &right, sizeof left) == 0;
}

void CAudioProperties::FindSpeakersEndpoint(EDataFlow flow)
{
    if (flow != eRender)
        return;

    m_deviceId.clear();
    for (const ComPtr<IMMDevice>& device : ListDevices(eRender, DEVICE_STATE_ACTIVE, CLSCTX_INPROC_SERVER))
    {
        const ComPtr<IPropertyStore> store = OpenProperties(device);
        if (!store)
            return;
        if (!IsInternalSpeakers(store))
            continue;

        const std::string id = ReadDeviceID(device);
        if (id.empty())
            return;
        m_deviceId = id;
    }
}

bool CAudioProperties::Update()
{
    if (!m_store)
        Open();

    const std::optional<WAVEFORMATEXTENSIBLE> format = ReadDeviceFormat(m_store);
    if (!format || IsSameFormat(*format, m_format))
        return false;
    m_format = *format;
    return true;
}

void CAudioProperties::Open()
{
    const ComPtr<IMMDevice> device = OpenDeviceOrDefault(m_deviceId, m_dataFlow);
    m_store = OpenProperties(device);
    if (const std::string guid = ReadEndpointGUID(m_store); !guid.empty())
        m_endpoint.emplace(IsCaptureDevice(device) ? EAPOSlotKind::CapturePreMix : EAPOSlotKind::RenderPreMix, guid);
}

void CAudioProperties::Reset()
{
    UnregisterNotification();
    m_store.Reset();
    m_format = {};
    m_endpoint.reset();
}

const WAVEFORMATEXTENSIBLE& CAudioProperties::GetFormat(bool update)
{
    if (update)
        Update();
    return m_format;
}

bool CAudioProperties::IsSysFxDisabled()
{
    if (!m_endpoint)
        return false;
    m_endpoint->Refresh();
    return !m_endpoint->IsSysFxEnabled();
}

bool CAudioProperties::IsFormatSupported(int limitClass, bool restrictRate)
{
    const WORD maxChannels = limitClass <= LastStereoClass ? StereoChannels : SurroundChannels;
    const DWORD maxRate =
        limitClass <= (restrictRate ? LastRestrictedRateClass : LastDoubleRateClass) ? DoubleRate : QuadRate;

    const WAVEFORMATEX format = m_format.Format;
    return format.nChannels <= maxChannels && format.nSamplesPerSec >= LowestRate && format.nSamplesPerSec <= maxRate &&
           !IsSysFxDisabled() && std::ranges::count(SampleSizes, WORD{format.wBitsPerSample}) != 0;
}

bool CAudioProperties::RegisterNotification(CPropChangeEvent& listener)
{
    // The listener comes first, as a callback can arrive before the registration returns. One registration serves
    // every later listener.
    if (m_listener.exchange(&listener))
        return true;

    const auto enumerator = CreateDeviceEnumerator();
    if (!enumerator || FAILED(enumerator->RegisterEndpointNotificationCallback(this)))
    {
        m_listener = nullptr;
        return false;
    }
    m_registrar = enumerator;
    AddRef();
    return true;
}

bool CAudioProperties::UnregisterNotification()
{
    if (!m_registrar || FAILED(m_registrar->UnregisterEndpointNotificationCallback(this)))
        return false;
    m_registrar.Reset();
    Release();
    m_listener = nullptr;
    return true;
}

std::string CAudioProperties::GetDefaultEndpointID() const
{
    return GetDefaultEndpointIDOfFlow(m_dataFlow);
}

HRESULT CAudioProperties::GetEndpointFormFactor(std::wstring_view id, uint32_t& formFactor)
{
    const ComPtr<IPropertyStore> store = id.empty() ? nullptr : OpenProperties(OpenDevice(ToNarrow(id)));
    if (!store)
        return S_FALSE;

    PropVariant value;
    const HRESULT result = store->GetValue(PKEY_AudioEndpoint_FormFactor, &value);
    formFactor = value.vt == VT_UI4 ? value.ulVal : 0;
    return result;
}

HRESULT CAudioProperties::OnDeviceStateChanged(LPCWSTR deviceId, DWORD state)
{
    return Forward(m_listener, [&](CPropChangeEvent& listener) { listener.OnEndpointStateChanged(deviceId, state); });
}

HRESULT CAudioProperties::OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR deviceId)
{
    return Forward(m_listener,
                   [&](CPropChangeEvent& listener) { listener.OnDefaultEndpointChanged(flow, role, deviceId); });
}

HRESULT CAudioProperties::OnPropertyValueChanged(LPCWSTR deviceId, const PROPERTYKEY key)
{
    return Forward(m_listener, [&](CPropChangeEvent& listener) {
        listener.OnEndpointChange(deviceId, key);
        listener.OnEndpointPropertyChanged(deviceId, key);
    });
}
