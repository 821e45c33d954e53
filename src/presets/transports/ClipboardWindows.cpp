#include "base/Handles.h"
#include "base/Table.h"
#include "base/TextConversion.h"
#include "presets/PresetSet.h"

#include <atomic>

namespace
{

struct RegisteredFormat
{
    uint32_t kind;
    const char* name;
    /// Every set that is constructed stores it again, on whichever thread.
    std::atomic<uint32_t> id = 0;
};

/// In the order in which a paste prefers them.
RegisteredFormat RegisteredFormats[] = {
    {CLIPBOARD_PARAMETERS, "UltoAudioPresetParameters"},
    {CLIPBOARD_PRESETS, "UltoAudioPresets"},
    {CLIPBOARD_OUTPUT_MODES, "UltoAudioOutputModes"},
};

using GlobalMemory = UniqueHandle<HGLOBAL, GlobalFree>;

/// Keeps the clipboard open while it lives.
class ClipboardAccess
{
public:
    explicit ClipboardAccess(HWND owner) : m_isOpen(OpenClipboard(owner)) {}
    ClipboardAccess(const ClipboardAccess&) = delete;
    ClipboardAccess& operator=(const ClipboardAccess&) = delete;
    ~ClipboardAccess()
    {
        if (m_isOpen)
            CloseClipboard();
    }

    explicit operator bool() const { return m_isOpen; }

private:
    bool m_isOpen;
};

/// Keeps a movable block in place while it lives. A handle that cannot be locked has no bytes.
class LockedMemory
{
public:
    explicit LockedMemory(HGLOBAL memory) : m_memory(memory), m_data(static_cast<uint8_t*>(GlobalLock(memory))) {}
    LockedMemory(const LockedMemory&) = delete;
    LockedMemory& operator=(const LockedMemory&) = delete;
    ~LockedMemory()
    {
        if (m_data)
            GlobalUnlock(m_memory);
    }

    explicit operator bool() const { return m_data != nullptr; }
    std::span<uint8_t> Contents() const { return {m_data, m_data ? GlobalSize(m_memory) : 0}; }

private:
    HGLOBAL m_memory;
    uint8_t* m_data;
};

GlobalMemory CopyToGlobalMemory(ByteView data)
{
    // The block may be larger than asked for, and other programs see all of it.
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, data.size()));
    const LockedMemory locked(memory.get());
    if (!locked)
        return nullptr;
    std::ranges::copy(data, locked.Contents().begin());
    return memory;
}

Bytes ToAnsiText(ByteView utf16)
{
    const std::wstring_view text(reinterpret_cast<const wchar_t*>(utf16.data()), utf16.size() / sizeof(wchar_t));
    const std::string narrow = ToNarrow(text.substr(0, text.find(L'\0')), CP_ACP);
    return {narrow.begin(), narrow.end()};
}

/// A copy, so that no other program has to wait for the clipboard while it is parsed.
std::optional<Bytes> ReadClipboard(HWND owner, uint32_t format)
{
    if (format == 0)
        return std::nullopt;
    const ClipboardAccess clipboard(owner);
    if (!clipboard)
        return std::nullopt;
    const LockedMemory memory(GetClipboardData(format));
    if (!memory)
        return std::nullopt;

    const ByteView data = memory.Contents();
    return format == CF_UNICODETEXT ? ToAnsiText(data) : Bytes(data.begin(), data.end());
}

} // namespace

void CUltoAudioPresetSet::RegisterClipboardFormats()
{
    for (RegisteredFormat& format : RegisteredFormats)
        format.id = RegisterClipboardFormatA(format.name);
    ClearHeader();
}

uint32_t CUltoAudioPresetSet::GetClipboardFormat(uint32_t kind) const
{
    const RegisteredFormat* format = FindRow(RegisteredFormats, &RegisteredFormat::kind, kind);
    return format ? format->id.load() : kind;
}

uint32_t CUltoAudioPresetSet::GetAvailableClipboardFormat() const
{
    for (const RegisteredFormat& format : RegisteredFormats)
    {
        if (IsClipboardFormatAvailable(format.id))
            return format.id;
    }
    return IsClipboardFormatAvailable(CF_UNICODETEXT) ? CF_UNICODETEXT : 0;
}

bool CUltoAudioPresetSet::CopyToClipboard(HWND owner, uint32_t kind) const
{
    const uint32_t format = GetClipboardFormat(kind);
    const auto blob = WriteBPAUBlob();
    if (format == 0 || !blob)
        return false;
    GlobalMemory memory = CopyToGlobalMemory(*blob);
    if (!memory)
        return false;

    const ClipboardAccess clipboard(owner);
    if (!clipboard || !EmptyClipboard() || !SetClipboardData(format, memory.get()))
        return false;
    // The clipboard owns it now.
    memory.release();
    return true;
}

bool CUltoAudioPresetSet::PasteBinary(HWND owner)
{
    const auto data = ReadClipboard(owner, GetAvailableClipboardFormat());
    return data && ReadBPAUBlob(*data, true);
}

bool CUltoAudioPresetSet::PasteText(HWND owner, PresetSetList& sets) const
{
    const auto data = ReadClipboard(owner, GetAvailableClipboardFormat());
    return data && ImportText({}, *data, sets);
}
