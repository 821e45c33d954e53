#include "base/Text.h"
#include "bench/ImportCounter.h"
#include "bench/Machine.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "host/ChangeWatcher.h"
#include "host/PanelFrame.h"
#include "support/MessagePump.h"

namespace
{

constexpr DWORD IdleIntervalMs = 30;
/// Long enough for the plug-in's status timer to run out several times.
constexpr int IdleCalls = 120;
/// For the panel to finish with what came before.
constexpr int SettlingCalls = 10;

// What the product's two libraries ask of the system. To draw on a window they need its device context.
std::atomic<int> Drawings;
std::atomic<int> Allocations;

void CountDrawingsAndAllocations(HMODULE module)
{
    COUNT_CALLS(module, GetDC, Drawings);
    COUNT_CALLS(module, malloc, Allocations);
    COUNT_CALLS(module, calloc, Allocations);
    COUNT_CALLS(module, realloc, Allocations);
}

struct IdleActivity
{
    /// Whenever they were made.
    int drawings = 0;
    /// Those made in an idle call.
    int allocations = 0;
    std::vector<Seconds> callTimes;
};

/// Calls the panel at the host's pace, and runs the message loop in between.
IdleActivity RunIdle(PanelFrame& frame, int calls)
{
    IdleActivity activity;
    const int drawingsBefore = Drawings;
    for (int call = 0; call < calls; ++call)
    {
        PumpUntil([] { return false; }, IdleIntervalMs);
        const int allocationsBefore = Allocations;
        activity.callTimes.push_back(Time([&] { frame.Idle(); }));
        activity.allocations += Allocations - allocationsBefore;
    }
    activity.drawings = Drawings - drawingsBefore;
    return activity;
}

IdleActivity Watch(PanelFrame& frame)
{
    RunIdle(frame, SettlingCalls);
    return RunIdle(frame, IdleCalls);
}

Row Describe(const char* situation, const IdleActivity& activity)
{
    return {Format("%zu idle calls, %s", activity.callTimes.size(), situation),
            Format("%d drawn, %d allocated, %s each", activity.drawings, activity.allocations,
                   FormatTime(Median(activity.callTimes)).c_str())};
}

void PrintJudged(const char* situation, const IdleActivity& activity)
{
    Row row = Describe(situation, activity);
    row.target = "nothing drawn or allocated";
    row.met = activity.drawings == 0 && activity.allocations == 0;
    PrintRow(row);
}

} // namespace

void MeasureIdleCalls()
{
    Machine machine;
    const PluginLibrary library;
    CountDrawingsAndAllocations(library.Module());
    CountDrawingsAndAllocations(GetModuleHandleA("KorvaGUILib64.dll"));

    PanelFrame frame(library, PanelChoice::Advanced(USER_DEFAULT_SCREEN_DPI));
    const ChangeWatcher watcher(frame);
    // Shown in this way, the frame makes no idle calls of its own.
    ShowWindow(frame.Handle(), SW_SHOWNOACTIVATE);
    RunIdle(frame, 1);
    Require(Drawings > 0 && Allocations > 0, "The counters missed the opening of the panel");
    PrintJudged("nothing changing", Watch(frame));

    machine.simulator.SetMetersMoving(true);
    const IdleActivity playing = Watch(frame);
    Require(playing.drawings > 0, "The meters did not move");
    PrintRow(Describe("sound playing", playing));

    ShowWindow(frame.Handle(), SW_HIDE);
    PrintJudged("sound playing, window hidden", Watch(frame));
}
