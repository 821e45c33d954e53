#include "endpoints/MyAPOList.h"

#include "base/RegistryHelpers.h"
#include "base/Table.h"
#include "base/Text.h"
#include "endpoints/EffectSlots.h"

namespace
{

constexpr const char* APOControlKeyPath = "SOFTWARE\\Korva Audio\\APOControl\\General";

constexpr const char* ClassesOfEverySlot[] = {
    "{902445EE-6CB4-45f8-A14F-A34C3FECBA34}", "{22DF4E87-F39A-4cbd-988C-BF3F49CDA965}",
    "{AAF1A9FE-267C-4528-ADFE-F34397B99B6D}", "{44444440-42ce-433f-9992-8eb7976b907b}",
    "{55555548-68cc-4cd7-b0b1-e5744039e781}", "{666666de-de1f-47e6-a4c4-dba360675157}",
    "{33330000-c622-487d-9bc0-639fffef1851}", "{44440000-c661-4f31-a1a4-94937c15c087}",
    "{55550017-0c8d-4bac-baf2-24ac14b873e2}", "{66660000-626b-4aea-b582-5895aeddf39f}",
    "{919E321F-A0D6-460d-9333-1A0FAD222AB7}", "{55550001-9c76-457f-b3d2-a1400b696958}",
    "{55550002-a639-4dc2-b816-21158f7cb9ed}", "{66660001-81f3-42cd-9a32-5c72273431fe}",
    "{66660002-06d0-4b9d-a121-775aa4ac208f}", "{77777700-a618-46a1-b783-f50fdba00e86}",
    "{77777701-ff66-4d7e-939c-3859cafbe669}", "{77777702-4bd6-4e10-bf93-391d0413305f}",
    "{77777703-9a73-44bb-bfe9-db76354b330e}",
};

constexpr const char* RenderPreMixClasses[] = {
    "{62dc1a93-ae24-464c-a43e-452f824c4250}",
    "{DC253AB8-10DC-483c-AB5F-D6A4E189FD70}",
};

constexpr const char* OtherSlotClasses[] = {
    "{637C490D-EEE3-4C0A-973F-371958802DA2}",
    "{A27368B3-D810-42ce-B114-83900258B8EC}",
};

constexpr const char* CaptureClasses[] = {
    "{BDB16ABE-CCCB-4db2-8874-E3DE0F63C52B}", "{eeeeee85-667f-4aac-b04f-fb6ba4c6ac6c}",
    "{22222283-f501-4114-a51f-04b318d992e4}", "{22225555-9ef5-4d58-993a-ca9c93f52f54}",
    "{33333337-c9bd-47cd-8a2d-de4341773869}", "{11111155-852c-48b9-8d43-61e5455392d3}",
    "{33330000-3657-4da7-96d6-9c0808ca95a6}", "{22220001-5ee5-4a88-9c52-cc2989d6ac6d}",
    "{33330001-fcfc-4367-9e0e-5d4533ff7dcb}", "{44444400-3f0b-402a-af67-8244f1075962}",
    "{44444401-d66f-4826-824a-63974a0d27ad}", "{44444402-aed6-4172-9884-14e02f2a7d72}",
    "{44444403-c7e3-40c4-94eb-8d5f3fabb3e8}", "{44444404-dbc0-4106-91ed-87aa08bf614e}",
};

} // namespace

CMyAPOList::CMyAPOList(EAPOSlotKind kind) : m_kind(kind)
{
    const auto addAll = [this](std::span<const char* const> classes) {
        for (const char* clsid : classes)
            Add(clsid, false);
    };

    Load();
    addAll(ClassesOfEverySlot);
    addAll(kind == EAPOSlotKind::RenderPreMix ? RenderPreMixClasses : OtherSlotClasses);
    if (IsCaptureSlotKind(kind))
        addAll(CaptureClasses);
}

void CMyAPOList::Add(std::string_view clsid, bool save)
{
    if (!FindRow(m_apos, [&](const CMyAPO& apo) { return EqualsNoCase(apo.GetCLSID(), clsid); }))
    {
        if (CMyAPO apo(clsid); apo.HasServer())
            m_apos.push_back(std::move(apo));
    }
    if (save)
        Save();
}

void CMyAPOList::Load()
{
    const std::string listName = ListNameOfSlot(m_kind);
    if (listName.empty())
        return;

    for (const std::string& clsid : RegGetStringListValue(APOControlKeyPath, listName.c_str()))
        Add(clsid, false);
}

void CMyAPOList::Save() const
{
    const std::string listName = ListNameOfSlot(m_kind);
    if (listName.empty())
        return;

    std::vector<std::string> classes;
    for (const CMyAPO& apo : m_apos)
        classes.push_back(apo.GetCLSID());
    RegSetStringListValue(APOControlKeyPath, listName.c_str(), classes);
}
