#include "endpoints/MyEndpointList.h"

#include "base/RegistryHelpers.h"
#include "base/Table.h"
#include "base/Text.h"
#include "base/TextConversion.h"
#include "endpoints/CoreAudio.h"
#include "endpoints/EffectSlots.h"
#include "endpoints/MMDeviceKeys.h"

#include <stdexcept>

namespace
{

bool Matches(const CMyEndpoint& endpoint, std::string_view match)
{
    return ContainsNoCase(ToWide(endpoint.GetName()), ToWide(match)) || EqualsNoCase(endpoint.GetGUID(), match);
}

} // namespace

CMyEndpointList::CMyEndpointList(EAPOSlotKind kind) : m_apos(kind), m_kind(kind)
{
    MapEndpointIDs();
    Refresh();
}

void CMyEndpointList::MapEndpointIDs()
{
    for (const ComPtr<IMMDevice>& device : ListDevices(eAll, DEVICE_STATEMASK_ALL))
    {
        EndpointID entry{ReadEndpointGUID(OpenProperties(device)), ReadDeviceID(device)};
        if (!entry.guid.empty() && !entry.id.empty())
            m_endpointIds.push_back(std::move(entry));
    }
}

void CMyEndpointList::Refresh()
{
    Clear();
    const bool capture = IsCaptureSlotKind(m_kind);
    const std::string defaultId = GetDefaultEndpointIDOfFlow(capture ? eCapture : eRender);
    for (const std::string& guid :
         RegEnumSubKeyNames(RegKey::Open(HKEY_LOCAL_MACHINE, GetEndpointsKeyPath(capture), KEY_READ)))
    {
        const CMyEndpoint& endpoint = m_endpoints.emplace_back(ReadEndpoint(guid, defaultId));
        if (const std::string& clsid = endpoint.GetAPO().GetCLSID(); !clsid.empty())
            m_apos.Add(clsid, true);
    }
}

EndpointRecord CMyEndpointList::ReadEndpoint(const std::string& guid, std::string_view defaultId) const
{
    const std::string keyPath = GetEndpointKeyPath(IsCaptureSlotKind(m_kind), guid);
    const auto read = [&](const char* subKey, const char* name) {
        return RegGetStringValue(HKEY_LOCAL_MACHINE, keyPath + subKey, name);
    };
    const std::string id = GetEndpointIDByGUID(guid);

    EndpointRecord record{.kind = m_kind,
                          .keyPath = keyPath,
                          .name = read(PropertiesSubKey, DeviceDescValue),
                          .adapter = read(PropertiesSubKey, AdapterNameValue),
                          .apo = CMyAPO(read(FxPropertiesSubKey, FxValueNameOfSlot(m_kind).c_str())),
                          .endpointId = id,
                          .isDefault = !id.empty() && EqualsNoCase(id, defaultId)};
    record.ReadState();
    return record;
}

CMyEndpoint& CMyEndpointList::GetAt(size_t index)
{
    if (index >= m_endpoints.size())
        throw std::invalid_argument("There is no endpoint at this index");
    return m_endpoints[index];
}

const CMyEndpoint* CMyEndpointList::FindByCLSID(std::string_view clsid) const
{
    return FindRow(m_endpoints,
                   [&](const CMyEndpoint& endpoint) { return EqualsNoCase(endpoint.GetAPO().GetCLSID(), clsid); });
}

const CMyEndpoint* CMyEndpointList::FindFirstInactive() const
{
    return FindRow(m_endpoints,
                   [](const CMyEndpoint& endpoint) { return endpoint.GetDeviceState() != DEVICE_STATE_ACTIVE; });
}

const CMyEndpoint* CMyEndpointList::FindDefault() const
{
    return FindRow(m_endpoints, &CMyEndpoint::IsDefault);
}

bool CMyEndpointList::IsEndpointEnabled(std::string_view endpointId) const
{
    const CMyEndpoint* endpoint = FindRow(m_endpoints, &CMyEndpoint::GetEndpointID, endpointId);
    return endpoint && endpoint->IsActive() && endpoint->IsSysFxEnabled();
}

std::string CMyEndpointList::GetEndpointIDByGUID(std::string_view guid) const
{
    const EndpointID* entry =
        FindRow(m_endpointIds, [&](const EndpointID& row) { return EqualsNoCase(row.guid, guid); });
    return entry ? entry->id : std::string();
}

bool CMyEndpointList::RegisterAPO(std::string_view match, const std::string& clsid, bool enableSysFx,
                                  std::optional<uint32_t> modeBits, std::vector<std::string>* guids,
                                  std::vector<std::string>* oldClsids)
{
    bool matched = false;
    bool failed = false;
    for (CMyEndpoint& endpoint : m_endpoints)
    {
        if (!Matches(endpoint, match))
            continue;
        matched = true;

        const std::string oldClsid = endpoint.GetAPO().GetCLSID();
        if (!endpoint.SetEffectCLSID(clsid))
        {
            failed = true;
            continue;
        }
        if (enableSysFx)
            endpoint.EnableSysFx();
        if (modeBits)
            endpoint.SetModeBits(*modeBits);
        if (guids)
            guids->push_back(endpoint.GetGUID());
        if (oldClsids)
            oldClsids->push_back(oldClsid);
    }
    return matched && !failed;
}
