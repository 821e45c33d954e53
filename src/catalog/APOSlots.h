#pragma once

// Which APOs this machine uses, and in which of an endpoint's effect slots.

#include "catalog/APOType.h"

#include <map>
#include <string>

enum class EAPOSlotKind : uint32_t
{
    RenderPreMix = 1,
    RenderPostMix = 2,
    CapturePreMix = 3,
    RenderStream = 4,
    RenderMode = 5,
    RenderEndpoint = 6,
    CaptureStream = 7,
    CaptureMode = 8,
    CaptureEndpoint = 9,
    None = 0xFFFFFFFF
};

/// 0 when the registry does not tell, -1 when it holds an empty text.
int GetOSBuildNumber();

/// Windows 8.1 brought the mode and endpoint effect slots.
bool IsOSBuild9600OrLater();

EAPOSlotKind GetFXSlotIndex(EAPOType type);

/// Enters the newest class id of each render or voice-capture type that the Windows build and the product's options
/// allow. Other entries of the map stay.
void EnumAPOCLSIDs(bool render, std::map<EAPOType, std::string>& clsids);
