#include "endpoints/EndpointIDStringList.h"

#include "base/Trace.h"
#include "catalog/APOCatalogue.h"
#include "catalog/KeyPaths.h"
#include "endpoints/EndpointRegistry.h"
#include "endpoints/InternalDevice.h"
#include "endpoints/MMDeviceKeys.h"

namespace
{

constexpr const char* EndpointIDValue = "Property1";
constexpr const char* RenderMarkValue = "{3BA0CD54-830F-4551-A6EB-F3EAB68E3700},6";
constexpr const char* CaptureMarkValue = "{3BA0CD54-830F-4551-A6EB-F3EAB68E3700},17";

RegKey OpenStreamKey(EAPOType type, uint32_t stream, REGSAM access)
{
    const std::optional<std::string> path = GetGeneralKeyPath(type, stream);
    return path ? RegKey::Open(HKEY_LOCAL_MACHINE, *path, access) : RegKey();
}

bool DeleteStoredID(EAPOType type, uint32_t stream)
{
    return DeleteRegValue(OpenStreamKey(type, stream, KEY_WRITE), EndpointIDValue);
}

bool IsMarkedForEffect(std::string_view id, bool capture)
{
    const std::string_view guid = GUIDOfEndpointID(id);
    const std::string path = GetEndpointKeyPath(capture, guid);
    if (guid.empty() || IsHeadphonesEndpointKey(path + PropertiesSubKey))
        return false;

    const std::string markPath = path + (capture ? PropertiesSubKey : FxPropertiesSubKey);
    const char* mark = capture ? CaptureMarkValue : RenderMarkValue;
    return ReadRegDWORDValue(RegKey::Open(HKEY_LOCAL_MACHINE, markPath, KEY_READ), mark) == 1u;
}

std::vector<ComPtr<IMMDevice>> ListDevicesOfType(EAPOType type)
{
    return ListDevices(IsCaptureAPOType(type) ? eCapture : eRender, DEVICE_STATEMASK_ALL);
}

} // namespace

std::string SEndpointIDEntry::GetOpenName() const
{
    return std::string(TextOrEmpty(GetAPONameByType(type))) + ';' + endpointId;
}

std::string SEndpointIDEntry::GetEffectName() const
{
    return ::GetEffectName(type);
}

CEndpointIDStringList::CEndpointIDStringList(EAPOType type) : m_type(type)
{
    Load();
}

void CEndpointIDStringList::Load()
{
    for (uint32_t stream = 0; stream < MaxStreams; ++stream)
    {
        const auto id = ReadRegStringValue(OpenStreamKey(m_type, stream, KEY_READ), EndpointIDValue);
        if (!id || !DeviceExists(*id))
            continue;

        m_entries[stream] = *id;
        if (const uint32_t gap = LowestFreeStream(); gap < stream)
            Move(*id, stream, gap);
    }
}

std::string CEndpointIDStringList::GetEndpointID(uint32_t stream) const
{
    const auto entry = m_entries.find(stream);
    return entry == m_entries.end() ? std::string() : entry->second;
}

std::optional<uint32_t> CEndpointIDStringList::FindEndpointID(std::string_view id) const
{
    for (const auto& [stream, listedId] : m_entries)
    {
        if (listedId == id)
            return stream;
    }
    return std::nullopt;
}

bool CEndpointIDStringList::Add(std::string_view id)
{
    return Write(id, FindEndpointID(id).value_or(LowestFreeStream()));
}

bool CEndpointIDStringList::Write(std::string_view id, uint32_t stream)
{
    return IsStorableSize(id.size()) && stream < MaxStreams && Move(id, FindEndpointID(id), stream);
}

bool CEndpointIDStringList::Remove(std::string_view id)
{
    const std::optional<uint32_t> stream = FindEndpointID(id);
    if (!stream || !DeleteStoredID(m_type, *stream))
        return false;
    m_entries.erase(*stream);
    return true;
}

void CEndpointIDStringList::RemoveAll()
{
    for (uint32_t stream = 0; stream < MaxStreams; ++stream)
        DeleteStoredID(m_type, stream);
    m_entries.clear();
}

std::string CEndpointIDStringList::SelectEndpointID() const
{
    for (const auto& [stream, id] : m_entries)
    {
        if (IsMarkedForEffect(id, IsCaptureAPOType(m_type)))
            return id;
    }
    const std::string internal = FindInternalDevice();
    return internal.empty() ? GetEndpointID(0) : internal;
}

void CEndpointIDStringList::AddAllEndpoints()
{
    for (const ComPtr<IMMDevice>& device : ListDevicesOfType(m_type))
    {
        if (IsInternalRenderDevice(OpenProperties(device)))
            Add(ReadDeviceID(device));
    }
}

std::string CEndpointIDStringList::FindInternalDevice() const
{
    const bool capture = IsCaptureAPOType(m_type);
    for (const ComPtr<IMMDevice>& device : ListDevicesOfType(m_type))
    {
        const ComPtr<IPropertyStore> store = OpenProperties(device);
        if (!IsInternalRenderDevice(store) || !IsInternalDeviceOfFlow(store, !capture))
            continue;

        if (const std::string id = ReadDeviceID(device); !id.empty())
        {
            TRACE(TRACE_WARNING, "Gemmit -> Internal device for \"%s\" APO Type is : %s.",
                  capture ? "Capture" : "Render", id.c_str());
            return id;
        }
    }
    return {};
}

bool CEndpointIDStringList::IsEqual(const CEndpointIDStringList& other) const
{
    return this != &other && m_type == other.m_type && !m_entries.empty() && m_entries == other.m_entries;
}

bool CEndpointIDStringList::DeviceExists(std::string_view id)
{
    return !id.empty() && OpenDevice(id);
}

std::vector<SEndpointIDEntry> CEndpointIDStringList::CollectEndpointIDEntries()
{
    using enum EAPOType;
    std::vector<SEndpointIDEntry> entries;
    for (const EAPOType type : {RenderA, VoiceCaptureA, RenderDockA, VoiceCaptureDockA})
    {
        const CEndpointIDStringList list(type);
        for (const auto& [stream, id] : list.m_entries)
            entries.push_back({id, IsCaptureAPOType(type), type, stream});
    }
    return entries;
}

/// `MaxStreams` when all are taken.
uint32_t CEndpointIDStringList::LowestFreeStream() const
{
    uint32_t stream = 0;
    while (m_entries.contains(stream))
        ++stream;
    return stream;
}

bool CEndpointIDStringList::Move(std::string_view id, std::optional<uint32_t> from, uint32_t to)
{
    // Write before deleting: a refused write must not cost the endpoint the stream that it has.
    const std::optional<std::string> path = GetGeneralKeyPath(m_type, to);
    if (!path || !WriteRegBinaryString(*path, EndpointIDValue, id))
        return false;

    m_entries[to] = id;
    if (from && *from != to)
    {
        DeleteStoredID(m_type, *from);
        m_entries.erase(*from);
    }
    return true;
}
