#include "simulator/audio/SimulatedObject.h"

#include <audiopolicy.h>

namespace
{

class Session : public EndpointObject<IAudioSessionControl2>
{
public:
    Session(std::shared_ptr<AudioService> service, SimulatedEndpoint endpoint, AudioSession session)
        : EndpointObject(std::move(service), std::move(endpoint)), m_session(std::move(session))
    {
    }

    STDMETHODIMP GetState(AudioSessionState* state) override { return Give(__func__, state, m_session.state); }

    STDMETHODIMP GetSessionIdentifier(LPWSTR* identifier) override
    {
        return GiveText(__func__, identifier,
                        m_endpoint.Id() + '|' + m_session.exePath + "%b{00000000-0000-0000-0000-000000000000}");
    }

    STDMETHODIMP GetDisplayName(LPWSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetDisplayName(LPCWSTR, LPCGUID) override { return E_NOTIMPL; }
    STDMETHODIMP GetIconPath(LPWSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetIconPath(LPCWSTR, LPCGUID) override { return E_NOTIMPL; }
    STDMETHODIMP GetGroupingParam(GUID*) override { return E_NOTIMPL; }
    STDMETHODIMP SetGroupingParam(LPCGUID, LPCGUID) override { return E_NOTIMPL; }
    STDMETHODIMP RegisterAudioSessionNotification(IAudioSessionEvents*) override { return E_NOTIMPL; }
    STDMETHODIMP UnregisterAudioSessionNotification(IAudioSessionEvents*) override { return E_NOTIMPL; }
    STDMETHODIMP GetSessionInstanceIdentifier(LPWSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetProcessId(DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP IsSystemSoundsSession() override { return E_NOTIMPL; }
    STDMETHODIMP SetDuckingPreference(BOOL) override { return E_NOTIMPL; }

private:
    const AudioSession m_session;
};

class SessionEnumerator : public EndpointObject<IAudioSessionEnumerator>
{
public:
    using EndpointObject::EndpointObject;

    STDMETHODIMP GetCount(int* count) override { return Give(__func__, count, m_sessions.size()); }

    STDMETHODIMP GetSession(int index, IAudioSessionControl** session) override
    {
        return Answer(__func__, [&] {
            return index >= 0 && index < std::ssize(m_sessions)
                       ? CreateObject<Session>(session, m_service, m_endpoint, m_sessions[index])
                       : E_INVALIDARG;
        });
    }

private:
    const std::vector<AudioSession> m_sessions = m_endpoint.Sessions();
};

class SessionManager : public EndpointObject<IAudioSessionManager2>
{
public:
    using EndpointObject::EndpointObject;

    STDMETHODIMP GetSessionEnumerator(IAudioSessionEnumerator** sessions) override
    {
        return AnswerIfInstalled(__func__,
                                 [&] { return CreateObject<SessionEnumerator>(sessions, m_service, m_endpoint); });
    }

    STDMETHODIMP GetAudioSessionControl(LPCGUID, DWORD, IAudioSessionControl**) override { return E_NOTIMPL; }
    STDMETHODIMP GetSimpleAudioVolume(LPCGUID, DWORD, ISimpleAudioVolume**) override { return E_NOTIMPL; }
    STDMETHODIMP RegisterSessionNotification(IAudioSessionNotification*) override { return E_NOTIMPL; }
    STDMETHODIMP UnregisterSessionNotification(IAudioSessionNotification*) override { return E_NOTIMPL; }
    STDMETHODIMP RegisterDuckNotification(LPCWSTR, IAudioVolumeDuckNotification*) override { return E_NOTIMPL; }
    STDMETHODIMP UnregisterDuckNotification(IAudioVolumeDuckNotification*) override { return E_NOTIMPL; }
};

} // namespace

HRESULT ActivateSessions(const std::shared_ptr<AudioService>& service, const SimulatedEndpoint& endpoint, REFIID iid,
                         void** result)
{
    return CreateObjectAs<SessionManager>(iid, result, service, endpoint);
}
