#include "endpoints/EffectSlots.h"

#include "base/Table.h"
#include "base/Text.h"

namespace
{

/// The property ids of the `PKEY_FX_*EffectClsid` keys. The composite keys use the same, from the stream effect on.
enum EffectProperty
{
    PreMixEffect = 1,
    PostMixEffect = 2,
    StreamEffect = 5,
    ModeEffect = 6,
    EndpointEffect = 7
};

struct Slot
{
    EAPOSlotKind kind;
    EffectProperty property;
    const char* listName;
    bool capture;
};

constexpr Slot Slots[] = {
    {EAPOSlotKind::RenderPreMix, PreMixEffect, "GUIDs_LFX", false},
    {EAPOSlotKind::RenderPostMix, PostMixEffect, "GUIDs", false},
    {EAPOSlotKind::CapturePreMix, PreMixEffect, "GUIDs_Capture", true},
    {EAPOSlotKind::RenderStream, StreamEffect, "GUIDs_Render_SFX", false},
    {EAPOSlotKind::RenderMode, ModeEffect, "GUIDs_Render_MFX", false},
    {EAPOSlotKind::RenderEndpoint, EndpointEffect, "GUIDs_Render_EFX", false},
    {EAPOSlotKind::CaptureStream, StreamEffect, "", true},
    {EAPOSlotKind::CaptureMode, ModeEffect, "GUIDs_Capture_MFX", true},
    {EAPOSlotKind::CaptureEndpoint, EndpointEffect, "GUIDs_Capture_EFX", true},
};

const Slot* FindSlot(EAPOSlotKind kind)
{
    return FindRow(Slots, &Slot::kind, kind);
}

} // namespace

std::string FxValueNameOfSlot(EAPOSlotKind kind)
{
    const Slot* slot = FindSlot(kind);
    return slot ? Format("{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},%d", slot->property) : "";
}

std::string CompositeFxValueNameOfSlot(EAPOSlotKind kind)
{
    const Slot* slot = FindSlot(kind);
    return slot && slot->property >= StreamEffect ? Format("{d3993a3f-99c2-4402-b5ec-a92a0367664b},%d", slot->property)
                                                  : "";
}

std::string ListNameOfSlot(EAPOSlotKind kind)
{
    const Slot* slot = FindSlot(kind);
    return slot ? slot->listName : "";
}

bool IsCaptureSlotKind(EAPOSlotKind kind)
{
    const Slot* slot = FindSlot(kind);
    return slot && slot->capture;
}
