// Stands in for the audio processor on a machine without the product's driver.

#include "base/Text.h"
#include "simulator/MachineKey.h"
#include "simulator/audio/SimulatedMachine.h"
#include "simulator/installer/Installer.h"
#include "simulator/processor/OemApplication.h"
#include "simulator/processor/SimulatedProcessor.h"
#include "simulator/processor/SyntheticLevels.h"

#include <cstdio>
#include <stdexcept>

namespace
{

// Also the text of the exception for a wrong argument, which main prints to stderr.
constexpr const char* Usage = R"(Usage: UltoAudioSimulator [OPTION...]
  --log               print each packet
  --no-install        do not add the endpoint and the default presets where they are missing
  --no-oem            do not change the output when a panel broadcasts one
  --stream NUMBER     serve that stream in place of stream 0
  --machine-key PATH  take that key below HKEY_CURRENT_USER for HKEY_LOCAL_MACHINE
  --link NAME         be steered through the link of that name)";

// The wait for the stop event uses this as its timeout, so it sets the pace of the meters and of
// the message pump.
constexpr DWORD MeterIntervalMs = 30;

struct Options
{
    bool log = false;
    bool install = true;
    bool oemApplication = true;
    uint32_t stream = 0;
    std::string machineKey;
    // The process ID keeps simulators that run side by side from sharing a link by accident.
    std::string link = Format("UltoAudioSimulator_%lu", GetCurrentProcessId());
};

Options ParseOptions(std::span<char*> arguments)
{
    Options options;
    for (size_t index = 0; index < arguments.size(); ++index)
    {
        const std::string_view option = arguments[index];
        // An option that needs a value but comes last matches no branch and ends in the usage
        // text.
        const bool hasValue = index + 1 < arguments.size();
        if (option == "--log")
            options.log = true;
        else if (option == "--no-install")
            options.install = false;
        else if (option == "--no-oem")
            options.oemApplication = false;
        else if (option == "--stream" && hasValue)
            options.stream = LeadingInt(arguments[++index]);
        else if (option == "--machine-key" && hasValue)
            options.machineKey = arguments[++index];
        else if (option == "--link" && hasValue)
            options.link = arguments[++index];
        else
            throw std::invalid_argument(Usage);
    }
    return options;
}

void MoveMeters(CMeterIPC& meters, const SimulatorLink& link)
{
    if (link.State().metersStill)
        return;
    WriteSyntheticLevels(meters, static_cast<double>(GetTickCount64()) / 1000);
    link.NotifyChange();
}

// Sets everything up in order of dependency and then loops until the stop event. The locals are
// destroyed in reverse, so the processors are gone before the link they refer to.
void Run(const Options& options)
{
    // Must come before anything that reads or writes below HKEY_LOCAL_MACHINE, which the
    // installation and the processors do.
    if (!options.machineKey.empty() && !RedirectMachineKey(options.machineKey))
        throw std::runtime_error("The key " + options.machineKey + " could not be opened");
    // The processors read their parameters from the registry when constructed, so the installation
    // precedes them.
    if (options.install && !InstallRenderProcessors(SimulatedSpeakers().Id(), options.stream))
        throw std::runtime_error("The default presets could not be installed");
    const SimulatorLink link(options.link);

    CMeterIPC meters;
    if (!meters.Open(options.stream))
        throw std::runtime_error("The meter block could not be created");
    // Puts levels into the meter block before the link reports that the simulator is ready.
    MoveMeters(meters, link);

    const SimulatedProcessor renderA(EAPOType::RenderA, options.stream, link, options.log);
    const SimulatedProcessor renderB(EAPOType::RenderB, options.stream, link, options.log);
    std::optional<OemApplication> oemApplication;
    if (options.oemApplication)
        oemApplication.emplace(options.stream);
    // Set last, so whoever waits for it finds both processors listening and, if wanted, the OEM
    // window in place.
    link.State().ready = true;
    link.NotifyChange();

    // A timeout is the normal case and means one more round; the stop event, or a failed wait,
    // ends the loop.
    while (WaitForSingleObject(link.StopEvent(), MeterIntervalMs) == WAIT_TIMEOUT)
    {
        MoveMeters(meters, link);
        // Takes all pending messages without blocking. The wait above does not react to messages,
        // so a broadcast may sit for one interval. The pump must stay on this thread, which
        // created the window.
        for (MSG message; oemApplication && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageA(&message);
    }
}

} // namespace

int main(int argumentCount, char** arguments)
{
    try
    {
        // Skips the program's name. Parsing happens inside the try block, so a wrong option also
        // ends in a message and a failure code.
        Run(ParseOptions({arguments + 1, arguments + argumentCount}));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
