/*
 * Measures how long a new process takes to load the plug-in and paint its panel, and how much
 * memory that adds. Each run starts FirstPaint.exe on this machine's registry key, waits for it to
 * end and takes its figures from the shared link. The runs alternate with bare registry reads,
 * which give the floor for the time.
 */
#include "base/Text.h"
#include "bench/FirstPaint.h"
#include "bench/Machine.h"
#include "bench/Measurements.h"
#include "bench/Report.h"

namespace
{

constexpr int Processes = 11;
constexpr double TimeTarget = 10'000;
constexpr double MegabytesTarget = 40;
constexpr double BytesPerMegabyte = 1e6;

} // namespace

void MeasureOpening()
{
    const Machine machine;
    const FirstPaintLink link;
    std::vector<double> emptyWindowMegabytes;
    std::vector<double> addedMegabytes;

    const auto open = [&] {
        const ChildProcess process("FirstPaint.exe", {machine.simulator.MachineKeyPath()});
        // The result may be read only after this check, since a failed run leaves the link
        // unwritten or with the figures of the run before.
        Require(process.Wait(SimulatorProcess::TimeoutMs) == DWORD{EXIT_SUCCESS}, "FirstPaint.exe failed");

        const FirstPaintResult& result = link.Result();
        emptyWindowMegabytes.push_back(result.emptyWindowMemory / BytesPerMegabyte);
        // A panel at 38 MB over an empty window at 6 MB adds 32.
        addedMegabytes.push_back((result.panelMemory - result.emptyWindowMemory) / BytesPerMegabyte);
        return result.time;
    };
    const auto [time, floor] = MediansInTurn(Processes, open, [&] { return machine.TimeRegistryRead(); });
    PrintTime("`LoadLibrary` to the advanced panel's first full paint, in a new process", time,
              RegistryReadFloor(floor), TimeTarget);

    const double added = Median(addedMegabytes);
    PrintRow({.work = "the working set that this adds",
              .measured = Format("%.1f MB", added),
              .floor = Format("%.1f MB: an empty window", Median(emptyWindowMegabytes)),
              .target = Format("%g MB", MegabytesTarget),
              .met = added <= MegabytesTarget});
}
