#include "control/ControlUltoAudioAPO.h"

#include "base/Text.h"
#include "endpoints/EndpointIDStringList.h"

#include <algorithm>

namespace
{

/// Stored without a terminator.
constexpr uint32_t EndpointIDProperty = 1;

std::string PropertyName(uint32_t id)
{
    return Format("Property%u", id);
}

bool WriteProperty(CUltoAudioRegistryPreset& key, uint32_t id, const void* data, uint32_t size)
{
    return (data || size == 0) && key.SetBinary(PropertyName(id).c_str(), ViewBytes(data, size));
}

/// Fills whichever of the buffer and the size is given. A property that does not fit the buffer counts as absent.
std::optional<Bytes> ReadProperty(const CUltoAudioRegistryPreset& key, uint32_t id, void* data, uint32_t capacity,
                                  uint32_t* size)
{
    std::optional<Bytes> property = key.GetBinary(PropertyName(id).c_str());
    if (!property || (data && property->size() > capacity))
        return std::nullopt;

    if (data)
        std::ranges::copy(*property, static_cast<uint8_t*>(data));
    if (size)
        *size = static_cast<uint32_t>(property->size());
    return property;
}

} // namespace

bool CKorvaFXImpl::SetProperty(uint32_t id, const void* data, uint32_t size)
{
    return WriteProperty(m_current, id, data, size);
}

bool CKorvaFXImpl::GetProperty(uint32_t id, void* data, uint32_t capacity, uint32_t* size)
{
    const std::optional<Bytes> property = ReadProperty(m_current, id, data, capacity, size);
    if (!property || !data || !size || id != EndpointIDProperty)
        return false;
    if (CEndpointIDStringList::DeviceExists(UpToTerminator(AsText(*property))))
        return true;

    std::fill_n(static_cast<uint8_t*>(data), property->size(), 0);
    *size = 0;
    return false;
}

bool CKorvaFXImpl::Preset_SetProperty(uint32_t id, const void* data, uint32_t size, int32_t output, int32_t sound)
{
    ReadActiveModes();
    CUltoAudioRegistryPreset* key = OpenPresetKey(ResolveNegative(output, sound));
    return key && WriteProperty(*key, id, data, size);
}

bool CKorvaFXImpl::Preset_GetProperty(uint32_t id, void* data, uint32_t capacity, uint32_t* size, int32_t output,
                                      int32_t sound)
{
    ReadActiveModes();
    const CUltoAudioRegistryPreset* key = OpenPresetKey(ResolveNegative(output, sound));
    // Without a size pointer the answer is false, as from GetProperty, though the value has been delivered.
    return key && ReadProperty(*key, id, data, capacity, size) && size != nullptr;
}

bool CKorvaFXImpl::EnsureRuntimeDataOpen()
{
    return m_runtimeData.IsOpen() || m_runtimeData.Open(m_channelName, false);
}

bool CKorvaFXImpl::SetRuntimeData_Value(uint32_t id, int32_t value)
{
    bool changed = false;
    const bool written = EnsureRuntimeDataOpen() && m_runtimeData.SetValue(id, value, &changed);
    if (changed)
        m_parameterChange.Signal();
    return written;
}

bool CKorvaFXImpl::GetRuntimeData_Value(uint32_t id, int32_t* value)
{
    if (!EnsureRuntimeDataOpen() || !value)
        return false;
    *value = 0;
    return Deliver(m_runtimeData.GetValue(id), value);
}

bool CKorvaFXImpl::SetRuntimeData_Text(uint32_t id, const char* text)
{
    bool changed = false;
    const bool written = EnsureRuntimeDataOpen() && text && m_runtimeData.SetText(id, text, &changed);
    if (changed)
        m_parameterChange.Signal();
    return written;
}

bool CKorvaFXImpl::GetRuntimeData_Text(uint32_t id, char* buffer, uint32_t size)
{
    return EnsureRuntimeDataOpen() && buffer && m_runtimeData.GetText(id, {buffer, size});
}
