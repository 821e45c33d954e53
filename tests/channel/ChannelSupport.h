#pragma once

#include "base/Text.h"
#include "channel/Requests.h"
#include "support/MessagePump.h"

#include <future>

/// A base name that no test running beside this one has.
inline std::string OwnChannelName()
{
    return Format("TestChannel%lu", GetCurrentProcessId());
}

inline bool IsSet(const KernelHandle& event, DWORD timeoutMs = 0)
{
    return WaitForSingleObject(event.get(), timeoutMs) == WAIT_OBJECT_0;
}

/// Items with the ids from 0 up, each with its id and a half as its value.
inline std::vector<IPCParameterItem> NumberedItems(uint32_t count)
{
    std::vector<IPCParameterItem> items;
    for (uint32_t id = 0; id < count; ++id)
        items.emplace_back(id, id + 0.5);
    return items;
}

/// A mapping of exactly that name, made without the code under test.
struct RawBlock
{
    RawBlock(const std::string& name, DWORD size)
        : mapping(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name.c_str())),
          existed(GetLastError() == ERROR_ALREADY_EXISTS),
          view(static_cast<uint8_t*>(MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, size))), bytes(view.get(), size)
    {
    }

    Bytes Copy(size_t offset, size_t size) const { return Bytes(&bytes[offset], &bytes[offset] + size); }

    KernelHandle mapping;
    bool existed;
    MappedView<uint8_t> view;
    std::span<uint8_t> bytes;
};

inline KernelHandle RawEvent(const std::string& name)
{
    return KernelHandle(CreateEventA(nullptr, TRUE, FALSE, name.c_str()));
}

/// A processor that shares no code with the channel, and takes each step when the test says so. It does only what every
/// processor does: it opens its objects as they are, or makes them non-signalled, resets nothing when it starts, and
/// takes no mutex. Destroyed, it is gone as a killed processor is.
struct RawProcessor
{
    explicit RawProcessor(const std::string& modeSuffix = "", const std::string& stem = "Global\\" + OwnChannelName())
        : memory(stem + "_Mem", 8193), ready(RawEvent(stem + "_Ready" + modeSuffix)),
          read(RawEvent(stem + "_Read" + modeSuffix)), discovery(RawEvent(stem + "_Discovery_Server" + modeSuffix))
    {
    }

    /// Waits to be woken, and reads nothing yet.
    bool AwaitWake() const { return IsSet(ready, PatienceMs); }
    /// That much of the buffer as it is now, as one that was woken earlier reads it.
    Bytes Read(size_t size) const { return memory.Copy(1, size); }
    /// Waits to be woken, and gives that much of the buffer.
    Bytes Receive(size_t size) const { return AwaitWake() ? Read(size) : Bytes(); }

    void Acknowledge() const
    {
        ResetEvent(ready.get());
        SetEvent(read.get());
    }

    RawBlock memory;
    KernelHandle ready;
    KernelHandle read;
    KernelHandle discovery;
};

/// A sender whose requests do not depend on a quick peer.
struct PatientChannel : CExternalComm
{
    explicit PatientChannel(const std::string& baseName = OwnChannelName()) { Init({.baseName = baseName}); }

    bool Send(DWORD timeoutPerPeerMs, std::span<uint8_t> packet) override
    {
        requestedTimeouts.push_back(timeoutPerPeerMs);
        return CExternalComm::Send(patient ? PatienceMs : timeoutPerPeerMs, packet);
    }

    bool patient = true;
    std::vector<DWORD> requestedTimeouts;
};

template <typename Work>
auto InBackground(Work work)
{
    return std::async(std::launch::async, work);
}
