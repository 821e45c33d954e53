#include "host/ChangeWatcher.h"

#include "host/PanelFrame.h"
#include "plugin/PanelParameters.h"

namespace
{

/// The machine's options decide which of these the panel talks to. A type's events serve all of its endpoints.
constexpr const char* ProcessorTypes[] = {"APORenderGFX", "ExternalModule"};

void OnPresetChange(uint32_t, uint32_t, void* frame)
{
    static_cast<PanelFrame*>(frame)->Notify(PARAM_PRESET_CHANGE_NOTIFICATION);
}

void OnParameterChange(uint32_t, double, void* frame)
{
    static_cast<PanelFrame*>(frame)->Notify(PARAM_PARAMETER_CHANGE_NOTIFICATION);
}

} // namespace

ChangeWatcher::ChangeWatcher(PanelFrame& frame)
{
    for (const char* type : ProcessorTypes)
    {
        const KORVAFX processor = m_processors.emplace_back(KorvaFX_Initialize(type)).get();
        KorvaFX_Preset_RegisterChangeNotification(processor, OnPresetChange, &frame);
        KorvaFX_RegisterChangeNotification(processor, 0, OnParameterChange, &frame);
    }

    // The panel may have read its settings before there was anyone to hear of a change.
    frame.Notify(PARAM_PRESET_CHANGE_NOTIFICATION);
    frame.Notify(PARAM_PARAMETER_CHANGE_NOTIFICATION);
}
