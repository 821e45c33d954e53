/*
 * Answers a client's walk through a simulated audio adapter, from the jack back towards the
 * sources of the signal. Activating an endpoint gives a Topology, whose one connector is the jack.
 * From there each Part lists its inputs, and a volume or mute part activates a control that reads
 * and writes its settings. The shape of the adapter is the constant Parts table, shared by all
 * endpoints, while levels and mutes are stored with the endpoint, so separate objects for one part
 * see the same values. Clients hear of changes through the AudioService, not from the object that
 * made them.
 */
#include "base/Table.h"
#include "endpoints/DeviceTopology.h"
#include "simulator/audio/SimulatedObject.h"
#include "simulator/audio/SimulatorRegistry.h"

namespace
{

enum class Role
{
    Jack,
    SoftwareConnector,
    Sum,
    Volume,
    Mute,
    AutoGain
};

struct PartInfo
{
    // Decides both the reported part type and whether Part gives out IConnector.
    bool IsConnector() const { return role == Role::Jack || role == Role::SoftwareConnector; }

    // Empty for jacks, software connectors and sums, which have nothing to control.
    std::optional<IID> ControlInterface() const
    {
        switch (role)
        {
        case Role::Volume:
            return __uuidof(IAudioVolumeLevel);
        case Role::Mute:
            return __uuidof(IAudioMute);
        case Role::AutoGain:
            return __uuidof(IAudioAutoGainControl);
        default:
            return std::nullopt;
        }
    }

    AdapterPart part;
    const char* name;
    Role role;
    /// The part that takes this one's signal.
    std::optional<AdapterPart> feeds;
    // In decibels. GetLevel clamps to this range, while SetLevel stores what it is given.
    float minLevel = AdapterMinLevel;
    float maxLevel = 0;
};

using enum AdapterPart;

// Each row points towards the jack, so a client walks the other way: Jack, Master Mute, Master,
// Mixer, then the mixer's inputs Front, Rear Trim, Center and Automatic Gain. The order of the
// rows is the order in which a part lists its inputs. Keep the links free of cycles, or a client
// that follows them may never come to an end.
constexpr PartInfo Parts[] = {
    {Jack, "Jack", Role::Jack, std::nullopt},
    {MasterMute, "Master Mute", Role::Mute, Jack},
    {MasterVolume, "Master", Role::Volume, MasterMute},
    {Mixer, "Mixer", Role::Sum, MasterVolume},
    {FrontVolume, "Front", Role::Volume, Mixer},
    {FrontMute, "Front Mute", Role::Mute, FrontVolume},
    {WaveOut, "Wave Out", Role::SoftwareConnector, FrontMute},
    {SideVolume, "Side", Role::Volume, WaveOut},
    {RearTrim, "Rear Trim", Role::Volume, Mixer},
    {RearVolume, "REAR", Role::Volume, RearTrim},
    {CenterVolume, "Center", Role::Volume, Mixer},
    {CenterMixer, "Center Mixer", Role::Sum, CenterVolume},
    {CenterInput, "Center Input", Role::Volume, CenterMixer},
    {AutoGain, "Automatic Gain", Role::AutoGain, Mixer},
    {SubwooferVolume, "Subwoofer", Role::Volume, AutoGain, SubwooferLevel, SubwooferLevel},
};

/// An object that belongs to one part of an endpoint's adapter.
template <typename... Interfaces>
class PartObject : public EndpointObject<Interfaces...>
{
public:
    // The row is part of a constant table and so outlives the object. The result of the lookup is
    // dereferenced at once, so the part must have a row.
    PartObject(std::shared_ptr<AudioService> service, SimulatedEndpoint endpoint, AdapterPart part)
        : EndpointObject<Interfaces...>(std::move(service), std::move(endpoint)),
          m_info(*FindRow(Parts, &PartInfo::part, part))
    {
    }

protected:
    // Reads the stored settings on each call, so changes made through other objects or processes
    // are seen.
    PartSettings Settings() const { return this->m_endpoint.Part(m_info.part); }

    template <typename Change>
    HRESULT ChangeSettings(const char* method, const GUID* context, Change change) const
    {
        return this->AnswerIfInstalled(method, [&] {
            // SetPart takes the whole record, so reading and writing must be one step. Without the
            // lock, two callers setting channels 0 and 1 could both start from the old levels, and
            // the later write would undo the earlier one.
            const SimulatorLock lock;
            PartSettings settings = Settings();
            change(settings);
            this->m_endpoint.SetPart(m_info.part, settings, context);
            return S_OK;
        });
    }

    const PartInfo& m_info;
};

class VolumeLevel : public PartObject<IAudioVolumeLevel>
{
public:
    using PartObject::PartObject;

    STDMETHODIMP GetChannelCount(UINT* count) override { return Give(__func__, count, ChannelCount); }

    // The range is the same for every channel, so the index is neither used nor checked.
    STDMETHODIMP GetLevelRange(UINT, float* minLevel, float* maxLevel, float* step) override
    {
        return Answer(__func__, [&] {
            *minLevel = m_info.minLevel;
            *maxLevel = m_info.maxLevel;
            *step = 0;
            return S_OK;
        });
    }

    STDMETHODIMP GetLevel(UINT channel, float* level) override
    {
        // The subwoofer's two limits are both SubwooferLevel, so its level reads the same whatever
        // was set.
        return channel < ChannelCount
                   ? Give(__func__, level, std::clamp(Settings().levels[channel], m_info.minLevel, m_info.maxLevel))
                   : E_INVALIDARG;
    }

    STDMETHODIMP SetLevel(UINT channel, float level, LPCGUID context) override
    {
        // The channel is checked outside Answer, so a bad one gives E_INVALIDARG even when this
        // method is to fail.
        return channel < ChannelCount
                   ? ChangeSettings(__func__, context,
                                    [&](PartSettings& settings) { settings.levels[channel] = level; })
                   : E_INVALIDARG;
    }

    STDMETHODIMP SetLevelUniform(float, LPCGUID) override { return E_NOTIMPL; }
    STDMETHODIMP SetLevelAllChannels(float*, ULONG, LPCGUID) override { return E_NOTIMPL; }

private:
    // The size of the stored array, so every index below it has a level. It does not follow the
    // endpoint's format.
    static constexpr UINT ChannelCount = PartSettings().levels.size();
};

class Mute : public PartObject<IAudioMute>
{
public:
    using PartObject::PartObject;

    STDMETHODIMP GetMute(BOOL* muted) override { return Give(__func__, muted, Settings().muted); }

    STDMETHODIMP SetMute(BOOL mute, LPCGUID context) override
    {
        return ChangeSettings(__func__, context, [&](PartSettings& settings) { settings.muted = mute; });
    }
};

class ControlDescription : public PartObject<IControlInterface>
{
public:
    using PartObject::PartObject;

    // The dereference relies on GetControlInterface, which makes this object only for a part that
    // has a control.
    STDMETHODIMP GetIID(GUID* iid) override { return Give(__func__, iid, *m_info.ControlInterface()); }
    STDMETHODIMP GetName(LPWSTR*) override { return E_NOTIMPL; }
};

std::vector<AdapterPart> InputsOf(AdapterPart part)
{
    std::vector<AdapterPart> inputs;
    for (const PartInfo& info : Parts)
    {
        // An empty link equals no part, so the jack is never listed as an input. CenterMixer
        // yields just CenterInput, and SideVolume yields nothing.
        if (info.feeds == part)
            inputs.push_back(info.part);
    }
    return inputs;
}

class InputList : public PartObject<IPartsList>
{
public:
    using PartObject::PartObject;

    STDMETHODIMP GetCount(UINT* count) override { return Give(__func__, count, m_inputs.size()); }
    STDMETHODIMP GetPart(UINT index, IPart** part) override;

private:
    // The base class has set m_info by the time this runs. The table is constant, so the list
    // cannot go out of date.
    const std::vector<AdapterPart> m_inputs = InputsOf(m_info.part);
};

/// The jack also stands for the endpoint's own connector, which is plugged into it.
class Part : public PartObject<IPart, IConnector>
{
public:
    using PartObject::PartObject;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        // The class implements IConnector whatever the part's role. Refusing it here lets a client
        // tell connectors from subunits by asking for the interface.
        return iid == __uuidof(IConnector) && !m_info.IsConnector() ? E_NOINTERFACE
                                                                    : PartObject::QueryInterface(iid, object);
    }

    STDMETHODIMP GetName(LPWSTR* name) override { return GiveText(__func__, name, m_info.name); }
    STDMETHODIMP GetLocalId(UINT* id) override { return Give(__func__, id, static_cast<UINT>(m_info.part)); }

    STDMETHODIMP GetPartType(PartType* type) override
    {
        return Give(__func__, type, m_info.IsConnector() ? Connector : Subunit);
    }

    STDMETHODIMP GetSubType(GUID* subType) override
    {
        // Sums are the only parts with a subtype of their own. Volumes, mutes and the rest report
        // the null GUID, so a client has to recognise them by their control interface.
        return Give(__func__, subType, m_info.role == Role::Sum ? SumNodeType : GUID{});
    }

    STDMETHODIMP GetControlInterfaceCount(UINT* count) override
    {
        return Give(__func__, count, m_info.ControlInterface() ? 1 : 0);
    }

    STDMETHODIMP GetControlInterface(UINT index, IControlInterface** description) override
    {
        return Answer(__func__, [&] {
            return index == 0 && m_info.ControlInterface()
                       ? CreateObject<ControlDescription>(description, m_service, m_endpoint, m_info.part)
                       : E_INVALIDARG;
        });
    }

    STDMETHODIMP EnumPartsIncoming(IPartsList** inputs) override
    {
        // A part without inputs answers NotFound instead of giving an empty list, which ends the
        // walk. Center Input is such an end; Wave Out is not, although it is a connector, since
        // Side feeds it.
        return Answer(__func__, [&] {
            return InputsOf(m_info.part).empty() ? NotFound
                                                 : CreateObject<InputList>(inputs, m_service, m_endpoint, m_info.part);
        });
    }

    STDMETHODIMP Activate(DWORD, REFIID iid, void** control) override
    {
        // The automatic gain part names its interface in GetControlInterface, yet gets
        // E_NOINTERFACE here: a client can see that control but not obtain it.
        return Answer(__func__, [&] {
            if (m_info.role == Role::Volume)
                return CreateObjectAs<VolumeLevel>(iid, control, m_service, m_endpoint, m_info.part);
            if (m_info.role == Role::Mute)
                return CreateObjectAs<Mute>(iid, control, m_service, m_endpoint, m_info.part);
            return E_NOINTERFACE;
        });
    }

    STDMETHODIMP RegisterControlChangeCallback(REFGUID iid, IControlChangeNotify* client) override
    {
        return Answer(__func__, [&] {
            // A part without a control compares unequal to every iid, so it is refused as well.
            if (m_info.ControlInterface() != iid)
                return E_INVALIDARG;
            // The callback copies the id and the part and holds a reference to the client, so it
            // does not touch this object when it runs. It has to pick out its own changes, and
            // tests the kind first because the detail is read as a part only for a part change.
            m_service->Subscribe(this, client,
                                 [id = m_endpoint.Id(), part = m_info.part,
                                  held = ComPtr<IControlChangeNotify>(client)](const AudioChange& change) {
                                     if (change.kind == AudioChange::Kind::Part && change.endpointId == id &&
                                         AdapterPart{change.detail} == part)
                                         held->OnNotify(change.processId, &change.context);
                                 });
            return S_OK;
        });
    }

    /// Like its counterpart of the endpoint volume, this cannot be made to fail.
    STDMETHODIMP UnregisterControlChangeCallback(IControlChangeNotify* client) override
    {
        // This passes the same pair as Subscribe, the object and the client, so a client should
        // unregister through the object it registered with.
        return m_service->Unsubscribe(this, client) ? S_OK : NotFound;
    }

    STDMETHODIMP GetType(ConnectorType* type) override
    {
        // IConnector is given out only by the jack and Wave Out, so the second case means Wave
        // Out.
        return Give(__func__, type, m_info.role == Role::Jack ? Physical_External : Software_IO);
    }

    STDMETHODIMP GetConnectedTo(IConnector** other) override
    {
        // A client crosses from the endpoint's connector to the adapter's with this call. Here
        // both are one object, so the jack answers with itself, plus a reference that the caller
        // must release.
        return Answer(__func__, [&] { return m_info.part == Jack ? QueryInterface(IID_PPV_ARGS(other)) : NotFound; });
    }

    STDMETHODIMP GetGlobalId(LPWSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP EnumPartsOutgoing(IPartsList**) override { return E_NOTIMPL; }
    STDMETHODIMP GetTopologyObjects(IDeviceTopology**) override { return E_NOTIMPL; }
    STDMETHODIMP GetDataFlow(DataFlow*) override { return E_NOTIMPL; }
    STDMETHODIMP ConnectTo(IConnector*) override { return E_NOTIMPL; }
    STDMETHODIMP Disconnect() override { return E_NOTIMPL; }
    STDMETHODIMP IsConnected(BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetConnectorIdConnectedTo(LPWSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetDeviceIdConnectedTo(LPWSTR*) override { return E_NOTIMPL; }
};

// Defined down here because it creates a Part, which must be complete by then, while Part in turn
// creates an InputList. For the mixer, index 1 is Rear Trim and index 4 is refused.
HRESULT InputList::GetPart(UINT index, IPart** part)
{
    return Answer(__func__, [&] {
        return index < m_inputs.size() ? CreateObject<Part>(part, m_service, m_endpoint, m_inputs[index])
                                       : E_INVALIDARG;
    });
}

class Topology : public EndpointObject<IDeviceTopology>
{
public:
    using EndpointObject::EndpointObject;

    STDMETHODIMP GetConnector(UINT index, IConnector** connector) override
    {
        return Answer(__func__, [&] {
            // Every walk starts at this connector. The count is not implemented, so a client has
            // to ask for index 0 outright.
            return index == 0 ? CreateObject<Part>(connector, m_service, m_endpoint, Jack) : E_INVALIDARG;
        });
    }

    STDMETHODIMP GetConnectorCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetSubunitCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetSubunit(UINT, ISubUnit**) override { return E_NOTIMPL; }
    STDMETHODIMP GetPartById(UINT, IPart**) override { return E_NOTIMPL; }
    STDMETHODIMP GetDeviceId(LPWSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetSignalPath(IPart*, IPart*, BOOL, IPartsList**) override { return E_NOTIMPL; }
};

} // namespace

HRESULT ActivateTopology(const std::shared_ptr<AudioService>& service, const SimulatedEndpoint& endpoint, REFIID iid,
                         void** result)
{
    // The helper drops its own reference on return, so the object lives on only if the query for
    // the interface succeeded.
    return CreateObjectAs<Topology>(iid, result, service, endpoint);
}
