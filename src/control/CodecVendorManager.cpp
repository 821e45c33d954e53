#include "control/CodecVendorManager.h"

#include "base/Table.h"
#include "catalog/PresetType.h"
#include "control/ControlUltoAudioAPO.h"
#include "control/Factory.h"
#include "endpoints/AppCapturing.h"
#include "endpoints/EndpointIDStringList.h"

namespace
{

constexpr int32_t MarkedOutput = 0;
constexpr uint32_t VoiceCaptureCommunications = 0x2;

struct MarkedProcessor
{
    const char* keyName;
    EAPOType type;
    /// A B processor runs on the endpoint of its A processor.
    EAPOType endpointList;
    uint32_t flag;
};

constexpr MarkedProcessor MarkedProcessors[] = {
    {"APORenderA", EAPOType::RenderA, EAPOType::RenderA, PresetType::Communications},
    {"APORenderB", EAPOType::RenderB, EAPOType::RenderA, PresetType::Communications},
    {"APOUVCaptureA", EAPOType::VoiceCaptureA, EAPOType::VoiceCaptureA, VoiceCaptureCommunications},
    {"APOUVCaptureB", EAPOType::VoiceCaptureB, EAPOType::VoiceCaptureA, PresetType::Communications},
};

std::unique_ptr<CKorvaFXImpl> OpenProcessor(const MarkedProcessor& processor)
{
    std::string name = processor.keyName;
    const std::string endpoint = CEndpointIDStringList(processor.endpointList).SelectEndpointID();
    if (!endpoint.empty())
        name += ';' + endpoint;

    auto instance = std::make_unique<CKorvaFXImpl>(processor.type);
    instance->Initialize(name.c_str(), 0, nullptr);
    return instance;
}

} // namespace

bool CCodecVendorManager::SetParameter(uint32_t id, double value)
{
    if (id != CommunicationsParameter)
        return false;
    const bool on = value == 1.0;
    if (on && !IsAppCapturing(L"Skype.exe") && !IsAppCapturing(L"communicator.exe"))
        return false;

    bool result = false;
    for (const MarkedProcessor& processor : MarkedProcessors)
        result = SetCommunicationsPresetFlag(processor.keyName, on);
    return result;
}

bool CCodecVendorManager::GetParameter(uint32_t id, double* value)
{
    if (id != CommunicationsParameter || !value)
        return false;
    const bool on = GetCommunicationsPresetFlag();
    *value = on ? 1.0 : 0.0;
    return on;
}

bool SetCommunicationsPresetFlag(std::string_view keyName, bool on)
{
    const MarkedProcessor* processor = FindRow(MarkedProcessors, &MarkedProcessor::type, FindAPOType(keyName));
    if (!processor)
        return false;

    const std::unique_ptr<CKorvaFXImpl> instance = OpenProcessor(*processor);
    uint32_t sounds = 0;
    instance->Preset_GetCount(nullptr, &sounds);

    bool result = false;
    instance->SetDoubleBufferingMode(SMOOTHING_BEGIN, 0);
    for (int32_t sound = 0; sound < static_cast<int32_t>(sounds); ++sound)
    {
        uint32_t type = 0;
        instance->Preset_GetType(MarkedOutput, sound, &type);
        const uint32_t wanted = on ? type | processor->flag : type & ~processor->flag;
        if (wanted != type)
            result = instance->Preset_SetType(MarkedOutput, sound, wanted);
    }
    instance->SetDoubleBufferingMode(SMOOTHING_END, 0);
    return result;
}

bool GetCommunicationsPresetFlag()
{
    const MarkedProcessor& renderA = MarkedProcessors[0];
    uint32_t type = 0;
    return OpenProcessor(renderA)->Preset_GetType(MarkedOutput, 0, &type) && (type & renderA.flag) != 0;
}
