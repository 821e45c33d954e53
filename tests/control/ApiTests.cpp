#include "control/ControlSupport.h"
#include "support/DebugOutputCapture.h"

using namespace testing;

namespace
{

/// The messages of the control API's own lines.
std::vector<std::string> TakeMessages(DebugOutputCapture& capture)
{
    constexpr std::string_view Lead = "]: trace ";

    std::vector<std::string> messages;
    for (const std::string& line : capture.Take())
    {
        const size_t start = line.find(Lead) + Lead.size();
        if (line.starts_with("{KorvaFX} KorvaUltoAudioGeneric.cpp("))
            messages.push_back(line.substr(start, line.size() - start - 1));
    }
    return messages;
}

/// Fills the text buffers without a terminator.
struct UnterminatedTexts : CKorvaUltoAudioGeneric
{
    bool GetRuntimeData_Text(uint32_t, char* buffer, uint32_t size) override
    {
        std::fill_n(buffer, size, 'x');
        return true;
    }
};

} // namespace

TEST(ControlApi, ANullHandleIsRefusedAndTracedWithoutFollowingPointers)
{
    DebugOutputCapture capture;
    char unwritten[4] = {'b', 'a', 'd', '!'};
    wchar_t unwrittenWide[2] = {L'n', L'o'};

    EXPECT_FALSE(KorvaFX_Uninitialize(nullptr));
    EXPECT_FALSE(KorvaFX_CreatePluginWindow(nullptr, nullptr, nullptr, 1, nullptr, nullptr));
    EXPECT_FALSE(KorvaFX_Preset_RegisterFile(nullptr, nullptr, nullptr, 1));
    EXPECT_FALSE(KorvaFX_Preset_GetName(nullptr, unwritten, sizeof unwritten, 1, -1, 0x10));
    EXPECT_FALSE(KorvaFX_Preset_GetNameW(nullptr, unwrittenWide, -1, 1, 2, 3));
    EXPECT_FALSE(KorvaFX_Preset_GetOutputName(nullptr, nullptr, 8, 1));
    EXPECT_FALSE(KorvaFX_Preset_GetFlags(nullptr, 0, 0, nullptr));
    EXPECT_THAT(TakeMessages(capture), ElementsAreArray({
                                           "KorvaFX_Uninitialize(0x0)",
                                           "KorvaFX_Uninitialize(...)=0",
                                           "KorvaFX_CreatePluginWindow(0x0, 0x0, {0,0,0,0}, 1, 0x0, 0x0)",
                                           "KorvaFX_CreatePluginWindow(...)=0",
                                           "KorvaFX_Preset_RegisterFile(0x0, \"\", \"\", 1)",
                                           "KorvaFX_Preset_RegisterFile(...)=0",
                                           "KorvaFX_Preset_GetName(0x0, *, 4, 1, -1, 0x00000010)",
                                           "KorvaFX_Preset_GetName(_, , _, _, _, _)=0",
                                           "KorvaFX_Preset_GetNameW(0x0, *, -1, 1, 2, 3)",
                                           "Preset_GetNameW(_, , _, _, _, _)=0",
                                           "KorvaFX_Preset_GetOutputName(0x0, *, 8, 1)",
                                           "KorvaFX_Preset_GetOutputName(_, NULL, _, _)=0",
                                           "KorvaFX_Preset_GetFlags(0x0, 0, 0, _)",
                                           "KorvaFX_Preset_GetFlags(_, _, 0)=0",
                                       }));
}

TEST(ControlApi, ResultLinesShowWhatWasDelivered)
{
    const RegistrySandbox sandbox;
    const KorvaFXHandle render = OpenOwn();
    KorvaFX_SetParameter(render.get(), 4, 0.0);
    KorvaFX_Preset_SetActive(render.get(), MODE_NONE, MODE_NONE);

    DebugOutputCapture capture;
    double value = 1.0;
    uint32_t output = 0;
    UnterminatedTexts texts;
    char text[] = "....beyond";
    KorvaFX_GetParameter(render.get(), 4, &value);
    KorvaFX_GetParameter(render.get(), 4, nullptr);
    KorvaFX_Preset_GetActive(render.get(), &output, nullptr);
    KorvaFX_GetRuntimeData_Text(&texts, 13, text, 4);
    EXPECT_THAT(
        TakeMessages(capture),
        IsSupersetOf({"KorvaFX_GetParameter(_, _, 0)=1", "KorvaFX_GetParameter(_, _, NULL)=0",
                      "KorvaFX_Preset_GetActive(_, -2, NULL)=1", "KorvaFX_GetRuntimeData_Text(_, _, xxxx, _)=1"}));
}

TEST(ControlApi, EvenAnUnknownNameAppliesTheStoredTraceLevel)
{
    const RegistrySandbox sandbox;
    const RegKey general = CreateProductKey("UltoAudio\\General");
    DebugOutputCapture capture(TRACE_OFF);

    general.WriteBytes("Debug", BytesOf(uint32_t{4}));
    EXPECT_EQ(KorvaFX_Initialize("APORender"), nullptr);
    EXPECT_EQ(TraceLevel, TRACE_OFF);

    general.WriteDword("Debug", 4);
    EXPECT_EQ(KorvaFX_Initialize("Unknown;APORenderA", 2), nullptr);
    EXPECT_THAT(TakeMessages(capture), ElementsAre("KorvaFX_Initialize([kfx==0x0] \"Unknown;APORenderA\", 2, \"\")"));
}
