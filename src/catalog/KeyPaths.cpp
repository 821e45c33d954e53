#include "catalog/KeyPaths.h"

#include "base/Table.h"
#include "base/Text.h"

namespace
{

struct ProductKey
{
    EAPOType type;
    const char* name;
};

constexpr ProductKey ProductKeys[] = {
    {EAPOType::RenderA, "UltoAudio"},
    {EAPOType::ExternalModule, "UltoAudio"},
    {EAPOType::VolumeRender, "UltoVolumeSD"},
    {EAPOType::VoiceCaptureA, "UltoVoice"},
    {EAPOType::SpeechCapture, "UltoSpeech"},
    {EAPOType::RenderB, "UltoAudio_B"},
    {EAPOType::VoiceCapturePSS, "UltoVoice_PSS"},
    {EAPOType::RenderDockA, "UltoAudio_DockA"},
    {EAPOType::RenderDockB, "UltoAudio_DockB"},
    {EAPOType::VoiceCaptureDockA, "UltoVoice_Dock_A"},
    {EAPOType::VoiceCaptureB, "UltoVoice_B"},
    {EAPOType::VoiceCaptureDockB, "UltoVoice_Dock_B"},
};

std::optional<std::string> StreamKeyPath(EAPOType type, uint32_t stream, const char* subKey)
{
    const ProductKey* product = FindRow(ProductKeys, &ProductKey::type, type);
    if (!product)
        return std::nullopt;
    const std::string streamKey = stream == 0 ? "" : Format("\\Stream%u", stream);
    return "SOFTWARE\\Korva Audio\\" + (product->name + streamKey) + subKey;
}

} // namespace

std::optional<std::string> GetGeneralKeyPath(EAPOType type, uint32_t stream)
{
    return StreamKeyPath(type, stream, stream == 0 ? "\\General" : "");
}

std::optional<std::string> GetUserPresetsKeyPath(EAPOType type, uint32_t stream)
{
    return StreamKeyPath(type, stream, "\\Presets\\User");
}

std::optional<std::string> GetDefaultPresetsKeyPath(EAPOType type, uint32_t stream)
{
    return StreamKeyPath(type, stream, "\\Presets\\Default");
}
