#include "AudioTest.h"
#include "base/RegistryHelpers.h"
#include "base/TextConversion.h"
#include "endpoints/AudioProperties.h"
#include "endpoints/EndpointProperty.h"

using namespace testing;

namespace
{

class Listener : public CPropChangeEvent
{
public:
    virtual ~Listener() = default;

    void OnEndpointChange(const wchar_t* id, const PROPERTYKEY& key) override { Note("change", key.pid, id); }
    void OnEndpointPropertyChanged(const wchar_t* id, const PROPERTYKEY& key) override
    {
        Note("property", key.pid, id);
    }
    void OnEndpointStateChanged(const wchar_t* id, DWORD state) override { Note("state", state, id); }
    void OnDefaultEndpointChanged(EDataFlow flow, ERole, const wchar_t* id) override { Note("default", flow, id); }

    std::vector<std::string> calls;

private:
    void Note(const std::string& what, DWORD number, const wchar_t* id)
    {
        calls.push_back(what + ' ' + std::to_string(number) + ' ' + (id ? ToNarrow(id) : "none"));
    }
};

DWORD RateOf(CAudioProperties& properties)
{
    return properties.GetFormat().Format.nSamplesPerSec;
}

class AudioProperties : public AudioTest
{
protected:
    const SimulatedEndpoint m_speakers = AddRender(1);
};

} // namespace

TEST_F(AudioProperties, FollowTheFormatOfTheDeviceThatTheyOpened)
{
    CAudioProperties properties;
    EXPECT_TRUE(properties.Update());
    EXPECT_FALSE(properties.Update());
    m_speakers.SetFormat(2, 44'100);
    EXPECT_EQ(RateOf(properties), 48'000u);
    EXPECT_TRUE(properties.Update());
    EXPECT_EQ(RateOf(properties), 44'100u);

    const SimulatedEndpoint other = AddRender(2);
    other.MakeDefault();
    EXPECT_EQ(properties.GetDefaultEndpointID(), other.Id());
    EXPECT_FALSE(properties.Update());
    properties.Reset();
    EXPECT_EQ(RateOf(properties), 0u);
    EXPECT_EQ(m_audio.References(), 0);
    EXPECT_TRUE(properties.Update());
    EXPECT_EQ(properties.GetEndpoint()->GetGUID(), other.Guid());

    other.Remove();
    EXPECT_FALSE(properties.Update());
    EXPECT_EQ(RateOf(properties), 48'000u);
}

TEST_F(AudioProperties, StayClosedUntilTheirDeviceAppears)
{
    CAudioProperties properties;
    properties.SetDeviceID(SimulatedEndpoint(eCapture, 1).Id());
    EXPECT_FALSE(properties.Update());
    EXPECT_EQ(properties.GetEndpoint(), nullptr);
    EXPECT_FALSE(properties.IsFormatSupported(3, false));

    AddCapture(1).SetEnhancements(false);
    EXPECT_TRUE(properties.Update());
    EXPECT_TRUE(properties.IsSysFxDisabled());
}

TEST_F(AudioProperties, TakeMalformedPropertiesAsTheyAre)
{
    m_speakers.SetEnhancements(false);
    m_speakers.SetProperty(PKEY_AudioEndpoint_GUID, 7);
    CAudioProperties properties;
    EXPECT_TRUE(properties.Update());
    EXPECT_EQ(properties.GetEndpoint(), nullptr);
    EXPECT_FALSE(properties.IsSysFxDisabled());

    m_speakers.SetProperty(PKEY_AudioEngine_DeviceFormat, 7);
    EXPECT_FALSE(properties.Update());
    m_speakers.DeleteProperty(PKEY_AudioEngine_DeviceFormat);
    EXPECT_FALSE(properties.Update());

    for (const size_t size : {3, 100, 0})
    {
        Bytes blob(size, 0x11);
        m_speakers.SetProperty(PKEY_AudioEngine_DeviceFormat, blob);
        blob.resize(40);
        EXPECT_THAT(BytesOf(properties.GetFormat(true)), ResultOf(AsText, AsText(blob))) << size;
    }
}

TEST_F(AudioProperties, KnowWhichFormatsTheProcessorSupports)
{
    const struct
    {
        uint16_t channels;
        uint32_t rate;
        uint16_t bits;
        /// For the limit classes 2 to 5.
        const char* unrestricted;
        const char* restricted;
    } cases[] = {
        {2, 48'000, 24, "++++", "++++"},  {1, 32'000, 8, "++++", "++++"},   {2, 96'000, 32, "++++", "++++"},
        {2, 192'000, 16, "-+++", "--++"}, {2, 192'001, 16, "----", "----"}, {2, 31'999, 16, "----", "----"},
        {3, 48'000, 16, "---+", "---+"},  {8, 48'000, 16, "---+", "---+"},  {9, 48'000, 16, "----", "----"},
        {2, 48'000, 20, "----", "----"},
    };
    CAudioProperties properties;
    const auto verdicts = [&](bool restrictRate) {
        std::string marks;
        for (int limitClass = 2; limitClass <= 5; ++limitClass)
            marks += properties.IsFormatSupported(limitClass, restrictRate) ? '+' : '-';
        return marks;
    };
    for (const auto& [channels, rate, bits, unrestricted, restricted] : cases)
    {
        SCOPED_TRACE(Message() << channels << " channels, " << rate << " Hz, " << bits << " bits");
        m_speakers.SetFormat(channels, rate, bits);
        properties.Update();
        EXPECT_EQ(verdicts(false), unrestricted);
        EXPECT_EQ(verdicts(true), restricted);
    }
}

TEST_F(AudioProperties, ReadTheEnhancementSwitchEachTime)
{
    const std::string path =
        R"(SOFTWARE\Microsoft\Windows\CurrentVersion\MMDevices\Audio\Render\)" + m_speakers.Guid() + "\\FxProperties";
    const char* name = "{1da5d803-d492-4edd-8c23-e0c0ffee7f0e},5";
    CAudioProperties properties;
    properties.Update();

    RegSetDWORDValue(path, name, 1);
    EXPECT_FALSE(properties.IsFormatSupported(3, false));
    RegSetStringValue(path, name, nullptr);
    EXPECT_TRUE(properties.IsFormatSupported(3, false));
}

TEST_F(AudioProperties, ForwardNotificationsUntilReset)
{
    Listener replaced;
    Listener listener;
    CAudioProperties properties;
    m_audio.FailCall("RegisterEndpointNotificationCallback");
    EXPECT_FALSE(properties.RegisterNotification(replaced));
    EXPECT_TRUE(properties.RegisterNotification(replaced));
    EXPECT_TRUE(properties.RegisterNotification(listener));

    AddRender(2).Remove();
    m_speakers.SetEnhancements(false);
    m_speakers.SetState(DEVICE_STATE_UNPLUGGED);
    m_audio.WaitForNotifications();
    m_audio.FailCall("CreateInstance");
    properties.Reset();
    m_speakers.SetState(DEVICE_STATE_ACTIVE);
    m_audio.WaitForNotifications();

    const std::string id = m_speakers.Id();
    EXPECT_THAT(listener.calls, ElementsAre("change 5 " + id, "property 5 " + id, "state 8 " + id, "default 0 none"));
    EXPECT_THAT(replaced.calls, IsEmpty());
    EXPECT_FALSE(properties.UnregisterNotification());

    void* object = &listener;
    EXPECT_EQ(properties.QueryInterface(__uuidof(IMMDevice), &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(properties.QueryInterface(__uuidof(IMMNotificationClient), &object), S_OK);
    EXPECT_EQ(properties.Release(), 0u);
}

TEST_F(AudioProperties, FindTheLastActiveInternalSpeakers)
{
    CAudioProperties properties;
    properties.SetDeviceID("kept");
    properties.FindSpeakersEndpoint(eCapture);
    EXPECT_EQ(properties.GetDeviceID(), "kept");
    properties.FindSpeakersEndpoint(eRender);
    EXPECT_EQ(properties.GetDeviceID(), "");

    for (const SimulatedEndpoint& endpoint : {m_speakers, AddRender(2), AddRender(3, Headphones), AddRender(4)})
        endpoint.SetProperty(PKEY_VendorRenderDeviceType, 16);
    SimulatedEndpoint(eRender, 4).SetState(DEVICE_STATE_DISABLED);
    AddRender(5).SetProperty(PKEY_VendorRenderDeviceType, 48);
    FailEachCallOf([&] { properties.FindSpeakersEndpoint(eRender); });
    EXPECT_EQ(properties.GetDeviceID(), SimulatedEndpoint(eRender, 2).Id());

    m_audio.FailCall("OpenPropertyStore");
    properties.FindSpeakersEndpoint(eRender);
    EXPECT_EQ(properties.GetDeviceID(), "");
}

TEST_F(AudioProperties, ReadAFormFactor)
{
    const SimulatedEndpoint headphones = AddRender(2, Headphones);
    const auto read = [](const std::string& id) {
        uint32_t formFactor = 99;
        const HRESULT result = CAudioProperties::GetEndpointFormFactor(ToWide(id), formFactor);
        return std::pair(result, formFactor);
    };
    EXPECT_THAT(read(headphones.Id()), Pair(S_OK, 3));
    EXPECT_THAT(read(""), Pair(S_FALSE, 99));
    EXPECT_THAT(read("{unknown}"), Pair(S_FALSE, 99));
    m_audio.FailCall("GetValue");
    EXPECT_THAT(read(headphones.Id()), Pair(E_FAIL, 0));
    headphones.DeleteProperty(PKEY_AudioEndpoint_FormFactor);
    EXPECT_THAT(read(headphones.Id()), Pair(S_OK, 0));
}

TEST_F(AudioProperties, RecoverFromAnyFailingCall)
{
    FailEachCallOf([] {
        CAudioProperties properties;
        EXPECT_TRUE(properties.Update() || properties.Update());
    });
}

TEST_F(AudioProperties, SingleNumbersAreWrittenAndReadWithTheErrorOfAFailingCall)
{
    const std::string id = m_speakers.Id();
    std::string error;
    EXPECT_EQ(GetEndpointPropertyUI4(id, PKEY_AudioEndpoint_GUID, error), std::nullopt);
    EXPECT_EQ(error, "");

    uint32_t value = 0;
    FailEachCallOf([&] {
        error.clear();
        const bool worked = SetEndpointPropertyUI4(id, PKEY_VendorCaptureDeviceType, ++value, error) &&
                            GetEndpointPropertyUI4(id, PKEY_VendorCaptureDeviceType, error) == value;
        EXPECT_EQ(error, worked ? "" : FormatWin32Error(E_FAIL));
    });
    EXPECT_EQ(GetEndpointPropertyUI4(id, PKEY_VendorCaptureDeviceType, error), value);
    EXPECT_THAT(FormatWin32Error(E_FAIL), MatchesRegex("Error code = -2147467259, Error description : \\w.*\\s*"));
    EXPECT_EQ(FormatWin32Error(0x2ABCDEF0), "");
}
