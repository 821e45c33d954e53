#pragma once

#include "channel/APORuntimeData.h"
#include "channel/InterProcessComm.h"
#include "channel/Packets.h"
#include "simulator/processor/SimulatorLink.h"

#include <mutex>

/// Render processor A or B of one stream, as its clients see it. It keeps its parameters and processes no audio.
class SimulatedProcessor : private CInterProcessComm
{
public:
    /// Starts to listen and takes its parameters from the registry; throws `std::runtime_error` when it cannot listen.
    /// With `log` it prints each packet.
    SimulatedProcessor(EAPOType type, uint32_t stream, const SimulatorLink& link, bool log);
    ~SimulatedProcessor() override;

private:
    void OnReceive() override;
    /// Holds the packet up for as long as the simulator is to be silent or slow.
    void Dawdle();
    void Take(const IPCPacket& header, std::span<uint8_t> packet);
    void ReadStore(const std::string& path);

    const SimulatorLink& m_link;
    ProcessorRecord& m_record;
    const std::string m_channelName;
    const bool m_log;
    CAPORuntimeData m_runtimeData;

    /// Keeps a packet that arrives during the start from being overwritten by an older stored value.
    std::mutex m_lock;
    uint32_t m_packetCount = 0;
    uint32_t m_parameterCount = 0;
    uint32_t m_chunkCount = 0;
    uint32_t m_smoothingCount = 0;
};
