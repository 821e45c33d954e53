#include "AudioTest.h"
#include "base/RegistryHelpers.h"
#include "base/Text.h"
#include "catalog/KeyPaths.h"
#include "endpoints/ChannelName.h"
#include "endpoints/EndpointIDStringList.h"
#include "endpoints/EndpointRegistry.h"
#include "endpoints/InternalDevice.h"
#include "support/DebugOutputCapture.h"
#include "support/ReadOnlyKey.h"

using namespace testing;
using enum EAPOType;

namespace
{

using Streams = std::map<uint32_t, std::string>;

const std::string StaleID = "{0.0.0.00000000}.{00000000-0000-0000-0000-00000000dead}";

std::string StreamPath(uint32_t stream, EAPOType type = RenderA)
{
    return *GetGeneralKeyPath(type, stream);
}

void Store(const Streams& streams, EAPOType type = RenderA)
{
    for (const auto& [stream, id] : streams)
        RegKey::Create(HKEY_LOCAL_MACHINE, StreamPath(stream, type), KEY_WRITE).WriteBytes("Property1", AsBytes(id));
}

Streams Stored()
{
    Streams streams;
    for (uint32_t stream = 0; stream <= 10; ++stream)
    {
        Bytes data;
        DWORD type = REG_NONE;
        RegKey::Open(HKEY_LOCAL_MACHINE, StreamPath(stream), KEY_READ).Read("Property1", data, &type);
        if (type == REG_BINARY)
            streams[stream] = AsText(data);
    }
    return streams;
}

Streams Listed(const CEndpointIDStringList& list)
{
    Streams streams;
    for (uint32_t stream = 0; stream <= 10; ++stream)
    {
        if (const std::string id = list.GetEndpointID(stream); !id.empty())
            streams[stream] = id;
    }
    EXPECT_EQ(list.GetCount(), streams.size());
    return streams;
}

class EndpointIDList : public AudioTest
{
protected:
    const std::string a = AddRender(1).Id();
    const std::string b = AddRender(2).Id();
    const std::string c = AddRender(3).Id();
};

} // namespace

TEST_F(EndpointIDList, LoadMovesKnownDevicesDownOverStaleOnes)
{
    Store({{0, StaleID}, {1, a}, {2, StaleID}, {4, b}, {7, StaleID}, {9, c}});
    CEndpointIDStringList list(RenderA);
    list.Load();

    EXPECT_EQ(Listed(list), (Streams{{0, a}, {1, b}, {2, c}}));
    EXPECT_EQ(Stored(), (Streams{{0, a}, {1, b}, {2, c}, {7, StaleID}}));
    EXPECT_EQ(list.FindEndpointID(c), 2u);
    for (const std::string& id :
         {StaleID, std::string(), a.substr(0, a.size() - 1), "{0.0.0.00000000}.{51A" + a.substr(21)})
        EXPECT_EQ(list.FindEndpointID(id), std::nullopt) << id;
}

TEST_F(EndpointIDList, KeepsIdsOf1To259Bytes)
{
    const auto read = [](size_t size) {
        Store({{0, std::string(size, 'x')}});
        return ReadRegStringValue(RegKey::Open(HKEY_LOCAL_MACHINE, StreamPath(0), KEY_READ), "Property1");
    };
    EXPECT_EQ(read(0), std::nullopt);
    EXPECT_THAT(read(259), Optional(SizeIs(259)));
    EXPECT_EQ(read(260), std::nullopt);

    Store({{0, a + '\0' + "rest"}});
    CEndpointIDStringList list(RenderA);
    EXPECT_FALSE(list.Write(std::string(260, 'x'), 0));
    EXPECT_EQ(list.GetEndpointID(0), a);
    EXPECT_TRUE(list.Add(std::string(259, 'x')));
}

TEST_F(EndpointIDList, AddFillsTheLowestFreeOfTenStreams)
{
    CEndpointIDStringList list(RenderA);
    EXPECT_FALSE(list.Add(""));
    EXPECT_TRUE(list.Add(a) && list.Add(b) && list.Add(c) && list.Add(a));
    EXPECT_TRUE(list.Remove(b));
    EXPECT_FALSE(list.Remove(b));
    EXPECT_EQ(Stored(), (Streams{{0, a}, {2, c}}));

    EXPECT_TRUE(list.Add("new"));
    EXPECT_EQ(Stored(), (Streams{{0, a}, {1, "new"}, {2, c}}));

    for (int stream = 3; stream < 10; ++stream)
        EXPECT_TRUE(list.Add(Format("id %d", stream)));
    EXPECT_FALSE(list.Add("eleventh"));
    EXPECT_TRUE(list.Add(c));
    EXPECT_THAT(Stored(), AllOf(SizeIs(10), Listed(list)));

    list.RemoveAll();
    EXPECT_THAT(Stored(), AllOf(IsEmpty(), Listed(list)));
}

TEST_F(EndpointIDList, WriteMovesAnIdOverAnother)
{
    Store({{0, a}, {1, b}, {2, c}});
    CEndpointIDStringList list(RenderA);
    EXPECT_FALSE(list.Write(c, 10));
    EXPECT_TRUE(list.Write(a, 0));
    EXPECT_TRUE(list.Write(c, 1));
    EXPECT_THAT(Stored(), AllOf(Streams{{0, a}, {1, c}}, Listed(list)));
}

TEST_F(EndpointIDList, ARefusedWriteLosesNoEndpoint)
{
    Store({{0, StaleID}, {1, a}, {2, b}});
    {
        const ReadOnlyKey general(StreamPath(0));
        CEndpointIDStringList list(RenderA);
        EXPECT_FALSE(list.Write(b, 0));
        EXPECT_EQ(Listed(list), (Streams{{1, a}, {2, b}}));

        const ReadOnlyKey stream(StreamPath(1));
        EXPECT_FALSE(list.Add(a));
        EXPECT_FALSE(list.Remove(a));
        EXPECT_EQ(Listed(list), (Streams{{1, a}, {2, b}}));
    }
    EXPECT_EQ(Stored(), (Streams{{0, StaleID}, {1, a}, {2, b}}));
}

TEST_F(EndpointIDList, ATypeWithoutAProductKeyHasNoStreams)
{
    CEndpointIDStringList list(Custom);
    EXPECT_FALSE(list.Add(a));
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_THAT(RegKey::Open(HKEY_LOCAL_MACHINE, "", KEY_READ).ValueNames(), IsEmpty());
}

TEST_F(EndpointIDList, SelectsByMarkThenInternalDeviceThenFirstStream)
{
    const auto mark = [](const SimulatedEndpoint& endpoint, uint32_t value) {
        RegSetDWORDValue(endpoint.KeyPath() + "\\FxProperties", "{3BA0CD54-830F-4551-A6EB-F3EAB68E3700},6", value);
    };
    const auto select = [] { return CEndpointIDStringList(RenderA).SelectEndpointID(); };
    const SimulatedEndpoint headphones = AddRender(4, Headphones);
    mark(headphones, 1);
    mark({eRender, 2}, 2);
    EXPECT_EQ(select(), "");

    Store({{0, a}, {1, headphones.Id()}, {2, b}, {3, c}});
    EXPECT_EQ(select(), a);

    const SimulatedEndpoint internal = AddRender(5);
    internal.SetProperty(PKEY_VendorRenderDeviceType, 16);
    DebugOutputCapture output(1);
    EXPECT_EQ(select(), internal.Id());
    EXPECT_THAT(output.Take(), Contains(HasSubstr("[1]: trace Gemmit -> Internal device for \"Render\" APO Type is : " +
                                                  internal.Id() + ".")));
    mark({eRender, 3}, 1);
    EXPECT_EQ(select(), c);
    FailEachCallOf([&] { EXPECT_THAT(select(), AnyOf(c, internal.Id())); });
}

TEST_F(EndpointIDList, SelectsACaptureEndpointByItsOwnMark)
{
    const SimulatedEndpoint marked = AddCapture(2);
    Store({{0, AddCapture(1).Id()}, {1, marked.Id()}}, VoiceCaptureA);
    RegSetDWORDValue(marked.KeyPath() + "\\Properties", "{3BA0CD54-830F-4551-A6EB-F3EAB68E3700},17", 1);
    EXPECT_EQ(CEndpointIDStringList(VoiceCaptureA).SelectEndpointID(), marked.Id());
}

TEST_F(EndpointIDList, TellsInternalDevicesByTheVendorsProperties)
{
    SimulatedEndpoint(eRender, 1).SetProperty(PKEY_VendorRenderDeviceType, 48);
    SimulatedEndpoint(eRender, 2).SetProperty(PKEY_VendorRenderDeviceType, std::string("16"));
    SimulatedEndpoint(eRender, 3).SetProperty(PKEY_VendorRenderDeviceType, 16);
    SimulatedEndpoint(eRender, 3).SetState(DEVICE_STATE_UNPLUGGED);
    AddRender(4).SetProperty(PKEY_VendorRenderDeviceType, 1);
    AddCapture(1).SetProperty(PKEY_VendorCaptureDeviceType, 1);
    AddCapture(2).SetProperty(PKEY_VendorRenderDeviceType, 16);
    const SimulatedEndpoint microphone = AddCapture(3);
    microphone.SetProperty(PKEY_VendorRenderDeviceType, 80);
    microphone.SetProperty(PKEY_VendorCaptureDeviceType, 2);

    CEndpointIDStringList list(RenderA);
    FailEachCallOf([&] {
        list.RemoveAll();
        list.AddAllEndpoints();
    });
    EXPECT_EQ(Stored(), (Streams{{0, a}, {1, c}}));
    EXPECT_EQ(list.FindInternalDevice(), c);
    EXPECT_EQ(CEndpointIDStringList(SpeechCapture).FindInternalDevice(), microphone.Id());
    EXPECT_EQ(CEndpointIDStringList(VoiceCaptureB).FindInternalDevice(), c);
}

TEST_F(EndpointIDList, EqualsOnlyAnotherFilledListOfItsType)
{
    EXPECT_FALSE(CEndpointIDStringList(RenderA).IsEqual(CEndpointIDStringList(RenderA)));
    Store({{0, a}, {1, b}});
    Store({{0, a}, {1, b}}, RenderB);
    const CEndpointIDStringList list(RenderA);
    EXPECT_TRUE(list.IsEqual(CEndpointIDStringList(RenderA)));
    EXPECT_FALSE(list.IsEqual(list));
    EXPECT_FALSE(list.IsEqual(CEndpointIDStringList(RenderB)));
    Store({{1, c}});
    EXPECT_FALSE(list.IsEqual(CEndpointIDStringList(RenderA)));
}

TEST_F(EndpointIDList, CollectsTheEntriesOfFourTypes)
{
    Store({{0, a}, {1, b}});
    Store({{0, b}}, RenderB);
    Store({{0, c}}, RenderDockA);
    Store({{0, a}}, VoiceCaptureA);

    const std::vector<SEndpointIDEntry> entries = CEndpointIDStringList::CollectEndpointIDEntries();
    ASSERT_THAT(entries, ElementsAre(FieldsAre(a, false, RenderA, 0), FieldsAre(b, false, RenderA, 1),
                                     FieldsAre(a, true, VoiceCaptureA, 0), FieldsAre(c, false, RenderDockA, 0)));
    EXPECT_EQ(entries[1].GetOpenName(), "APORenderA;" + b);
    EXPECT_EQ(entries[2].GetEffectName(), "UltoVoiceLFX");
}

TEST_F(EndpointIDList, DecoratesChannelNamesWithTheStream)
{
    Store({{0, a}, {1, b}});
    const struct
    {
        std::string text;
        const char* name;
        uint32_t stream;
    } cases[] = {
        {"KAUAAPO", "KAUAAPO", 0},      {"KAUAAPO;", "KAUAAPO", 0},       {"KAUAAPO;12ab", "KAUAAPO;12", 12},
        {"KAUAAPO;x3", "KAUAAPO", 0},   {"KAUAAPO;-3", "KAUAAPO", 0},     {"KAUAAPO;3{", "KAUAAPO", 0},
        {"KAUAAPO;" + a, "KAUAAPO", 0}, {"KAUAAPO;" + b, "KAUAAPO;1", 1}, {"KAUAAPO;" + c, "KAUAAPO", 0},
    };
    for (const auto& [text, name, stream] : cases)
        EXPECT_THAT(DecorateChannelName(RenderA, text), FieldsAre(name, stream)) << text;
}
