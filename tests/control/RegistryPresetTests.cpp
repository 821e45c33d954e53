#include "control/ControlSupport.h"
#include "control/RegistryPreset.h"

using namespace testing;

namespace
{

constexpr const char* Path = "SOFTWARE\\Korva Audio\\Preset";

struct RegistryPreset : Test
{
    RegistryPreset()
    {
        defaults.AppendChunk(0, AsBytes("first"));
        defaults.AppendChunk(1, AsBytes("second"));
        EXPECT_FALSE(preset.Open(Path, false));
        EXPECT_TRUE(preset.Open(Path, true));
        preset.SetDefaultPreset(&defaults);
        key = CreateProductKey("Preset");
    }

    RegistrySandbox sandbox;
    CUltoAudioPreset defaults = MakeNamedPreset(0, 0, {{7, 70}, {8, 80}, {8, 81}, {9, 90}});
    CUltoAudioRegistryPreset preset;
    RegKey key;
};

} // namespace

TEST_F(RegistryPreset, StoresADoubleAsEightBinaryBytes)
{
    EXPECT_TRUE(preset.SetParam(7, 0.5));
    Bytes stored;
    DWORD type = REG_NONE;
    key.Read("Param7", stored, &type);
    EXPECT_EQ(type, DWORD{REG_BINARY});
    EXPECT_THAT(stored, ElementsAre(0, 0, 0, 0, 0, 0, 0xE0, 0x3F));

    EXPECT_EQ(preset.GetParam(7), 0.5);
    EXPECT_TRUE(preset.DeleteParam(7));
    EXPECT_EQ(preset.GetParam(7), 70);
}

TEST_F(RegistryPreset, ReadsTheSameOneByOneAndAllAtOnceWhateverTheKeyHolds)
{
    key.WriteDouble("param7", 1);
    key.WriteDword("Param8", 2);
    key.WriteBytes("Param9", Bytes(9, 3));
    key.WriteDouble("Param10", 4);
    key.WriteBytes("Param11", {});
    key.WriteDouble("Param16", NAN);
    key.WriteDouble("Param17", INFINITY);
    for (const char* name : {"Param012", "Param13x", "Param", "", "Param4294967310", "Chunk15"})
        key.WriteDouble(name, 5);
    key.WriteDouble(std::string(300, 'A').c_str(), 5);

    const ParamValues expected{{7, 1}, {8, 80}, {9, 90}, {10, 4}};
    EXPECT_EQ(preset.GetAllParams(), expected);
    for (uint32_t id = 0; id < 20; ++id)
        EXPECT_EQ(preset.GetParam(id), expected.contains(id) ? std::optional(expected.at(id)) : std::nullopt) << id;
}

TEST_F(RegistryPreset, AChunkThatIsMissingOrEmptyComesFromTheDefault)
{
    preset.SetChunk(0, Bytes(5000, 7));
    preset.SetChunk(1, {});
    EXPECT_EQ(preset.GetChunk(0), Bytes(5000, 7));
    EXPECT_EQ(AsText(preset.GetChunk(1).value()), "second");
    EXPECT_EQ(preset.GetChunk(2), std::nullopt);
}

TEST_F(RegistryPreset, DeleteAllEmptiesTheKeyAndKeepsIt)
{
    preset.SetParam(7, 1);
    RegKey::Create(key.Get(), "Sub\\Key", KEY_WRITE).WriteDword("Value", 1);

    EXPECT_TRUE(preset.DeleteAll());
    EXPECT_THAT(key.ValueNames(), IsEmpty());
    EXPECT_THAT(key.SubKeyNames(), IsEmpty());
    EXPECT_TRUE(preset.SetParam(8, 2));
    EXPECT_EQ(key.ReadDouble("Param8"), 2);
}

TEST_F(RegistryPreset, OpeningAgainDropsTheDefaultAndAClosedKeyRefusesEverything)
{
    EXPECT_FALSE(preset.Open("", true));
    EXPECT_EQ(preset.GetParam(7), std::nullopt);
    EXPECT_FALSE(preset.SetParam(7, 1));
    EXPECT_FALSE(preset.DeleteAll());
    EXPECT_THAT(preset.GetAllParams(), IsEmpty());
}

TEST_F(RegistryPreset, NamedValuesAreBoundedAndListed)
{
    preset.SetString("Text", "abc");
    std::array<uint8_t, 4> buffer{9, 9, 9, 9};
    EXPECT_FALSE(preset.GetBinaryFixed("Text", std::span(buffer).first(3)));
    EXPECT_THAT(buffer, Each(9));
    EXPECT_TRUE(preset.GetBinaryFixed("Text", buffer));
    EXPECT_THAT(buffer, ElementsAre('a', 'b', 'c', 0));

    EXPECT_THAT(preset.EnumValue(0), Optional(FieldsAre("Text", 4)));
    EXPECT_FALSE(preset.EnumValue(1));
}
