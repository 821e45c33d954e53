#pragma once

// How other programs learn of the output mode that the user has chosen.

#include "base/Com.h"
#include "catalog/GuiVariants.h"

// COM interfaces have no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

/// The part of the Sarvo audio service's interface that the panel uses.
struct IVendorAudioApi : IUnknown
{
    enum OutputKind : uint32_t
    {
        ExternalSpeakers = 1,
        Headphones = 2
    };

    static constexpr CLSID ClassId = {0xF2464A7E, 0x5B09, 0x4199, {0x82, 0x6F, 0x7D, 0x6A, 0x16, 0xAF, 0x2E, 0x59}};

    virtual HRESULT STDMETHODCALLTYPE Reserved1() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved2() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    /// 0 is small, 1 medium and 2 large.
    virtual HRESULT STDMETHODCALLTYPE SetSpeakerSize(const wchar_t* endpointId, OutputKind kind, uint32_t size) = 0;
};
__CRT_UUID_DECL(IVendorAudioApi, 0x1887CDE7, 0x4D3E, 0x4111, 0xA4, 0x06, 0x25, 0x26, 0x44, 0x93, 0xF4, 0x49)

#pragma GCC diagnostic pop

HRESULT CreateVendorAudioApi(IVendorAudioApi** api);

/// Tells the Sarvo audio service. Internal speakers have no size: for them it is enough that the service exists.
bool SetVendorSpeakerSize(std::string_view endpointId, int32_t output);

/// The message on which the codec vendor's OEM applications listen. 0 for Sarvo, and when it could not be registered.
UINT RegisterOutputModeMessage(ECodecVendorId codecVendor);

/// Posts that message to every top-level window, with the output as its `wParam`.
bool BroadcastOutputMode(UINT message, int32_t output);
