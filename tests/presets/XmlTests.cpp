/*
 * Checks how presets are read from XML with COM: a Preset element inside PresetXMLTree gives a
 * preset, and the values of its RealWorld list are mapped by position to parameter IDs, depending
 * on GenericType. PresetElement and Document wrap a value list into a whole text, and Read returns
 * the first preset's parameters in list order. The fixture opens its COM apartment before it makes
 * the set; the last test does without one. A failed read has to leave the old presets in place.
 */
#include "base/Com.h"
#include "base/TextConversion.h"
#include "presets/ParamNames.h"
#include "presets/Samples.h"
#include "presets/formats/WholeFile.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <clocale>
#include <cmath>

using testing::HasSubstr;
using testing::StartsWith;

namespace
{

std::string PresetElement(const std::string& type, const std::string& values)
{
    // The State list is there to be passed over; its two nines would show up in the parameters if
    // the wrong list were read.
    return "<Preset Name='Loud' GenericType='" + type +
           "'><PresetHeader><PluginName>Tuner</PluginName></PresetHeader><PresetData>"
           "<Parameters Type='State'>9 9</Parameters><Parameters Type='RealWorld'>" +
           values + "</Parameters></PresetData></Preset>";
}

std::string Document(const std::string& content)
{
    return "<PresetXMLTree>" + content + "</PresetXMLTree>";
}

class XmlPresets : public testing::Test
{
protected:
    Params Read(const std::string& type, const std::string& values)
    {
        EXPECT_TRUE(m_set.ReadXml(Document(PresetElement(type, values)), {})) << m_set.m_strError;
        return ParamsOf(*m_set.m_Presets.at(0));
    }

    ComApartment m_apartment;
    CUltoAudioPresetSet m_set = MakeDescribedSet();
};

} // namespace

TEST_F(XmlPresets, EveryElementAtAnyDepthGivesAPreset)
{
    const std::string text =
        "<?xml version='1.0' encoding='UTF-8'?>" +
        Document("<Group>" + PresetElement("UXAD", "1 * 0.5") + "</Group>" + PresetElement("uxad", "1"));
    ASSERT_TRUE(m_set.Parse(AsBytes(text), "C:\\Loud.xml"));
    // A lone asterisk skips its position: 1 goes to ID 44, ID 40 is left out and 0.5 goes to 42,
    // which Parse sorts to the front. The type uxad in small letters maps nothing, so the second
    // preset is empty. Equality passes over the names and unset modes, so they are checked below.
    EXPECT_EQ(m_set, MakeSet({MakePreset(0, 0, 0, {{42, 0.5}, {44, 1.0}}), {}}));
    const CUltoAudioPreset& preset = *m_set.m_Presets.at(0);
    EXPECT_EQ(preset.m_strName + " " + preset.m_strPluginName + " " + preset.m_strSource, "Loud Tuner C:\\Loud.xml");
    EXPECT_TRUE(preset.IsAt(MODE_NOT_SET, MODE_NOT_SET));

    // A Preset outside PresetXMLTree is not read, so its lack of a name is no error.
    EXPECT_TRUE(m_set.ReadXml("<Preset/>", {}));
    EXPECT_EQ(m_set.GetPresetCount(), 0u);
}

TEST_F(XmlPresets, AnyWhiteSpaceSeparatesValues)
{
    // Positions 0 to 4 map to IDs 44, 40, 42, 41 and 43. The lone asterisks skip 40 and 42, but *5
    // is an ordinary token in which nothing converts, so 41 gets 0.0.
    EXPECT_EQ(Read("UXAD", "\r\n\t3dB  *\r\n\t*\t*5\n\t-2e1\n"), (Params{{44, 3.0}, {41, 0.0}, {43, -20.0}}));
    EXPECT_EQ(Read("UXAD", ""), Params{});
}

TEST_F(XmlPresets, ASignWithoutANumberGivesPlusZero)
{
    // -0.0 == 0.0, so the sign bit is compared as well: it would reach the blobs, and the CSV would print "-0".
    const auto expectValue = [this](const char* token, double expected) {
        const Params params = Read("UXAD", token);
        ASSERT_EQ(params.size(), 1u) << token;
        EXPECT_EQ(params[0].dValue, expected) << token;
        EXPECT_EQ(std::signbit(params[0].dValue), std::signbit(expected)) << token;
    };
    for (const char* nothingConverts : {"-abc", "-", "--1", "-+1", "+-1", "-.", "-e5", "-.e1", "-x1", "abc"})
        expectValue(nothingConverts, 0.0);
    // Here a zero does convert before the parser stops, as in -0x, or the number underflows, as in
    // -1e-999, so the sign stays.
    for (const char* negativeZero : {"-0", "-0.0", "-.0", "-0e", "-0x", "-0xz", "-1e-999"})
        expectValue(negativeZero, -0.0);
    expectValue("-2.5dB", -2.5);
    expectValue("-0x1p1", -2.0);
}

TEST_F(XmlPresets, OnlyAShortRenderListLosesItsSurplusValue)
{
    const struct
    {
        const char* type;
        std::optional<uint32_t> (*toParamID)(uint32_t);
        size_t count;
        bool losesOne;
    } lists[] = {
        {"UXAD", RenderXmlIndexToParamID, 67, false}, {"UXAD", RenderXmlIndexToParamID, 68, true},
        {"UXAD", RenderXmlIndexToParamID, 117, true}, {"UXAD", RenderXmlIndexToParamID, 118, false},
        {"UVAP", VoiceXmlIndexToParamID, 100, false}, {"UZAP", SpeechXmlIndexToParamID, 140, false},
    };
    for (const auto& list : lists)
    {
        std::string values;
        Params expected;
        for (uint32_t position = 0, xmlIndex = 0; position < list.count; ++position)
        {
            values += std::to_string(position) + " ";
            // The lost value uses up no XML index, since only the other branch increments it. With
            // 117 values, position 67 is dropped, 68 takes index 67 and the last, 116, takes 115.
            // A list of 67 ends before that position.
            if (const auto id = list.losesOne && position == 67 ? std::nullopt : list.toParamID(xmlIndex++))
                expected.push_back({*id, static_cast<double>(position)});
        }
        EXPECT_EQ(Read(list.type, values), expected) << list.type << list.count;
    }
}

TEST_F(XmlPresets, AFailureSaysWhyAndLeavesThePresets)
{
    const std::string good = PresetElement("UXAD", "1");
    // Puts Other before the first match in the second of two presets, so Name becomes OtherName
    // and the error has to say preset 2.
    const auto without = [&](const std::string& item) {
        return Document(good + std::string(good).insert(good.find(item), "Other"));
    };
    // The empty reason matches any text, so the first case checks only the prefix. The fourth
    // fails because PluginName lies outside PresetHeader, not because its attributes are empty.
    const std::pair<std::string, const char*> failures[] = {
        {"Plain text", ""},
        {without("Name"), "preset 2 has no Name attribute"},
        {without("GenericType"), "GenericType"},
        {Document("<Preset Name='' GenericType=''><PluginName/></Preset>"), "PresetHeader/PluginName"},
        {without("RealWorld"), "Parameters"},
    };
    for (const auto& [text, reason] : failures)
    {
        EXPECT_FALSE(m_set.ReadXml(text, {}));
        EXPECT_THAT(m_set.m_strError, AllOf(StartsWith("Failed to parse XML file: "), HasSubstr(reason)));
        EXPECT_EQ(m_set, MakeDescribedSet());
    }
}

TEST_F(XmlPresets, ADocumentTypeIsRefused)
{
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder.PathOf("Secret.txt"), AsBytes("5")));
    // One entity holds its text and the other names a file; either would give the value 5 if it
    // were expanded.
    for (const std::string& entity : {std::string("'5'"), "SYSTEM '" + folder.PathOf("Secret.txt") + "'"})
    {
        const std::string type = "<!DOCTYPE PresetXMLTree [<!ENTITY value " + entity + ">]>";
        EXPECT_FALSE(m_set.ReadXml(type + Document(PresetElement("UXAD", "&value;")), {})) << entity;
        EXPECT_THAT(m_set.m_strError, StartsWith("Failed to parse XML file"));
    }
}

TEST_F(XmlPresets, NumbersKeepTheirFullStopInAnyLocale)
{
    ASSERT_TRUE(std::setlocale(LC_ALL, "German"));
    // The comma ends the second number, which gives 1.0; a conversion that followed the German
    // locale would read 1.5.
    EXPECT_EQ(Read("UXAD", "0.5 1,5"), (Params{{44, 0.5}, {40, 1.0}}));
    EXPECT_THAT(std::string(AsText(m_set.WriteCsv(0))), HasSubstr(",1,0.5\r\n"));
    EXPECT_THAT(m_set.GetPreset(0)->ExportCSource(), HasSubstr("\t0.5,"));
    // The locale belongs to the whole process, so later tests would inherit it.
    std::setlocale(LC_ALL, "C");
}

TEST_F(XmlPresets, TheThreadsLanguageDoesNotChangeWhatAFileSays)
{
    // The euro sign has another byte in the Cyrillic code page than in the others.
    const LCID locale = GetThreadLocale();
    ASSERT_TRUE(SetThreadLocale(MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT)));
    std::string text = Document(PresetElement("UXAD", "1"));
    // The text declares no encoding and holds the euro sign in the system's ANSI code page.
    // Decoding by the thread's Russian locale could turn it into another character.
    text.insert(text.find("Loud"), ToNarrow(L"\u20AC", CP_ACP));
    EXPECT_TRUE(m_set.ReadXml(text, {}));
    EXPECT_EQ(ToWide(m_set.m_Presets.at(0)->GetName()), L"\u20ACLoud");
    SetThreadLocale(locale);
}

TEST(XmlPresetsOutsideCom, NothingChanges)
{
    CUltoAudioPresetSet set = MakeDescribedSet();
    // Without an apartment the read fails and leaves even m_strError empty, unlike a parsing
    // failure.
    EXPECT_FALSE(set.ReadXml(Document(""), {}));
    EXPECT_EQ(set, MakeDescribedSet());
    EXPECT_EQ(set.m_strError, "");
}
