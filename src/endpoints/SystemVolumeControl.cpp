/*
 * Gives a caller one Windows volume to read, write and listen to. `Init` opens the device and
 * collects a control; `SetListener` hooks the shared sink up to the controls collected by then, so
 * it has to come after `Init`. Changes made here carry the object's own GUID, and when Windows
 * reports them back through the sink, `HandleNotification` knows them by it and stays silent.
 */
#include "endpoints/SystemVolumeControl.h"

#include "base/Text.h"
#include "base/TextConversion.h"
#include "endpoints/TopologyWalk.h"
#include "endpoints/VolumeEndpoint.h"

namespace
{

// In the order of `ChannelPart`, because `ChannelPartName` uses the code as the index.
constexpr std::string_view ChannelPartNames[] = {"Speakers", "Front", "Rear", "Side", "Subwoofer", "Center"};

/// Null for a device that offers no volume, such as an unplugged one.
std::unique_ptr<CSingleControl> OpenEndpointControl(const ComPtr<IMMDevice>& device)
{
    auto control = std::make_unique<CVolumeEndpoint>();
    if (!control->Attach(Activate<IAudioEndpointVolume>(device)))
        return nullptr;
    return control;
}

/// The last of that name, or null.
std::unique_ptr<CSingleControl> OpenTopologyControl(const ComPtr<IMMDevice>& device, std::string_view name)
{
    std::unique_ptr<CSingleControl> found;
    // The loop runs to its end, so a later match replaces an earlier one, and the controls not
    // taken die with the temporary list.
    for (std::unique_ptr<CVolumeDeviceTopology>& control : BuildTopologyControls(device))
    {
        if (EqualsNoCase(ToNarrow(control->GetName()), name))
            found = std::move(control);
    }
    return found;
}

} // namespace

std::string_view ChannelPartName(ChannelPart code)
{
    const auto index = static_cast<size_t>(code);
    return index < std::size(ChannelPartNames) ? ChannelPartNames[index] : std::string_view();
}

CSystemVolumeControl::CSystemVolumeControl()
{
    CoCreateGuid(&m_context);
}

CSystemVolumeControl::~CSystemVolumeControl()
{
    // Windows may still call the sink, which dies with this object whatever references are held,
    // so it is unregistered first.
    SetListener(nullptr);
}

bool CSystemVolumeControl::Init(ChannelPart code, std::string_view endpointId)
{
    if (const ComPtr<IMMDevice> device = OpenDeviceOrDefault(endpointId, eRender))
    {
        auto control = code == ChannelPart::Speakers ? OpenEndpointControl(device)
                                                     : OpenTopologyControl(device, ChannelPartName(code));
        if (control)
            m_controls.push_back(std::move(control));
    }
    return true;
}

void CSystemVolumeControl::SetListener(CVolumeNotification* listener)
{
    // Set before the loop, so that a report arriving during registration finds the new listener,
    // and one arriving during removal finds null.
    m_listener = listener;
    for (const std::unique_ptr<CSingleControl>& control : m_controls)
    {
        // Always unregister first: a second registration would outlive the sink.
        control->UnregisterNotification(m_sink);
        if (listener)
            control->RegisterNotification(m_sink);
    }
}

void CSystemVolumeControl::HandleNotification(const GUID* context) const
{
    if (context && *context == m_context)
        return;
    // One read of the atomic serves both the test and the call, as `SetListener` may store null
    // from another thread in between.
    if (CVolumeNotification* listener = m_listener)
        listener->OnVolumeChanged();
}

bool CSystemVolumeControl::SetVolume(uint32_t percent, uint32_t channel)
{
    return !m_controls.empty() && m_controls.front()->SetVolume(percent, &m_context, channel);
}

bool CSystemVolumeControl::SetLevelDB(float level, uint32_t channel)
{
    return !m_controls.empty() && m_controls.front()->SetLevelDB(level, &m_context, channel);
}

bool CSystemVolumeControl::SetMute(bool mute)
{
    return !m_controls.empty() && m_controls.front()->SetMute(mute, &m_context);
}

uint32_t CSystemVolumeControl::GetVolume(uint32_t channel) const
{
    return m_controls.empty() ? 0 : m_controls.front()->GetVolume(channel);
}

bool CSystemVolumeControl::GetMute() const
{
    return !m_controls.empty() && m_controls.front()->GetMute();
}

float CSystemVolumeControl::GetMasterLevelDB() const
{
    return m_controls.empty() ? 0 : m_controls.front()->GetLevelDB(MasterChannel);
}
