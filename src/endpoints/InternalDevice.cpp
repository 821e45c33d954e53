#include "endpoints/InternalDevice.h"

#include <algorithm>
#include <span>

namespace
{

constexpr uint32_t InternalRenderTypes[] = {VendorInternalSpeakers, 48, 80};
constexpr uint32_t RenderFlowTypes[] = {VendorInternalSpeakers, 1, 2};
constexpr uint32_t CaptureFlowTypes[] = {1, 2};

bool HasDeviceType(const ComPtr<IPropertyStore>& store, const PROPERTYKEY& key, std::span<const uint32_t> types)
{
    const std::optional<uint32_t> type = ReadUI4Property(store, key);
    return type && std::ranges::find(types, *type) != types.end();
}

} // namespace

bool IsInternalRenderDevice(const ComPtr<IPropertyStore>& store)
{
    return HasDeviceType(store, PKEY_VendorRenderDeviceType, InternalRenderTypes);
}

bool IsInternalDeviceOfFlow(const ComPtr<IPropertyStore>& store, bool render)
{
    return render ? HasDeviceType(store, PKEY_VendorRenderDeviceType, RenderFlowTypes)
                  : HasDeviceType(store, PKEY_VendorCaptureDeviceType, CaptureFlowTypes);
}
