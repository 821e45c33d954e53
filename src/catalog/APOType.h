#pragma once

#include <cstdint>

/// The kinds of processor instance. The numbers are part of event names, so they are fixed.
enum class EAPOType : uint32_t
{
    RenderA = 0,
    Capture = 1,
    VolumeRender = 2,
    VolumeCapture = 3,
    VoiceCaptureA = 4,
    SpeechCapture = 5,
    RenderB = 6,
    VoiceCapturePSS = 7,
    RenderDockA = 8,
    RenderDockB = 9,
    /// The caller names the channel.
    Custom = 10,
    ExternalModule = 11,
    VoiceCaptureDockA = 12,
    VoiceCaptureB = 13,
    VoiceCaptureDockB = 14,
    None = 0xFFFFFFFF
};

/// The main product's render processors; the volume product's is not among them.
constexpr bool IsRenderAPOType(EAPOType type)
{
    using enum EAPOType;
    return type == RenderA || type == RenderB || type == RenderDockA || type == RenderDockB || type == ExternalModule;
}

constexpr bool IsVoiceCaptureAPOType(EAPOType type)
{
    using enum EAPOType;
    return type == VoiceCaptureA || type == VoiceCaptureB || type == VoiceCaptureDockA || type == VoiceCaptureDockB;
}

constexpr bool IsExternalModuleAPOType(EAPOType type)
{
    return type == EAPOType::ExternalModule;
}

/// The second render processor of an endpoint, which runs as its endpoint effect.
constexpr bool IsTypeBAPOType(EAPOType type)
{
    return type == EAPOType::RenderB || type == EAPOType::RenderDockB;
}
