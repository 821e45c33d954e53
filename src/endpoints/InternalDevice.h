#pragma once

// Tells the machine's built-in devices by the properties that the codec vendor's driver gives them.

#include "endpoints/CoreAudio.h"

bool IsInternalRenderDevice(const ComPtr<IPropertyStore>& store);
bool IsInternalDeviceOfFlow(const ComPtr<IPropertyStore>& store, bool render);
