// A client in a process of its own.
//   ChannelClient write CHANNEL FIRST_ID COUNT   sends each id, with its negation as the value
//   ChannelClient simulate STREAM                starts a simulator, sets the event "Simulating<STREAM>" and waits

#include "ChannelSupport.h"
#include "simulator/processor/SimulatorProcess.h"

namespace
{

int Write(const char* channelName, int firstId, int count)
{
    PatientChannel channel(channelName);
    for (int id = firstId; id < firstId + count; ++id)
    {
        if (!SendParameter(channel, id, -id))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int Simulate(uint32_t stream)
{
    SimulatorProcess simulator({.stream = stream, .install = false});
    simulator.Start();
    SetEvent(RawEvent(Format("Simulating%u", stream)).get());
    Sleep(INFINITE);
    return EXIT_FAILURE;
}

} // namespace

int main(int count, char** arguments)
{
    if (count == 5 && arguments[1] == std::string_view("write"))
        return Write(arguments[2], LeadingInt(arguments[3]), LeadingInt(arguments[4]));
    if (count == 3 && arguments[1] == std::string_view("simulate"))
        return Simulate(LeadingInt(arguments[2]));
    return EXIT_FAILURE;
}
