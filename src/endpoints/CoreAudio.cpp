#include "endpoints/CoreAudio.h"

#include "base/TextConversion.h"

namespace
{

ComPtr<IMMDevice> OpenDefaultDevice(EDataFlow flow)
{
    ComPtr<IMMDevice> device;
    if (const auto enumerator = CreateDeviceEnumerator())
        enumerator->GetDefaultAudioEndpoint(flow, eMultimedia, &device);
    return device;
}

} // namespace

HRESULT CreateDeviceEnumerator(ComPtr<IMMDeviceEnumerator>& enumerator, DWORD context)
{
    return CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, context, IID_PPV_ARGS(&enumerator));
}

ComPtr<IMMDeviceEnumerator> CreateDeviceEnumerator(DWORD context)
{
    ComPtr<IMMDeviceEnumerator> enumerator;
    CreateDeviceEnumerator(enumerator, context);
    return enumerator;
}

ComPtr<IMMDevice> OpenDevice(std::string_view id)
{
    ComPtr<IMMDevice> device;
    if (const auto enumerator = CreateDeviceEnumerator())
        enumerator->GetDevice(ToWide(id).c_str(), &device);
    return device;
}

ComPtr<IMMDevice> OpenDeviceOrDefault(std::string_view id, EDataFlow flow)
{
    return id.empty() ? OpenDefaultDevice(flow) : OpenDevice(id);
}

std::vector<ComPtr<IMMDevice>> ListDevices(EDataFlow flow, DWORD stateMask, DWORD context)
{
    const auto enumerator = CreateDeviceEnumerator(context);
    ComPtr<IMMDeviceCollection> collection;
    UINT count = 0;
    if (!enumerator || FAILED(enumerator->EnumAudioEndpoints(flow, stateMask, &collection)) ||
        FAILED(collection->GetCount(&count)))
        return {};

    std::vector<ComPtr<IMMDevice>> devices(count);
    for (UINT index = 0; index < count; ++index)
        collection->Item(index, &devices[index]);
    return devices;
}

std::string ReadDeviceID(const ComPtr<IMMDevice>& device)
{
    TaskMemory<wchar_t> id;
    if (device)
        device->GetId(OutHandle(id));
    return id ? ToNarrow(id.get()) : std::string();
}

std::string GetDefaultEndpointIDOfFlow(EDataFlow flow)
{
    return ReadDeviceID(OpenDefaultDevice(flow));
}

ComPtr<IPropertyStore> OpenProperties(const ComPtr<IMMDevice>& device)
{
    ComPtr<IPropertyStore> store;
    if (device)
        device->OpenPropertyStore(STGM_READ, &store);
    return store;
}

std::optional<uint32_t> ReadUI4Property(const ComPtr<IPropertyStore>& store, const PROPERTYKEY& key)
{
    PropVariant value;
    if (!store || FAILED(store->GetValue(key, &value)) || value.vt != VT_UI4)
        return std::nullopt;
    return value.ulVal;
}

std::string ReadEndpointGUID(const ComPtr<IPropertyStore>& store)
{
    PropVariant value;
    if (!store || store->GetValue(PKEY_AudioEndpoint_GUID, &value) != S_OK || value.vt != VT_LPWSTR || !value.pwszVal)
        return {};
    return ToNarrow(value.pwszVal);
}
