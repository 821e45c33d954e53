#include "endpoints/AppCapturing.h"

#include "base/TextConversion.h"
#include "endpoints/CoreAudio.h"

#include <audiopolicy.h>

namespace
{

/// A session identifier reads "{endpoint id}|{program's path}%b{grouping}". Empty when it holds no path.
std::wstring_view ProgramFileName(std::wstring_view identifier)
{
    const size_t folderEnd = identifier.rfind(L'\\');
    if (folderEnd == std::wstring_view::npos)
        return {};
    const std::wstring_view name = identifier.substr(folderEnd + 1);
    return name.substr(0, name.find(L"%b"));
}

bool IsActiveSessionOf(const ComPtr<IAudioSessionControl>& session, std::wstring_view exeName)
{
    AudioSessionState state = AudioSessionStateInactive;
    ComPtr<IAudioSessionControl2> extended;
    if (FAILED(session->GetState(&state)) || state != AudioSessionStateActive || FAILED(session.As(&extended)))
        return false;

    TaskMemory<wchar_t> identifier;
    extended->GetSessionIdentifier(OutHandle(identifier));
    return identifier && ContainsNoCase(ProgramFileName(identifier.get()), exeName);
}

/// No value when the device's sessions cannot be read.
std::optional<bool> HasActiveSessionOf(const ComPtr<IMMDevice>& device, std::wstring_view exeName)
{
    const auto manager = Activate<IAudioSessionManager2>(device);
    ComPtr<IAudioSessionEnumerator> sessions;
    int count = 0;
    if (!manager || FAILED(manager->GetSessionEnumerator(&sessions)) || FAILED(sessions->GetCount(&count)))
        return std::nullopt;

    for (int index = 0; index < count; ++index)
    {
        ComPtr<IAudioSessionControl> session;
        if (FAILED(sessions->GetSession(index, &session)))
            return std::nullopt;
        if (IsActiveSessionOf(session, exeName))
            return true;
    }
    return false;
}

} // namespace

bool IsAppCapturing(std::wstring_view exeName)
{
    for (const ComPtr<IMMDevice>& device : ListDevices(eCapture, DEVICE_STATE_ACTIVE))
    {
        const std::optional<bool> found = HasActiveSessionOf(device, exeName);
        if (!found)
            return false;
        if (*found)
            return true;
    }
    return false;
}
