/*
 * Compares the string tables of all the languages with the English one, then checks loading
 * through the thread's language. The tables are read straight from the resources, block by block,
 * so that a missing translation shows up as a gap.
 */
#include "base/Handles.h"
#include "plugin/ResourceIds.h"
#include "plugin/gui/StringTable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

using namespace testing;

namespace
{

constexpr LANGID English = 0x0409;

/// Read without `LoadStringW`, which would cover a gap with another language's string.
std::map<UINT, std::wstring> StringTableOf(LANGID language)
{
    constexpr UINT BlockSize = 16;

    std::map<UINT, std::wstring> strings;
    for (UINT block = 0; block <= IDS_CONFIRM_RESTORE / BlockSize; ++block)
    {
        // Strings are stored in blocks of 16 whose names count from 1. Id 818 would be in block
        // 51, named 52, at index 2.
        const HRSRC resource = FindResourceExA(ThisModule(), RT_STRING, MAKEINTRESOURCEA(block + 1), language);
        if (!resource)
            continue;
        auto* counted = static_cast<const wchar_t*>(LockResource(LoadResource(ThisModule(), resource)));
        // Each entry is a length followed by that many characters, with no terminator. An unused
        // id is a lone zero, so the step is then 1 and the id is left out of the map.
        for (UINT index = 0; index < BlockSize; ++index, counted += 1 + *counted)
        {
            if (*counted)
                strings[block * BlockSize + index].assign(counted + 1, *counted);
        }
    }
    return strings;
}

} // namespace

TEST(StringTables, TranslateEveryStringIntoEveryLanguage)
{
    const std::pair<LANGID, const wchar_t*> musicByLanguage[] = {
        {0x0401, L"موسيقى"},  {0x0404, L"音樂"},   {0x0804, L"音乐"},  {0x0407, L"Musik"}, {0x040A, L"Música"},
        {0x040C, L"Musique"}, {0x0410, L"Musica"}, {0x0411, L"音楽"},  {0x0412, L"음악"},  {0x0413, L"Muziek"},
        {0x0416, L"Música"},  {0x0816, L"Música"}, {0x0419, L"Музыка"}};

    const std::map<UINT, std::wstring> english = StringTableOf(English);
    // Stops the test if the English table came out short or empty, since the loops below would
    // then check little or nothing.
    ASSERT_THAT(english, SizeIs(72));
    for (const auto& [language, music] : musicByLanguage)
    {
        SCOPED_TRACE(language);
        std::map<UINT, std::wstring> strings = StringTableOf(language);
        // The size has to be compared first, because looking up a missing id below adds an empty
        // string, which then fails the check for that id.
        EXPECT_EQ(strings.size(), english.size());
        EXPECT_EQ(strings[IDS_MUSIC], music);
        for (const auto& [id, original] : english)
        {
            EXPECT_THAT(strings[id], Not(IsEmpty())) << id;
            EXPECT_EQ(std::ranges::count(strings[id], L'\n'), std::ranges::count(original, L'\n')) << id;
            // Single words are often the same in two languages; sentences never are.
            EXPECT_TRUE(original.size() < 15 || strings[id] != original) << id;
        }
    }
}

TEST(StringTables, LoadInTheThreadsLanguage)
{
    const auto load = [](LANGID language, UINT id) {
        SetThreadLocale(language);
        SetThreadUILanguage(language);
        return LoadText(ThisModule(), id);
    };
    // The trailing space belongs to the string and has to survive loading.
    EXPECT_EQ(load(English, IDS_STEREO_ONLY), L"UltoAudio supports stereo output only ");
    EXPECT_EQ(load(English, IDS_MUSIC_MODE), L"Music\nMode");
    EXPECT_EQ(load(English, 818), std::nullopt);
    // SS is the capital form of ß, so capitals may need more room than the text. The Russian word
    // checks letters outside ASCII.
    EXPECT_EQ(ToCapitals(load(0x0407, IDS_LARGE).value()), L"GROSS");
    EXPECT_EQ(ToCapitals(load(0x0419, IDS_HEADPHONES).value()), L"НАУШНИКИ");
}
