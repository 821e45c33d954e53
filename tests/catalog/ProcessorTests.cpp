#include "catalog/APOCatalogue.h"
#include "catalog/KeyPaths.h"

#include <gtest/gtest.h>

TEST(KeyPaths, FollowTheProductAndTheStream)
{
    EXPECT_EQ(GetGeneralKeyPath(EAPOType::ExternalModule, 0), MainGeneralKeyPath);
    EXPECT_EQ(GetGeneralKeyPath(EAPOType::RenderB, 0), R"(SOFTWARE\Korva Audio\UltoAudio_B\General)");
    EXPECT_EQ(GetGeneralKeyPath(EAPOType::RenderB, 3), R"(SOFTWARE\Korva Audio\UltoAudio_B\Stream3)");
    EXPECT_EQ(GetUserPresetsKeyPath(EAPOType::RenderA, 2), R"(SOFTWARE\Korva Audio\UltoAudio\Stream2\Presets\User)");
    EXPECT_EQ(GetDefaultPresetsKeyPath(EAPOType::VoiceCaptureA, 0),
              R"(SOFTWARE\Korva Audio\UltoVoice\Presets\Default)");
    for (const uint32_t type : {1, 3, 10, 15})
        EXPECT_EQ(GetDefaultPresetsKeyPath(EAPOType{type}, 0), std::nullopt);
}

TEST(APOCatalogue, TheFirstMatchingRowAnswersWhateverTheCase)
{
    EXPECT_EQ(GetAPOTypeByCLSID("{aaf1a9fe-267c-4528-adfe-f34397b99b6d}"), EAPOType::RenderA);
    EXPECT_STREQ(GetAPONameByCLSID("{AAF1A9FE-267C-4528-ADFE-F34397B99B6D}"), "APORenderA");
    EXPECT_EQ(GetAPOTypeByName("apouvcaptureb"), EAPOType::VoiceCaptureB);
    EXPECT_STREQ(GetAPONameByType(EAPOType::VoiceCaptureDockA), "APOUVCaptureDock");
    EXPECT_EQ(GetAPOTypeByProductId(0), EAPOType::RenderA);
    EXPECT_EQ(GetProductIdByAPOType(EAPOType::VoiceCaptureB), 12u);
    EXPECT_STREQ(GetEffectName(EAPOType::RenderB), "UltoAudioTypeB");
}

TEST(APOCatalogue, TellsANamelessRowFromNoRow)
{
    EXPECT_EQ(GetAPONameByCLSID("{637C490D-EEE3-4C0A-973F-371958802DA2}"), nullptr);
    EXPECT_EQ(GetAPONameByType(EAPOType::None), nullptr);
    EXPECT_STREQ(GetAPONameByCLSID("{unlisted}"), "");
    EXPECT_STREQ(GetAPONameByType(EAPOType::Custom), "");
    EXPECT_EQ(GetAPOTypeByName(""), EAPOType::None);
    EXPECT_EQ(GetAPOTypeByProductId(2), EAPOType::None);
    EXPECT_EQ(GetProductIdByAPOType(EAPOType::Capture), std::nullopt);
}
