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

/// The host's window, which notes what happens when its idle timer runs out.
class WatchedFrame : public PanelFrame
{
public:
    using PanelFrame::PanelFrame;

    IdleActivity Watch()
    {
        Run(SettlingCalls);
        Run(IdleCalls);
        return m_activity;
    }

    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_TIMER)
            return PanelFrame::WindowProc(window, message, wParam, lParam);

        const int before = Allocations;
        m_activity.callTimes.push_back(Time([this] { Idle(); }));
        m_activity.allocations += Allocations - before;
        return 0;
    }

private:
    void Run(int calls)
    {
        m_activity = {};
        const int before = Drawings;
        Require(PumpUntil([&] { return std::ssize(m_activity.callTimes) >= calls; }), "The idle timer has stopped");
        m_activity.drawings = Drawings - before;
    }

    IdleActivity m_activity;
};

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

    WatchedFrame frame(library, PanelChoice::Advanced(USER_DEFAULT_SCREEN_DPI));
    const ChangeWatcher watcher(frame);
    frame.Show(SW_SHOWNOACTIVATE);
    Require(Drawings > 0 && Allocations > 0, "The counters missed the opening of the panel");
    PrintJudged("nothing changing", frame.Watch());

    machine.simulator.SetMetersMoving(true);
    const IdleActivity playing = frame.Watch();
    Require(playing.drawings > 0, "The meters did not move");
    PrintRow(Describe("sound playing", playing));

    // Hidden in this way, the frame keeps its timer, as a less thoughtful host would.
    ShowWindow(frame.Handle(), SW_HIDE);
    PrintJudged("sound playing, window hidden", frame.Watch());
}
