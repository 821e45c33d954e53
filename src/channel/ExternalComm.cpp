#include "channel/ExternalComm.h"

#include "channel/Packets.h"

#include <algorithm>

namespace
{

constexpr size_t LocalBufferSize = 8191;

} // namespace

bool CExternalComm::Connect(std::string_view path, const char* name)
{
    if (!m_module.Initialize(name, path))
        return false;
    m_localBuffer.resize(LocalBufferSize);
    return true;
}

void CExternalComm::Close()
{
    CInterProcessComm::Close();
    m_localBuffer = Bytes();
}

bool CExternalComm::IsConnected()
{
    return m_module.IsInitialized() ? m_module.IsConnectionActive() : CheckPeer();
}

bool CExternalComm::Send(DWORD timeoutPerPeerMs, std::span<uint8_t> packet)
{
    ForwardToModule(packet);
    return CInterProcessComm::Send(timeoutPerPeerMs, packet);
}

void CExternalComm::ForwardToModule(std::span<uint8_t> packet) const
{
    const std::optional<IPCPacket> header = ReadRecord<IPCPacket>(packet);
    if (!header || !m_module.IsInitialized())
        return;

    const bool writes = header->type == IPC_SET_PARAMETER || header->type == IPC_SET_PARAMETERS_ARRAY;
    for (const size_t offset : ItemOffsetsOf(packet))
    {
        IPCParameterItem item = *ReadRecord<IPCParameterItem>(packet, offset);
        if (writes)
        {
            m_module.SetParameter(item.id, item.value);
        }
        else
        {
            m_module.GetParameter(item.id, &item.value);
            WriteRecord(packet, offset, item);
        }
    }
}

std::span<uint8_t> CExternalComm::GetBuffer()
{
    return m_module.IsInitialized() ? m_localBuffer : CInterProcessComm::GetBuffer();
}

uint32_t CExternalComm::GetBufferSize() const
{
    return m_module.IsInitialized() ? static_cast<uint32_t>(m_localBuffer.size()) : CInterProcessComm::GetBufferSize();
}

uint32_t CExternalComm::GetMaxPacketSize()
{
    // A connected module spares the caller from opening the channel, which `Send` then does for a listening processor.
    if (m_module.IsInitialized() && !IsOpen())
        CheckPeer();
    return IsOpen() ? std::min(GetBufferSize(), CInterProcessComm::GetBufferSize()) : GetBufferSize();
}
