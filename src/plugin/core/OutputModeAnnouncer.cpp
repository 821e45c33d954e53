/*
 * Tells other programs which output mode was chosen, by one of two ways. For Sarvo a COM object is
 * created for each call and given the endpoint, the kind of output and the size. For the other
 * codecs a window message is registered first, and its number must then be passed to each
 * broadcast. Failures are traced and returned as false, not thrown.
 */
#include "plugin/core/OutputModeAnnouncer.h"

#include "base/TextConversion.h"
#include "base/Trace.h"
#include "catalog/OutputMode.h"
#include "catalog/OutputModeMessages.h"

namespace
{

bool IsRegisteredMessage(UINT message)
{
    // Windows hands out registered messages from 0xC000 to 0xFFFF, so the 0 of a failed
    // registration falls outside and is never broadcast.
    return message >= MAXINTATOM && message <= MAXWORD;
}

bool CheckVendorResult(HRESULT result)
{
    if (FAILED(result))
        TRACE(TRACE_INFO, "SrvKorvaApi: Failure, hr = 0x%08x", static_cast<unsigned>(result));
    return SUCCEEDED(result);
}

int LastError()
{
    return static_cast<int>(GetLastError());
}

} // namespace

HRESULT CreateVendorAudioApi(IVendorAudioApi** api)
{
    return CoCreateInstance(IVendorAudioApi::ClassId, nullptr, CLSCTX_ALL, IID_PPV_ARGS(api));
}

bool SetVendorSpeakerSize(std::string_view endpointId, int32_t output)
{
    ComPtr<IVendorAudioApi> api;
    if (const HRESULT result = CreateVendorAudioApi(&api); FAILED(result))
    {
        TRACE(TRACE_INFO, "SrvKorvaApi: Object creation failed.");
        return CheckVendorResult(result);
    }
    TRACE(TRACE_INFO, "SrvKorvaApi: Object created successfully.");

    const bool headphones = IsHeadphonesOutput(output);
    if (!headphones && !IsExternalSpeakersOutput(output))
        return true;

    // Only headphones and external speakers get this far, so the size is one of those the service
    // knows.
    const uint32_t size = OutputModeSize(output);
    TRACE(TRACE_INFO, "SrvKorvaApi: Setting size %d for %s", size, headphones ? "Headphones" : "External Speakers");
    return CheckVendorResult(
        api->SetSpeakerSize(ToWide(endpointId).c_str(),
                            headphones ? IVendorAudioApi::Headphones : IVendorAudioApi::ExternalSpeakers, size));
}

UINT RegisterOutputModeMessage(ECodecVendorId codecVendor)
{
    if (codecVendor == ECodecVendorId::Sarvo)
        return 0;

    // Zef has a message name of its own, and the remaining codecs share the other.
    const char* name = codecVendor == ECodecVendorId::Zef ? ZefOutputModeMessageName : OutputModeMessageName;
    const UINT message = RegisterWindowMessageA(name);
    if (IsRegisteredMessage(message))
        TRACE(TRACE_CALL, "%s message registration is successful.", name);
    else
        TRACE(TRACE_CALL, "%s message registration is failed. Error-code = %d", name, LastError());
    return message;
}

bool BroadcastOutputMode(UINT message, int32_t output)
{
    if (!IsRegisteredMessage(message))
    {
        TRACE(TRACE_CALL, "Message registration was failed on plug-in initialization.");
        return false;
    }
    // Posting does not wait for the receivers. A positive result is success, while 0 and negative
    // values count as failure.
    if (BroadcastSystemMessageA(BSF_POSTMESSAGE, nullptr, message, output, 0) <= 0)
    {
        TRACE(TRACE_CALL, "Message broadcast is failed. Error-code = %d", LastError());
        return false;
    }
    TRACE(TRACE_CALL, "Message broadcast is successful. Current Output Mode is : %d", output);
    return true;
}
