#include "control/ControlUltoAudioAPO.h"

#include "base/Trace.h"
#include "catalog/ParamIds.h"
#include "channel/Requests.h"
#include "presets/formats/WholeFile.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr double BypassOn = 1.0;

/// How long a processor takes to fade into its bypass, and out of it.
constexpr DWORD BypassFadeInMs = 40;
constexpr DWORD BypassFadeOutMs = 30;

bool IsEmptyFile(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA file{};
    return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file) &&
           !(file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && file.nFileSizeHigh == 0 && file.nFileSizeLow == 0;
}

} // namespace

// Every family is bypassed through the render family's id.
bool CKorvaFXImpl::IsHeldByBypass(uint32_t id) const
{
    return m_bypassActive && id == UAAP_BYPASS_ALL;
}

bool CKorvaFXImpl::SetParameter(uint32_t id, double value)
{
    if (IsHeldByBypass(id))
    {
        m_savedBypassValue = value;
        return true;
    }
    if (!m_channel.IsWriteAllowed())
        return false;

    m_current.SetParam(id, value);
    const bool delivered = Connect() && SendParameter(m_channel, id, value);
    m_parameterChange.Signal();
    return delivered;
}

bool CKorvaFXImpl::GetParameter(uint32_t id, double* value)
{
    return Deliver(IsHeldByBypass(id) ? m_savedBypassValue : m_current.GetParam(id), value);
}

bool CKorvaFXImpl::SetParametersArray(const uint32_t* ids, const double* values, uint32_t count)
{
    if (count != 0 && (!ids || !values))
        return false;

    std::vector<IPCParameterItem> items;
    for (uint32_t index = 0; index < count; ++index)
        items.emplace_back(ids[index], values[index]);
    return SetParametersArrayEx(std::move(items), true);
}

bool CKorvaFXImpl::SetParametersArrayEx(std::vector<IPCParameterItem> items, bool notify)
{
    if (!m_channel.IsWriteAllowed())
        return false;

    for (IPCParameterItem& item : items)
    {
        if (IsHeldByBypass(item.id))
            m_savedBypassValue = std::exchange(item.value, BypassOn);
        else
            m_current.SetParam(item.id, item.value);
    }
    if (!Connect())
        return false;

    const bool delivered = SendParametersArray(m_channel, items);
    if (notify)
        SignalBothChanges();
    return delivered;
}

bool CKorvaFXImpl::GetParametersArray(const uint32_t* ids, double* values, uint32_t count)
{
    if (count != 0 && (!ids || !values))
        return false;

    bool allRead = true;
    for (uint32_t index = 0; index < count; ++index)
        allRead &= GetParameter(ids[index], &values[index]);
    return allRead;
}

bool CKorvaFXImpl::SetChunk(uint32_t id, const void* data, uint32_t size)
{
    if ((size != 0 && !data) || !m_channel.IsWriteAllowed())
        return false;

    const ByteView chunk = ViewBytes(data, size);
    m_current.SetChunk(id, chunk);
    return Connect() && SendChunk(m_channel, id, chunk);
}

bool CKorvaFXImpl::GetChunk(uint32_t id, void* data, uint32_t* size)
{
    if (!data || !size)
        return false;

    const Bytes chunk = ReadChunk(id).value_or(Bytes{});
    std::ranges::copy(chunk, static_cast<uint8_t*>(data));
    *size = static_cast<uint32_t>(chunk.size());
    return !chunk.empty();
}

std::optional<Bytes> ReadWholeChunk(KORVAFX handle, uint32_t id)
{
    const auto* instance = dynamic_cast<const CKorvaFXImpl*>(handle);
    return instance ? instance->ReadChunk(id) : std::nullopt;
}

bool CKorvaFXImpl::SetBypassMode(bool on)
{
    if (on == m_bypassActive)
        return true;

    // The flag is clear during both writes, or they would be held back themselves.
    m_bypassActive = false;
    if (on)
        GetParameter(UAAP_BYPASS_ALL, &m_savedBypassValue);
    SetParameter(UAAP_BYPASS_ALL, on ? BypassOn : m_savedBypassValue);
    m_bypassActive = on;
    return true;
}

bool CKorvaFXImpl::SetDoubleBufferingMode(uint32_t phase, int32_t mode)
{
    if (!m_channel.IsWriteAllowed())
        return false;

    QueryFeatures();
    if (phase != SMOOTHING_BEGIN)
        return EndSmoothing(phase, mode);
    BeginSmoothing(mode);
    return true;
}

void CKorvaFXImpl::QueryFeatures()
{
    if (m_features == 0)
        m_features = RequestFeatures(m_channel).value_or(0);
}

void CKorvaFXImpl::BeginSmoothing(int32_t mode)
{
    if (m_features & IPC_FEATURE_SMOOTHING)
    {
        SendSmoothing(m_channel, SMOOTHING_BEGIN, mode);
        m_smoothingQueue.push(Smoothing::ByProcessor);
        return;
    }

    TRACE(TRACE_DETAIL, "%s", "Smoothing not DB");
    TRACE(TRACE_DETAIL, "%s", "Smoothing BP Begin");
    SetBypassMode(true);
    m_smoothingQueue.push(Smoothing::ByBypass);
    Sleep(BypassFadeInMs);
}

bool CKorvaFXImpl::EndSmoothing(uint32_t phase, int32_t mode)
{
    if (m_smoothingQueue.empty())
        return false;
    const Smoothing begun = m_smoothingQueue.front();
    m_smoothingQueue.pop();

    // The features never change once they are known, so the processor that began the batch can end it.
    if (begun == Smoothing::ByProcessor)
    {
        SendSmoothing(m_channel, phase, mode);
        return true;
    }
    if (phase != SMOOTHING_END)
        return false;

    TRACE(TRACE_DETAIL, "%s", "Smoothing BP End");
    SetBypassMode(false);
    Sleep(BypassFadeOutMs);
    return true;
}

bool CKorvaFXImpl::QueryStatus(uint32_t* first, uint32_t* second, uint32_t* third, uint32_t* fourth)
{
    const std::optional<IPCStatusCounters> counters =
        m_channel.IsWriteAllowed() ? RequestStatus(m_channel) : std::nullopt;
    if (!counters)
        return false;

    uint32_t* const destinations[] = {first, second, third, fourth};
    for (size_t index = 0; index < counters->size(); ++index)
    {
        if (destinations[index])
            *destinations[index] = (*counters)[index];
    }
    return std::ranges::any_of(*counters, [](uint32_t counter) { return static_cast<int32_t>(counter) > 0; });
}

// Not with the other preset operations, because this class's traces go by the name of this file.
bool CKorvaFXImpl::Preset_RegisterFile(const char* file, const char* name, uint32_t mode)
{
    if (mode == REGISTER_AGAIN)
        return Preset_RegisterMem(nullptr, 0, "", REGISTER_AGAIN);

    const std::string path(TextOrEmpty(file));
    if (const std::optional<Bytes> blob = ReadWholeFile(path))
        return Preset_RegisterMem(blob->data(), static_cast<uint32_t>(blob->size()), name, mode);
    if (!IsEmptyFile(path))
        TRACE(TRACE_WARNING, "Failed to open (\"%s\") file", path.c_str());
    return false;
}
