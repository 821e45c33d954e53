// The plug-in is loaded, opened, closed and unloaded over and over.

#include "support/MessagePump.h"
#include "support/ResourceCounts.h"
#include "system/faults/FaultTest.h"

namespace
{

/// Unlike the other tests', its plug-in is loaded only for the length of a round.
class Reloading : public testing::Test
{
protected:
    Reloading()
    {
        InstallSimulatedMachine();
        InstallRenderProcessors(SimulatedSpeakers().Id());
        processor.Start();
    }

    void Round(size_t number)
    {
        LoadOpenAndClose(number);
        ASSERT_EQ(GetModuleHandleA(PluginLibrary::FileName), nullptr);
        ASSERT_EQ(audio.References(), 0);
        audio.WaitForNotifications();
        // A timer that was left would now be a jump into nothing.
        PumpMessages();
    }

    SandboxedSimulator processor{0};
    SimulatedAudioSystem audio;

private:
    /// Every fourth round has a second panel, which closes in the middle of a drag, before or after the first.
    static void LoadOpenAndClose(size_t number)
    {
        const PluginLibrary library;
        const char* subType = ShownPanel::SubTypes[number % std::size(ShownPanel::SubTypes)];
        std::optional<ShownPanel> first(std::in_place, library, subType);
        if (number % 4 != 0)
            return;

        const bool outlivesFirst = number % 8 == 0;
        ShownPanel second(library);
        second.Click(outlivesFirst ? "ModeMovies" : "ModeMusic");
        second.Press(number % 3 == 0 ? "SystemVolume" : "Band1Marker");
        if (outlivesFirst)
            first.reset();
        second.DragBy(5, 5);
    }

    ExceptionWatch m_exceptions;
};

TEST_F(Reloading, AHundredRoundsLeaveNothingBehind)
{
    constexpr size_t Rounds = 100;
    // A lock gets its event when a thread first has to wait for it, which may be in any round.
    constexpr size_t LateHandles = 3;
    constexpr size_t LateBytes = 2048;

    // Windows keeps what it has loaded and cached for the first panel of each design.
    for (size_t round = 0; round < std::size(ShownPanel::SubTypes); ++round)
        ASSERT_NO_FATAL_FAILURE(Round(round));
    const auto resources = CountResources();
    const size_t heapBytes = CountHeapBytes();

    for (size_t round = 0; round < Rounds; ++round)
        ASSERT_NO_FATAL_FAILURE(Round(round));
    for (const auto& [name, count] : CountResources())
        EXPECT_LE(count, resources.at(name) + (name == KernelHandles ? LateHandles : 0)) << name;
    EXPECT_LE(CountHeapBytes(), heapBytes + LateBytes);
}

TEST(ResourceCounts, NoticeALeakOfEachKind)
{
    const auto before = CountResources();
    const size_t heapBytes = CountHeapBytes();

    std::promise<void> end;
    const std::jthread thread([&] { end.get_future().wait(); });
    const WindowHandle window(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    const KernelHandle mapping(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 1, nullptr));
    const MappedView<void> view(MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, 0));
    const GdiObject<HBRUSH> brush(CreateSolidBrush(0));
    const DWORD slot = TlsAlloc();
    const Bytes small(100);
    const Bytes large(4'000'000);

    for (const auto& [name, count] : CountResources())
        EXPECT_GT(count, before.at(name)) << name;
    EXPECT_GE(CountHeapBytes(), heapBytes + small.size() + large.size());
    TlsFree(slot);
    end.set_value();
}

} // namespace
