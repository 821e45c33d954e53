/*
 * Measures how much processor time the host program uses when nobody touches it. It starts the
 * host with a simulated processor, waits for its window, and steers the meters through the
 * simulator's shared state. Three situations follow one another on the same host: still meters,
 * moving meters, and moving meters with the window minimised. Each figure is the growth of the
 * host's thread times over a fixed watch, and the host must stay alive throughout.
 */
#include "base/Text.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "host/PanelFrame.h"
#include "simulator/processor/SimulatorProcess.h"

#include <tlhelp32.h>

#include <bit>

namespace
{

/// Processor time is counted in steps of 10 ms or more.
constexpr DWORD WatchMs = 20'000;
/// For the meters to fall back and let go of their peaks.
constexpr DWORD SettlingMs = 3'000;
constexpr DWORD PollMs = 50;
constexpr double PercentTarget = 1;

/// The unit of a `FILETIME`.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// Thread by thread, because Wine's `GetProcessTimes` answers for the caller whichever process it is asked about.
Ticks ProcessorTimeOf(DWORD processId)
{
    // A thread snapshot covers the whole system whatever process id is passed, hence the filter by
    // owner in the loop.
    const KernelHandle threads = OwnFile(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    // Thread32First fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;

    Ticks total{};
    for (bool more = Thread32First(threads.get(), &entry); more; more = Thread32Next(threads.get(), &entry))
    {
        if (entry.th32OwnerProcessID != processId)
            continue;
        const KernelHandle thread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID));
        FILETIME creation, exit, kernel, user;
        // A thread that cannot be opened or has just ended fails here and adds nothing. A FILETIME
        // holds its low half first, so its 8 bytes read as one 64-bit count of ticks.
        if (GetThreadTimes(thread.get(), &creation, &exit, &kernel, &user))
            total += Ticks(std::bit_cast<int64_t>(kernel) + std::bit_cast<int64_t>(user));
    }
    Require(total > Ticks::zero(), "The host's processor time could not be read");
    return total;
}

HWND AwaitWindow(const ChildProcess& host)
{
    HWND window = nullptr;
    // FindWindowA gives null until the window exists, and IsWindowVisible answers false for null,
    // so one condition covers both a missing and a hidden window. The wait below paces the polling
    // and also notices a host that has ended.
    while (!IsWindowVisible(window = FindWindowA(PanelFrame::ClassName, nullptr)))
        Require(!host.Wait(PollMs), "The host ended without showing a window");
    return window;
}

double PercentOfCore(const ChildProcess& host)
{
    // Waiting on the process serves as the sleep, so an early end is reported at once instead of
    // being measured as idleness.
    const auto leaveAlone = [&](DWORD timeMs) { Require(!host.Wait(timeMs), "The host ended by itself"); };
    leaveAlone(SettlingMs);

    const DWORD processId = GetProcessId(host.Get());
    const Ticks before = ProcessorTimeOf(processId);
    leaveAlone(WatchMs);
    // The factor 100.0 comes first and turns the ticks into floating point, so the division drops
    // no fraction: 200 ms of processor time in 20 s gives 1.
    return 100.0 * (ProcessorTimeOf(processId) - before) / std::chrono::milliseconds(WatchMs);
}

Row Describe(const char* situation, double percent)
{
    return {Format("`UltoAudioHost.exe` left alone, %s", situation), Format("%.2f%% of a core", percent)};
}

void PrintJudged(const char* situation, double percent)
{
    Row row = Describe(situation, percent);
    row.target = Format("under %g%%", PercentTarget);
    // Exactly 1 percent misses the target.
    row.met = percent < PercentTarget;
    PrintRow(row);
}

} // namespace

void MeasureIdleHost()
{
    // A pointer that rests on a window has the system watch for its leaving.
    SetCursorPos(0, 0);
    const ChildProcess host("UltoAudioHost.exe", {"--simulate", "--dpi", std::to_string(USER_DEFAULT_SCREEN_DPI)});
    const HWND window = AwaitWindow(host);
    const SimulatorLink simulator(SimulatorProcess::LinkName(GetProcessId(host.Get()), 1));
    Require(simulator.State().ready, "The host's simulator was not found");

    // Set before the call, so that the settling time in PercentOfCore absorbs the change.
    simulator.State().metersStill = true;
    PrintJudged("nothing changing", PercentOfCore(host));

    simulator.State().metersStill = false;
    PrintRow(Describe("sound playing", PercentOfCore(host)));

    // SendMessageA returns only after the host has handled the message, so the state can be
    // checked straight away. The meters keep moving from the step before.
    SendMessageA(window, MINIMIZE_REQUEST, 0, 0);
    Require(IsIconic(window), "The host did not minimise its window");
    PrintJudged("sound playing, window minimised", PercentOfCore(host));
}
