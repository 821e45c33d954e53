/*
 * Settles at construction which variant the plug-in is and what the registry says of it, then
 * answers from those stored values. The sub-type is trimmed before the variant is looked up with
 * it, so m_subType must stay declared ahead of m_variant.
 */
#include "plugin/core/Edition.h"

#include "base/RegistryEx.h"
#include "base/Table.h"
#include "base/Text.h"

namespace
{

constexpr const char* UserSettingsPath = "Software\\Korva Audio\\UltoAudioOnI\\General";

constexpr std::string_view AdvancedLayouts[] = {"YA15", "YA20", "YA25"};
constexpr std::string_view BasicLayouts[] = {"YA17", "YA18", "YA19", "YA22", "YA23", "YA24", "YA27", "YA28", "YA29"};

} // namespace

// Some variants have a key of three characters, which a code fills up.
CEdition::CEdition(KCFourCC subType)
    : m_subType(Trim(UpToTerminator(FourCCToString(subType)))), m_variant(LookupGuiVariant(m_subType)),
      m_guiType(ReadGUIType().value_or(GuiTypeInfo{})), m_options(CRegistryEx::ForProduct().GetOptions().value_or(0)),
      m_language(RegKey::Open(HKEY_CURRENT_USER, UserSettingsPath, KEY_READ).ReadDword("LangID").value_or(0))
{
}

bool CEdition::IsForOem(EOemId oem) const
{
    // The null test comes first, and IsFull relies on it when it dereferences m_variant after a
    // true answer.
    return m_variant && FindRow(m_variant->dllEntries, &PluginDllEntry::eOem, oem);
}

bool CEdition::IsAdvancedLayout() const
{
    return std::ranges::count(AdvancedLayouts, m_subType) != 0;
}

bool CEdition::IsBasicLayout() const
{
    return std::ranges::count(BasicLayouts, m_subType) != 0;
}
