/*
 * Turns the name a client passes into the object that serves it. The part before the first
 * semicolon is looked up among the APO key names first and then among the facades, without regard
 * to case, and the rest is left for the object's own Initialize.
 */
#include "control/Factory.h"

#include "base/Table.h"
#include "base/Text.h"
#include "control/CodecVendorManager.h"
#include "control/ControlUltoAudioAPO.h"
#include "control/CymelGUI.h"

namespace
{

struct KeyName
{
    const char* name;
    EAPOType type;
};

// Several names may lead to one type, such as APORenderGFX and APORenderA, so a type cannot be
// turned back into a single name.
constexpr KeyName KeyNames[] = {
    {"APORenderGFX", EAPOType::RenderA},
    {"APORenderA", EAPOType::RenderA},
    {"APOCaptureLFX", EAPOType::Capture},
    {"APOVSDRenderGFX", EAPOType::VolumeRender},
    {"APOVSDCaptureLFX", EAPOType::VolumeCapture},
    {"APOUVCaptureLFX", EAPOType::VoiceCaptureA},
    {"APOUVCaptureA", EAPOType::VoiceCaptureA},
    {"APOUZCaptureLFX", EAPOType::SpeechCapture},
    {"APORenderB", EAPOType::RenderB},
    {"APOUVCapturePSS", EAPOType::VoiceCapturePSS},
    {"APORenderDockA", EAPOType::RenderDockA},
    {"APORenderDockB", EAPOType::RenderDockB},
    {"APOCustom", EAPOType::Custom},
    {"ExternalModule", EAPOType::ExternalModule},
    {"APOUVCaptureDock", EAPOType::VoiceCaptureDockA},
    {"APOUVCaptureDockA", EAPOType::VoiceCaptureDockA},
    {"APOUVCaptureB", EAPOType::VoiceCaptureB},
    {"APOUVCaptureDockB", EAPOType::VoiceCaptureDockB},
};

} // namespace

std::optional<EAPOType> FindAPOType(std::string_view keyName)
{
    const KeyName* row = FindRow(KeyNames, [&](const KeyName& known) { return EqualsNoCase(known.name, keyName); });
    return row ? std::optional(row->type) : std::nullopt;
}

std::unique_ptr<CKorvaUltoAudioGeneric> CreateControlObject(std::string_view name)
{
    // "APORenderB;x" has its semicolon at 10 and gives "APORenderB". Without one, find returns
    // npos and substr keeps the whole name.
    const std::string_view keyName = name.substr(0, name.find(';'));
    // An empty name must be caught before the lookup, which has no row for it.
    if (const std::optional<EAPOType> type = keyName.empty() ? EAPOType::RenderA : FindAPOType(keyName))
        return std::make_unique<CKorvaFXImpl>(*type);
    if (EqualsNoCase(keyName, "KorvaCymelApp") || EqualsNoCase(keyName, "UltoAudioClient"))
        return std::make_unique<CCymelGUI>();
    if (EqualsNoCase(keyName, "CVManager"))
        return std::make_unique<CCodecVendorManager>();
    return nullptr;
}
