// Wine answers `GetProcessHandleCount` and `GetGuiResources` with 0, so handles are counted by trying them.

#include "support/ResourceCounts.h"

#include "base/Handles.h"

#include <tlhelp32.h>

#include <vector>

namespace
{

size_t CountThreads()
{
    const KernelHandle snapshot = OwnFile(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    size_t count = 0;
    for (BOOL found = Thread32First(snapshot.get(), &thread); found; found = Thread32Next(snapshot.get(), &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    return count;
}

size_t CountWindows()
{
    size_t count = 0;
    for (const HWND parent : {HWND{}, HWND_MESSAGE})
    {
        for (HWND window = nullptr; (window = FindWindowExA(parent, window, nullptr, nullptr));)
            count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    }
    return count;
}

size_t CountKernelHandles()
{
    constexpr ULONG Spacing = 4;
    constexpr ULONG Tried = 2000;

    size_t count = 0;
    DWORD flags = 0;
    for (ULONG index = 1; index <= Tried; ++index)
        count += GetHandleInformation(ULongToHandle(index * Spacing), &flags);
    return count;
}

size_t CountGdiObjects()
{
    size_t count = 0;
    for (ULONG index = 0; index <= MAXWORD; ++index)
        count += GetObjectType(ULongToHandle(index)) != 0;
    return count;
}

size_t CountMappedViews()
{
    size_t count = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof region); address += region.RegionSize)
        count += region.State != MEM_FREE && region.Type == MEM_MAPPED && region.AllocationBase == address;
    return count;
}

size_t CountThreadLocalSlots()
{
    constexpr size_t AllSlots = 1088;

    std::vector<DWORD> free;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;)
        free.push_back(slot);
    for (const DWORD slot : free)
        TlsFree(slot);
    return AllSlots - free.size();
}

} // namespace

std::map<std::string, size_t> CountResources()
{
    return {{"threads", CountThreads()},           {"windows", CountWindows()},
            {KernelHandles, CountKernelHandles()}, {"GDI objects", CountGdiObjects()},
            {"mapped views", CountMappedViews()},  {"thread-local slots", CountThreadLocalSlots()}};
}

size_t CountHeapBytes()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(heaps.size(), heaps.data());

    size_t bytes = 0;
    for (const HANDLE heap : heaps)
    {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}
