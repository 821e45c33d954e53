#pragma once

#include "base/ComObject.h"
#include "endpoints/DeviceTopology.h"

#include <endpointvolume.h>

class CSystemVolumeControl;

/// Takes Windows' reports of volume changes, on Windows' threads, to its owner. It lives as long as that owner,
/// whatever its reference count.
class CVolumeComNotification : public ComObject<IControlChangeNotify, IAudioEndpointVolumeCallback>
{
public:
    explicit CVolumeComNotification(CSystemVolumeControl* owner) : m_owner(owner) {}

    STDMETHODIMP OnNotify(DWORD senderProcessId, LPCGUID context) override;
    STDMETHODIMP OnNotify(AUDIO_VOLUME_NOTIFICATION_DATA* data) override;

private:
    HRESULT Report(const GUID* context) const;

    CSystemVolumeControl* m_owner;
};
