#pragma once

#include "base/Com.h"
#include "endpoints/MyAPOList.h"
#include "endpoints/MyEndpoint.h"

/// A snapshot of all the endpoints of one data flow, each with its effect in one kind of slot.
///
/// For one thread, on which it enters COM. The endpoints that it hands out last until `Refresh` or `Clear`.
class CMyEndpointList
{
public:
    explicit CMyEndpointList(EAPOSlotKind kind);

    /// Reads the endpoints again, and keeps every registered effect that it meets in the slot's `CMyAPOList`.
    void Refresh();
    void Clear() { m_endpoints.clear(); }

    size_t GetCount() const { return m_endpoints.size(); }
    /// Throws `std::invalid_argument` for an index outside the list.
    CMyEndpoint& GetAt(size_t index);

    /// The first that fits, or null.
    const CMyEndpoint* FindByCLSID(std::string_view clsid) const;
    const CMyEndpoint* FindFirstInactive() const;
    const CMyEndpoint* FindDefault() const;

    /// Whether that endpoint is active and has its enhancements switched on.
    bool IsEndpointEnabled(std::string_view endpointId) const;
    /// Empty for an endpoint that Core Audio did not know when the list was made.
    std::string GetEndpointIDByGUID(std::string_view guid) const;

    /// Installs the effect, or removes any when the class id is empty, on every endpoint whose name contains `match` or
    /// whose GUID it is, in any case. The GUID and the former class of each changed endpoint are appended to the lists.
    /// True when some endpoint matched and the effect could be set on all that did.
    bool RegisterAPO(std::string_view match, const std::string& clsid, bool enableSysFx,
                     std::optional<uint32_t> modeBits, std::vector<std::string>* guids = nullptr,
                     std::vector<std::string>* oldClsids = nullptr);

private:
    struct EndpointID
    {
        std::string guid;
        std::string id;
    };

    void MapEndpointIDs();
    EndpointRecord ReadEndpoint(const std::string& guid, std::string_view defaultId) const;

    ComApartment m_apartment;
    CMyAPOList m_apos;
    std::vector<CMyEndpoint> m_endpoints;
    EAPOSlotKind m_kind;
    std::vector<EndpointID> m_endpointIds;
};
