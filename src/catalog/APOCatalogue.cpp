#include "catalog/APOCatalogue.h"

#include "base/Table.h"
#include "base/Text.h"

namespace
{

constexpr APOCatalogueEntry Entries[] = {
    {"{902445EE-6CB4-45f8-A14F-A34C3FECBA34}", "APORenderA", EAPOType::RenderA, 0},
    {"{22DF4E87-F39A-4cbd-988C-BF3F49CDA965}", "APORenderA", EAPOType::RenderA, 0},
    {"{AAF1A9FE-267C-4528-ADFE-F34397B99B6D}", "APORenderA", EAPOType::RenderA, 0},
    {"{44444440-42ce-433f-9992-8eb7976b907b}", "APORenderA", EAPOType::RenderA, 0},
    {"{55555548-68cc-4cd7-b0b1-e5744039e781}", "APORenderA", EAPOType::RenderA, 0},
    {"{666666de-de1f-47e6-a4c4-dba360675157}", "APORenderA", EAPOType::RenderA, 0},
    {"{77777700-a618-46a1-b783-f50fdba00e86}", "APORenderA", EAPOType::RenderA, 0},
    {"{902445EE-6CB4-45f8-A14F-A34C3FECBA34}", "APORenderGFX", EAPOType::RenderA, 0},
    {"{22DF4E87-F39A-4cbd-988C-BF3F49CDA965}", "APORenderGFX", EAPOType::RenderA, 0},
    {"{AAF1A9FE-267C-4528-ADFE-F34397B99B6D}", "APORenderGFX", EAPOType::RenderA, 0},
    {"{44444440-42ce-433f-9992-8eb7976b907b}", "APORenderGFX", EAPOType::RenderA, 0},
    {"{55555548-68cc-4cd7-b0b1-e5744039e781}", "APORenderGFX", EAPOType::RenderA, 0},
    {"{666666de-de1f-47e6-a4c4-dba360675157}", "APORenderGFX", EAPOType::RenderA, 0},
    {"{77777700-a618-46a1-b783-f50fdba00e86}", "APORenderGFX", EAPOType::RenderA, 0},
    {"{919E321F-A0D6-460d-9333-1A0FAD222AB7}", "APOVSDRenderGFX", EAPOType::VolumeRender, 1},
    {"{637C490D-EEE3-4C0A-973F-371958802DA2}", nullptr, EAPOType::None, std::nullopt},
    {"{62dc1a93-ae24-464c-a43e-452f824c4250}", nullptr, EAPOType::None, std::nullopt},
    {"{A27368B3-D810-42ce-B114-83900258B8EC}", nullptr, EAPOType::None, std::nullopt},
    {"{DC253AB8-10DC-483c-AB5F-D6A4E189FD70}", nullptr, EAPOType::None, std::nullopt},
    {"{BDB16ABE-CCCB-4db2-8874-E3DE0F63C52B}", nullptr, EAPOType::None, std::nullopt},
    {"{eeeeee85-667f-4aac-b04f-fb6ba4c6ac6c}", "APOUVCaptureLFX", EAPOType::VoiceCaptureA, 3},
    {"{22222283-f501-4114-a51f-04b318d992e4}", "APOUVCaptureLFX", EAPOType::VoiceCaptureA, 3},
    {"{22225555-9ef5-4d58-993a-ca9c93f52f54}", "APOUVCaptureLFX", EAPOType::VoiceCaptureA, 3},
    {"{33333337-c9bd-47cd-8a2d-de4341773869}", "APOUVCaptureLFX", EAPOType::VoiceCaptureA, 3},
    {"{44444400-3f0b-402a-af67-8244f1075962}", "APOUVCaptureLFX", EAPOType::VoiceCaptureA, 3},
    {"{eeeeee85-667f-4aac-b04f-fb6ba4c6ac6c}", "APOUVCaptureA", EAPOType::VoiceCaptureA, 3},
    {"{22222283-f501-4114-a51f-04b318d992e4}", "APOUVCaptureA", EAPOType::VoiceCaptureA, 3},
    {"{22225555-9ef5-4d58-993a-ca9c93f52f54}", "APOUVCaptureA", EAPOType::VoiceCaptureA, 3},
    {"{33333337-c9bd-47cd-8a2d-de4341773869}", "APOUVCaptureA", EAPOType::VoiceCaptureA, 3},
    {"{44444400-3f0b-402a-af67-8244f1075962}", "APOUVCaptureA", EAPOType::VoiceCaptureA, 3},
    {"{44444401-d66f-4826-824a-63974a0d27ad}", "APOUVCaptureB", EAPOType::VoiceCaptureB, 12},
    {"{33330000-c622-487d-9bc0-639fffef1851}", "APORenderB", EAPOType::RenderB, 6},
    {"{44440000-c661-4f31-a1a4-94937c15c087}", "APORenderB", EAPOType::RenderB, 6},
    {"{55550017-0c8d-4bac-baf2-24ac14b873e2}", "APORenderB", EAPOType::RenderB, 6},
    {"{66660000-626b-4aea-b582-5895aeddf39f}", "APORenderB", EAPOType::RenderB, 6},
    {"{77777701-ff66-4d7e-939c-3859cafbe669}", "APORenderB", EAPOType::RenderB, 6},
    {"{11111155-852c-48b9-8d43-61e5455392d3}", "APOUZCaptureLFX", EAPOType::SpeechCapture, 5},
    {"{33330000-3657-4da7-96d6-9c0808ca95a6}", "APOUVCapturePSS", EAPOType::VoiceCapturePSS, 7},
    {"{44444402-aed6-4172-9884-14e02f2a7d72}", "APOUVCapturePSS", EAPOType::VoiceCapturePSS, 7},
    {"{55550001-9c76-457f-b3d2-a1400b696958}", "APORenderDockA", EAPOType::RenderDockA, 8},
    {"{55550002-a639-4dc2-b816-21158f7cb9ed}", "APORenderDockB", EAPOType::RenderDockB, 9},
    {"{66660001-81f3-42cd-9a32-5c72273431fe}", "APORenderDockA", EAPOType::RenderDockA, 8},
    {"{66660002-06d0-4b9d-a121-775aa4ac208f}", "APORenderDockB", EAPOType::RenderDockB, 9},
    {"{77777702-4bd6-4e10-bf93-391d0413305f}", "APORenderDockA", EAPOType::RenderDockA, 8},
    {"{77777703-9a73-44bb-bfe9-db76354b330e}", "APORenderDockB", EAPOType::RenderDockB, 9},
    {"{22220001-5ee5-4a88-9c52-cc2989d6ac6d}", "APOUVCaptureDock", EAPOType::VoiceCaptureDockA, 10},
    {"{33330001-fcfc-4367-9e0e-5d4533ff7dcb}", "APOUVCaptureDock", EAPOType::VoiceCaptureDockA, 10},
    {"{44444403-c7e3-40c4-94eb-8d5f3fabb3e8}", "APOUVCaptureDockA", EAPOType::VoiceCaptureDockA, 10},
    {"{44444404-dbc0-4106-91ed-87aa08bf614e}", "APOUVCaptureDockB", EAPOType::VoiceCaptureDockB, 13},
    {"{AAF1A9FE-267C-4528-ADFE-F34397B99B6D}", "ExternalModule", EAPOType::ExternalModule, 0},
    {"{44444440-42ce-433f-9992-8eb7976b907b}", "ExternalModule", EAPOType::ExternalModule, 0},
    {"{55555548-68cc-4cd7-b0b1-e5744039e781}", "ExternalModule", EAPOType::ExternalModule, 0},
    {"{666666de-de1f-47e6-a4c4-dba360675157}", "ExternalModule", EAPOType::ExternalModule, 0},
    {"{77777700-a618-46a1-b783-f50fdba00e86}", "ExternalModule", EAPOType::ExternalModule, 0},
};
static_assert(std::size(Entries) == 54);

struct Effect
{
    EAPOType type;
    const char* name;
};

constexpr Effect Effects[] = {
    {EAPOType::RenderA, "UltoAudioGFX"},         {EAPOType::VoiceCaptureA, "UltoVoiceLFX"},
    {EAPOType::SpeechCapture, "UltoSpeechLFX"},  {EAPOType::RenderB, "UltoAudioTypeB"},
    {EAPOType::VoiceCapturePSS, "UltoVoicePSS"}, {EAPOType::RenderDockA, "UltoAudioDockA"},
    {EAPOType::RenderDockB, "UltoAudioDockB"},   {EAPOType::VoiceCaptureDockA, "UltoVoiceDockA"},
    {EAPOType::VoiceCaptureB, "UltoVoiceB"},     {EAPOType::VoiceCaptureDockB, "UltoVoiceDockB"},
};

const APOCatalogueEntry* FindByCLSID(std::string_view clsid)
{
    return FindRow(Entries, [&](const APOCatalogueEntry& entry) { return EqualsNoCase(entry.clsid, clsid); });
}

const char* NameOf(const APOCatalogueEntry* entry)
{
    return entry ? entry->apoKeyName : "";
}

EAPOType TypeOf(const APOCatalogueEntry* entry)
{
    return entry ? entry->type : EAPOType::None;
}

} // namespace

constinit const std::span<const APOCatalogueEntry> APOCatalogue = Entries;

const char* GetAPONameByCLSID(std::string_view clsid)
{
    return NameOf(FindByCLSID(clsid));
}

const char* GetAPONameByType(EAPOType type)
{
    return NameOf(FindRow(Entries, &APOCatalogueEntry::type, type));
}

EAPOType GetAPOTypeByCLSID(std::string_view clsid)
{
    return TypeOf(FindByCLSID(clsid));
}

EAPOType GetAPOTypeByName(std::string_view name)
{
    return TypeOf(FindRow(Entries, [&](const APOCatalogueEntry& entry) {
        return entry.apoKeyName && EqualsNoCase(entry.apoKeyName, name);
    }));
}

EAPOType GetAPOTypeByProductId(uint32_t productId)
{
    return TypeOf(FindRow(Entries, &APOCatalogueEntry::productId, productId));
}

std::optional<uint32_t> GetProductIdByAPOType(EAPOType type)
{
    const APOCatalogueEntry* entry = FindRow(Entries, &APOCatalogueEntry::type, type);
    return entry ? entry->productId : std::nullopt;
}

const char* GetEffectName(EAPOType type)
{
    const Effect* effect = FindRow(Effects, &Effect::type, type);
    return effect ? effect->name : "";
}
