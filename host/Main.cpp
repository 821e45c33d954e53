// Shows the plug-in's panel in a window of its own.

#include "base/Text.h"
#include "base/TextConversion.h"
#include "endpoints/EndpointIDStringList.h"
#include "host/ChangeWatcher.h"
#include "host/HostOptions.h"
#include "host/PanelFrame.h"
#include "host/Screenshot.h"
#include "simulator/audio/SimulatedAudioSystem.h"
#include "simulator/audio/SimulatedMachine.h"
#include "simulator/processor/SimulatorProcess.h"

#include <cstdio>
#include <stdexcept>

namespace
{

/// The endpoints, the processor and the OEM's application, for a machine that has none of them.
class Simulation
{
public:
    Simulation()
    {
        InstallSimulatedMachine();
        m_processor.Start();
    }

    ~Simulation() { m_processor.Stop(); }

private:
    SimulatedAudioSystem m_audio;
    SimulatorProcess m_processor{{.oemApplication = true}};
};

PanelChoice ChoosePanel(const HostOptions& options)
{
    const int dpi = options.dpi.value_or(GetDpiForSystem());
    if (!options.variant)
        return PanelChoice::Advanced(dpi);
    if (const std::optional<PanelChoice> choice = PanelChoice::Resolve(*options.variant, dpi))
        return *choice;
    throw std::invalid_argument("There is no variant '" + *options.variant + "'; --help lists them");
}

/// The plug-in would silently control another endpoint in place of one that it does not know.
void RequireEndpoint(const std::string& endpoint)
{
    const CEndpointIDStringList list(EAPOType::RenderA);
    if (endpoint.starts_with('{') ? !list.FindEndpointID(endpoint) : list.GetEndpointID(LeadingInt(endpoint)).empty())
        throw std::invalid_argument("UltoAudio is not installed on an endpoint '" + endpoint + "'");
}

void SaveScreenshot(PanelFrame& frame, const std::string& path)
{
    frame.Show(SW_SHOWNOACTIVATE);
    const PanelWindow& panel = frame.Panel();
    UpdateWindow(panel.Handle());
    if (!SavePng(CaptureWindow(panel.Handle(), {0, 0, panel.Size().cx, panel.Size().cy}), ToWide(path, CP_UTF8)))
        throw std::runtime_error("The screenshot could not be saved as '" + path + "'");
}

void RunUntilClosed(PanelFrame& frame)
{
    const ChangeWatcher watcher(frame);
    frame.Show();
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;)
    {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void Run(const HostOptions& options)
{
    // The panel comes in a size for each DPI, and Windows would blur it by stretching.
    SetProcessDPIAware();
    const PanelChoice choice = ChoosePanel(options);
    const ComApartment apartment;
    const PluginLibrary library;

    std::optional<Simulation> simulation;
    if (options.simulate)
        simulation.emplace();
    if (options.endpoint)
        RequireEndpoint(*options.endpoint);

    PanelFrame frame(library, choice, options.endpoint.value_or(PanelFrame::FirstStream));
    if (options.screenshot)
        SaveScreenshot(frame, *options.screenshot);
    else
        RunUntilClosed(frame);
}

} // namespace

int wmain(int argumentCount, wchar_t** wideArguments)
{
    try
    {
        std::vector<std::string> arguments;
        for (const wchar_t* argument : std::span(wideArguments, argumentCount).subspan(1))
            arguments.push_back(ToNarrow(argument, CP_UTF8));

        const HostOptions options = HostOptions::Parse(arguments);
        if (options.help)
            std::puts(HostUsage);
        else
            Run(options);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "UltoAudioHost: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
