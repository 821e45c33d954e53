#include "ChannelSupport.h"
#include "support/TemporaryFolder.h"
#include "support/TestModule.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace testing;

namespace
{

struct MockListener : CKorvaFXListener
{
    MOCK_METHOD(void, OnParameterChange, (uint32_t, double), (override));
    MOCK_METHOD(void, OnPresetChange, (uint32_t, uint32_t), (override));
};

class ModuleChannel : public Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(channel.Connect(TestModule::FileName, nullptr));
        module->calls.clear();
    }

    std::vector<IPCParameterItem> ItemsInModule() const
    {
        std::vector<IPCParameterItem> items;
        for (const auto& [id, value] : module->values)
            items.emplace_back(id, value);
        return items;
    }

    TestModule module;
    PatientChannel channel;
};

/// Copies of the test module, where the system's whole search would find them: "Planted.dll" in the current folder and
/// "PlantedOnPath.dll" in a folder at the head of PATH. The current folder and PATH are given back at the end.
class PlantedModules
{
public:
    PlantedModules()
    {
        CopyFileA(TestModule::FileName, current.PathOf("Planted.dll").c_str(), TRUE);
        CopyFileA(TestModule::FileName, onPath.PathOf("PlantedOnPath.dll").c_str(), TRUE);
        SetCurrentDirectoryA(current.Path().c_str());
        SetEnvironmentVariableA("PATH", (onPath.Path() + ';' + m_path).c_str());
    }

    ~PlantedModules()
    {
        SetCurrentDirectoryA(m_folder.c_str());
        SetEnvironmentVariableA("PATH", m_path.c_str());
    }

    const TemporaryFolder current, onPath;

private:
    const std::string m_folder = std::filesystem::current_path().string();
    const std::string m_path = std::string(TextOrEmpty(std::getenv("PATH")));
};

std::string ProgramFolder()
{
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path().string();
}

} // namespace

TEST(ModuleLoader, FindsANameOnlyBesideTheProgramOrInTheSystemFolder)
{
    const PlantedModules planted;
    CKorvaFX loader;
    for (const char* name : {"Planted.dll", "Planted", "PlantedOnPath.dll"})
        EXPECT_FALSE(loader.Load(name)) << name;
    for (const char* name : {TestModule::FileName, "version.dll", "VERSION"})
        EXPECT_TRUE(loader.Load(name)) << name;
}

TEST(ModuleLoader, LoadsAFullPathWithWhatLiesBesideItAndRefusesARelativeOne)
{
    const PlantedModules planted;
    const std::string inCurrent = planted.current.PathOf("Planted.dll");
    const std::string folderName = std::filesystem::path(planted.current.Path()).filename().string();
    CKorvaFX loader;
    for (const std::string& path : {inCurrent, std::filesystem::path(inCurrent).generic_string(),
                                    ProgramFolder() + R"(\DependentModule\DependentModule.dll)",
                                    ProgramFolder() + R"(\DependentModule\..\)" + TestModule::FileName})
        EXPECT_TRUE(loader.Load(path)) << path;

    for (const std::string& path :
         {std::string(R"(.\Planted.dll)"), std::string("./Planted.dll"), R"(..\)" + folderName + R"(\Planted.dll)",
          inCurrent.substr(2), inCurrent.substr(0, 2) + "Planted.dll"})
        EXPECT_FALSE(loader.Load(path)) << path;
}

TEST(ModuleLoader, TellsAModuleFromOtherFilesAndUnloadsIt)
{
    CKorvaFX loader;
    EXPECT_FALSE(loader.Load("") || loader.Load("Missing.dll") || loader.Load(std::string(260, 'x')));
    ASSERT_TRUE(loader.Initialize("Name", TestModule::FileName));
    EXPECT_TRUE(loader.HasEntryPoints());

    EXPECT_TRUE(loader.Load("version.dll"));
    EXPECT_EQ(GetModuleHandleA(TestModule::FileName), nullptr);
    EXPECT_FALSE(loader.HasEntryPoints() || loader.SetParameter(1, 1) || loader.Initialize("Name", ""));

    EXPECT_TRUE(loader.Load(TestModule::FileName));
    EXPECT_FALSE(loader.Uninitialize());
    EXPECT_EQ(GetModuleHandleA(TestModule::FileName), nullptr);
    EXPECT_FALSE(loader.HasEntryPoints());
}

TEST(ModuleLoader, CallsWhatIsExportedAndReleasesEveryHandle)
{
    const TestModule module;
    {
        CKorvaFX loader;
        ASSERT_TRUE(loader.Load(TestModule::FileName));
        EXPECT_FALSE(loader.SetParameter(1, 1));

        ASSERT_TRUE(loader.Initialize(nullptr, ""));
        EXPECT_TRUE(loader.Preset_SetParameter(7, 0.5, -1, 3));
        EXPECT_FALSE(loader.Preset_SetActive(0, 0));
        EXPECT_TRUE(loader.Initialize("Second", ""));
        EXPECT_TRUE(loader.Uninitialize());
        EXPECT_TRUE(loader.Initialize("Third", ""));
    }
    EXPECT_THAT(module->calls, ElementsAre("Initialize(null, 0, TestModule.dll)", "Preset_SetParameter(7, 0.5, -1, 3)",
                                           "Uninitialize()", "Initialize(Second, 0, TestModule.dll)", "Uninitialize()",
                                           "Initialize(Third, 0, TestModule.dll)", "Uninitialize()"));
}

TEST(ModuleLoader, PassesNotificationsToAListener)
{
    const TestModule module;
    StrictMock<MockListener> listener;
    CKorvaFX loader;
    ASSERT_TRUE(loader.Initialize(nullptr, TestModule::FileName));
    EXPECT_TRUE(loader.RegisterChangeNotification(&listener, 5) && loader.Preset_RegisterChangeNotification(&listener));
    EXPECT_THAT(module->calls, Contains("RegisterChangeNotification(5)"));

    EXPECT_CALL(listener, OnParameterChange(7, 0.5));
    EXPECT_CALL(listener, OnPresetChange(2, 3));
    module->parameterCallback(7, 0.5, module->parameterContext);
    module->presetCallback(2, 3, module->presetContext);
    module->parameterCallback(7, 0.5, nullptr);
    module->presetCallback(2, 3, nullptr);
}

TEST_F(ModuleChannel, TheModuleStandsForTheConnectionAndTheBuffer)
{
    EXPECT_TRUE(channel.IsConnected());
    EXPECT_THAT(channel.GetBuffer(), SizeIs(8191));

    const RawProcessor processor;
    module->connectionActive = false;
    EXPECT_FALSE(channel.IsConnected());

    channel.Close();
    EXPECT_EQ(channel.GetBufferSize(), 0u);
    EXPECT_TRUE(channel.Connect(TestModule::FileName, "Again"));
    EXPECT_EQ(channel.GetBufferSize(), 8191u);
    EXPECT_EQ(module->openHandles, 1);

    module->refusesToInitialize = true;
    EXPECT_FALSE(channel.Connect(TestModule::FileName, "Refused"));
    EXPECT_EQ(module->openHandles, 0);
    EXPECT_TRUE(channel.IsConnected());
    EXPECT_EQ(channel.GetBufferSize(), 4096u);
}

TEST_F(ModuleChannel, ForwardsParametersOnlyAndNoMoreThanAPacketHolds)
{
    EXPECT_FALSE(SendParameter(channel, 1, 0.25) || SendChunk(channel, 1, Bytes(32)) || SendSmoothing(channel, 1, 0));

    Bytes single = MakeFixedPacket(IPC_GET_PARAMETER, 1);
    single.resize(24);
    channel.Send(0, single);
    EXPECT_EQ(ReadRecord<double>(single, 16), 0.25);

    Bytes several = MakeArrayPacket(IPC_GET_PARAMETERS_ARRAY, NumberedItems(2));
    channel.Send(0, several);
    EXPECT_THAT(ItemsOf(several), ElementsAre(IPCParameterItem(0, 0.5), IPCParameterItem(1, 0.25)));

    Bytes cut = MakeArrayPacket(IPC_SET_PARAMETERS_ARRAY, NumberedItems(3));
    for (const size_t size : {47, 16, 3})
        channel.Send(0, std::span(cut).first(size));
    channel.Send(0, std::span(single).first(23));
    EXPECT_THAT(module->calls, ElementsAre("SetParameter(1, 0.25)", "GetParameter(1)", "GetParameter(0)",
                                           "GetParameter(1)", "SetParameter(0, 0.5)"));
}

TEST_F(ModuleChannel, TheModuleGetsAWholeArrayWithoutAProcessor)
{
    EXPECT_FALSE(SendParametersArray(channel, NumberedItems(714)));
    EXPECT_EQ(ItemsInModule(), NumberedItems(714));
    EXPECT_THAT(module->calls, SizeIs(714));
}

TEST_F(ModuleChannel, AProcessorIsServedBesideTheModule)
{
    // Closed but for the module, as an ordinary user's channel is until a processor has made the mapping.
    channel.Close();
    ASSERT_TRUE(channel.Connect(TestModule::FileName, nullptr));

    const RawProcessor processor;
    auto client = InBackground([&] {
        EXPECT_TRUE(SendParametersArray(channel, NumberedItems(300)));
        EXPECT_EQ(RequestFeatures(channel), 1u);
    });
    for (const size_t count : {255, 45})
    {
        EXPECT_THAT(ItemsOf(processor.Receive(8192)), SizeIs(count));
        processor.Acknowledge();
    }
    EXPECT_EQ(processor.Receive(1), Bytes{8});
    processor.memory.bytes[1 + 8] = 1;
    processor.Acknowledge();
    client.get();
    EXPECT_EQ(ItemsInModule(), NumberedItems(300));
}
