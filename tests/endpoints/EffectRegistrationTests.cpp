#include "AudioTest.h"
#include "base/RegistryHelpers.h"
#include "endpoints/EffectSlots.h"
#include "endpoints/MyEndpointList.h"
#include "support/ReadOnlyKey.h"

using namespace testing;
using enum EAPOSlotKind;

namespace
{

const std::string RenderClass = "{77777700-a618-46a1-b783-f50fdba00e86}";
const std::string VoiceClass = "{44444400-3f0b-402a-af67-8244f1075962}";
const std::string PreMixClass = "{62dc1a93-ae24-464c-a43e-452f824c4250}";
const std::string ForeignClass = "{0000abcd-0000-0000-0000-000000000001}";

constexpr const char* ControlKey = R"(SOFTWARE\Korva Audio\APOControl\General)";
constexpr const char* ModeEffect = "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},6";
constexpr const char* ModeEffectModes = "{d3993a3f-99c2-4402-b5ec-a92a0367664b},6";

std::string FxPath(const SimulatedEndpoint& endpoint)
{
    return endpoint.KeyPath() + "\\FxProperties";
}

std::vector<std::string> ClassesOf(const CMyAPOList& list)
{
    std::vector<std::string> classes;
    for (const CMyAPO& apo : list.GetAPOs())
        classes.push_back(apo.GetCLSID());
    return classes;
}

/// Has an empty HKEY_CLASSES_ROOT too.
class EffectRegistration : public AudioTest
{
protected:
    EffectRegistration() { RegOverridePredefKey(HKEY_CLASSES_ROOT, m_classes.Get()); }
    ~EffectRegistration() override { RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr); }

    static void RegisterServer(const std::string& clsid, const std::string& path = "Effect.dll")
    {
        RegKey::Create(HKEY_CLASSES_ROOT, "CLSID\\" + clsid + "\\InprocServer32", KEY_WRITE).WriteString("", path);
    }

private:
    const RegKey m_classes = RegKey::Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes", KEY_ALL_ACCESS);
};

} // namespace

TEST(EffectSlots, HaveTheirRegistryNames)
{
    const auto describe = [](uint32_t number) {
        const EAPOSlotKind kind{number};
        return FxValueNameOfSlot(kind) + '|' + CompositeFxValueNameOfSlot(kind) + '|' + ListNameOfSlot(kind) +
               (IsCaptureSlotKind(kind) ? "|capture" : "");
    };
    const std::string effect = "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},";
    const std::string modes = "|{d3993a3f-99c2-4402-b5ec-a92a0367664b},";
    EXPECT_EQ(describe(2), effect + "2||GUIDs");
    EXPECT_EQ(describe(3), effect + "1||GUIDs_Capture|capture");
    EXPECT_EQ(describe(6), effect + '7' + modes + "7|GUIDs_Render_EFX");
    EXPECT_EQ(describe(7), effect + '5' + modes + "5||capture");
    EXPECT_EQ(describe(10), "||");
}

TEST_F(EffectRegistration, AnAPOIsNamedAfterItsServer)
{
    EXPECT_FALSE(CMyAPO(VoiceClass).HasServer());
    EXPECT_EQ(CMyAPO(VoiceClass).GetName(), VoiceClass);
    EXPECT_EQ(CMyAPO().GetShortName(), "");

    const char* cases[][3] = {
        {R"(C:\Windows\UltoVoiceAPO64.dll)", "UltoVoiceAPO64.dll", "UV.dll"},
        {"UltoSpeechAPO.dll", "UltoSpeechAPO.dll", "UZ.dll"},
        {R"(\UltoVoiceAPO64UltoAudioAPO64UltoAudioAPO)", "UltoVoiceAPO64UltoAudioAPO64UltoAudioAPO",
         "UltoVoiceAPOUAUA"},
    };
    for (const auto& [path, name, shortName] : cases)
    {
        RegisterServer(VoiceClass, path);
        EXPECT_EQ(CMyAPO(VoiceClass).GetName(), name);
        EXPECT_EQ(CMyAPO(VoiceClass).GetShortName(), shortName);
    }
}

TEST_F(EffectRegistration, TheCatalogueGivesAnAPOItsGroup)
{
    const struct
    {
        std::string clsid;
        const char* group;
        bool known;
    } cases[] = {
        {"{77777700-A618-46A1-B783-F50FDBA00E86}", "Type A", true},
        {"{902445ee-6cb4-45f8-a14f-a34c3fecba34}", "", true},
        {"{44444401-d66f-4826-824a-63974a0d27ad}", "Type B", true},
        {"{44444402-aed6-4172-9884-14e02f2a7d72}", "PSS", true},
        {"{22220001-5ee5-4a88-9c52-cc2989d6ac6d}", "Dock A", true},
        {"{77777703-9a73-44bb-bfe9-db76354b330e}", "Dock B", true},
        {"{11111155-852c-48b9-8d43-61e5455392d3}", "", true},
        {PreMixClass, "", false},
        {ForeignClass, "", false},
    };
    for (const auto& [clsid, group, known] : cases)
    {
        EXPECT_EQ(CMyAPO(clsid).GetGroupName(), group) << clsid;
        EXPECT_EQ(CMyAPO(clsid).IsKnownAPO(), known) << clsid;
    }
}

TEST_F(EffectRegistration, AnAPOListKeepsTheRegisteredClassesOfItsSlot)
{
    for (const std::string& clsid : {RenderClass, VoiceClass, PreMixClass, ForeignClass})
        RegisterServer(clsid);
    EXPECT_THAT(ClassesOf(CMyAPOList(RenderPreMix)), ElementsAre(RenderClass, PreMixClass));

    CMyAPOList stream(CaptureStream);
    stream.Add(ForeignClass, true);
    EXPECT_FALSE(RegKey::Open(HKEY_LOCAL_MACHINE, ControlKey, KEY_READ));

    CMyAPOList list(CaptureMode);
    list.Add(ForeignClass, false);
    list.Add("{0000ABCD-0000-0000-0000-000000000001}", false);
    list.Add("{without a server}", true);
    EXPECT_THAT(RegGetStringListValue(ControlKey, "GUIDs_Capture_MFX"),
                ElementsAre(RenderClass, VoiceClass, ForeignClass));
    EXPECT_EQ(ClassesOf(CMyAPOList(CaptureMode)), ClassesOf(list));
}

TEST_F(EffectRegistration, AnEndpointReadsAndWritesItsModes)
{
    CMyEndpoint missing(RenderMode, "{unknown}");
    EXPECT_TRUE(missing.IsSysFxEnabled());
    EXPECT_FALSE(missing.IsActive());
    EXPECT_THAT(missing.GetModeNames(), ElementsAre("DEFAULT", "RAW"));

    const SimulatedEndpoint speakers = AddRender(1);
    EXPECT_FALSE(CMyEndpoint(RenderPostMix, speakers.Guid()).SetModeBits(0x21));
    EXPECT_FALSE(CMyEndpoint(None, speakers.Guid()).SetEffectCLSID(RenderClass));
    EXPECT_THAT(RegKey::Open(HKEY_LOCAL_MACHINE, FxPath(speakers), KEY_READ).ValueNames(), IsEmpty());

    CMyEndpoint endpoint(RenderMode, speakers.Guid());
    EXPECT_TRUE(endpoint.SetModeBits(0x21));
    EXPECT_THAT(RegGetStringListValue(FxPath(speakers), ModeEffectModes),
                ElementsAre(StrCaseEq("{C18E2F7E-933D-4965-B7D1-1EEF228D2AF3}"),
                            StrCaseEq("{4780004E-7133-41D8-8C74-660DADD2C0EE}")));
    EXPECT_EQ(CMyEndpoint(RenderMode, speakers.Guid()).GetModeBits(), 0x21u);

    RegSetStringListValue(FxPath(speakers), ModeEffectModes, {});
    speakers.SetState(0x10000001);
    endpoint.Refresh();
    EXPECT_EQ(endpoint.GetModeBits(), 0u);
    EXPECT_TRUE(endpoint.IsActive());
}

TEST_F(EffectRegistration, TheListShowsTheEndpointsOfItsFlow)
{
    const SimulatedEndpoint unplugged = AddRender(1);
    const SimulatedEndpoint plain = AddRender(2);
    const SimulatedEndpoint enhanced = AddRender(3);
    const SimulatedEndpoint microphone = AddCapture(1);
    unplugged.SetState(DEVICE_STATE_UNPLUGGED);
    plain.SetEnhancements(false);
    RegisterServer(ForeignClass);
    RegSetStringValue(FxPath(enhanced), ModeEffect, ForeignClass.c_str());

    CMyEndpointList list(RenderMode);
    ASSERT_EQ(list.GetCount(), 3u);
    EXPECT_THROW(list.GetAt(3), std::invalid_argument);
    EXPECT_EQ(list.GetAt(1).GetName(), "Speakers 2");
    EXPECT_EQ(list.GetAt(1).GetAdapterName(), "Simulated Audio");
    EXPECT_EQ(list.FindFirstInactive(), &list.GetAt(0));
    EXPECT_EQ(list.FindDefault(), &list.GetAt(1));
    EXPECT_EQ(list.FindByCLSID("{0000ABCD-0000-0000-0000-000000000001}"), &list.GetAt(2));
    EXPECT_EQ(list.FindByCLSID(RenderClass), nullptr);
    EXPECT_EQ(list.GetEndpointIDByGUID("{51A" + microphone.Guid().substr(4)), microphone.Id());
    EXPECT_TRUE(list.IsEndpointEnabled(enhanced.Id()));
    for (const SimulatedEndpoint& endpoint : {unplugged, plain, microphone})
        EXPECT_FALSE(list.IsEndpointEnabled(endpoint.Id()));
    EXPECT_THAT(RegGetStringListValue(ControlKey, "GUIDs_Render_MFX"), ElementsAre(ForeignClass));

    FailEachCallOf([] { EXPECT_EQ(CMyEndpointList(CaptureMode).GetCount(), 1u); });
}

TEST_F(EffectRegistration, AnEndpointWithoutAnIdIsNotTheDefault)
{
    RegSetDWORDValue(SimulatedEndpoint(eRender, 1).KeyPath(), "DeviceState", 1);
    const CMyEndpointList list(RenderMode);
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.FindDefault(), nullptr);
}

TEST_F(EffectRegistration, TheListLeavesAnotherKindOfApartmentStanding)
{
    std::jthread([] {
        const ComApartment apartment(COINIT_MULTITHREADED);
        EXPECT_EQ(CMyEndpointList(RenderMode).GetCount(), 0u);
        EXPECT_EQ(ComApartment(COINIT_MULTITHREADED).Result(), S_FALSE);
    });
}

TEST_F(EffectRegistration, RegistersAnAPOOnTheEndpointsThatMatch)
{
    const SimulatedEndpoint first = AddRender(1);
    const SimulatedEndpoint second = AddRender(2);
    const SimulatedEndpoint other = SimulatedEndpoint(eRender, 3).Install("Display", DigitalAudioDisplayDevice);
    const auto effectOf = [](const SimulatedEndpoint& endpoint) {
        return RegGetStringValue(HKEY_LOCAL_MACHINE, FxPath(endpoint), ModeEffect, "none");
    };
    RegSetStringValue(FxPath(second), ModeEffect, ForeignClass.c_str());
    second.SetEnhancements(false);

    CMyEndpointList list(RenderMode);
    std::vector<std::string> guids;
    std::vector<std::string> oldClasses;
    EXPECT_FALSE(list.RegisterAPO("Headphones", RenderClass, true, 0x60, &guids, &oldClasses));
    EXPECT_TRUE(list.RegisterAPO("SPEAK", RenderClass, true, 0x60, &guids, &oldClasses));
    EXPECT_THAT(guids, ElementsAre(first.Guid(), second.Guid()));
    EXPECT_THAT(oldClasses, ElementsAre("", ForeignClass));
    EXPECT_EQ(effectOf(second), RenderClass);
    EXPECT_EQ(effectOf(other), "none");
    EXPECT_TRUE(list.IsEndpointEnabled(second.Id()));
    list.Refresh();
    EXPECT_TRUE(list.IsEndpointEnabled(second.Id()));

    EXPECT_TRUE(list.RegisterAPO(first.Guid(), "", false, std::nullopt));
    EXPECT_EQ(effectOf(first), "none");
    EXPECT_EQ(list.GetAt(0).GetAPO().GetCLSID(), "");
    EXPECT_EQ(CMyEndpoint(RenderMode, first.Guid()).GetModeBits(), 0x60u);

    const ReadOnlyKey refusing(FxPath(first));
    EXPECT_FALSE(list.RegisterAPO("Speakers", VoiceClass, false, std::nullopt));
    EXPECT_EQ(effectOf(second), VoiceClass);
}

TEST_F(EffectRegistration, AnEffectThatIsNotThereCountsAsRemoved)
{
    const SimulatedEndpoint bare = AddRender(1);
    const SimulatedEndpoint fitted = AddRender(2);
    const SimulatedEndpoint refusing = AddRender(3);
    RegSetStringValue(FxPath(fitted), ModeEffect, ForeignClass.c_str());
    RegSetStringValue(FxPath(refusing), ModeEffect, ForeignClass.c_str());
    for (const SimulatedEndpoint& endpoint : {bare, fitted})
        endpoint.SetEnhancements(false);

    CMyEndpointList list(RenderMode);
    std::vector<std::string> guids;
    std::vector<std::string> oldClasses;
    for (const SimulatedEndpoint& endpoint : {bare, fitted})
        EXPECT_TRUE(list.RegisterAPO(endpoint.Guid(), "", true, 0x21, &guids, &oldClasses)) << endpoint.Guid();
    EXPECT_THAT(guids, ElementsAre(bare.Guid(), fitted.Guid()));
    EXPECT_THAT(oldClasses, ElementsAre("", ForeignClass));
    list.Refresh();
    for (const SimulatedEndpoint& endpoint : {bare, fitted})
    {
        EXPECT_FALSE(RegValueExists(FxPath(endpoint), ModeEffect));
        EXPECT_TRUE(list.IsEndpointEnabled(endpoint.Id()));
        EXPECT_EQ(CMyEndpoint(RenderMode, endpoint.Guid()).GetModeBits(), 0x21u);
    }

    // An effect that stays because its key refuses the change is still a failure.
    const ReadOnlyKey readOnly(FxPath(refusing));
    EXPECT_FALSE(list.RegisterAPO(refusing.Guid(), "", false, std::nullopt));
    EXPECT_TRUE(RegValueExists(FxPath(refusing), ModeEffect));
}
