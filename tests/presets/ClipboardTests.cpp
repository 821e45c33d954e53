/*
 * Checks how preset sets travel over the Windows clipboard, both as binary blobs in registered
 * formats and as Unicode text. The fixture empties the clipboard before each test and fills it
 * through Place, while m_original is the set to copy and m_pasted receives what is read. The tests
 * share the one clipboard of the session with other programs, so it must be closed after each use
 * or the next OpenClipboard fails.
 */
#include "base/Handles.h"
#include "base/TextConversion.h"
#include "presets/Samples.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

WindowHandle MakeWindow()
{
    // A message-only window is never shown, but it can own the clipboard.
    return WindowHandle(CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
}

class PresetClipboard : public testing::Test
{
protected:
    void SetUp() override { Place({}); }

    /// Replaces the clipboard's contents, as another program would.
    void Place(const std::map<UINT, Bytes>& contents) const
    {
        ASSERT_TRUE(OpenClipboard(Window()));
        // Besides emptying it, this makes the window the owner, which SetClipboardData needs.
        EmptyClipboard();
        for (const auto& [format, data] : contents)
        {
            // The clipboard takes only movable memory. Once SetClipboardData succeeds the block
            // belongs to the system, so it is not freed here.
            const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, data.size());
            std::memcpy(GlobalLock(memory), data.data(), data.size());
            GlobalUnlock(memory);
            EXPECT_TRUE(SetClipboardData(format, memory));
        }
        CloseClipboard();
    }

    HWND Window() const { return m_window.get(); }

    WindowHandle m_window = MakeWindow();
    const CUltoAudioPresetSet m_original = MakeDescribedSet();
    // Starts with one preset, so that a failed paste that cleared the set would be noticed.
    CUltoAudioPresetSet m_pasted = MakeSet({MakePreset(5, 5)});
    PresetSetList m_imported;
};

} // namespace

TEST_F(PresetClipboard, CarriesTheWholeSetInEachKind)
{
    const struct
    {
        uint32_t kind;
        const char* name;
    } kinds[] = {{1, "UltoAudioPresetParameters"}, {2, "UltoAudioPresets"}, {3, "UltoAudioOutputModes"}};
    for (const auto& [kind, name] : kinds)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(m_original.CopyToClipboard(Window(), kind));
        // A single format shows that copying removed what the round before had placed.
        EXPECT_EQ(CountClipboardFormats(), 1);
        EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormatA(name)));

        ASSERT_TRUE(m_pasted.PasteBinary(Window()));
        // Bytes are compared because they also cover names and modes, which comparing the sets
        // would pass over.
        EXPECT_EQ(m_pasted.WriteBPAUBlob(), m_original.WriteBPAUBlob());
        // Pasting as text also accepts the binary formats, as no text is on the clipboard here.
        ASSERT_TRUE(m_pasted.PasteText(Window(), m_imported));
        EXPECT_EQ(m_imported.back()->m_strName, m_original.m_strName);
    }
}

TEST_F(PresetClipboard, PastesTheFirstKindThatIsThere)
{
    const CUltoAudioPresetSet preferred = MakeSet({MakePreset(0, 0, 0, {{20, 1}})});
    // The map sorts by format number, so the order of this list has no influence; the reader's own
    // preference must choose the parameters.
    Place({{CF_UNICODETEXT, FromHex("41 00 00 00")},
           {RegisterClipboardFormatA("UltoAudioPresets"), m_original.WriteBPAUBlob().value()},
           {RegisterClipboardFormatA("UltoAudioPresetParameters"), preferred.WriteBPAUBlob().value()}});
    ASSERT_TRUE(m_pasted.PasteBinary(Window()));
    EXPECT_EQ(m_pasted, preferred);
}

TEST_F(PresetClipboard, ImportsUnicodeTextUpToItsTerminator)
{
    const std::wstring line = L"\r\n\"Param44\"=hex:" + ToWide(ToHexList(BytesOf(0.5))) + L"\r\n";
    // Everything after the first terminator is left over in the block and must not become a second
    // preset, although the block's size includes it.
    const std::wstring text = L"[Caf\u00E9]" + line + L'\0' + L"\r\n[Left over]" + line + L'\0';
    const ByteView data = ViewBytes(text.data(), text.size() * sizeof(wchar_t));
    Place({{CF_UNICODETEXT, Bytes(data.begin(), data.end())}});

    ASSERT_TRUE(m_pasted.PasteText(Window(), m_imported));
    ASSERT_EQ(m_imported.size(), 1u);
    ASSERT_EQ(*m_imported[0], MakeSet({MakePreset(0, 0, 0, {{44, 0.5}})}));
    EXPECT_EQ(m_imported[0]->GetPreset(0)->GetName(), ToNarrow(L"Caf\u00E9"));

    // Text alone is no binary preset, and the refusal is reported like damaged data.
    EXPECT_FALSE(m_pasted.PasteBinary(Window()));
    EXPECT_EQ(m_pasted.m_strError, "File is corrupted");
}

TEST_F(PresetClipboard, FailsWhenNothingIsPlacedOrFound)
{
    EXPECT_EQ(m_pasted.GetAvailableClipboardFormat(), 0u);
    EXPECT_FALSE(m_pasted.PasteBinary(Window()));
    EXPECT_FALSE(m_pasted.PasteText(Window(), m_imported));
    // The clipboard refuses a block of memory for a format that needs a handle of another kind.
    EXPECT_FALSE(m_original.CopyToClipboard(Window(), CF_ENHMETAFILE));

    ASSERT_TRUE(m_original.CopyToClipboard(Window(), CLIPBOARD_PRESETS));
    // Neither format 0 nor a set with an id beyond 16 bits, for which no blob can be written, may
    // disturb the presets just copied; the last line checks that they are still there.
    EXPECT_FALSE(m_original.CopyToClipboard(Window(), 0));
    EXPECT_FALSE(MakeSet({MakePreset(0, 0, 0, {{0x10000, 1}})}).CopyToClipboard(Window(), CLIPBOARD_PARAMETERS));

    // While this window holds the clipboard open, opening it for another window fails, so copying
    // and pasting must both give up.
    const WindowHandle rival = MakeWindow();
    ASSERT_TRUE(OpenClipboard(rival.get())) << "the clipboard was left open";
    EXPECT_FALSE(m_original.CopyToClipboard(Window(), CLIPBOARD_PARAMETERS));
    EXPECT_FALSE(m_pasted.PasteBinary(Window()));
    EXPECT_TRUE(CloseClipboard());

    EXPECT_EQ(m_pasted.GetPresetCount(), 1u);
    EXPECT_EQ(m_pasted.GetAvailableClipboardFormat(), m_pasted.GetClipboardFormat(CLIPBOARD_PRESETS));
}
