#include "AudioTest.h"
#include "endpoints/AppCapturing.h"

namespace
{

using AppCapturing = AudioTest;

constexpr const char* Phone = R"(\Device\HarddiskVolume2\Programs\Phone.exe)";

} // namespace

TEST_F(AppCapturing, CountsOnlyActiveSessionsOnActiveCaptureEndpoints)
{
    AddRender(1).SetSession(Phone, AudioSessionStateActive);
    EXPECT_FALSE(IsAppCapturing(L""));

    AddCapture(1).SetSession("Recorder.exe", AudioSessionStateActive);
    const SimulatedEndpoint microphone = AddCapture(2);
    microphone.SetSession(Phone, AudioSessionStateInactive);
    EXPECT_TRUE(IsAppCapturing(L""));
    EXPECT_FALSE(IsAppCapturing(L"Phone.exe"));

    microphone.SetSession(Phone, AudioSessionStateActive);
    EXPECT_TRUE(IsAppCapturing(L"pHONE.EXE"));
    microphone.SetState(DEVICE_STATE_DISABLED);
    EXPECT_FALSE(IsAppCapturing(L"Phone.exe"));
}

TEST_F(AppCapturing, PassesOverAnUnreadableSessionButStopsAtAnUnreadableEndpoint)
{
    AddCapture(1).SetSession("Recorder.exe", AudioSessionStateActive);
    AddCapture(2).SetSession(Phone, AudioSessionStateActive);

    const std::pair<const char*, bool> cases[] = {
        {"GetState", true},  {"GetSessionIdentifier", true},  {"Item", false},
        {"Activate", false}, {"GetSessionEnumerator", false}, {"GetSession", false},
    };
    for (const auto& [method, found] : cases)
    {
        m_audio.FailCall(method);
        EXPECT_EQ(IsAppCapturing(L"Phone.exe"), found) << method;
        EXPECT_FALSE(m_audio.CancelFailure()) << method;
    }
    FailEachCallOf([] { EXPECT_FALSE(IsAppCapturing(L"Other.exe")); });
}

TEST_F(AppCapturing, LooksOnlyAtTheProgramsFileName)
{
    // The identifier reads "{0.0.1.00000000}.{guid}|\Device\HarddiskVolume2\Phone Tools\Recorder.exe%b{0000...}".
    AddCapture(1).SetSession(R"(\Device\HarddiskVolume2\Phone Tools\Recorder.exe)", AudioSessionStateActive);
    // This identifier holds no path, so it names no program.
    AddCapture(2).SetSession("Recorder.exe", AudioSessionStateActive);

    const std::pair<const wchar_t*, bool> cases[] = {
        {L"recorder.EXE", true}, {L"CORDER", true},           {L"Recorder.exe", true}, {L"0.0.1", false},
        {L"Phone", false},       {L"Tools\\Recorder", false}, {L"Harddisk", false},    {L"|", false},
        {L"exe%b", false},       {L"00000000-0000", false},
    };
    for (const auto& [name, found] : cases)
        EXPECT_EQ(IsAppCapturing(name), found) << name;
}
