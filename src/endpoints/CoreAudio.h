#pragma once

// The first steps of every visit to Core Audio. The calling thread must have entered COM. Whatever fails gives a null
// pointer, an empty text or no value, and a null pointer may be passed on, so a chain of calls needs one test.

#include "base/Com.h"

#include <mmdeviceapi.h>

#include <optional>
#include <string>
#include <vector>

/// The codec vendor's driver marks the machine's built-in devices with these two.
inline constexpr PROPERTYKEY PKEY_VendorRenderDeviceType{
    {0xA4A2C5A8, 0xD979, 0x4939, {0xB4, 0xD5, 0xAA, 0x85, 0xD6, 0xF0, 0x81, 0x62}}, 0};
inline constexpr PROPERTYKEY PKEY_VendorCaptureDeviceType{
    {0xB4A2C5A8, 0xD979, 0x4939, {0xB4, 0xD5, 0xAA, 0x85, 0xD6, 0xF0, 0x81, 0x62}}, 0};

/// The vendor's render device type of the built-in speakers.
inline constexpr uint32_t VendorInternalSpeakers = 16;

HRESULT CreateDeviceEnumerator(ComPtr<IMMDeviceEnumerator>& enumerator, DWORD context = CLSCTX_ALL);
ComPtr<IMMDeviceEnumerator> CreateDeviceEnumerator(DWORD context = CLSCTX_ALL);

ComPtr<IMMDevice> OpenDevice(std::string_view id);
/// An empty id stands for the default multimedia endpoint of the flow.
ComPtr<IMMDevice> OpenDeviceOrDefault(std::string_view id, EDataFlow flow);
/// In collection order. A device that cannot be fetched is null.
std::vector<ComPtr<IMMDevice>> ListDevices(EDataFlow flow, DWORD stateMask, DWORD context = CLSCTX_ALL);

std::string ReadDeviceID(const ComPtr<IMMDevice>& device);
/// The id of the flow's default multimedia endpoint.
std::string GetDefaultEndpointIDOfFlow(EDataFlow flow);

template <typename Interface>
ComPtr<Interface> Activate(const ComPtr<IMMDevice>& device)
{
    ComPtr<Interface> result;
    if (device)
        device->Activate(__uuidof(Interface), CLSCTX_ALL, nullptr, &result);
    return result;
}

/// Opens the store for reading.
ComPtr<IPropertyStore> OpenProperties(const ComPtr<IMMDevice>& device);
/// A property of another type counts as absent.
std::optional<uint32_t> ReadUI4Property(const ComPtr<IPropertyStore>& store, const PROPERTYKEY& key);
/// The endpoint's GUID in braces, which names its key under MMDevices.
std::string ReadEndpointGUID(const ComPtr<IPropertyStore>& store);
