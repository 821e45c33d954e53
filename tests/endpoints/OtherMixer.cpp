// Usage: OtherMixer MACHINE_KEY
// Changes the simulated machine in a test's sandbox, as another program would.

#include "simulator/audio/SimulatedMachine.h"

int main(int argc, char** argv)
{
    const RegKey machine = argc == 2 ? RegKey::Open(HKEY_CURRENT_USER, argv[1], KEY_ALL_ACCESS) : RegKey();
    if (!machine || RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine.Get()) != ERROR_SUCCESS)
        return 1;

    SimulatedSpeakers().SetFormat(6, 96'000);
    SimulatedSpeakers().SetEnhancements(false);
    for (int percent = 1; percent <= 25; ++percent)
        SimulatedSpeakers().SetVolume(percent / 100.0f);
    SimulatedMicrophone().Remove();
    return 0;
}
