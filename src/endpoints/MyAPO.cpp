#include "endpoints/MyAPO.h"

#include "base/RegistryHelpers.h"
#include "base/Table.h"
#include "base/Text.h"
#include "catalog/APOCatalogue.h"

namespace
{

struct Abbreviation
{
    std::string_view name;
    std::string_view shortName;
};

constexpr Abbreviation Abbreviations[] = {{"UltoAudioAPO", "UA"}, {"UltoVoiceAPO", "UV"}, {"UltoSpeechAPO", "UZ"}};

struct Group
{
    EAPOType type;
    const char* name;
};

constexpr Group Groups[] = {
    {EAPOType::RenderA, "Type A"},           {EAPOType::VoiceCaptureA, "Type A"},
    {EAPOType::RenderB, "Type B"},           {EAPOType::VoiceCaptureB, "Type B"},
    {EAPOType::VoiceCapturePSS, "PSS"},      {EAPOType::RenderDockA, "Dock A"},
    {EAPOType::VoiceCaptureDockA, "Dock A"}, {EAPOType::RenderDockB, "Dock B"},
    {EAPOType::VoiceCaptureDockB, "Dock B"},
};

/// The two oldest render classes belong to no group, whatever their type.
constexpr const char* UngroupedClasses[] = {"{902445EE-6CB4-45f8-A14F-A34C3FECBA34}",
                                            "{22DF4E87-F39A-4cbd-988C-BF3F49CDA965}"};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (size_t place = text.find(from); place != std::string::npos; place = text.find(from, place + to.size()))
        text.replace(place, from.size(), to);
}

} // namespace

bool CMyAPO::ReadServerPath(std::string_view clsid)
{
    m_clsid = clsid;
    m_serverPath = RegGetStringValue(HKEY_CLASSES_ROOT, "CLSID\\" + m_clsid + "\\InprocServer32", "");
    return HasServer();
}

std::string CMyAPO::GetName() const
{
    const size_t separator = m_serverPath.rfind('\\');
    const std::string fileName = separator == std::string::npos ? m_serverPath : m_serverPath.substr(separator + 1);
    return fileName.empty() ? m_clsid : fileName;
}

std::string CMyAPO::GetShortName() const
{
    std::string name = GetName();
    const auto occurs = [&](const Abbreviation& row) { return name.find(row.name) != std::string::npos; };
    if (const Abbreviation* abbreviation = FindRow(Abbreviations, occurs))
        ReplaceAll(name, abbreviation->name, abbreviation->shortName);
    ReplaceAll(name, "64", "");
    return name;
}

std::string CMyAPO::GetGroupName() const
{
    if (FindRow(UngroupedClasses, [this](const char* clsid) { return EqualsNoCase(clsid, m_clsid); }))
        return {};
    const Group* group = FindRow(Groups, &Group::type, GetAPOTypeByCLSID(m_clsid));
    return group ? group->name : "";
}

bool CMyAPO::IsKnownAPO() const
{
    return !TextOrEmpty(GetAPONameByCLSID(m_clsid)).empty();
}
