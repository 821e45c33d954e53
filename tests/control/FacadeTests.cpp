/*
 * Drives a facade handle whose two parameters, a profile and an output, stand for the active
 * preset of render processor A and render processor B. The fixture registers one preset set with
 * both processors in the test's own stream before it opens the facade. The tests then write
 * through the facade and read the effect back from the processor handles, or switch a processor
 * and watch what the facade reports.
 */
#include "control/ControlSupport.h"
#include "control/CymelGUI.h"

#include <limits>

using namespace testing;

namespace
{

constexpr uint32_t Profile = 1;
constexpr uint32_t Output = 2;

/// Both render processors in the sound mode 23 of output 0.
struct OemFacade : Test
{
    OemFacade()
    {
        // The flagged presets decide where a test starts: sound mode 23 on output 0, and 3 on
        // output 1.
        const CUltoAudioPresetSet set = MakeSet({
            MakeNamedPreset(0, 4, {{20, 1}}),
            MakeNamedPreset(0, 23, {{20, 1}}, PRESET_FLAG_DEFAULT),
            MakeNamedPreset(0, 24, {{20, 0}}),
            MakeNamedPreset(1, 3, {{4, 1}}, PRESET_FLAG_DEFAULT),
            MakeNamedPreset(1, 4, {{20, 1}}),
        });
        Register(renderA.get(), set);
        Register(renderB.get(), set);
        facade = OpenOwn("KorvaCymelApp");
    }

    RegistrySandbox sandbox;
    const KorvaFXHandle renderA = OpenOwn();
    const KorvaFXHandle renderB = OpenOwn("APORenderB");
    KorvaFXHandle facade;
};

} // namespace

TEST_F(OemFacade, AProfileStaysInItsGroupAndIsRememberedForTheOtherOutputs)
{
    EXPECT_EQ(CurrentValue(facade.get(), Profile), 3);
    // The fraction is dropped and the group of twenty stays: 4.9 becomes 4, and 20 + 4 is sound
    // mode 24.
    EXPECT_TRUE(KorvaFX_SetParameter(facade.get(), Profile, 4.9));
    EXPECT_EQ(ActiveAddress(renderA.get()), std::pair(0, 24));
    EXPECT_EQ(ActiveAddress(renderB.get()), std::pair(0, 24));

    EXPECT_TRUE(KorvaFX_SetParameter(facade.get(), Output, 1));
    EXPECT_EQ(CurrentValue(facade.get(), Output), 1);
    // Output 1 has no sound mode in the twenties, so profile 4 lands on its sound mode 4.
    EXPECT_EQ(ActiveAddress(renderB.get()), std::pair(1, 4));
}

TEST_F(OemFacade, AChoiceThatDoesNotExistSelectsNothing)
{
    // A profile or output without a preset is accepted and changes nothing, whereas NaN and an
    // unknown parameter id are refused.
    EXPECT_TRUE(KorvaFX_SetParameter(facade.get(), Profile, 7));
    EXPECT_TRUE(KorvaFX_SetParameter(facade.get(), Output, 2));
    EXPECT_FALSE(KorvaFX_SetParameter(facade.get(), Output, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(KorvaFX_SetParameter(facade.get(), 3, 0));
    EXPECT_EQ(ActiveAddress(renderA.get()), std::pair(0, 23));
}

TEST_F(OemFacade, SwitchingTheEffectKeepsTheCommunicationsFlagAndLeavesRenderBAlone)
{
    // 0x40 must survive both switches while the low bits are replaced: 0x48 becomes 0x41, then
    // 0x42.
    KorvaFX_Preset_SetType(renderA.get(), 0, 24, 0x48);
    EXPECT_TRUE(KorvaFX_SetParameter(facade.get(), Profile, -1));
    EXPECT_EQ(CurrentValue(facade.get(), Profile), -1);
    EXPECT_EQ(TypeOf(renderA.get(), 0, 24), 0x41u);
    EXPECT_EQ(TypeOf(renderA.get(), 1, 3), 0x1u);
    EXPECT_EQ(TypeOf(renderB.get(), 1, 3), 0u);

    EXPECT_TRUE(KorvaFX_SetParameter(facade.get(), Profile, 3));
    // Sound mode 24 is the preset with parameter 20 at 0, and it alone gets 0x2 back.
    EXPECT_EQ(TypeOf(renderA.get(), 0, 24), 0x42u);
    EXPECT_EQ(TypeOf(renderA.get(), 0, 23), 0u);
    EXPECT_EQ(TypeOf(renderA.get(), 1, 3), 0u);
}

TEST_F(OemFacade, ItsClientHearsOfAnotherPresetAndNotOfAParameter)
{
    int calls = 0;
    ASSERT_TRUE(KorvaFX_RegisterChangeNotification(facade.get(), 0, CountCall, &calls));
    const HWND window = FindNotificationWindow();

    // The event is common to the tests that run beside this one, so the message is sent in its place.
    KorvaFX_SetParameter(renderA.get(), 4, 1);
    SendMessageA(window, WM_KorvaFX_ParameterChange, 0, 0);
    EXPECT_EQ(calls, 0);

    KorvaFX_Preset_SetActive(renderA.get(), 0, 4);
    SendMessageA(window, WM_KorvaFX_ParameterChange, 0, 0);
    // The second message finds the preset already reported, so the count stays at 1.
    SendMessageA(window, WM_KorvaFX_ParameterChange, 0, 0);
    EXPECT_EQ(calls, 1);

    // Destroyed without being uninitialised, it takes its instances along.
    delete facade.release();
    EXPECT_FALSE(IsWindow(window));
}
