#pragma once

#include "endpoints/SingleControl.h"
#include "endpoints/VolumeComNotification.h"

#include <memory>
#include <vector>

/// Hears of the volume and mute changes that others make.
class CVolumeNotification
{
public:
    /// Called on one of Windows' threads.
    virtual void OnVolumeChanged() {}

protected:
    ~CVolumeNotification() = default;
};

/// Which volume of an endpoint is meant: its own, or that of the adapter's part of this name.
enum class ChannelPart : uint32_t
{
    Speakers,
    Front,
    Rear,
    Side,
    Subwoofer,
    Center
};

/// Empty for an unknown code.
std::string_view ChannelPartName(ChannelPart code);

/// The Windows volume of an endpoint. It reads and writes through the first control that `Init` added; without one,
/// reads give 0 and writes fail. Its own changes are not reported to its listener.
///
/// For one thread, which must stay in COM until the object is gone.
class CSystemVolumeControl
{
public:
    CSystemVolumeControl();
    virtual ~CSystemVolumeControl();

    /// Adds the control if it can be had, and answers true either way. An empty id means the default render endpoint.
    bool Init(ChannelPart code, std::string_view endpointId);
    bool Init(std::string_view endpointId) { return Init(ChannelPart::Speakers, endpointId); }

    /// Starts the notifications of the controls added so far, or with null stops them.
    void SetListener(CVolumeNotification* listener);
    /// Calls the listener unless the change was this object's own.
    void HandleNotification(const GUID* context) const;

    bool SetVolume(uint32_t percent, uint32_t channel = MasterChannel);
    bool SetLevelDB(float level, uint32_t channel = MasterChannel);
    bool SetMute(bool mute);
    uint32_t GetVolume(uint32_t channel = MasterChannel) const;
    bool GetMute() const;
    float GetMasterLevelDB() const;

private:
    CVolumeComNotification m_sink{this};
    std::atomic<CVolumeNotification*> m_listener = nullptr;
    std::vector<std::unique_ptr<CSingleControl>> m_controls;
    GUID m_context{};
};
