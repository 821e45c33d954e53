/*
 * Checks how a set loads registry values named with the prefix DefaultPreset, and which APO index
 * leads to which product key. The fixture creates one key after its sandbox; tests write blobs or
 * text there through Store and load them into a set that already holds m_old. Whether m_old
 * survives tells a load that found nothing from one that replaced the presets. When there is no
 * value to read, m_strError stays empty; an unusable value puts RegistryError there.
 */
#include "base/Text.h"
#include "presets/Samples.h"
#include "presets/transports/ApoIndex.h"
#include "support/RegistrySandbox.h"

#include <gmock/gmock.h>

namespace
{

constexpr const char* KeyPath = "SOFTWARE\\Korva Audio\\UltoAudio_B\\Presets\\Default";
// Must agree with KeyPath: UltoAudio_B stands at index 6 of the table in NamesEachProductsKey.
constexpr uint32_t KeyIndex = 6;
constexpr const char* RegistryError = "Failed to read from registry";

class PresetRegistry : public testing::Test
{
protected:
    // A failed ASSERT leaves only Store, so the calling test goes on without the value.
    void Store(const char* name, ByteView data) const { ASSERT_TRUE(m_key.WriteBytes(name, data)); }
    void Store(const char* name, const CUltoAudioPresetSet& set) const { Store(name, set.WriteBPAUBlob().value()); }

    RegistrySandbox m_sandbox;
    RegKey m_key = RegKey::Create(HKEY_LOCAL_MACHINE, KeyPath, KEY_ALL_ACCESS);
    const CUltoAudioPreset m_old = MakePreset(5, 5, 0, {{9, 9}});
    const CUltoAudioPreset m_stored = MakePreset(0, 1, 0, {{20, 1}});
    CUltoAudioPresetSet m_set = MakeSet({m_old});
};

} // namespace

TEST_F(PresetRegistry, LoadsEveryDefaultPresetValueOfAKey)
{
    CUltoAudioPresetSet last = MakeSet({MakePreset(1, 0, 0, {{44, 1}, {21, 0}})});
    last.m_strName = "Last";
    last.SetVersion(4, 1, 0);
    Store("DefaultPreset", MakeSet({m_stored}).WriteSVUXBlob().value());
    Store("DefaultPresetB", last);
    // Reading one of these would fail the load: the prefix must stand at the start of the name, in
    // exactly this letter case.
    for (const char* unrelated : {"Default", "defaultpresetC", "MyDefaultPreset", ""})
        Store(unrelated, AsBytes("no blob"));

    ASSERT_TRUE(m_set.LoadDefaultPresets(KeyIndex));
    // The presets of both values replace m_old, with parameters sorted by ID. Equality holds
    // although the set's name differs, so name and version are checked separately.
    EXPECT_EQ(m_set, MakeSet({m_stored, MakePreset(1, 0, 0, {{21, 0}, {44, 1}})}));
    EXPECT_EQ(m_set.m_strName, "Last");
    EXPECT_EQ(m_set.GetVersion(), last.GetVersion());
    EXPECT_THAT(CUltoAudioPresetSet::ListDefaultPresetSuffixes(EAPOType::RenderB).value(),
                testing::UnorderedElementsAre("", "B"));
}

TEST_F(PresetRegistry, ACorruptValueFailsTheLoadWhereverItIsListed)
{
    Store("DefaultPresetB", MakeSet({m_stored}));
    for (const char* corrupt : {"DefaultPresetA", "DefaultPresetC"})
    {
        SCOPED_TRACE(corrupt);
        Store(corrupt, AsBytes("no blob"));
        CUltoAudioPresetSet set = MakeSet({m_old});
        EXPECT_FALSE(set.LoadRegistryKey(KeyPath));
        EXPECT_EQ(set.m_strError, RegistryError);
        // The presets of the good value still replace m_old, so a false result does not mean an
        // untouched set.
        EXPECT_EQ(set, MakeSet({m_stored}));
        m_key.DeleteValue(corrupt);
    }
}

TEST_F(PresetRegistry, KeepsTheSetWhenThereIsNothingToLoad)
{
    EXPECT_FALSE(m_set.LoadRegistryKey(KeyPath));
    EXPECT_FALSE(m_set.LoadRegistryKey("SOFTWARE\\Missing"));
    EXPECT_FALSE(m_set.LoadDefaultPresetValue(KeyPath, "Missing"));
    // Indexes 4 and 11 belong to no product.
    EXPECT_FALSE(m_set.LoadDefaultPresets(4));
    EXPECT_FALSE(m_set.LoadDefaultPresetValueOfIndex(11, ""));
    EXPECT_EQ(m_set.m_strError, "");

    // An empty value exists but is unusable: it sets the error, yet m_old stays.
    Store("DefaultPreset", ByteView());
    EXPECT_FALSE(m_set.LoadRegistryKey(KeyPath));
    EXPECT_EQ(m_set.m_strError, RegistryError);
    EXPECT_EQ(m_set, MakeSet({m_old}));

    EXPECT_EQ(CUltoAudioPresetSet::ListDefaultPresetSuffixes(EAPOType::RenderA), std::vector<std::string>{});
    EXPECT_EQ(CUltoAudioPresetSet::ListDefaultPresetSuffixes(EAPOType::Capture), std::nullopt);
}

TEST_F(PresetRegistry, LoadsOneValue)
{
    Store("DefaultPreset", AsBytes("no blob"));
    // A text that ends with its last digit.
    Store("DefaultPresetText", AsBytes("HKLM,SOFTWARE\\Gemmit\\ULTO\\Music,20,0x00000001," + ToHexList(BytesOf(1.0))));

    ASSERT_TRUE(m_set.LoadDefaultPresetValueOfIndex(KeyIndex, "Text"));
    EXPECT_EQ(m_set, MakeSet({m_stored}));

    EXPECT_FALSE(m_set.LoadDefaultPresetValue(KeyPath, ""));
    EXPECT_EQ(m_set.m_strError, RegistryError);
    // A corrupt value empties the set here, whereas a missing one leaves it as it was.
    EXPECT_EQ(m_set.GetPresetCount(), 0u);
}

TEST(ApoIndex, NamesEachProductsKey)
{
    const char* const products[] = {
        "UltoAudio",        "UltoVolumeSD", "UltoAudio",     "UltoVoice",        nullptr,
        "UltoSpeech",       "UltoAudio_B",  "UltoVoice_PSS", "UltoAudio_DockA",  "UltoAudio_DockB",
        "UltoVoice_Dock_A", nullptr,        "UltoVoice_B",   "UltoVoice_Dock_B", nullptr};
    for (uint32_t index = 0; const char* product : products)
    {
        EXPECT_EQ(GetDefaultPresetsKeyOfApoIndex(index++).value_or("none"),
                  product ? Format("SOFTWARE\\Korva Audio\\%s\\Presets\\Default", product) : "none");
    }
}
