#pragma once

#include "base/Bytes.h"
#include "channel/InterProcessComm.h"
#include "channel/KorvaFX.h"

/// The channel of a processor instance. While an external module is connected, the module is handed the parameters
/// of every packet too.
class CExternalComm : public CInterProcessComm
{
public:
    /// Loads the module unless one is loaded, and initialises it anew. The name may be null.
    bool Connect(std::string_view path, const char* name);
    /// The module stays connected, but there is no buffer until the next `Connect`.
    void Close() override;
    /// What a connected module says of its own connection; otherwise whether a processor listens.
    bool IsConnected();

    /// The result is that of the exchange with the processors, whatever the module did.
    bool Send(DWORD timeoutPerPeerMs, std::span<uint8_t> packet) override;
    /// The module's half of `Send`. It fills in the values of a packet that asks for some.
    void ForwardToModule(std::span<uint8_t> packet) const;

    /// While a module is connected, a larger buffer of this object's own.
    std::span<uint8_t> GetBuffer() override;
    uint32_t GetBufferSize() const override;
    /// The size that fits the buffer and every receiver.
    uint32_t GetMaxPacketSize();

private:
    CKorvaFX m_module;
    Bytes m_localBuffer;
};
