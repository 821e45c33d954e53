#include "base/RegistryHelpers.h"
#include "catalog/APOSlots.h"
#include "catalog/KeyPaths.h"
#include "catalog/PluginLocator.h"
#include "catalog/SignalProcessingModes.h"
#include "support/RegistrySandbox.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{

void SetBuild(const char* build)
{
    RegSetStringValue(R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion)", "CurrentBuildNumber", build);
}

std::map<EAPOType, std::string> CLSIDs(bool render)
{
    std::map<EAPOType, std::string> clsids;
    EnumAPOCLSIDs(render, clsids);
    return clsids;
}

} // namespace

TEST(APOSlots, FollowTheWindowsBuild)
{
    const RegistrySandbox sandbox;
    EXPECT_EQ(GetOSBuildNumber(), 0);
    SetBuild("");
    EXPECT_EQ(GetOSBuildNumber(), -1);

    const auto slots = [](const char* build) {
        SetBuild(build);
        std::vector<int> kinds;
        for (uint32_t type = 0; type <= 14; ++type)
            kinds.push_back(static_cast<int>(GetFXSlotIndex(EAPOType{type})));
        return kinds;
    };
    EXPECT_THAT(slots("9599"), ElementsAre(2, -1, -1, -1, 3, -1, 6, -1, 2, 6, -1, 2, 3, 9, 9));
    EXPECT_THAT(slots("9600"), ElementsAre(5, -1, -1, -1, 8, -1, 6, -1, 5, 6, -1, 5, 8, 9, 9));
}

TEST(APOSlots, ListTheNewestClassOfEachTypeInUse)
{
    using enum EAPOType;
    const RegistrySandbox sandbox;
    const std::string newestRender = "{77777700-a618-46a1-b783-f50fdba00e86}";

    SetBuild("7601");
    EXPECT_THAT(CLSIDs(true), ElementsAre(Pair(RenderA, newestRender), Key(RenderDockA)));
    SetBuild("9600");
    EXPECT_THAT(CLSIDs(true), ElementsAre(Key(RenderA), Key(RenderB), Key(RenderDockA), Key(RenderDockB)));
    EXPECT_THAT(CLSIDs(false), ElementsAre(Pair(VoiceCaptureA, "{44444400-3f0b-402a-af67-8244f1075962}"),
                                           Key(VoiceCaptureDockA), Key(VoiceCaptureB), Key(VoiceCaptureDockB)));
    RegSetDWORDValue(MainGeneralKeyPath, "UltoAudioOptions", 0x1000);
    EXPECT_THAT(CLSIDs(true), ElementsAre(Pair(ExternalModule, newestRender)));
}

TEST(SignalProcessingModes, ConvertBetweenBitsNamesAndGuids)
{
    constexpr GUID Media{0x4780004E, 0x7133, 0x41D8, {0x8C, 0x74, 0x66, 0x0D, 0xAD, 0xD2, 0xC0, 0xEE}};
    EXPECT_STREQ(GetModeNameByGUID(Media), "MEDIA");
    EXPECT_EQ(GetModeBitByGUID(GUID{}), std::nullopt);
    EXPECT_EQ(GetModeBitByGUIDString("{4780004e-7133-41d8-8c74-660dadd2c0ee}"), 0x20u);
    EXPECT_EQ(GetModeBitByGUIDString(nullptr), 0u);
    EXPECT_EQ(ModeBitsFromGUIDStrings(GetModeGUIDStrings(0xD5)), 0x55u);
    EXPECT_THAT(GetModeNames(0x41), ElementsAre("DEFAULT", "MOVIE"));
    EXPECT_EQ(GetModeIndexByName("movie"), 6u);
    EXPECT_EQ(GetModeNameByIndex(-1), nullptr);
    EXPECT_EQ(GetModeNameByIndex(7), nullptr);
    EXPECT_TRUE(IsRawMode("raw"));
    EXPECT_FALSE(IsDefaultMode(nullptr));
}

TEST(SignalProcessingModes, StoreOneSettingPerModeAndSide)
{
    const RegistrySandbox sandbox;
    EXPECT_FALSE(WriteSoundModeSetting(MODE_DEFAULT | MODE_RAW, true, 1));
    EXPECT_TRUE(WriteSoundModeSetting(MODE_MEDIA, true, 4));
    EXPECT_THAT(RegKey::Open(HKEY_LOCAL_MACHINE, MainGeneralKeyPath, KEY_READ).ValueNames(),
                ElementsAre("SoundMode_MEDIA_Render"));
    EXPECT_EQ(ReadSoundModeSetting(MODE_MEDIA, true), 4u);
    EXPECT_EQ(ReadSoundModeSetting(MODE_MEDIA, false), std::nullopt);
}

TEST(PluginLocator, FindsTheFirstInstalledLibraryOfAnOemAndVendor)
{
    const PluginDllEntry entries[] = {
        {EOemId::Orvik, ECodecVendorId::Any, "NotInstalled.dll"},
        {EOemId::Orvik, ECodecVendorId::Sarvo, "catalog_tests.exe"},
        {EOemId::Orvik, ECodecVendorId::Any, "kernel32.dll"},
    };
    GuiVariantInfo variant{};
    variant.dllEntries = entries;

    EXPECT_THAT(FindPluginDll(variant, EOemId::Orvik, ECodecVendorId::Sarvo),
                Optional(EndsWith("\\bin\\catalog_tests.exe")));
    EXPECT_THAT(FindPluginDll(variant, EOemId::Orvik, ECodecVendorId::Zef),
                Optional(EndsWith("\\system32\\kernel32.dll")));
    EXPECT_EQ(FindPluginDll(variant, EOemId::Brask, ECodecVendorId::Sarvo), std::nullopt);
}
