/*
 * Runs the processing side of a plug-in: sample rate, active and bypass state, external memory,
 * and the coefficient buffers that go to the host. Most methods store or check shared state and
 * then call a hook whose name ends in "Self". InitProcessCode lays out the external blocks and
 * adds up the coefficient and state words. BuildDSPBuffersSelf supplies a chain of buffers, which
 * GetDSPCoefs flattens into one image and UpdateDSPCoefs sends through the host's callback.
 */
#include "framework/engine/Algorithm.h"

#include "base/DebuggerOutput.h"
#include "base/Text.h"

#include <algorithm>

void cALGORITHM::SetSampleRate(long sampleRate)
{
    if (sampleRate > 0)
        m_sampleRate = sampleRate;
}

// The rate is stored before the hook runs, so the hook can already use it, and it stays stored if
// the hook fails. InitAlg runs only after the hook succeeds.
long cALGORITHM::ChangeSampleRate(long sampleRate)
{
    if (sampleRate <= 0)
        return KT_BAD_ARGUMENT;
    m_sampleRate = sampleRate;
    const long status = ChangeSampleRateSelf();
    if (status == KT_OK)
        InitAlg(m_processActive);
    return status;
}

long cALGORITHM::SetProcessActive(long active)
{
    // Only zero or nonzero is kept here, while the hook receives the caller's original value.
    m_processActive = active != 0;
    return SetProcessActiveSelf(active);
}

void cALGORITHM::SetBypass(short bypass)
{
    m_bypassed = bypass != 0;
    SetBypassSelf();
    SetBypassCoefsSelf();
}

bool cALGORITHM::GetDefaultProcessorForComponentSelf(SProcessorSpec& processor)
{
    processor.family = IsNative() ? EProcessorFamily::Native : EProcessorFamily::FixedPoint;
    return true;
}

long cALGORITHM::InitProcessCode()
{
    if (m_createStatus != KT_OK || m_processCodeReady)
        return m_createStatus;
    // Set before the hooks, so a second call, even one made from inside a hook, returns at once
    // and cannot add the blocks twice.
    m_processCodeReady = true;
    InitProcessCodeSelf();
    ScaleExternalBuffersSelf();

    SProcessorSpec processor;
    GetDefaultProcessorForComponentSelf(processor);
    std::vector<CProcCodeDesc>& descriptions = m_processCodes.ProcCodeDescs();
    // The first description of the wanted family wins. Having none is no error: the algorithm then
    // simply gets no external blocks from here.
    const auto chosen = std::ranges::find(descriptions, processor.family, &CProcCodeDesc::ProcessorFamily);
    if (chosen == descriptions.end())
        return KT_OK;

    for (const CProcCodeDesc::SExternBuffDesc& buffer : chosen->ExternBuffDescs())
    {
        // The address is the coefficient count before this block is added. Starting from 0, blocks
        // of 10 and 20 words get addresses 0 and 10, and the count ends at 30.
        m_externalBuffers.push_back({buffer.coefficientWords, m_coefsCount, buffer.memorySpace});
        m_coefsCount += buffer.coefficientWords;
        m_statesCount += buffer.stateWords;
    }
    return KT_OK;
}

ExternalBuffer cALGORITHM::GetExternalBuffer(size_t index) const
{
    return index < m_externalBuffers.size() ? m_externalBuffers[index] : ExternalBuffer();
}

void cALGORITHM::DumpAllExternals()
{
    for (const ExternalBuffer& buffer : m_externalBuffers)
        WriteDebuggerOutput(
            Format("%u words at %u in memory space %u\n", buffer.count, buffer.address, buffer.memorySpace).c_str());
}

// Keeps one buffer per type in m_buffers, which owns it; a second call with the same type replaces
// the contents and unlinks it from its chain. The data starts as zeros. A count of 0 returns null
// and leaves an existing buffer alone.
BUFFER_HEADER* cALGORITHM::NewBuffer(uint32_t type, uint32_t target, uint32_t offset, uint32_t address, uint32_t count,
                                     uint32_t memorySpace)
{
    if (count == 0)
        return nullptr;
    std::vector<char> data(size_t{count} * m_wordFormat.size);
    return &(m_buffers[type] = {type, target, offset, address, count, memorySpace, std::move(data), nullptr});
}

BUFFER_HEADER* cALGORITHM::ChainBufs(BUFFER_HEADER* first, BUFFER_HEADER* second)
{
    // Starting at the local pointer makes an empty first chain work: the result is then the second
    // one. Stopping at a buffer that is already linked keeps a repeated call from closing the
    // chain into a loop.
    BUFFER_HEADER** link = &first;
    while (*link && *link != second)
        link = &(*link)->next;
    *link = second;
    return first;
}

bool cALGORITHM::GetInitialStates(char* buffer) const
{
    if (buffer)
        std::fill_n(buffer, GetStatesSize(), '\0');
    return buffer != nullptr;
}

long cALGORITHM::GetDSPCoefs(char* buffer)
{
    if (!buffer)
        return KT_BAD_ARGUMENT;

    const size_t size = GetCoefsSize();
    std::fill_n(buffer, size, '\0');
    for (const BUFFER_HEADER* link = BuildDSPBuffersSelf(); link; link = link->next)
    {
        // Words become bytes here: with 3-byte words, address 10 and offset 2 start at byte 36.
        // The sum is made in size_t so that it does not wrap at 32 bits. Data past the end of the
        // image is cut off, and gaps stay zero.
        const size_t start = (size_t{link->address} + link->offset) * m_wordFormat.size;
        if (link->type == COEFFICIENTS_BUFFER && start < size)
            std::copy_n(link->data.begin(), std::min(link->data.size(), size - start), buffer + start);
    }
    return KT_OK;
}

void cALGORITHM::UpdateDSPCoefs(bool sendToHost)
{
    // The buffers are rebuilt even when nothing is sent.
    BUFFER_HEADER* buffers = BuildDSPBuffersSelf();
    if (sendToHost)
        SendBuffers(buffers);
}

void cALGORITHM::SendBuffers(BUFFER_HEADER* buffers)
{
    if (buffers && m_execCallBack)
        m_execCallBack(static_cast<long>(ExecMessage::ProcessBuffers), m_execRefCon, buffers, nullptr, nullptr);
}

void cALGORITHM::PreScanData(char* data, long size, long position, char* first, char* second, char* third, char* fourth)
{
    PreScanSelf(data, size, position, first, second, third, fourth);
}

long cALGORITHM::TransportChange(bool playing, bool recording, long start, long end)
{
    return TransportChangeSelf(playing, recording, start, end);
}

long cALGORITHM::ReceiveMessage(char* message, KCFourCC type)
{
    return ReceiveMessageSelf(message, type);
}

long cALGORITHM::MidiProcessInput(kvMIDI::KorvaMidiEvent& event)
{
    bool handled = false;
    return IsMidiListener() ? MidiProcessInputSelf(event, handled) : KT_NOT_SUPPORTED;
}
