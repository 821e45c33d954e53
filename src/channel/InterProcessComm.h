#pragma once

#include "base/Handles.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

/// How one end of a channel is opened. The sizes are those of a processor's channel.
struct ChannelSettings
{
    static constexpr uint32_t NoMode = 0xFFFFFFFF;

    std::string baseName;
    uint32_t mappingSize = 8192;
    /// The size of the buffer; 0 for the whole mapping.
    uint32_t viewSize = 4096;
    bool listen = false;
    /// Refuses writes to the other senders, by way of `IsWriteAllowed`.
    bool exclusive = false;
    bool global = true;
    /// The signal-processing mode that this end is bound to. DEFAULT and RAW count as none.
    uint32_t modeBit = NoMode;
};

/// One end of a channel between processes. A sender puts a packet into a shared buffer and sets the ready event of
/// every listener; each listener reads it, writes any reply over it, resets its ready event and sets its read event.
/// The named objects are all the state there is, so either side may start first and either may restart.
///
/// One thread at a time may use an end. A listening end has a thread of its own, which calls `OnReceive`.
class CInterProcessComm
{
public:
    CInterProcessComm() = default;
    CInterProcessComm(const CInterProcessComm&) = delete;
    CInterProcessComm& operator=(const CInterProcessComm&) = delete;
    virtual ~CInterProcessComm();

    /// Creates or opens whichever named objects this end lacks; no peer need be present. The first call fixes their
    /// names for good, unless it is refused for a base name that makes one of them too long.
    bool Init(const ChannelSettings& settings);
    /// Waits for a running `OnReceive`. A sender opens itself again when it next finds a peer.
    virtual void Close();
    bool IsOpen() const { return m_readyEvent && m_readEvent; }

    /// One exchange with every listener present; true when all of them acknowledged, and the packet then holds the
    /// reply. A packet that is larger than the buffer is refused. The time-out bounds the wait for the answers. The
    /// exchange of another sender is waited for first, as long again and a peer's time-out more. A listener that does
    /// not answer in time is no longer woken, and keeps no later packet from the others.
    virtual bool Send(DWORD timeoutPerPeerMs, std::span<uint8_t> packet);

    /// Empty while closed. `Send` takes a packet that was built here without copying it, but only what it copies is
    /// safe from other senders.
    virtual std::span<uint8_t> GetBuffer();
    virtual uint32_t GetBufferSize() const;

    /// Whether an end of the other kind is open.
    bool CheckPeer();
    /// Takes up the listeners that have come and lets go of those that have left.
    void RefreshPeers();

    /// Whether any sender, this one included, has opened the channel exclusively.
    bool IsExclusiveActive() const;
    /// False while the channel is exclusively another sender's.
    bool IsWriteAllowed() const;

    static std::string BuildObjectName(std::string_view base, std::string_view suffix, bool global);
    static bool NamedEventExists(const std::string& name);
    /// Creates or opens a manual-reset event that all of the product's processes may use. A new one is not signalled.
    static KernelHandle CreateGlobalEvent(std::string_view name);

protected:
    /// Reads the packet in `GetBuffer` and writes the reply over it. A class that overrides this must `Close` in its
    /// own destructor.
    virtual void OnReceive() {}

private:
    struct Peer
    {
        KernelHandle readyEvent;
        KernelHandle readEvent;
    };

    bool BuildNames(const ChannelSettings& settings);
    std::string BuildName(std::string_view suffix) const;
    std::string BuildDiscoveryName(bool listening, std::string_view mode) const;
    /// The modes whose listeners this end sends to; the empty one stands for DEFAULT and RAW.
    std::vector<std::string> GetPeerModes() const;

    bool OpenBuffer();
    bool OpenEvents();
    static KernelHandle CreatePeerEvent(const std::string& name, std::string_view mode);
    static void CloseHandleAndClear(KernelHandle& handle) { handle.reset(); }

    void UpdatePeer(const std::string& peerName, std::string_view peerMode);

    /// The usual start of an exchange, in one system call: takes the mutex if it is free and no read event is set.
    /// Gives the wait's result when it took the mutex, and WAIT_TIMEOUT when it did not.
    DWORD LockIfQuiet() const;
    /// Lets the listeners that a sender woke before it died finish with its packet.
    void SettleAbandonedExchange(ULONGLONG deadline) const;
    void ResetReadEvents() const;
    bool Exchange(std::span<uint8_t> packet, ULONGLONG deadline);
    bool WakePeersAndAwaitSignals(ULONGLONG deadline) const;
    bool AwaitAnswers(ULONGLONG deadline) const;
    /// Leaves no listener woken for the exchange that has failed.
    void WithdrawRequests() const;

    bool StartListener();
    static unsigned __stdcall ListenerThreadProc(void* channel);
    void ListenLoop();

    ChannelSettings m_settings;
    /// The namespace and the base name, which every name begins with; empty before `Init`.
    std::string m_nameStem;
    std::string m_modeName;

    KernelHandle m_syncMutex;
    KernelHandle m_mapping;
    MappedView<uint8_t> m_view;
    std::span<uint8_t> m_buffer;
    KernelHandle m_readyEvent;
    KernelHandle m_readEvent;
    KernelHandle m_discoveryEvent;
    KernelHandle m_exclusiveEvent;
    KernelHandle m_stopEvent;
    KernelHandle m_listenerThread;
    /// By the name of their discovery event.
    std::map<std::string, Peer> m_peers;
    /// Whether the mutex was found abandoned by a sender that died in its exchange, until the next exchange has let
    /// the listeners finish with it.
    bool m_exchangeAbandoned = false;
};
