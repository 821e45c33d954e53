/*
 * Checks the readers and writers of the text formats, and the reader chain that also takes both
 * binary blobs. The helpers compose inputs from blobs, key lines and hex lists. ReadSarvoInf keeps
 * parameters in the order read, while Parse, ImportText and ParseRegText hand out sorted ones;
 * FlatBlob stores 45 before 44 to make this visible. Several tests start from MakeDescribedSet to
 * show that a reader replaces the old contents.
 */
#include "presets/Samples.h"

#include <gtest/gtest.h>

namespace
{

using Names = std::vector<std::string>;

// The doubles 1.0 and 2.0, lowest byte first.
const std::string One = "00,00,00,00,00,00,f0,3f", Two = "00,00,00,00,00,00,00,40";
const std::string SarvoTag = "HKR,EffectSettings,SVKORVA20,1,";
const std::string GemmitPrefix = "HKLM,SOFTWARE\\Gemmit\\ULTO\\";

Bytes FlatBlob(int32_t output)
{
    return MakeSet({MakePreset(output, 1, 0, {{45, 2.0}, {44, 1.0}})}).WriteSVUXBlob().value();
}

std::string DefaultsKey(const std::string& product)
{
    return "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Korva Audio\\" + product + "\\Presets\\Default]\r\n";
}

/// One byte to a line.
std::string HexValue(const std::string& name, ByteView bytes)
{
    // The backslash before each line break continues the value; without it the value would end
    // there.
    return "\"" + name + "\"=hex:" + ToHexList(bytes, ",\\\r\n  ") + "\r\n";
}

Names PresetNames(const CUltoAudioPresetSet& set)
{
    Names names;
    for (const auto& preset : set.m_Presets)
        names.push_back(preset->GetName());
    return names;
}

Names Titles(const PresetSetList& sets)
{
    Names titles;
    for (const auto& set : sets)
        titles.push_back(set->m_strTitle);
    return titles;
}

} // namespace

TEST(SarvoInf, EachLineGivesPresetsNamedAfterItsSection)
{
    // The first line ends in a comma, and AddReg after it starts with hex digits that must not be
    // read as data. In the second, each number after the first is 0x123456789 plus a byte's two
    // digits, and only its low byte counts. The last tag follows [Other] on the same line; a
    // section without a number gives SrvInf:0.
    const std::string text = "[CusEffectSettings1.AddReg]\r\n" + SarvoTag + ToHexList(FlatBlob(0)) + ", \r\n" +
                             "AddReg = More\r\n" + SarvoTag + "0x" + ToHexList(FlatBlob(1), ", 0x123456789") +
                             " ; a remark\n[CusEffectSettings2A.AddReg]\n" + SarvoTag + ToHexList(FlatBlob(2)) +
                             "\n[Other]" + SarvoTag + ToHexList(FlatBlob(3));
    CUltoAudioPresetSet set = MakeDescribedSet();
    ASSERT_TRUE(set.ReadSarvoInf(text));
    ASSERT_EQ(PresetNames(set), (Names{"SrvInf:1", "SrvInf:1", "SrvInf:2a", "SrvInf:0"}));
    EXPECT_EQ(set.GetPreset(2)->m_strSource, "SrvInf:2a");
    EXPECT_EQ(ParamsOf(*set.Find(1, 1)), (Params{{45, 2.0}, {44, 1.0}}));

    // A bad line makes the result false but does not cost the four good presets.
    EXPECT_FALSE(set.ReadSarvoInf(text + "\n" + SarvoTag + "01,02"));
    EXPECT_EQ(set.GetPresetCount(), 4u);
    EXPECT_FALSE(set.ReadSarvoInf("[Version]"));
    EXPECT_EQ(set.GetPresetCount(), 0u);
    EXPECT_EQ(set.m_strError, "");
}

TEST(GemmitInf, TakesOnlyWholeLines)
{
    const std::string longest(31, 'n');
    // Each entry breaks one rule. 4294967340 is 2^32 + 44 and would wrap to the valid ID 44; a
    // name has 1 to 31 characters; the type needs its 0x. Short has seven of a double's eight
    // bytes, and the Add of the next line must not supply the last.
    const std::string ignored[] = {
        "Negative,-1,0x1," + One, "Huge,4294967340,0x1," + One,
        ",44,0x1," + One,         longest + "n,44,0x1," + One,
        "Untyped,44,1," + One,    "Short,44,0x1,00,00,00,00,00,00,f0,\r\nAddReg = More",
    };
    CUltoAudioPresetSet set = MakeDescribedSet();
    std::string text;
    for (const std::string& line : ignored)
        text += GemmitPrefix + line + "\r\n";
    EXPECT_FALSE(set.ReadGemmitInf(text));

    // The ignored lines stay in the text. Music comes twice: its later value 1.0 replaces 2.0 and
    // adds no second preset.
    for (const std::string& line : {"Music,44,0x00000001," + Two, longest + ", 7,0x1," + Two, "Music,44,0x1," + One})
        text += GemmitPrefix + line + "\r\n";
    ASSERT_TRUE(set.ReadGemmitInf(text));
    ASSERT_EQ(PresetNames(set), (Names{"Music", longest}));
    EXPECT_EQ(ParamsOf(*set.GetPreset(0)), (Params{{44, 1.0}}));
    EXPECT_EQ(ParamsOf(*set.GetPreset(1)), (Params{{7, 2.0}}));
}

TEST(RegistryText, EachBlobValueGivesASet)
{
    const Bytes sectioned = MakeDescribedSet().WriteBPAUBlob().value();
    // DefaultPresetOpen ends in a continuation, yet the key line after it still counts as a key.
    // Other is skipped for its name; the value under Elsewhere is taken, but its set gets no
    // title.
    const std::string text = "REGEDIT4\r\n\r\n" + DefaultsKey("UltoAudio") + HexValue("DefaultPreset", FlatBlob(0)) +
                             HexValue("Other", FlatBlob(1)) + HexValue("DefaultPresetB", sectioned) +
                             "\"DefaultPresetOpen\"=hex:" + ToHexList(FlatBlob(2)) + ",\\\r\n" +
                             DefaultsKey("UltoVoice") + HexValue("DefaultPreset", FlatBlob(3)) + "[Elsewhere]\n" +
                             HexValue("DefaultPreset", FlatBlob(4));
    PresetSetList sets;
    ASSERT_TRUE(CUltoAudioPresetSet::ParseRegText(text, sets));
    ASSERT_EQ(Titles(sets), (Names{"UltoAudio - DefaultPreset", "UltoAudio - DefaultPresetB",
                                   "UltoAudio - DefaultPresetOpen", "UltoVoice - DefaultPreset", ""}));
    EXPECT_EQ(*sets[0], MakeSet({MakePreset(0, 1, 0, {{44, 1.0}, {45, 2.0}})}));
    EXPECT_EQ(sets[1]->WriteBPAUBlob(), sectioned);
    EXPECT_TRUE(sets[3]->Find(3, 1));
}

TEST(RegistryText, ABadValueIsDroppedAndTheNextIsRead)
{
    const std::string hex = ToHexList(FlatBlob(0));
    // In order: a token that is not hex, bytes that form no blob, a value that ends on its first
    // line for lack of a backslash, a blob without presets, and a name of 13 + 1024 characters.
    const std::string badValues[] = {
        "\"DefaultPreset\"=hex:" + hex + ",zz,\\\n00\n",
        "\"DefaultPreset\"=hex:01,02\n",
        "\"DefaultPreset\"=hex:\n" + hex + "\n",
        HexValue("DefaultPreset", CUltoAudioPresetSet().WriteBPAUBlob().value()),
        HexValue("DefaultPreset" + std::string(1024, 's'), FlatBlob(0)),
    };
    for (const std::string& bad : badValues)
    {
        PresetSetList sets;
        EXPECT_TRUE(
            CUltoAudioPresetSet::ParseRegText(DefaultsKey("P") + bad + HexValue("DefaultPreset2", FlatBlob(0)), sets));
        // Alone, the bad value makes the result false, and the list stays as the first call filled
        // it.
        EXPECT_FALSE(CUltoAudioPresetSet::ParseRegText(bad, sets)) << bad;
        EXPECT_EQ(Titles(sets), Names{"P - DefaultPreset2"}) << bad;
    }
}

TEST(RegistryText, ParameterValuesGiveOneSetWithAPresetForEachKey)
{
    // Param1 precedes any key and goes to a preset that bears the set's title. Param46 has two
    // bytes instead of eight and Param47 is a dword, so both are skipped. The key of 1024
    // characters is not taken up, so Param44 still joins the preset of the key before it.
    const std::string text = "\"Param1\"=hex:" + One + "\n [ User\\Mode 0,0,0]\n\"Param45\"=hex:" + Two +
                             "\n\"Param46\"=hex:00,00\n\"Param47\"=dword:00000001\n" +
                             HexValue("DefaultPreset", FlatBlob(0)) + "[" + std::string(1024, 'k') +
                             "]\n\t\"Param44\"=hex:" + One;
    PresetSetList sets;
    ASSERT_TRUE(CUltoAudioPresetSet::ImportText({}, AsBytes(text), sets));
    ASSERT_EQ(Titles(sets), (Names{"", "Parameter - Presets"}));
    ASSERT_EQ(PresetNames(*sets[1]), (Names{"Parameter - Presets", "User\\Mode 0,0,0"}));
    EXPECT_EQ(ParamsOf(*sets[1]->GetPreset(1)), (Params{{44, 1.0}, {45, 2.0}}));
}

TEST(ReaderChain, RecognisesEachFormatAndSortsThePresets)
{
    const CUltoAudioPresetSet unsorted = MakeSet({MakePreset(0, 1, 0, {{45, 2.0}, {44, 1.0}})});
    const std::string inputs[] = {
        std::string(AsText(FlatBlob(0))),
        std::string(AsText(unsorted.WriteBPAUBlob().value())),
        SarvoTag + ToHexList(FlatBlob(0)),
        GemmitPrefix + "A,45,0x1," + Two + "\n" + GemmitPrefix + "A,44,0x1," + One,
    };
    for (const std::string& input : inputs)
    {
        CUltoAudioPresetSet set = MakeDescribedSet();
        EXPECT_TRUE(set.Parse(AsBytes(input), {}));
        EXPECT_EQ(set, MakeSet({MakePreset(0, 1, 0, {{44, 1.0}, {45, 2.0}})})) << input;
        EXPECT_EQ(set.m_strError, "");

        PresetSetList sets;
        ASSERT_TRUE(CUltoAudioPresetSet::ImportText({}, AsBytes(input), sets));
        EXPECT_EQ(*sets.at(0), set);
    }
}

TEST(ReaderChain, WhatNoReaderAcceptsEmptiesTheSet)
{
    Bytes missingPreset = MakeDescribedSet().WriteBPAUBlob().value();
    const size_t presetCountOffset = 60;
    // The blob now announces one preset more than it holds.
    ++missingPreset.at(presetCountOffset);

    for (const Bytes& input :
         {Bytes(), FromHex("'Plain text'"), FromHex("'SVUX' 00 00 00 00"), FromHex("'SVUX' 10 00"), missingPreset})
    {
        CUltoAudioPresetSet set = MakeDescribedSet();
        EXPECT_FALSE(set.Parse(input, {}));
        EXPECT_EQ(set.m_strError, "File is corrupted");
        // Blobs are compared because == passes over fields such as the set's name.
        EXPECT_EQ(set.WriteBPAUBlob(), CUltoAudioPresetSet().WriteBPAUBlob());
    }
}

TEST(Csv, HasARowForEachPresetTakenAndAColumnForEachOfTheirIds)
{
    // Argument 0 takes the two presets with mask 0. Argument 2 takes mask 0 and mask 6, which has
    // that bit, but not mask 1. Of the two values for ID 44 the first is printed.
    CUltoAudioPresetSet set = MakeSet({
        MakePreset(0, 1, 0, {{44, 1.0}, {44, 9.0}}),
        MakePreset(MODE_NOT_SET, 2, 0, {{99999, 0.1}}),
        MakePreset(0, 1, 1, {{2, 1.0}}),
        MakePreset(0, 1, 6, {{20, 1234567.0}}),
    });
    set.GetPreset(0)->m_strName = "Music";
    set.GetPreset(0)->m_wFlags = PRESET_FLAG_DEFAULT;
    set.GetPreset(1)->m_strName = "12\" bass, 50%";

    // MODE_NOT_SET prints as an unsigned number, and a quote inside a name is doubled. The closing
    // zero is added as a char, because a zero inside the literal would end the string.
    EXPECT_EQ(AsText(set.WriteCsv(0)),
              std::string("Name,Default,Output Mode,Sound Mode,[44} BAND1 ACTIVE,[99999} <Unknown 99999>\r\n"
                          "\"Music\",Yes,0,1,1,\r\n"
                          "\"12\"\" bass, 50%\",,4294967295,2,,0.1\r\n") +
                  '\0');

    set.RemovePreset(1);
    // Columns come only from the presets taken, in ID order, so ID 2 has none. Numbers keep six
    // significant digits: 1234567 becomes 1.23457e+06.
    EXPECT_EQ(AsText(set.WriteCsv(2)),
              std::string("Name,Default,Output Mode,Sound Mode,Subtype,[20} IVOLUME ACTIVE,[44} BAND1 ACTIVE\r\n"
                          "\"Music\",Yes,0,1,,,1\r\n"
                          "\"\",,0,1,2,1.23457e+06,\r\n") +
                  '\0');
}

TEST(SourceExport, ListsTheNamesAndThenTheValues)
{
    EXPECT_EQ(CUltoAudioPreset().ExportCSource(), "");
    // The preset's own order is kept, 45 before 44. Both arrays must share it, since an ID and its
    // value are paired by position.
    EXPECT_EQ(MakePreset(0, 0, 0, {{45, -0.5}, {44, 1.0}}).ExportCSource(),
              "const int cnParamCount = 2;\r\n"
              "unsigned int anParamIDs[cnParamCount] = \r\n"
              "{\r\n"
              "\tUAAP_PEQ2_BAND1_TYPE,\r\n"
              "\tUAAP_BAND1_ACTIVE,\r\n"
              "};\r\n"
              "\r\n"
              "double adParamValues[cnParamCount] = \r\n"
              "{\r\n"
              "\t-0.5,\t// UAAP_PEQ2_BAND1_TYPE,\r\n"
              "\t1,\t// UAAP_BAND1_ACTIVE,\r\n"
              "};\r\n"
              "\r\n"
              "bool WriteUltoAudioPreset(KORVAFX hKorvaFX)\r\n"
              "{\r\n"
              "\treturn KorvaFX_SetParametersArray(hKorvaFX, &anParamIDs[0], &adParamValues[0], cnParamCount);\r\n"
              "}\r\n");
}
