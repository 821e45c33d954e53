#pragma once

#include "catalog/OutputMode.h"

#include <string_view>

/// The output that is active after an installation. Only headphones and external speakers have sizes to choose from.
inline constexpr EOutputMode InstalledOutput = OUTPUT_HEADPHONES_MEDIUM;

/// Does for one stream of the render processors A and B what the audio driver's installer would: lists the endpoint,
/// and registers `MakeDefaultPresetSet` under the names of the machine's product series.
///
/// A stream that has an endpoint keeps it, and one that has presets keeps them with everything that the user has
/// changed, so this may run at every start. A stream beyond the endpoint list's ten gets the presets alone. No
/// processor need be listening. False when the registry refused.
bool InstallRenderProcessors(std::string_view endpointId, uint32_t stream = 0);
