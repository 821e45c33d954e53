#include "framework/plugin/TestPlugin.h"

#include <cmath>
#include <future>

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using Algorithm = PluginTest;

TEST(ResContainer, IsSharedUntilItsLastUserDetaches)
{
    KTResContainerType* first = nullptr;
    KTResContainerType* second = nullptr;
    EXPECT_EQ(RMAttachResContainer(nullptr, &first), KT_RESOURCE_NOT_FOUND);
    EXPECT_EQ(RMAttachResContainer(&second, &first), KT_RESOURCE_NOT_FOUND);
    ASSERT_EQ(RMAttachResContainer(ThisModule(), &first), KT_OK);
    ASSERT_EQ(RMAttachResContainer(ThisModule(), &second), KT_OK);

    EXPECT_EQ(RMDetachResContainer(second), KT_OK);
    EXPECT_EQ(RMGetResContainer(ThisModule(), &second), KT_OK);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->GetModule(), ThisModule());
    EXPECT_EQ(first->ReadXML(KCFourCC("BAD"), 8).status, KT_RESOURCE_NOT_FOUND);

    EXPECT_EQ(RMDetachResContainer(first), KT_OK);
    EXPECT_EQ(RMGetResContainer(ThisModule(), &second), KT_RESOURCE_NOT_FOUND);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(RMDetachResContainer(nullptr), KT_BAD_ARGUMENT);
}

TEST(Library, ExportsNothingOfTheLibrariesInsideIt)
{
    const HMODULE library = GetModuleHandleA("KorvaGUILib64.dll");
    EXPECT_NE(GetProcAddress(library, "_Z9KTErrNamel"), nullptr);
    for (const char* name : {"XML_Parse", "_Z19WriteDebuggerOutputPKc", "__cxa_throw", "pthread_mutex_lock"})
        EXPECT_EQ(GetProcAddress(library, name), nullptr) << name;
}

TEST(AlgorithmCreation, MalformedParametersGiveTheirLineAndNothingElse)
{
    struct Malformed : KTResContainerType
    {
        using KTResContainerType::KTResContainerType;
        ByteView Find(KCFourCC type, uint16_t id) const override
        {
            return type == PARAMETERS_RESOURCE ? Find(KCFourCC("BAD"), 7) : KTResContainerType::Find(type, id);
        }
    } resources(ThisModule());

    TestPlugin plugin(resources);
    EXPECT_EQ(plugin.FinishCreate(), KT_BAD_XML);
    EXPECT_THAT(plugin.GetCreateError(), HasSubstr("XPRM 1000, line 3"));
    EXPECT_EQ(plugin.GetNumParams(), 0u);
    EXPECT_EQ(plugin.InitProcessCode(), KT_BAD_XML);
    EXPECT_EQ(plugin.InitData(), KT_BAD_XML);
}

TEST_F(Algorithm, ReadsBackTheDescriptionThatItWrites)
{
    kvXML::CXMLElement written("cALGORITHMs");
    TestPlugin other(resources);
    other.ReadFromXML(plugin.WriteToXML(&written));

    EXPECT_EQ(other.GetKorvaInfo()->GetAlgType(), KCFourCC("TEST"));
    EXPECT_EQ(other.GetKorvaInfo()->GetPluginName(), "Test plug-in");
    EXPECT_EQ(other.GetUndoLevel(), 20u);
    EXPECT_EQ(other.GetProcessCodeManager().GetResBase(), 2000);
    CProcCodeDesc& code = other.GetProcessCodeManager().ProcCodeDescs().at(1);
    EXPECT_STREQ(code.GetProcessFuncName(), "Process");
    EXPECT_EQ(code.InternalY(), 12u);
    EXPECT_EQ(code.ExternBuffDescs().at(0).stateWords, 3u);
    EXPECT_THAT(code.CyclesList(), ElementsAre(100));
}

TEST_F(Algorithm, EveryUpdateReachesTheHook)
{
    plugin.GetParam(Gain).UpdateDisabledMode(true, EPluginSetup::A);
    plugin.UpdateParamState(Gain, 93);
    plugin.UpdateParamState(Gain, 93);
    plugin.UpdateParamState(Gain, 1000);
    plugin.UpdateParamState(Signal, 1);
    plugin.UpdateParamState(Range, 0);
    EXPECT_THAT(plugin.TakeChanges(),
                ElementsAre(Pair(Gain, 0.3), Pair(Gain, 0.3), Pair(Gain, 9), Pair(Signal, 0), Pair(Range, -20)));
    EXPECT_EQ(plugin.GetParamState(Gain), 180);

    plugin.UpdateParamState(TestParamCount, 1);
    plugin.UpdateParamState(Gain, NAN);
    EXPECT_THAT(plugin.TakeChanges(), IsEmpty());
}

TEST_F(Algorithm, TellsTheHostOfAnEditWithoutRunningTheHook)
{
    static std::vector<std::tuple<ExecMessage, long, unsigned long, double, double>> calls;
    plugin.SetExecCallBack(
        [](long message, long refCon, void* param, void* value, void* state) {
            calls.emplace_back(static_cast<ExecMessage>(message), refCon, *static_cast<unsigned long*>(param),
                               *static_cast<double*>(value), *static_cast<double*>(state));
            return KT_OK;
        },
        42);

    plugin.Touch(Gain);
    plugin.UpdateParamRealWorld(Gain, -1);
    plugin.NotifyParamValue(Gain);
    plugin.Release(Gain);
    plugin.Release(TestParamCount);
    EXPECT_THAT(calls, ElementsAre(std::tuple(ExecMessage::Touch, 42, Gain, 0.5, 95),
                                   std::tuple(ExecMessage::ParamValue, 42, Gain, -1, 80),
                                   std::tuple(ExecMessage::Release, 42, Gain, -1, 80)));
    EXPECT_THAT(plugin.TakeChanges(), ElementsAre(Pair(Gain, -1)));
}

TEST_F(Algorithm, ShowsAChangeOnce)
{
    plugin.UpdateParamState(Range, 40);
    EXPECT_TRUE(plugin.PrepareParamDisplay(Range));
    EXPECT_EQ(plugin.GetParam(Range).GetValueString(), "60");
    EXPECT_FALSE(plugin.PrepareParamDisplay(Range));
}

TEST_F(Algorithm, TypedTextMeansWhatIsShownOrTheNearestState)
{
    const std::tuple<unsigned long, const char*, std::optional<double>> cases[] = {
        {Gain, "1.26 dB", 103}, {Gain, "100", 180}, {Gain, "loud", {}}, {Gain, "", {}},
        {Range, "60", 40},      {Range, "-60", 40}, {Signal, "1", {}},  {TestParamCount, "1", {}},
    };
    for (const auto& [param, text, expected] : cases)
    {
        double state = 0;
        const bool valid = plugin.TranslateTextToState(param, text, state) == ETranslateTextRetType::Valid;
        EXPECT_EQ(valid ? std::optional(state) : std::nullopt, expected) << text;
    }
}

TEST_F(Algorithm, AMeterReadingBecomesItsParametersValue)
{
    KCMeterManager& meters = plugin.GetMeterManager();
    ASSERT_EQ(meters.GetMeterIndex(Meter), 0u);
    EXPECT_EQ(meters.SetMeterReadOffset(meters.GetMeterIndex(Gain), 2), KT_BAD_ARGUMENT);

    plugin.PrepareParamDisplay(Meter);
    EXPECT_EQ(plugin.GetParam(Meter).GetValueString(), "-Inf");
    meters.ReadFromDSP();
    EXPECT_FALSE(plugin.PrepareParamDisplay(Meter));

    plugin.reading = 0.5;
    meters.ReadFromDSP();
    EXPECT_EQ(plugin.reading, -1);
    EXPECT_TRUE(plugin.PrepareParamDisplay(Meter));
    EXPECT_EQ(plugin.GetParam(Meter).GetValueString(), "-6.0");
    EXPECT_NEAR(meters.AutoTrimGet(), 6.02, 0.01);

    plugin.reading = 1;
    meters.ReadFromDSP();
    double level = 0;
    long clipped = 0;
    EXPECT_EQ(meters.GetMeterValue(0, &level, &clipped), KT_OK);
    EXPECT_EQ(std::pair(level, clipped), std::pair(1.0, 1L));
    EXPECT_EQ(meters.GetMeterValue(1, &level, &clipped), KT_BAD_ARGUMENT);

    plugin.PrepareParamDisplay(Meter);
    meters.ResetClip(0);
    plugin.DoIdle(1);
    EXPECT_TRUE(plugin.PrepareParamDisplay(Meter));
    EXPECT_THAT(plugin.TakeChanges(), IsEmpty());
}

TEST_F(Algorithm, TheProcessLockKeepsOtherThreadsOut)
{
    const auto freeForOthers = [&] {
        return std::async(std::launch::async, [&] { return plugin.TryLockAlg() && (plugin.UnLockAlg(), true); }).get();
    };
    plugin.GetProcessSemaphoreIDPtr()->obtain();
    EXPECT_FALSE(freeForOthers());
    plugin.UnLockAlg();
    EXPECT_TRUE(freeForOthers());

    std::thread([&] { plugin.LockAlg(); }).join();
    ASSERT_TRUE(plugin.TryLockAlg()) << "a thread that has ended holds nothing";
    std::thread([&] { plugin.UnLockAlg(); }).join();
    EXPECT_FALSE(freeForOthers());
}

TEST_F(Algorithm, AnswersTheHostsQuestions)
{
    PluginInstance instance;
    long value = 0;
    const auto ask = [&](PluginInfo selector, unsigned index) {
        return GetPluginInfo(&instance, static_cast<unsigned>(selector), index, &value);
    };
    EXPECT_EQ(ask(PluginInfo::NumParams, 0), KT_BAD_ARGUMENT);

    instance.algorithm = &plugin;
    EXPECT_EQ(ask(PluginInfo::ParamNumStates, Gain), KT_OK);
    EXPECT_EQ(value, 181);
    EXPECT_EQ(ask(PluginInfo::ParamNumStates, TestParamCount), KT_BAD_ARGUMENT);
    EXPECT_EQ(ask(PluginInfo{}, 0), KT_NOT_SUPPORTED);
    EXPECT_EQ(SetPluginInfo(&instance, static_cast<unsigned>(PluginInfo::SetupName), 1, 0, "Night"), KT_OK);
    EXPECT_EQ(plugin.GetSetupName(EPluginSetup::B), "Night");
}

/// Doubles its coefficients, and fills them with 0.5 and 2.
class Filter : public TestPlugin
{
public:
    using TestPlugin::TestPlugin;

    void ScaleExternalBuffersSelf() override
    {
        for (CProcCodeDesc& code : GetProcessCodeManager().ProcCodeDescs())
            code.ExternBuffDescs().front().coefficientWords *= 2;
    }

    BUFFER_HEADER* BuildDSPBuffersSelf() override
    {
        const ExternalBuffer block = GetExternalBuffer(0);
        BUFFER_HEADER* coefficients = NewBuffer(COEFFICIENTS_BUFFER, 0, 0, block.address, block.count, 0);
        char* next = coefficients->data.data();
        for (const double value : {0.5, 2.0})
            next += GetCoefWriter()(value, next);
        return ChainBufs(NewBuffer(STATES_BUFFER, 0, 0, GetStatesAddress(), GetStatesNum(), 0), coefficients);
    }
};

TEST(ProcessBuffers, HoldCoefficientsInTheProcessorsFormat)
{
    const std::pair<bool, Bytes> formats[] = {{true, {0, 0, 0, 0x3F, 0, 0, 0, 0x40}},
                                              {false, {0, 0, 0x40, 0xFF, 0xFF, 0x7F}}};
    for (const auto& [native, expected] : formats)
    {
        KTResContainerType resources(ThisModule());
        Filter filter(resources, {{}, native});
        ASSERT_EQ(filter.FinishCreate(), KT_OK);
        ASSERT_EQ(filter.InitProcessCode(), KT_OK);
        ASSERT_EQ(filter.InitProcessCode(), KT_OK);

        Bytes coefficients(filter.GetCoefsSize());
        EXPECT_EQ(filter.GetDSPCoefs(reinterpret_cast<char*>(coefficients.data())), KT_OK);
        EXPECT_EQ(coefficients, expected);
        EXPECT_EQ(filter.GetStatesSize(), native ? 12u : 9u);

        static std::vector<uint32_t> sent;
        sent.clear();
        filter.SetExecCallBack(
            [](long, long, void* chain, void*, void*) {
                for (auto* buffer = static_cast<BUFFER_HEADER*>(chain); buffer; buffer = buffer->next)
                    sent.push_back(buffer->type);
                return KT_OK;
            },
            0);
        filter.InitAlg(true);
        EXPECT_THAT(std::exchange(sent, {}), ElementsAre(STATES_BUFFER, COEFFICIENTS_BUFFER));

        filter.SetProcessActive(1);
        filter.LoadSetupValues(std::array{3.0}, EPluginSetup::B);
        EXPECT_THAT(sent, IsEmpty());
        filter.ChangeActiveSetup(EPluginSetup::B);
        EXPECT_THAT(sent, ElementsAre(STATES_BUFFER, COEFFICIENTS_BUFFER));
    }
}

} // namespace
