/*
 * Finds the volume and mute parts of the audio adapter behind an endpoint by recursion from each
 * part to its inputs. `BuildTopologyControls` crosses from the device to the adapter's connector
 * and starts the walk with a first control. Each step passes its control on while the path stays
 * single, and null after a fork or a mix, where `AttachSubunit` makes a new one once a fitting
 * part turns up. All steps share one list, which owns the controls.
 */
#include "endpoints/TopologyWalk.h"

namespace
{

// The raw pointer stays good while the list grows, since only the owning pointers move and not the
// controls.
CVolumeDeviceTopology* AddControl(TopologyControls& controls)
{
    return controls.emplace_back(std::make_unique<CVolumeDeviceTopology>()).get();
}

template <typename Interface>
ComPtr<Interface> ActivateControl(const ComPtr<IPart>& part)
{
    ComPtr<Interface> control;
    part->Activate(CLSCTX_ALL, __uuidof(Interface), &control);
    return control;
}

std::vector<IID> ListControlInterfaces(const ComPtr<IPart>& part)
{
    UINT count = 0;
    if (FAILED(part->GetControlInterfaceCount(&count)))
        return {};

    std::vector<IID> interfaces;
    for (UINT index = 0; index < count; ++index)
    {
        ComPtr<IControlInterface> description;
        IID iid;
        if (SUCCEEDED(part->GetControlInterface(index, &description)) && SUCCEEDED(description->GetIID(&iid)))
            interfaces.push_back(iid);
    }
    return interfaces;
}

/// Answers the control of the path, which the subunit may have been the first to need.
CVolumeDeviceTopology* AttachSubunit(const ComPtr<IPart>& part, CVolumeDeviceTopology* control,
                                     TopologyControls& controls)
{
    for (const IID& iid : ListControlInterfaces(part))
    {
        const bool isMute = iid == __uuidof(IAudioMute);
        const bool isVolume = iid == __uuidof(IAudioVolumeLevel);
        // An automatic gain makes a control too, though nothing of it is attached. For a mute or a
        // volume this also ensures that `control` is not null below.
        if (!control && (isMute || isVolume || iid == __uuidof(IAudioAutoGainControl)))
            control = AddControl(controls);

        if (isMute)
            control->AttachMute(part, ActivateControl<IAudioMute>(part));
        else if (isVolume)
            control->AttachVolume(part, ActivateControl<IAudioVolumeLevel>(part));
    }
    return control;
}

std::optional<ConnectorType> ReadConnectorType(const ComPtr<IPart>& part)
{
    ComPtr<IConnector> connector;
    ConnectorType type = Unknown_Connector;
    if (FAILED(part.As(&connector)) || FAILED(connector->GetType(&type)))
        return std::nullopt;
    return type;
}

/// False ends the whole walk.
bool WalkTopologyPart(const ComPtr<IPart>& part, CVolumeDeviceTopology* control, TopologyControls& controls)
{
    PartType type = Connector;
    GUID subType{};
    UINT localId = 0;
    if (FAILED(part->GetPartType(&type)) || FAILED(part->GetSubType(&subType)) || FAILED(part->GetLocalId(&localId)))
        return false;

    if (type == Subunit)
        control = AttachSubunit(part, control, controls);
    else if (const std::optional<ConnectorType> connectorType = ReadConnectorType(part); !connectorType)
        return false;
    else if (*connectorType == Software_IO || *connectorType == Software_Fixed)
        return true;

    // A part without inputs refuses to list them.
    ComPtr<IPartsList> inputs;
    if (FAILED(part->EnumPartsIncoming(&inputs)))
        return true;
    UINT count = 0;
    if (FAILED(inputs->GetCount(&count)))
        return false;

    // With two inputs, or at a sum node even with one, each input gets null and so starts a path
    // of its own. A lone input of another part keeps the control, and its parts replace those
    // attached before.
    const bool samePath = count == 1 && subType != SumNodeType;
    for (UINT index = 0; index < count; ++index)
    {
        ComPtr<IPart> input;
        // An input that cannot be fetched is passed over; a failure deeper down is handed up and
        // stops the siblings too.
        if (SUCCEEDED(inputs->GetPart(index, &input)) &&
            !WalkTopologyPart(input, samePath ? control : nullptr, controls))
            return false;
    }
    return true;
}

} // namespace

TopologyControls BuildTopologyControls(const ComPtr<IMMDevice>& device)
{
    const auto topology = Activate<IDeviceTopology>(device);
    ComPtr<IConnector> plug;
    ComPtr<IConnector> jack;
    ComPtr<IPart> part;
    // `GetConnectedTo` fails where nothing is connected, and the list is then empty.
    if (!topology || FAILED(topology->GetConnector(0, &plug)) || FAILED(plug->GetConnectedTo(&jack)) ||
        FAILED(jack.As(&part)))
        return {};

    TopologyControls controls;
    WalkTopologyPart(part, AddControl(controls), controls);
    return controls;
}
