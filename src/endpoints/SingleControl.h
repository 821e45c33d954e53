#pragma once

#include <guiddef.h>

#include <cstdint>
#include <string>

class CVolumeComNotification;

/// Stands for a channel where the level of them all is meant.
inline constexpr uint32_t MasterChannel = 0xFFFFFFFF;

/// One volume control of an endpoint. A channel that it lacks means the master. Windows hands the `context` of a change
/// on to everyone whom it notifies.
class CSingleControl
{
public:
    virtual ~CSingleControl() = default;

    virtual bool RegisterNotification(CVolumeComNotification& /*sink*/) { return false; }
    virtual bool UnregisterNotification(CVolumeComNotification& /*sink*/) { return false; }

    virtual bool SetVolume(uint32_t /*percent*/, const GUID* /*context*/, uint32_t /*channel*/) { return false; }
    virtual bool SetLevelDB(float /*level*/, const GUID* /*context*/, uint32_t /*channel*/) { return false; }
    virtual uint32_t GetVolume(uint32_t /*channel*/) const { return 0; }
    virtual bool SetMute(bool /*mute*/, const GUID* /*context*/) { return false; }
    virtual bool GetMute() const { return false; }
    virtual float GetLevelDB(uint32_t /*channel*/) const { return 0; }
    virtual std::wstring GetName() const { return {}; }
};
