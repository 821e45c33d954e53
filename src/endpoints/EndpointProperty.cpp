#include "endpoints/EndpointProperty.h"

#include "base/Text.h"
#include "base/TextConversion.h"
#include "endpoints/CoreAudio.h"

namespace
{

bool Check(HRESULT result, std::string& error)
{
    if (FAILED(result))
        error = FormatWin32Error(result);
    return SUCCEEDED(result);
}

ComPtr<IPropertyStore> OpenStore(std::string_view id, DWORD access, std::string& error)
{
    ComPtr<IMMDeviceEnumerator> enumerator;
    ComPtr<IMMDevice> device;
    ComPtr<IPropertyStore> store;
    if (Check(CreateDeviceEnumerator(enumerator), error) &&
        Check(enumerator->GetDevice(ToWide(id).c_str(), &device), error))
        Check(device->OpenPropertyStore(access, &store), error);
    return store;
}

} // namespace

std::optional<uint32_t> GetEndpointPropertyUI4(std::string_view id, const PROPERTYKEY& key, std::string& error)
{
    const ComPtr<IPropertyStore> store = OpenStore(id, STGM_READ, error);
    PropVariant value;
    if (!store || !Check(store->GetValue(key, &value), error) || value.vt != VT_UI4)
        return std::nullopt;
    return value.ulVal;
}

bool SetEndpointPropertyUI4(std::string_view id, const PROPERTYKEY& key, uint32_t value, std::string& error)
{
    PropVariant variant;
    variant.vt = VT_UI4;
    variant.ulVal = value;
    const ComPtr<IPropertyStore> store = OpenStore(id, STGM_WRITE, error);
    return store && Check(store->SetValue(key, variant), error) && Check(store->Commit(), error);
}

std::string FormatWin32Error(uint32_t code)
{
    char* buffer = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&buffer), 0, nullptr);
    const LocalMemory<char> description(buffer);
    return description ? Format("Error code = %d, Error description : %s", static_cast<int>(code), description.get())
                       : std::string();
}
