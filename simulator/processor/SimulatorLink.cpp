/*
 * Shares the simulator's state with another process through named memory and three named events.
 * Each processor has a ProcessorRecord there, with its latest parameter values and a log of its
 * packets, which ReadPackets returns piece by piece.
 */
#include "simulator/processor/SimulatorLink.h"

#include "channel/Packets.h"

#include <algorithm>
#include <stdexcept>

// Old values stay in memory but no longer count as known. The log starts again at 0, so a reader
// must reset its position too.
void ProcessorRecord::Clear()
{
    for (Value& held : m_values)
        held.known = false;
    m_overflowed = false;
    m_logSize = 0;
    busy = false;
}

void ProcessorRecord::SetValue(uint32_t id, double value)
{
    if (id >= IdCount)
        return;
    m_values[id].value = value;
    m_values[id].known = true;
}

std::optional<double> ProcessorRecord::GetValue(uint32_t id) const
{
    if (id >= IdCount || !m_values[id].known)
        return std::nullopt;
    return m_values[id].value;
}

// Each entry is a four-byte size and then the bytes, so a packet of 24 bytes takes 28. One that
// does not fit is left out whole.
void ProcessorRecord::AppendPacket(ByteView packet)
{
    const auto size = static_cast<uint32_t>(packet.size());
    const std::span<uint8_t> room = std::span(m_log).subspan(m_logSize);
    if (room.size() < sizeof size + size)
    {
        m_overflowed = true;
        return;
    }
    WriteRecord(room, 0, size);
    std::ranges::copy(packet, room.begin() + sizeof size);
    m_logSize += sizeof size + size;
}

std::vector<Bytes> ProcessorRecord::ReadPackets(uint32_t& position) const
{
    // After an overflow a smaller packet may still have been added, so the log could have a gap;
    // it is refused altogether.
    if (m_overflowed)
        throw std::length_error("The simulator received more packets than it can keep");

    const ByteView log(m_log, m_logSize);
    std::vector<Bytes> packets;
    // The position moves past each entry and stays with the caller, so the next call returns only
    // newer packets.
    while (const std::optional<uint32_t> size = ReadRecord<uint32_t>(log, position))
    {
        const ByteView packet = log.subspan(position + sizeof *size, *size);
        packets.emplace_back(packet.begin(), packet.end());
        position += sizeof *size + *size;
    }
    return packets;
}

// The change event resets itself and merges signals that nobody has waited for yet. The other two
// stay set until reset, so one signal reaches both processors.
SimulatorLink::SimulatorLink(const std::string& name)
    : m_memory(name, sizeof(SimulatorState), /*global*/ false),
      m_changeEvent(CreateEventA(nullptr, FALSE, FALSE, (name + "_Change").c_str())),
      m_resumeEvent(CreateEventA(nullptr, TRUE, FALSE, (name + "_Resume").c_str())),
      m_stopEvent(CreateEventA(nullptr, TRUE, FALSE, (name + "_Stop").c_str()))
{
    if (!m_memory.IsOpen() || !m_changeEvent || !m_resumeEvent || !m_stopEvent)
        throw std::runtime_error("The link to the simulator could not be opened");
}

ProcessorRecord& SimulatorLink::Record(EAPOType type) const
{
    return type == EAPOType::RenderB ? State().renderB : State().renderA;
}

void SimulatorLink::NotifyChange() const
{
    // Skips the signal while nobody is watching.
    if (State().watched)
        SetEvent(ChangeEvent());
}
