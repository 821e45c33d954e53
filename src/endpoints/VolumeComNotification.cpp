/*
 * Both callback interfaces, the topology part's and the endpoint volume's, end in one `Report`,
 * which needs only the context GUID that came with the change.
 */
#include "endpoints/VolumeComNotification.h"

#include "base/Boundary.h"
#include "endpoints/SystemVolumeControl.h"

HRESULT CVolumeComNotification::OnNotify(DWORD, LPCGUID context)
{
    return Report(context);
}

HRESULT CVolumeComNotification::OnNotify(AUDIO_VOLUME_NOTIFICATION_DATA* data)
{
    return Report(data ? &data->guidEventContext : nullptr);
}

HRESULT CVolumeComNotification::Report(const GUID* context) const
{
    if (!m_owner)
        return E_FAIL;
    CatchAll([&] { m_owner->HandleNotification(context); });
    return S_OK;
}
