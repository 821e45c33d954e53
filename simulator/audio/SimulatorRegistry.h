#pragma once

// The simulated audio system keeps all its state in the registry, where every process finds it.

#include "base/RegKey.h"

#include <cstring>

/// What belongs to no single endpoint.
inline constexpr const char* SimulatorKeyPath = "SOFTWARE\\UltoAudioSimulator\\Audio";

/// Keeps other threads and processes from changing that state. A thread may hold several at once.
class SimulatorLock
{
public:
    SimulatorLock() { WaitForSingleObject(m_mutex.get(), INFINITE); }
    ~SimulatorLock() { ReleaseMutex(m_mutex.get()); }

private:
    KernelHandle m_mutex{CreateMutexA(nullptr, FALSE, "UltoAudioSimulator_Audio")};
};

/// Reads what `BytesOf` a record wrote.
template <typename Record>
std::optional<Record> ReadRecord(const RegKey& key, const std::string& name)
{
    const std::optional<Bytes> data = key.ReadBytes(name.c_str());
    if (!data || data->size() != sizeof(Record))
        return std::nullopt;
    Record record;
    std::memcpy(&record, data->data(), sizeof record);
    return record;
}
