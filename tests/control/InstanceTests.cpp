/*
 * Checks what opening a handle by name sets up: the channel, the change events, the registry key
 * and, for some names, an endpoint or an external module. Most tests open a handle in a sandboxed
 * registry, then probe for named events and read keys to see where it landed. One test uses the
 * machine's real registry, because the 32-bit and 64-bit views do not exist in a sandbox.
 */
#include "base/RegistryHelpers.h"
#include "control/ControlSupport.h"
#include "simulator/audio/SimulatedAudioSystem.h"
#include "simulator/audio/SimulatedMachine.h"
#include "support/TestModule.h"

using namespace testing;

namespace
{

bool EventExists(const std::string& name)
{
    // The handle closes at the end of this statement, so the probe does not keep an event alive
    // after its owner has gone.
    return KernelHandle(OpenEventA(SYNCHRONIZE, FALSE, name.c_str())) != nullptr;
}

} // namespace

TEST(Instance, EachNameHasItsChannelItsEventsAndItsKey)
{
    // The type is the number at the end of the preset event's name. The rows also fix the parsing
    // rules: a null name means the main render processor, case does not matter, ";3" leads to
    // Stream3, and an endpoint that is not listed falls back to General. A capture name with a
    // stream has it in the channel but not in the key.
    const struct
    {
        const char* name;
        int type;
        std::string channel;
        const char* key;
    } cases[] = {
        {nullptr, 0, "Global\\KAUAAPO", "UltoAudio\\General"},
        {"APORenderGFX;{unlisted}", 0, "Global\\KAUAAPO", "UltoAudio\\General"},
        {"aporendera;3", 0, "Global\\KAUAAPO;3", "UltoAudio\\Stream3"},
        {"APOCaptureLFX;3", 1, "Global\\KAUAAPOCAPTURE;3", "UltoAudio\\Capture"},
        {"APOVSDRenderGFX", 2, "Global\\KAUVSDAPO", "UltoVolumeSD\\General"},
        {"APOVSDCaptureLFX", 3, "Global\\KAUVSDAPOCAPTURE", "UltoVolumeSD\\Capture"},
        {"APOUVCaptureLFX", 4, "Global\\KAUVAPOCAPTURE", "UltoVoice\\General"},
        {"APOUVCaptureA", 4, "Global\\KAUVAPOCAPTURE", "UltoVoice\\General"},
        {"APOUZCaptureLFX", 5, "Local\\KAUZAPOCAPTURE", "UltoSpeech\\General"},
        {"APORenderB", 6, "Global\\KAUABAPO", "UltoAudio_B\\General"},
        {"APOUVCapturePSS", 7, "Global\\KAUVPSSAPOCAPTURE", "UltoVoice_PSS\\General"},
        {"APORenderDockA", 8, "Global\\KAUADOCKAAPO", "UltoAudio_DockA\\General"},
        {"APORenderDockB", 9, "Global\\KAUADOCKBAPO", "UltoAudio_DockB\\General"},
        {"ExternalModule;TestModule.dll", 11, "Global\\KAUAAPO", "UltoAudio\\General"},
        {"APOUVCaptureDock", 12, "Global\\KAUVDOCKAAPOCAPTURE", "UltoVoice_Dock_A\\General"},
        {"APOUVCaptureDockA", 12, "Global\\KAUVDOCKAAPOCAPTURE", "UltoVoice_Dock_A\\General"},
        {"APOUVCaptureB", 13, "Global\\KAUVBAPOCAPTURE", "UltoVoice_B\\General"},
        {"APOUVCaptureDockB", 14, "Global\\KAUVDOCKBAPOCAPTURE", "UltoVoice_Dock_B\\General"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(TextOrEmpty(row.name));
        // A new sandbox for each row, since several rows share a key and would otherwise find the
        // 2.5 of an earlier one.
        const RegistrySandbox sandbox;
        const KorvaFXHandle handle(KorvaFX_Initialize(row.name));
        KorvaFX_SetParameter(handle.get(), 4, 2.5);
        EXPECT_EQ(CreateProductKey(row.key).ReadDouble("Param4"), 2.5);
        EXPECT_TRUE(EventExists(row.channel + "_Discovery_Client"));
        EXPECT_TRUE(EventExists(Format("Global\\PresetChangeNotification%d", row.type)));
    }
}

TEST(Instance, ACustomProcessorHasTheCallersChannelAndNoStore)
{
    const RegistrySandbox sandbox;
    const KorvaFXHandle custom(KorvaFX_Initialize("apocustom;any", KORVAFX_INIT_REGISTER_ENDPOINTS, "Mine"));
    EXPECT_TRUE(EventExists("Global\\Mine_Discovery_Client"));

    // The write must leave no trace, which is why the whole machine key is checked below and not
    // just one value.
    KorvaFX_SetParameter(custom.get(), 4, 1);
    EXPECT_FALSE(Register(custom.get(), MakeSet({MakeNamedPreset(0, 0, {{4, 1}})})));
    EXPECT_FALSE(KorvaFX_Preset_SetActive(custom.get(), 0, 0));
    const RegKey machine = RegKey::Open(HKEY_LOCAL_MACHINE, "", KEY_READ);
    EXPECT_THAT(machine.ValueNames(), IsEmpty());
    EXPECT_THAT(machine.SubKeyNames(), IsEmpty());
}

TEST(Instance, AnExtraArgumentThatNamesAModeBindsTheChannelToIt)
{
    const RegistrySandbox sandbox;
    const KorvaFXHandle media = OpenOwn("APORenderGFX", 0, "media");
    // The mode is given in lower case and appears in upper case in the event's name.
    EXPECT_TRUE(EventExists(Format("Global\\KAUAAPO;%u_Ready_MEDIA", OwnStream())));
}

TEST(Instance, AModuleThatRefusesIsTriedAgainByEachWrite)
{
    const RegistrySandbox sandbox;
    const TestModule module;
    module->refusesToInitialize = true;
    const KorvaFXHandle external(KorvaFX_Initialize("ExternalModule;TestModule.dll"));
    // The refusal does not lose the write: the value is stored and can be read back although no
    // module took it.
    KorvaFX_SetParameter(external.get(), 4, 1);
    EXPECT_FALSE(KorvaFX_IsConnectionActive(external.get()));
    EXPECT_EQ(CurrentValue(external.get(), 4), 1);

    module->refusesToInitialize = false;
    KorvaFX_SetParameter(external.get(), 5, 2);
    // The module gets the write that found it ready. The earlier value of parameter 4 is not sent
    // after it.
    EXPECT_THAT(module->values, ElementsAre(Pair(5, 2)));
}

TEST(Instance, AnEndpointIsListedOnRequestAndThenPicksItsStream)
{
    const RegistrySandbox sandbox;
    InstallSimulatedMachine();
    const std::string headset = SimulatedEndpoint(eRender, 1).Install("Headset", Headphones).Id();
    const SimulatedAudioSystem audio;
    const std::string name = "APORenderB;" + headset;

    KorvaFX_Uninitialize(KorvaFX_Initialize("APORenderB", KORVAFX_INIT_REGISTER_ENDPOINTS));
    EXPECT_EQ(CreateProductKey("UltoAudio_B\\General").ReadString("Property1"), SimulatedSpeakers().Id());
    // Without the flag an unknown endpoint is not added, so General remains the sole key.
    KorvaFX_Uninitialize(KorvaFX_Initialize(name.c_str()));
    EXPECT_THAT(CreateProductKey("UltoAudio_B").SubKeyNames(), ElementsAre("General"));

    // With the flag the headset gets a stream of its own, the 1 in the channel's name.
    const KorvaFXHandle render(KorvaFX_Initialize(name.c_str(), KORVAFX_INIT_REGISTER_ENDPOINTS));
    EXPECT_TRUE(EventExists("Global\\KAUABAPO;1_Discovery_Client"));

    // The id is stored without a terminator, and what follows it in the buffer is no part of it.
    std::string buffer(headset.size() + 4, 'x');
    uint32_t size = 0;
    // A size of exactly the id's length is enough, because no terminator is written.
    EXPECT_TRUE(KorvaFX_GetProperty(render.get(), 1, buffer.data(), headset.size(), &size));
    EXPECT_EQ(buffer, headset + "xxxx");

    SimulatedEndpoint(eRender, 1).Remove();
    EXPECT_FALSE(KorvaFX_GetProperty(render.get(), 1, buffer.data(), buffer.size(), &size));
    EXPECT_EQ(size, 0u);
    // The failed read clears as many bytes as the id had and leaves the last four alone, even
    // though the whole buffer was offered.
    EXPECT_EQ(buffer, std::string(headset.size(), '\0') + "xxxx");
}

TEST(Instance, TheThirtyTwoBitViewWinsOverTheOther)
{
    // A sandbox has no views, so this is the machine's own key, on a stream that nothing else uses.
    const std::string path = Format("SOFTWARE\\Korva Audio\\UltoAudio\\Stream%u", OwnStream());
    // The handle is a temporary and is closed when this statement ends, before the key is examined
    // and deleted. With both flags given the value must land in the 32-bit view and nowhere else.
    KorvaFX_SetParameter(OpenOwn("APORenderA", KORVAFX_INIT_REGISTRY_32 | KORVAFX_INIT_REGISTRY_64).get(), 4, 32);

    EXPECT_EQ(RegKey::Open(HKEY_LOCAL_MACHINE, path, KEY_READ | KEY_WOW64_32KEY).ReadDouble("Param4"), 32);
    EXPECT_FALSE(RegKey::Open(HKEY_LOCAL_MACHINE, path, KEY_READ | KEY_WOW64_64KEY));
    // No sandbox cleans up here, so the test removes its own key.
    RegDeleteKeyTree(HKEY_LOCAL_MACHINE, path, KEY_WOW64_32KEY);
}
