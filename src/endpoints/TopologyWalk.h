#pragma once

#include "endpoints/CoreAudio.h"
#include "endpoints/VolumeDeviceTopology.h"

#include <memory>

using TopologyControls = std::vector<std::unique_ptr<CVolumeDeviceTopology>>;

/// Walks the adapter against the signal from where the device is plugged in. That first path has a control, and so has
/// every branch of a fork or a mix that holds a volume, a mute or an automatic gain. On each, the parts nearest the
/// source count. A walk that fails keeps the controls made until then.
TopologyControls BuildTopologyControls(const ComPtr<IMMDevice>& device);
