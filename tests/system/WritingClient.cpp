// Usage: WritingClient MACHINE_KEY STREAM NUMBER
// Writes its share of the ids through the control API, and notes which of them the processor acknowledged.

#include "system/WritingClient.h"

#include "control/KorvaUltoAudioGeneric.h"
#include "simulator/MachineKey.h"

int main(int count, char** arguments)
{
    if (count != 4 || !RedirectMachineKey(arguments[1]))
        return EXIT_FAILURE;
    const uint32_t stream = LeadingInt(arguments[2]);
    const uint32_t firstId = LeadingInt(arguments[3]) * ValuesPerClient;

    const KorvaFXHandle render(KorvaFX_Initialize(Format("APORenderGFX;%u", stream).c_str()));
    const WritingClientLink link(stream);
    link.AwaitOtherClients();
    for (uint32_t id = firstId; id < firstId + ValuesPerClient; ++id)
        link.Acknowledged(id) = KorvaFX_SetParameter(render.get(), id, WrittenValue(id));
    return EXIT_SUCCESS;
}
