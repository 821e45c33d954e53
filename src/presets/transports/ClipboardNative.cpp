// The native build has no clipboard to register with.

#include "presets/PresetSet.h"

void CUltoAudioPresetSet::RegisterClipboardFormats()
{
    ClearHeader();
}
