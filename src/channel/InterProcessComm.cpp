#include "channel/InterProcessComm.h"

#include "base/Boundary.h"
#include "base/Security.h"
#include "catalog/SignalProcessingModes.h"
#include "channel/ObjectNames.h"

#include <process.h>

#include <algorithm>
#include <cstring>
#include <ranges>
#include <utility>

namespace
{

constexpr std::string_view SyncSuffix = "_Sync";
constexpr std::string_view MappingSuffix = "_Mem";
constexpr std::string_view ReadySuffix = "_Ready";
constexpr std::string_view ReadSuffix = "_Read";
constexpr std::string_view ServerSuffix = "_Discovery_Server";
constexpr std::string_view ClientSuffix = "_Discovery_Client";
constexpr std::string_view ExclusiveSuffix = "_Exclusive";

/// The first byte of the mapping is not used.
constexpr uint32_t BufferOffset = 1;

/// The modes that have listeners of their own. DEFAULT and RAW share one, whose names carry no mode.
constexpr uint32_t NamedModeBits = ~GetDefaultModeBits();

std::string WithMode(std::string name, std::string_view mode)
{
    if (!mode.empty())
        name.append("_").append(mode);
    return name;
}

KernelHandle CreateSharedEvent(const std::string& name, bool signalled = false)
{
    return KernelHandle(CreateEventA(SharedSecurityAttributes(), TRUE, signalled, name.c_str()));
}

DWORD TimeLeft(ULONGLONG deadline)
{
    return static_cast<DWORD>(deadline - std::min(GetTickCount64(), deadline));
}

/// An abandoned mutex has been acquired like any other.
bool WaitSucceeded(DWORD result)
{
    if (result == WAIT_TIMEOUT)
        OutputDebugStringA("TimeOut");
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

bool WaitUntil(HANDLE object, ULONGLONG deadline)
{
    return WaitSucceeded(WaitForSingleObject(object, TimeLeft(deadline)));
}

/// Waits until a listener has answered: its ready event is reset and its read event set. The read event alone proves
/// nothing, since it may be the second half of an answer to a packet whose sender has given up. Leaves the read event
/// reset.
bool AwaitAnswer(HANDLE readyEvent, HANDLE readEvent, ULONGLONG deadline)
{
    do
    {
        // Reset before looking: a listener that finishes after the look must still wake us.
        ResetEvent(readEvent);
        if (WaitForSingleObject(readyEvent, 0) == WAIT_TIMEOUT)
            return true;
    } while (WaitUntil(readEvent, deadline));
    return false;
}

} // namespace

CInterProcessComm::~CInterProcessComm()
{
    CInterProcessComm::Close();
}

bool CInterProcessComm::Init(const ChannelSettings& settings)
{
    if (m_nameStem.empty() && !BuildNames(settings))
        return false;
    m_settings = settings;

    if (OpenBuffer() && OpenEvents() && (!m_settings.listen || StartListener()))
        return true;
    CInterProcessComm::Close();
    return false;
}

void CInterProcessComm::Close()
{
    if (m_listenerThread)
    {
        SetEvent(m_stopEvent.get());
        WaitForSingleObject(m_listenerThread.get(), INFINITE);
    }
    for (KernelHandle* handle : {&m_listenerThread, &m_stopEvent, &m_discoveryEvent, &m_mapping, &m_readyEvent,
                                 &m_readEvent, &m_syncMutex, &m_exclusiveEvent})
        CloseHandleAndClear(*handle);
    m_buffer = {};
    m_view.reset();
    m_peers.clear();
    m_exchangeAbandoned = false;
}

bool CInterProcessComm::Send(DWORD timeoutPerPeerMs, std::span<uint8_t> packet)
{
    // An open sender learns all that CheckPeer would tell it from the probes of RefreshPeers.
    if ((!IsOpen() || m_settings.listen) && !CheckPeer())
        return false;
    if (!IsOpen() || packet.size() > m_buffer.size())
        return false;
    RefreshPeers();
    if (m_peers.empty())
        return false;

    const ULONGLONG timeoutMs = m_peers.size() * ULONGLONG{timeoutPerPeerMs};
    DWORD locked = LockIfQuiet();
    const bool quiet = locked != WAIT_TIMEOUT;
    // Another sender holds the mutex for one exchange, which takes no longer than ours: a peer's time-out to spare.
    if (!quiet)
        locked = WaitForSingleObject(m_syncMutex.get(), TimeLeft(GetTickCount64() + timeoutMs + timeoutPerPeerMs));
    if (!WaitSucceeded(locked))
        return false;
    const UniqueHandle<HANDLE, ReleaseMutex> lock(m_syncMutex.get());

    // Found by this exchange or by a look for gone listeners before it.
    if (std::exchange(m_exchangeAbandoned, false) || locked == WAIT_ABANDONED)
        SettleAbandonedExchange(GetTickCount64() + timeoutMs);
    // A late answer to an earlier packet must not pass for an answer to this one.
    if (!quiet)
        ResetReadEvents();
    if (Exchange(packet, GetTickCount64() + timeoutMs))
        return true;
    WithdrawRequests();
    return false;
}

DWORD CInterProcessComm::LockIfQuiet() const
{
    // A wait for any of several objects takes the first that is signalled, so the mutex goes last.
    std::vector<HANDLE> objects;
    for (const auto& [name, peer] : m_peers)
        objects.push_back(peer.readEvent.get());
    const auto mutexIndex = static_cast<DWORD>(objects.size());
    objects.push_back(m_syncMutex.get());

    const DWORD result = WaitForMultipleObjects(mutexIndex + 1, objects.data(), FALSE, 0);
    if (result == WAIT_OBJECT_0 + mutexIndex)
        return WAIT_OBJECT_0;
    return result == WAIT_ABANDONED_0 + mutexIndex ? WAIT_ABANDONED : WAIT_TIMEOUT;
}

void CInterProcessComm::SettleAbandonedExchange(ULONGLONG deadline) const
{
    // A listener that is answering the dead sender's packet now would reset the ready event that this exchange sets,
    // and its answer would pass for the answer to this packet. What is not taken in time is withdrawn.
    if (!AwaitAnswers(deadline))
        WithdrawRequests();
}

void CInterProcessComm::ResetReadEvents() const
{
    for (const auto& [name, peer] : m_peers)
        ResetEvent(peer.readEvent.get());
}

bool CInterProcessComm::AwaitAnswers(ULONGLONG deadline) const
{
    return std::ranges::all_of(m_peers, [&](const auto& entry) {
        return AwaitAnswer(entry.second.readyEvent.get(), entry.second.readEvent.get(), deadline);
    });
}

void CInterProcessComm::WithdrawRequests() const
{
    // A listener still woken for an exchange that has ended would take whatever the buffer holds when it next looks:
    // the packet of another sender that was meant for other listeners, or, once it has restarted, a stale one.
    for (const auto& [name, peer] : m_peers)
        ResetEvent(peer.readyEvent.get());
    ResetReadEvents();
}

bool CInterProcessComm::Exchange(std::span<uint8_t> packet, ULONGLONG deadline)
{
    const bool copy = !packet.empty() && packet.data() != m_buffer.data();
    if (copy)
        std::memmove(m_buffer.data(), packet.data(), packet.size());
    if (!WakePeersAndAwaitSignals(deadline) || !AwaitAnswers(deadline))
        return false;
    if (copy)
        std::memmove(packet.data(), m_buffer.data(), packet.size());
    return true;
}

bool CInterProcessComm::WakePeersAndAwaitSignals(ULONGLONG deadline) const
{
    // Mostly there is one listener, which a single call wakes and waits for.
    const Peer& first = m_peers.begin()->second;
    const std::ranges::subrange others(std::next(m_peers.begin()), m_peers.end());

    for (const auto& [name, peer] : others)
        SetEvent(peer.readyEvent.get());
    return WaitSucceeded(
               SignalObjectAndWait(first.readyEvent.get(), first.readEvent.get(), TimeLeft(deadline), FALSE)) &&
           std::ranges::all_of(others,
                               [&](const auto& entry) { return WaitUntil(entry.second.readEvent.get(), deadline); });
}

std::span<uint8_t> CInterProcessComm::GetBuffer()
{
    return m_buffer;
}

uint32_t CInterProcessComm::GetBufferSize() const
{
    return static_cast<uint32_t>(m_buffer.size());
}

bool CInterProcessComm::CheckPeer()
{
    if (m_settings.listen)
        return NamedEventExists(BuildDiscoveryName(false, {}));

    const bool found = std::ranges::any_of(
        GetPeerModes(), [&](const std::string& mode) { return NamedEventExists(BuildDiscoveryName(true, mode)); });
    // A user may open a global mapping but not create one, so a sender that came before its listener is still closed.
    if (found && !m_mapping)
        Init(m_settings);
    return found;
}

void CInterProcessComm::RefreshPeers()
{
    for (const std::string& mode : GetPeerModes())
        UpdatePeer(BuildDiscoveryName(true, mode), mode);
}

void CInterProcessComm::UpdatePeer(const std::string& peerName, std::string_view peerMode)
{
    if (!NamedEventExists(peerName))
    {
        const auto gone = m_peers.find(peerName);
        if (gone == m_peers.end())
            return;
        // This handle may be all that keeps the event, and a request that a sender left in it, for a listener that
        // starts in the gone one's place. Another sender may have found that listener and woken it already, so the
        // request is withdrawn only between exchanges.
        const DWORD lock = WaitForSingleObject(m_syncMutex.get(), 0);
        if (lock == WAIT_OBJECT_0 || lock == WAIT_ABANDONED)
        {
            ResetEvent(gone->second.readyEvent.get());
            ReleaseMutex(m_syncMutex.get());
            m_exchangeAbandoned |= lock == WAIT_ABANDONED;
        }
        m_peers.erase(gone);
    }
    else if (!m_peers.contains(peerName))
    {
        Peer peer{CreatePeerEvent(BuildName(ReadySuffix), peerMode), CreatePeerEvent(BuildName(ReadSuffix), peerMode)};
        if (peer.readyEvent && peer.readEvent)
            m_peers.emplace(peerName, std::move(peer));
    }
}

bool CInterProcessComm::IsExclusiveActive() const
{
    return m_exclusiveEvent || !IsWriteAllowed();
}

bool CInterProcessComm::IsWriteAllowed() const
{
    return m_exclusiveEvent || m_nameStem.empty() || !NamedEventExists(BuildName(ExclusiveSuffix));
}

std::string CInterProcessComm::BuildObjectName(std::string_view base, std::string_view suffix, bool global)
{
    return QualifyObjectName(base, global).append(suffix);
}

bool CInterProcessComm::NamedEventExists(const std::string& name)
{
    return KernelHandle(OpenEventA(READ_CONTROL, FALSE, name.c_str())) != nullptr;
}

KernelHandle CInterProcessComm::CreateGlobalEvent(std::string_view name)
{
    return CreateSharedEvent(BuildObjectName(name, {}, true));
}

KernelHandle CInterProcessComm::CreatePeerEvent(const std::string& name, std::string_view mode)
{
    return CreateSharedEvent(WithMode(name, mode));
}

bool CInterProcessComm::BuildNames(const ChannelSettings& settings)
{
    m_nameStem = BuildObjectName(settings.baseName, {}, settings.global);
    m_modeName = settings.modeBit & NamedModeBits ? TextOrEmpty(GetModeNameByBit(settings.modeBit)) : "";

    for (const std::string& mode : GetPeerModes())
    {
        if (BuildDiscoveryName(true, mode).size() > MaxObjectNameLength)
        {
            m_nameStem.clear();
            return false;
        }
    }
    return true;
}

std::string CInterProcessComm::BuildName(std::string_view suffix) const
{
    return std::string(m_nameStem).append(suffix);
}

std::string CInterProcessComm::BuildDiscoveryName(bool listening, std::string_view mode) const
{
    return listening ? WithMode(BuildName(ServerSuffix), mode) : BuildName(ClientSuffix);
}

std::vector<std::string> CInterProcessComm::GetPeerModes() const
{
    if (m_nameStem.empty())
        return {};
    if (!m_modeName.empty() && !m_settings.listen)
        return {m_modeName};

    std::vector<std::string> modes = GetModeNames(NamedModeBits);
    modes.emplace(modes.begin());
    return modes;
}

bool CInterProcessComm::OpenBuffer()
{
    if (m_view)
        return true;

    m_syncMutex.reset(CreateMutexA(SharedSecurityAttributes(), FALSE, BuildName(SyncSuffix).c_str()));
    m_mapping.reset(CreateFileMappingA(INVALID_HANDLE_VALUE, SharedSecurityAttributes(), PAGE_READWRITE, 0,
                                       BufferOffset + m_settings.mappingSize, BuildName(MappingSuffix).c_str()));
    if (!m_syncMutex || !m_mapping)
        return false;

    const size_t size = m_settings.viewSize != 0 ? m_settings.viewSize : m_settings.mappingSize;
    m_view.reset(static_cast<uint8_t*>(MapViewOfFile(m_mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, BufferOffset + size)));
    if (!m_view)
        return false;
    m_buffer = {m_view.get() + BufferOffset, size};
    return true;
}

bool CInterProcessComm::OpenEvents()
{
    if (!IsOpen())
    {
        m_readEvent = CreatePeerEvent(BuildName(ReadSuffix), m_modeName);
        m_readyEvent = CreatePeerEvent(BuildName(ReadySuffix), m_modeName);
        if (!IsOpen())
            return false;
        m_discoveryEvent = CreateSharedEvent(BuildDiscoveryName(m_settings.listen, m_modeName));
    }
    if (m_settings.exclusive && !m_exclusiveEvent)
        m_exclusiveEvent = CreateSharedEvent(BuildName(ExclusiveSuffix), true);
    return m_discoveryEvent && (m_exclusiveEvent || !m_settings.exclusive);
}

bool CInterProcessComm::StartListener()
{
    if (!m_stopEvent)
        m_stopEvent.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (m_stopEvent && !m_listenerThread)
        m_listenerThread.reset(
            reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ListenerThreadProc, this, 0, nullptr)));
    return m_listenerThread != nullptr;
}

unsigned CInterProcessComm::ListenerThreadProc(void* channel)
{
    static_cast<CInterProcessComm*>(channel)->ListenLoop();
    return 0;
}

void CInterProcessComm::ListenLoop()
{
    const HANDLE events[] = {m_stopEvent.get(), m_readyEvent.get()};
    for (;;)
    {
        const DWORD result = WaitForMultipleObjectsEx(std::size(events), events, FALSE, INFINITE, TRUE);
        if (result == WAIT_IO_COMPLETION)
            continue;
        if (result != WAIT_OBJECT_0 + 1)
            return;

        CatchAll([&] { OnReceive(); });
        ResetEvent(m_readyEvent.get());
        SetEvent(m_readEvent.get());
    }
}
