// Usage: OtherMixer MACHINE_KEY
// Changes the simulated machine in a test's sandbox, as another program would.

#include "simulator/MachineKey.h"
#include "simulator/audio/SimulatedMachine.h"

int main(int argc, char** argv)
{
    if (argc != 2 || !RedirectMachineKey(argv[1]))
        return 1;

    SimulatedSpeakers().SetFormat(6, 96'000);
    SimulatedSpeakers().SetEnhancements(false);
    for (int percent = 1; percent <= 25; ++percent)
        SimulatedSpeakers().SetVolume(percent / 100.0f);
    SimulatedMicrophone().Remove();
    return 0;
}
