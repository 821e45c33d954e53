// Usage: SimulatorParent STREAM
// Starts a simulator, sets the event "Simulating<STREAM>" and waits to be killed.

#include "ChannelSupport.h"
#include "simulator/processor/SimulatorProcess.h"

int main(int count, char** arguments)
{
    if (count != 2)
        return EXIT_FAILURE;

    const uint32_t stream = LeadingInt(arguments[1]);
    SimulatorProcess simulator({.stream = stream, .install = false});
    simulator.Start();
    SetEvent(RawEvent(Format("Simulating%u", stream)).get());
    Sleep(INFINITE);
    return EXIT_FAILURE;
}
