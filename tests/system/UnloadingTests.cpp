#include "base/Handles.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

size_t AllocatedBytes()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());

    size_t total = 0;
    for (const HANDLE heap : heaps)
    {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            total += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return total;
}

TEST(Unloading, BothLibrariesGiveTheirRuntimesMemoryBack)
{
    // The system's own libraries stay, so that what they keep is not counted.
    for (const char* name : {"comctl32", "ole32", "oleaut32", "shell32", "usp10"})
        LoadLibraryA(name);
    const auto loadAndUnload = [] { EXPECT_TRUE(ModuleHandle(LoadLibraryA("UltoAudioOnI64.dll"))); };
    loadAndUnload();
    ASSERT_EQ(GetModuleHandleA("KorvaGUILib64.dll"), nullptr);

    constexpr size_t Rounds = 10;
    constexpr size_t MostBytesPerRound = 8 * 1024;
    const size_t before = AllocatedBytes();
    for (size_t round = 0; round < Rounds; ++round)
        loadAndUnload();
    EXPECT_LT(AllocatedBytes(), before + Rounds * MostBytesPerRound);
}

} // namespace
