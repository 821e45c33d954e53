#pragma once

#include "catalog/APOSlots.h"
#include "catalog/SignalProcessingModes.h"
#include "endpoints/MyAPO.h"

/// What is known of an endpoint and one of its effect slots.
struct EndpointRecord
{
    /// Reads the device state, the enhancement switch and the modes from `keyPath`.
    void ReadState();

    EAPOSlotKind kind = EAPOSlotKind::None;
    /// The endpoint's key under MMDevices.
    std::string keyPath = {};
    std::string name = {};
    std::string adapter = {};
    CMyAPO apo = {};
    std::string endpointId = {};
    bool isDefault = false;
    uint32_t deviceState = 0;
    bool sysFxEnabled = true;
    uint32_t modeBits = GetDefaultModeBits();
};

/// One endpoint as its MMDevices key showed it when last read, with the effect in one kind of slot. Writing that key
/// takes an administrator.
class CMyEndpoint
{
public:
    /// Reads only what `Refresh` does: the names, the id and the effect stay empty.
    CMyEndpoint(EAPOSlotKind kind, std::string_view guid);
    explicit CMyEndpoint(EndpointRecord record) : m_record(std::move(record)) {}

    /// Reads the device state, the enhancement switch and the modes again.
    void Refresh() { m_record.ReadState(); }

    bool IsSysFxEnabled() const { return m_record.sysFxEnabled; }
    bool IsActive() const;
    bool IsDefault() const { return m_record.isDefault; }
    /// As stored, with the flags that Windows keeps in its upper half.
    uint32_t GetDeviceState() const { return m_record.deviceState; }

    const CMyAPO& GetAPO() const { return m_record.apo; }
    const std::string& GetName() const { return m_record.name; }
    const std::string& GetAdapterName() const { return m_record.adapter; }
    std::string GetGUID() const;
    const std::string& GetEndpointID() const { return m_record.endpointId; }
    uint32_t GetModeBits() const { return m_record.modeBits; }
    std::vector<std::string> GetModeNames() const { return ::GetModeNames(m_record.modeBits); }

    /// An empty class id removes the effect. These two take the endpoint's keys over from Windows first.
    bool SetEffectCLSID(const std::string& clsid);
    bool EnableSysFx();
    /// False for the pre-mix and post-mix slots, which have no list of modes.
    bool SetModeBits(uint32_t bits);

private:
    std::string FxKeyPath() const;
    void TakeOwnership() const;

    EndpointRecord m_record;
};
