#pragma once

#include "base/Bytes.h"
#include "catalog/APOType.h"
#include "channel/SharedMemory.h"

#include <atomic>
#include <optional>
#include <string>

/// What one simulated processor holds and has received. Only that processor writes it, while another process reads.
class ProcessorRecord
{
public:
    /// Higher ids name no parameter, and are ignored.
    static constexpr uint32_t IdCount = 16384;

    void Clear();

    void SetValue(uint32_t id, double value);
    std::optional<double> GetValue(uint32_t id) const;

    void AppendPacket(ByteView packet);
    /// The packets from a position on, which it advances. Throws `std::length_error` when some found no room.
    std::vector<Bytes> ReadPackets(uint32_t& position) const;

    /// It has been woken for a packet that it has not read yet.
    std::atomic<bool> busy;

private:
    struct Value
    {
        std::atomic<bool> known;
        std::atomic<double> value;
    };

    Value m_values[IdCount];
    std::atomic<bool> m_overflowed;
    std::atomic<uint32_t> m_logSize;
    /// Each packet behind its 32-bit size. There is room for nearly half a million small ones.
    uint8_t m_log[16 << 20];
};

/// All zeros is a simulator that behaves well and has seen nothing.
struct SimulatorState
{
    std::atomic<uint32_t> delayMs;
    std::atomic<bool> silent;
    std::atomic<bool> withoutSmoothing;
    std::atomic<bool> metersStill;
    /// Spares the simulator a system call for each packet while nobody waits for a change.
    std::atomic<bool> watched;

    std::atomic<bool> ready;
    ProcessorRecord renderA;
    ProcessorRecord renderB;
};

/// The memory and events through which the simulator is steered and watched by the program that started it. Both open
/// it under the same name. It is no part of what a real processor offers.
class SimulatorLink
{
public:
    /// Throws `std::runtime_error` when the objects cannot be made.
    explicit SimulatorLink(const std::string& name);

    SimulatorState& State() const { return *reinterpret_cast<SimulatorState*>(m_memory.GetBytes().data()); }
    ProcessorRecord& Record(EAPOType type) const;

    /// Wakes the watcher, if there is one.
    void NotifyChange() const;

    HANDLE ChangeEvent() const { return m_changeEvent.get(); }
    /// Set when a silence ends.
    HANDLE ResumeEvent() const { return m_resumeEvent.get(); }
    HANDLE StopEvent() const { return m_stopEvent.get(); }

private:
    CSharedMemory m_memory;
    KernelHandle m_changeEvent;
    KernelHandle m_resumeEvent;
    KernelHandle m_stopEvent;
};
