#include "catalog/APOSlots.h"

#include "base/RegistryHelpers.h"
#include "base/Text.h"
#include "catalog/APOCatalogue.h"
#include "catalog/KeyPaths.h"
#include "catalog/Options.h"

int GetOSBuildNumber()
{
    const std::string build = RegGetStringValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                                                "CurrentBuildNumber", "0");
    return build.empty() ? -1 : LeadingInt(build);
}

bool IsOSBuild9600OrLater()
{
    return GetOSBuildNumber() >= 9600;
}

EAPOSlotKind GetFXSlotIndex(EAPOType type)
{
    if (IsTypeBAPOType(type))
        return EAPOSlotKind::RenderEndpoint;
    if (IsRenderAPOType(type))
        return IsOSBuild9600OrLater() ? EAPOSlotKind::RenderMode : EAPOSlotKind::RenderPostMix;
    if (type == EAPOType::VoiceCaptureB || type == EAPOType::VoiceCaptureDockB)
        return EAPOSlotKind::CaptureEndpoint;
    if (IsVoiceCaptureAPOType(type))
        return IsOSBuild9600OrLater() ? EAPOSlotKind::CaptureMode : EAPOSlotKind::CapturePreMix;
    return EAPOSlotKind::None;
}

void EnumAPOCLSIDs(bool render, std::map<EAPOType, std::string>& clsids)
{
    const bool external = RegGetDWORDValue(MainGeneralKeyPath, "UltoAudioOptions", 0) & OPTION_ANY_EXTERNAL_MODULE;
    const bool hasEndpointSlots = IsOSBuild9600OrLater();

    for (const APOCatalogueEntry& entry : APOCatalogue)
    {
        const bool onThisSide = render ? IsRenderAPOType(entry.type) : IsVoiceCaptureAPOType(entry.type);
        const bool hasSlot = hasEndpointSlots || !IsTypeBAPOType(entry.type);
        if (onThisSide && hasSlot && IsExternalModuleAPOType(entry.type) == external)
            clsids[entry.type] = entry.clsid;
    }
}
