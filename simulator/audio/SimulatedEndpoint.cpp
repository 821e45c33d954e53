#include "simulator/audio/SimulatedEndpoint.h"

#include "base/RegistryHelpers.h"
#include "base/Text.h"
#include "base/TextConversion.h"
#include "endpoints/MMDeviceKeys.h"
#include "simulator/audio/ChangeJournal.h"
#include "simulator/audio/SimulatorRegistry.h"

#include <mmreg.h>

#include <algorithm>
#include <stdexcept>

namespace
{

using Kind = AudioChange::Kind;

/// Holds what Windows keeps elsewhere, and tells a simulated endpoint from a real one.
constexpr const char* SimulatorSubKey = "\\Simulator";
constexpr const char* SessionsSubKey = "\\Simulator\\Sessions";
constexpr const char* VolumeValue = "Volume";

const char* ValueNameOfDefault(EDataFlow flow)
{
    return flow == eRender ? "DefaultRender" : "DefaultCapture";
}

std::string ValueNameOfPart(AdapterPart part)
{
    return Format("Part%u", static_cast<uint32_t>(part));
}

std::string ValueNameOfProperty(const PROPERTYKEY& key)
{
    wchar_t formatId[40];
    StringFromGUID2(key.fmtid, formatId, std::size(formatId));
    return ToNarrow(CharLowerW(formatId)) + Format(",%lu", key.pid);
}

WAVEFORMATEXTENSIBLE MakeFormat(WORD channels, DWORD sampleRate, WORD bitsPerSample)
{
    const WORD blockAlign = channels * ((bitsPerSample + 7) / 8);
    return {.Format = {WAVE_FORMAT_EXTENSIBLE, channels, sampleRate, sampleRate * blockAlign, blockAlign, bitsPerSample,
                       sizeof(WAVEFORMATEXTENSIBLE) - sizeof(WAVEFORMATEX)},
            .Samples = {bitsPerSample},
            .dwChannelMask = (1u << std::min<uint32_t>(channels, EndpointVolume::MaxChannels)) - 1,
            .SubFormat = {WAVE_FORMAT_PCM, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}}};
}

/// Goes round a change that may give a data flow another default endpoint, and records that too.
class DefaultWatch
{
public:
    explicit DefaultWatch(EDataFlow flow) : m_flow(flow), m_before(DefaultID()) {}

    ~DefaultWatch()
    {
        if (const std::string id = DefaultID(); id != m_before)
            RecordChange(id, {.kind = Kind::Default, .detail = m_flow});
    }

private:
    std::string DefaultID() const
    {
        const std::optional<SimulatedEndpoint> endpoint = SimulatedEndpoint::Default(m_flow);
        return endpoint ? endpoint->Id() : std::string();
    }

    SimulatorLock m_lock;
    EDataFlow m_flow;
    std::string m_before;
};

} // namespace

SimulatedEndpoint::SimulatedEndpoint(EDataFlow flow, uint32_t number)
    : SimulatedEndpoint(flow, Format("{51a0d100-e4d9-4c57-9a0%d-%012x}", flow, number))
{
}

std::vector<SimulatedEndpoint> SimulatedEndpoint::List(EDataFlow flow, DWORD stateMask)
{
    std::vector<SimulatedEndpoint> endpoints;
    for (const EDataFlow side : {eRender, eCapture})
    {
        if (flow != side && flow != eAll)
            continue;
        for (const std::string& guid :
             RegKey::Open(HKEY_LOCAL_MACHINE, GetEndpointsKeyPath(side == eCapture), KEY_READ).SubKeyNames())
        {
            const SimulatedEndpoint endpoint(side, guid);
            if (endpoint.IsInstalled() && (endpoint.State() & stateMask))
                endpoints.push_back(endpoint);
        }
    }
    return endpoints;
}

std::optional<SimulatedEndpoint> SimulatedEndpoint::Find(std::string_view id)
{
    for (const EDataFlow flow : {eRender, eCapture})
    {
        const SimulatedEndpoint endpoint(flow, std::string(GUIDOfEndpointID(id)));
        if (EqualsNoCase(endpoint.Id(), id) && endpoint.IsInstalled())
            return endpoint;
    }
    return std::nullopt;
}

std::optional<SimulatedEndpoint> SimulatedEndpoint::Default(EDataFlow flow)
{
    const auto chosen = Find(RegGetStringValue(HKEY_LOCAL_MACHINE, SimulatorKeyPath, ValueNameOfDefault(flow)));
    if (chosen && (chosen->State() & DEVICE_STATE_ACTIVE))
        return chosen;
    const std::vector<SimulatedEndpoint> active = List(flow, DEVICE_STATE_ACTIVE);
    return active.empty() ? std::nullopt : std::optional(active.front());
}

std::string SimulatedEndpoint::Id() const
{
    return Format("{0.0.%d.00000000}.%s", m_flow, m_guid.c_str());
}

std::string SimulatedEndpoint::KeyPath() const
{
    return GetEndpointKeyPath(m_flow == eCapture, m_guid);
}

SimulatedEndpoint SimulatedEndpoint::Install(const std::string& name, EndpointFormFactor formFactor) const
{
    const DefaultWatch watch(m_flow);
    RegDeleteKeyTree(HKEY_LOCAL_MACHINE, KeyPath());
    for (const char* subKey : {PropertiesSubKey, FxPropertiesSubKey, SessionsSubKey})
    {
        if (!RegKey::Create(HKEY_LOCAL_MACHINE, KeyPath() + subKey, KEY_WRITE))
            throw std::runtime_error("The simulated endpoint's registry keys cannot be created");
    }

    const RegKey properties = OpenKey(PropertiesSubKey);
    properties.WriteString(DeviceDescValue, name);
    properties.WriteString(AdapterNameValue, "Simulated Audio");
    properties.WriteDword(FormFactorValue, formFactor);
    properties.WriteString(ValueNameOfProperty(PKEY_AudioEndpoint_GUID).c_str(), m_guid);
    properties.WriteBytes(ValueNameOfProperty(PKEY_AudioEngine_DeviceFormat).c_str(),
                          BytesOf(MakeFormat(2, 48'000, 16)));
    OpenKey("").WriteDword(DeviceStateValue, DEVICE_STATE_ACTIVE);
    RecordChange(Id(), {.kind = Kind::Added});
    return *this;
}

void SimulatedEndpoint::Remove() const
{
    const DefaultWatch watch(m_flow);
    if (IsInstalled() && RegDeleteKeyTree(HKEY_LOCAL_MACHINE, KeyPath()) == ERROR_SUCCESS)
        RecordChange(Id(), {.kind = Kind::Removed});
}

bool SimulatedEndpoint::IsInstalled() const
{
    return static_cast<bool>(OpenKey(SimulatorSubKey));
}

DWORD SimulatedEndpoint::State() const
{
    return RegGetDWORDValue(KeyPath(), DeviceStateValue, DEVICE_STATE_NOTPRESENT) & DEVICE_STATEMASK_ALL;
}

void SimulatedEndpoint::SetState(DWORD state) const
{
    const DefaultWatch watch(m_flow);
    if (OpenKey("").WriteDword(DeviceStateValue, state))
        RecordChange(Id(), {.kind = Kind::State, .detail = state});
}

void SimulatedEndpoint::MakeDefault() const
{
    const DefaultWatch watch(m_flow);
    if (IsInstalled())
        RegSetStringValue(SimulatorKeyPath, ValueNameOfDefault(m_flow), Id().c_str());
}

void SimulatedEndpoint::SetFormat(uint16_t channels, uint32_t sampleRate, uint16_t bitsPerSample) const
{
    const SimulatorLock lock;
    EndpointVolume volume = Volume();
    volume.channelCount = std::min<uint32_t>(channels, EndpointVolume::MaxChannels);
    OpenKey(SimulatorSubKey).WriteBytes(VolumeValue, BytesOf(volume));
    SetProperty(PKEY_AudioEngine_DeviceFormat, BytesOf(MakeFormat(channels, sampleRate, bitsPerSample)));
}

void SimulatedEndpoint::SetEnhancements(bool enabled) const
{
    if (OpenKey(FxPropertiesSubKey).WriteDword(DisableSysFxValue, !enabled))
        RecordChange(Id(), {.kind = Kind::Property, .key = PKEY_AudioEndpoint_Disable_SysFx});
}

void SimulatedEndpoint::SetProperty(const PROPERTYKEY& key, uint32_t value) const
{
    WriteProperty(key, REG_DWORD, BytesOf(value));
}

void SimulatedEndpoint::SetProperty(const PROPERTYKEY& key, const std::string& text) const
{
    WriteProperty(key, REG_SZ, ViewBytes(text.c_str(), text.size() + 1));
}

void SimulatedEndpoint::SetProperty(const PROPERTYKEY& key, ByteView blob) const
{
    WriteProperty(key, REG_BINARY, blob);
}

void SimulatedEndpoint::DeleteProperty(const PROPERTYKEY& key) const
{
    if (OpenKey(PropertiesSubKey).DeleteValue(ValueNameOfProperty(key).c_str()))
        RecordChange(Id(), {.kind = Kind::Property, .key = key});
}

HRESULT SimulatedEndpoint::ReadProperty(const PROPERTYKEY& key, PROPVARIANT& value) const
{
    value = {};
    Bytes data;
    DWORD type = REG_NONE;
    if (OpenKey(PropertiesSubKey).Read(ValueNameOfProperty(key).c_str(), data, &type) != ERROR_SUCCESS)
        return S_OK;

    PROPVARIANT borrowed{};
    std::wstring text = ToWide(UpToTerminator(AsText(data)));
    if (type == REG_DWORD && data.size() == sizeof borrowed.ulVal)
    {
        borrowed.vt = VT_UI4;
        borrowed.ulVal = *ReadRecord<ULONG>(data);
    }
    else if (type == REG_SZ)
    {
        borrowed.vt = VT_LPWSTR;
        borrowed.pwszVal = text.data();
    }
    else
    {
        borrowed.vt = VT_BLOB;
        borrowed.blob = {static_cast<ULONG>(data.size()), data.data()};
    }
    return PropVariantCopy(&value, &borrowed);
}

EndpointVolume SimulatedEndpoint::Volume() const
{
    return ReadStoredRecord<EndpointVolume>(OpenKey(SimulatorSubKey), VolumeValue).value_or(EndpointVolume());
}

void SimulatedEndpoint::SetVolume(float scalar, const GUID* context) const
{
    ChangeVolume([&](EndpointVolume& volume) { volume.master = scalar; }, context);
}

void SimulatedEndpoint::SetChannelVolume(uint32_t channel, float scalar, const GUID* context) const
{
    ChangeVolume([&](EndpointVolume& volume) { volume.SetChannel(channel, scalar); }, context);
}

void SimulatedEndpoint::SetMute(bool mute, const GUID* context) const
{
    ChangeVolume([&](EndpointVolume& volume) { volume.muted = mute; }, context);
}

PartSettings SimulatedEndpoint::Part(AdapterPart part) const
{
    return ReadStoredRecord<PartSettings>(OpenKey(SimulatorSubKey), ValueNameOfPart(part)).value_or(PartSettings());
}

void SimulatedEndpoint::SetPart(AdapterPart part, const PartSettings& settings, const GUID* context) const
{
    if (OpenKey(SimulatorSubKey).WriteBytes(ValueNameOfPart(part).c_str(), BytesOf(settings)))
        RecordChange(
            Id(), {.kind = Kind::Part, .detail = static_cast<uint32_t>(part), .context = context ? *context : GUID{}});
}

std::vector<AudioSession> SimulatedEndpoint::Sessions() const
{
    const RegKey key = OpenKey(SessionsSubKey);
    std::vector<AudioSession> sessions;
    for (const std::string& exePath : key.ValueNames())
    {
        if (const std::optional<uint32_t> state = key.ReadDword(exePath.c_str()))
            sessions.push_back({exePath, static_cast<AudioSessionState>(*state)});
    }
    return sessions;
}

void SimulatedEndpoint::SetSession(const std::string& exePath, AudioSessionState state) const
{
    OpenKey(SessionsSubKey).WriteDword(exePath.c_str(), state);
}

RegKey SimulatedEndpoint::OpenKey(const char* subKey) const
{
    return RegKey::Open(HKEY_LOCAL_MACHINE, KeyPath() + subKey, KEY_READ | KEY_SET_VALUE);
}

void SimulatedEndpoint::WriteProperty(const PROPERTYKEY& key, DWORD type, ByteView data) const
{
    if (OpenKey(PropertiesSubKey).Write(ValueNameOfProperty(key).c_str(), type, data) == ERROR_SUCCESS)
        RecordChange(Id(), {.kind = Kind::Property, .key = key});
}

void SimulatedEndpoint::ChangeVolume(const std::function<void(EndpointVolume&)>& change, const GUID* context) const
{
    const SimulatorLock lock;
    EndpointVolume volume = Volume();
    change(volume);
    if (OpenKey(SimulatorSubKey).WriteBytes(VolumeValue, BytesOf(volume)))
        RecordChange(Id(), {.kind = Kind::Volume, .context = context ? *context : GUID{}});
}
