/*
 * Checks that a broadcast about a new output reaches both processors by way of the simulated OEM
 * application, and that the sound mode set beforehand survives it. Both message names are tried in
 * turn, each with its own output.
 */
#include "catalog/KeyPaths.h"
#include "catalog/OutputModeMessages.h"
#include "control/ControlSupport.h"

namespace
{

void Broadcast(const char* message, WPARAM output)
{
    // Posting returns before any receiver has acted, which is why the test has to wait for the
    // result.
    ASSERT_GT(BroadcastSystemMessageA(BSF_POSTMESSAGE, nullptr, RegisterWindowMessageA(message), output, 0), 0);
}

TEST(OemApplication, MovesBothProcessorsToAnOutputThatExistsAndKeepsTheSoundMode)
{
    const RegistrySandbox sandbox;
    SimulatorProcess simulator({.stream = OwnStream(), .machineKey = sandbox.MachineKeyPath(), .oemApplication = true});
    simulator.Start();
    const KorvaFXHandle renderA = OpenOwn();
    const KorvaFXHandle renderB = OpenOwn("APORenderB");
    KorvaFX_Preset_SetActive(renderA.get(), MODE_ACTIVE, SOUND_SPEECH);

    for (const auto& [message, output] : {std::pair(OutputModeMessageName, OUTPUT_EXTERNAL_SPEAKERS_LARGE),
                                          std::pair(ZefOutputModeMessageName, OUTPUT_INTERNAL_SPEAKERS)})
    {
        // Output 40 goes first and must be ignored. The check at the end makes sure that it left
        // no preset key behind.
        Broadcast(message, 40);
        Broadcast(message, output);

        const std::pair<int32_t, int32_t> address(output, SOUND_SPEECH);
        EXPECT_TRUE(simulator.WaitUntil([&] { return ActiveAddress(renderA.get()) == address; })) << message;
        // Read without waiting, so both processors must have moved by the time the first one shows
        // the new address.
        EXPECT_EQ(ActiveAddress(renderB.get()), address);
    }
    EXPECT_FALSE(RegKey::Open(
        HKEY_LOCAL_MACHINE, GetUserPresetsKeyPath(EAPOType::RenderA, OwnStream()).value() + "\\Mode 40,3,0", KEY_READ));
}

} // namespace
