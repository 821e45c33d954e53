/*
 * Builds the plug-in object and its GUI, takes them down, and supplies the small helpers through
 * which the class shows and enables parameters in the active setup. Destroying a GUI only detaches
 * the draggable clients, so that another can follow. DisposeSelf also stops the status timer and
 * resets the audio properties, and the destructor removes the volume listener.
 */
#include "plugin/core/UltoAudioOnIAlg.h"

#include "plugin/core/OutputModeAnnouncer.h"
#include "plugin/gui/HyperlinkToggle.h"
#include "plugin/gui/TooltipSlider.h"

// The initialisers of the message and the equaliser read m_edition, so it must stay declared
// before them.
CUltoAudioOnIAlg::CUltoAudioOnIAlg(const KorvaComponentInfo* componentInfo, KTResContainerType* resources)
    : cALGORITHM(componentInfo, resources), m_edition(GetAlgSubType()),
      m_outputModeMessage(RegisterOutputModeMessage(m_edition.GetCodecVendor())), m_equaliser(m_edition.IsFull())
{
}

CUltoAudioOnIAlg::~CUltoAudioOnIAlg()
{
    // Windows must have stopped calling before any member goes.
    m_systemVolume.SetListener(nullptr);
}

void CUltoAudioOnIAlg::DisposeSelf()
{
    DetachDraggableClients();
    StopStatusTimer();
    m_audioProperties.Reset();
}

CStandardGUI_X* CUltoAudioOnIAlg::CreateStandardGUI(KTResContainerType* resources)
{
    auto* gui = new CMyGUI(resources, *this);
    gui->SetIgnoreButton2();
    return gui;
}

cControl_X* CUltoAudioOnIAlg::CreateSpecificControls(CStandardGUI_X* gui, std::string& className)
{
    if (className == "HyperlinkToggle")
        return new CHyperlinkToggle(gui);
    if (className == "TooltipSlider")
        return new CTooltipSlider(gui, *this);
    return nullptr;
}

long CUltoAudioOnIAlg::DestroyDefaultGUISelf(CStandardGUI_X* /*gui*/)
{
    // The next idle call that finds a visible window attaches them to the GUI that comes after.
    DetachDraggableClients();
    m_windowVisible = false;
    return KT_OK;
}

EqContext CUltoAudioOnIAlg::GetEqContext()
{
    return {*GetParamVector(), GetActiveSetup(), GetSampleRate(), IsNative()};
}

void CUltoAudioOnIAlg::ShowValue(uint32_t param, double value)
{
    GetParam(param).SetRealWorldAndUpdate(value, GetActiveSetup());
}

void CUltoAudioOnIAlg::ShowChoice(std::span<const PanelParameter> group, std::optional<uint32_t> chosen)
{
    // An empty choice equals no parameter, so it turns the whole group off.
    for (const uint32_t param : group)
        ShowValue(param, param == chosen);
}

void CUltoAudioOnIAlg::SetParamEnabled(uint32_t param, bool enabled)
{
    // The call takes a disabled flag, hence the negation.
    GetParam(param).UpdateDisabledMode(!enabled, GetActiveSetup());
    GetParam(param).MarkChanged();
}
