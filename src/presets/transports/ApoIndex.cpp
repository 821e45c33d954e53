#include "presets/transports/ApoIndex.h"

#include "base/Table.h"
#include "catalog/KeyPaths.h"

namespace
{

struct IndexedApo
{
    uint32_t index;
    EAPOType type;
    const char* name;
};

constexpr IndexedApo IndexedApos[] = {
    {0, EAPOType::RenderA, "APORenderGFX"},
    {1, EAPOType::VolumeRender, "APOVSDRenderGFX"},
    {2, EAPOType::RenderA, "APORenderGFX"},
    {3, EAPOType::VoiceCaptureA, "APOUVCaptureLFX"},
    {5, EAPOType::SpeechCapture, "APOUZCaptureLFX"},
    {6, EAPOType::RenderB, "APORenderB"},
    {7, EAPOType::VoiceCapturePSS, "APOUVCapturePSS"},
    {8, EAPOType::RenderDockA, "APORenderDockA"},
    {9, EAPOType::RenderDockB, "APORenderDockB"},
    {10, EAPOType::VoiceCaptureDockA, "APOUVCaptureDockA"},
    {12, EAPOType::VoiceCaptureB, "APOUVCaptureB"},
    {13, EAPOType::VoiceCaptureDockB, "APOUVCaptureDockB"},
};

} // namespace

std::optional<std::string> GetDefaultPresetsKeyOfApoIndex(uint32_t index)
{
    const IndexedApo* apo = FindRow(IndexedApos, &IndexedApo::index, index);
    return apo ? GetDefaultPresetsKeyPath(apo->type, 0) : std::nullopt;
}

const char* GetApoNameOfApoIndex(uint32_t index)
{
    const IndexedApo* apo = FindRow(IndexedApos, &IndexedApo::index, index);
    return apo ? apo->name : nullptr;
}
