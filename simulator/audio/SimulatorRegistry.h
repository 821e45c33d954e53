#pragma once

// The simulated audio system keeps all its state in the registry, where every process finds it.

#include "base/RegKey.h"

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
std::optional<Record> ReadStoredRecord(const RegKey& key, const std::string& name)
{
    return ReadRecord<Record>(key.ReadBytes(name.c_str()).value_or(Bytes()));
}
