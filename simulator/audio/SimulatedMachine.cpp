/*
 * Puts the missing ones of a built-in speaker and microphone pair into the registry, under one
 * lock so that two processes starting together cannot both install the same endpoint.
 */
#include "simulator/audio/SimulatedMachine.h"

#include "endpoints/CoreAudio.h"
#include "simulator/audio/SimulatorRegistry.h"

namespace
{

constexpr uint32_t VendorInternalMicrophone = 1;
constexpr float FirstSpeakerVolume = 0.8f;

} // namespace

SimulatedEndpoint SimulatedSpeakers()
{
    return {eRender, 0};
}

SimulatedEndpoint SimulatedMicrophone()
{
    return {eCapture, 0};
}

void InstallSimulatedMachine()
{
    const SimulatorLock lock;
    if (const SimulatedEndpoint speakers = SimulatedSpeakers(); !speakers.IsInstalled())
    {
        // Install has to come first: it makes the endpoint anew, at full volume and without the
        // built-in mark, and the next two lines replace both.
        speakers.Install("Speakers", Speakers);
        speakers.SetProperty(PKEY_VendorRenderDeviceType, VendorInternalSpeakers);
        speakers.SetVolume(FirstSpeakerVolume);
    }
    if (const SimulatedEndpoint microphone = SimulatedMicrophone(); !microphone.IsInstalled())
    {
        microphone.Install("Microphone", Microphone);
        // The vendor's render property marks a built-in device on either side.
        microphone.SetProperty(PKEY_VendorRenderDeviceType, VendorInternalSpeakers);
        microphone.SetProperty(PKEY_VendorCaptureDeviceType, VendorInternalMicrophone);
    }
}
