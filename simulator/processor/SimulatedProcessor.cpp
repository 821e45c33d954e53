/*
 * Plays the receiving end of a processor's channel: it stores the parameters it is sent, logs the
 * packets and answers queries. OnReceive takes each packet through Dawdle, which may hold it up,
 * then logs it in the shared record and lets Take act on it. The constructor fills the same record
 * from the registry, with m_lock keeping packets waiting until that is done.
 */
#include "simulator/processor/SimulatedProcessor.h"

#include "base/RegKey.h"
#include "base/Text.h"
#include "catalog/KeyPaths.h"

#include <cstdio>
#include <stdexcept>

namespace
{

// Stream 0 has the bare name; any other adds its number, as in KAUABAPO;2 for stream 2 of B.
std::string ChannelName(EAPOType type, uint32_t stream)
{
    const std::string base = type == EAPOType::RenderB ? "KAUABAPO" : "KAUAAPO";
    return stream == 0 ? base : base + ';' + std::to_string(stream);
}

/// As far as the header tells, which may be more than the buffer holds.
size_t ClaimedSize(const IPCPacket& header)
{
    switch (header.type)
    {
    case IPC_SET_PARAMETERS_ARRAY:
        return sizeof header + header.first * sizeof(IPCParameterItem);
    case IPC_SET_CHUNK:
        return sizeof header + header.second;
    default:
        return sizeof(IPCFixedPacket);
    }
}

std::string Describe(const IPCPacket& header, ByteView packet)
{
    switch (header.type)
    {
    case IPC_SET_PARAMETER:
    case IPC_SET_PARAMETERS_ARRAY: {
        std::string text = "set";
        for (const IPCParameterItem& item : ItemsOf(packet))
            text += Format(" %u=%g", item.id, item.value);
        return text;
    }
    case IPC_SET_CHUNK:
        return Format("chunk %u, %u bytes", header.first, header.second);
    case IPC_QUERY_STATUS:
        return "status query";
    case IPC_QUERY_FEATURES:
        return "feature query";
    case IPC_SET_SMOOTHING:
        return Format("smoothing phase %u, mode %d", header.first, static_cast<int32_t>(header.second));
    default:
        return Format("unknown packet type %u", header.type);
    }
}

} // namespace

SimulatedProcessor::SimulatedProcessor(EAPOType type, uint32_t stream, const SimulatorLink& link, bool log)
    : m_link(link), m_record(link.Record(type)), m_channelName(ChannelName(type, stream)), m_log(log)
{
    // Listen before reading the store: a client stores before it sends, so each change is then in one or the other.
    const std::lock_guard lock(m_lock);
    if (!m_runtimeData.Open(m_channelName, /*create*/ true) || !Init({.baseName = m_channelName, .listen = true}))
        throw std::runtime_error("The channel " + m_channelName + " could not be opened");
    if (const std::optional<std::string> path = GetGeneralKeyPath(type, stream))
        ReadStore(*path);
}

// Closes the channel here, while the members that OnReceive uses still exist; the base class is
// destroyed only after them.
SimulatedProcessor::~SimulatedProcessor()
{
    Close();
}

void SimulatedProcessor::ReadStore(const std::string& path)
{
    constexpr std::string_view Prefix = "Param";

    const RegKey key = RegKey::Open(HKEY_LOCAL_MACHINE, path, KEY_READ);
    for (const std::string& name : key.ValueNames())
    {
        if (!name.starts_with(Prefix))
            continue;
        const int id = LeadingInt(name.substr(Prefix.size()));
        const std::optional<double> value = key.ReadDouble(name.c_str());
        // Building the name again from the number rejects other spellings: Param07 would yield 7,
        // but Param7 is not the same name.
        if (value && name == std::string(Prefix) + std::to_string(id))
            m_record.SetValue(id, *value);
    }
}

void SimulatedProcessor::OnReceive()
{
    // Runs before the lock is taken, so a long hold-up does not keep m_lock.
    Dawdle();

    const std::lock_guard lock(m_lock);
    // A copy, so a reply written into the buffer cannot change the header that is still in use.
    const IPCPacket header = *ReadRecord<IPCPacket>(GetBuffer());
    // The size comes from the sender, so it is cut to what the buffer holds.
    const std::span<uint8_t> packet = GetBuffer().first(std::min<size_t>(ClaimedSize(header), GetBufferSize()));
    if (m_log)
    {
        std::printf("%s: %s\n", m_channelName.c_str(), Describe(header, packet).c_str());
        std::fflush(stdout);
    }
    // Logged before Take, which writes replies into the same bytes; the log thus shows the packet
    // as it was sent.
    m_record.AppendPacket(packet);
    Take(header, packet);
    m_link.NotifyChange();
}

void SimulatedProcessor::Dawdle()
{
    m_record.busy = true;
    m_link.NotifyChange();
    if (m_link.State().silent)
    {
        // The stop event is waited for as well, or a silent simulator could not be shut down.
        const HANDLE events[] = {m_link.ResumeEvent(), m_link.StopEvent()};
        WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE);
    }
    // Waits on the stop event in place of sleeping, so stopping cuts the delay short.
    if (const uint32_t delayMs = m_link.State().delayMs)
        WaitForSingleObject(m_link.StopEvent(), delayMs);
    m_record.busy = false;
}

// Counts each packet before acting on it, so a status query includes itself. Parameters are
// counted singly: an array of three adds one packet and three parameters, even if the record drops
// an ID that is out of range.
void SimulatedProcessor::Take(const IPCPacket& header, std::span<uint8_t> packet)
{
    ++m_packetCount;
    switch (header.type)
    {
    case IPC_SET_PARAMETER:
    case IPC_SET_PARAMETERS_ARRAY:
        for (const IPCParameterItem& item : ItemsOf(packet))
        {
            m_record.SetValue(item.id, item.value);
            ++m_parameterCount;
        }
        break;
    case IPC_SET_CHUNK:
        ++m_chunkCount;
        break;
    case IPC_SET_SMOOTHING:
        ++m_smoothingCount;
        break;
    case IPC_QUERY_STATUS:
        // The reply goes into the packet's own buffer, behind the request.
        WriteRecord(packet, IPCReplyOffset,
                    IPCStatusCounters{m_packetCount, m_parameterCount, m_chunkCount, m_smoothingCount});
        break;
    case IPC_QUERY_FEATURES:
        WriteRecord(packet, IPCReplyOffset, m_link.State().withoutSmoothing ? 0 : IPC_FEATURE_SMOOTHING);
        break;
    default:
        break;
    }
}
