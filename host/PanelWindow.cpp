#include "host/PanelWindow.h"

#include "base/Text.h"
#include "plugin/PanelParameters.h"

#include <stdexcept>

namespace
{

/// The panel processes no sound: this only places the equaliser's curve.
constexpr long SampleRate = 48000;

void Require(long status)
{
    if (status != KT_OK)
        throw std::runtime_error(Format("The plug-in could not build its panel: %s (%ld)", KTErrName(status), status));
}

/// The reference constant is the parent window, whose handle fits 32 bits on every Windows.
long OnPluginMessage(long message, long refCon, void* param, void*, void*)
{
    if (static_cast<ExecMessage>(message) == ExecMessage::ParamValue &&
        *static_cast<const unsigned long*>(param) == PARAM_COLLAPSE)
        PostMessageA(static_cast<HWND>(LongToHandle(refCon)), PanelWindow::OtherPanelRequest, 0, 0);
    return KT_OK;
}

} // namespace

void PanelWindow::InstanceDeleter::operator()(PluginInstance* instance) const
{
    deleteInstance(instance);
    delete instance;
}

PanelWindow::PanelWindow(const PluginLibrary& library, std::string_view subType, HWND parent)
    : m_library(library), m_instance(nullptr, {&ENTRY_POINT(library, KP_DeleteInstance)})
{
    CreateInstance(subType, parent);

    const RECT place{0, 0, Size().cx, Size().cy};
    if (!Create("UltoAudioPanel", parent, "", &place, WS_CHILD, 0, 0))
        throw std::runtime_error("The panel's window could not be created");
    SetClassLongPtrA(Handle(), GCL_STYLE, CS_DBLCLKS);
    m_window = KCWindow(Handle());
    m_instance->window = &m_window;

    m_dispatcher.InstallEventHandler(this, nullptr, [](void* self, KEEventTypes type, KCEventData* event, void*) {
        return static_cast<PanelWindow*>(self)->Forward(type, event);
    });
}

void PanelWindow::CreateInstance(std::string_view subType, HWND parent)
{
    m_instance.reset(new PluginInstance);
    m_instance->componentInfo.subType = KCFourCC(subType);
    m_instance->resourceReference = m_library.Module();

    PixelRect view;
    Require(ENTRY_POINT(m_library, KP_CreateInstance)(Instance()));
    Require(
        ENTRY_POINT(m_library, KP_InitAlgToHardware)(Instance(), OnPluginMessage, HandleToLong(parent), SampleRate));
    Require(ENTRY_POINT(m_library, KP_InitAlg)(Instance()));
    Require(ENTRY_POINT(m_library, KP_CreateGUI)(Instance()));
    Require(ENTRY_POINT(m_library, KP_InitGUI)(Instance()));
    Require(ENTRY_POINT(m_library, KP_GetViewRect)(Instance(), &view));
    if (view.IsEmpty())
        throw std::runtime_error("The plug-in has no layout for the variant " + std::string(subType));
}

void PanelWindow::Open()
{
    Require(ENTRY_POINT(m_library, KP_ActivateWindow)(Instance()));
    ShowWindow(Handle(), SW_SHOWNA);
}

void PanelWindow::Idle()
{
    ENTRY_POINT(m_library, KP_MetersReadFromDSP)(Instance());
    ENTRY_POINT(m_library, KP_DoIdle)(Instance());
}

long PanelWindow::UpdateParam(unsigned long param, long state)
{
    return ENTRY_POINT(m_library, KP_UpdatePar)(Instance(), param, state, nullptr);
}

LRESULT PanelWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        Paint();
        return 0;

    case WM_SETFOCUS:
        ENTRY_POINT(m_library, KP_ActivateWindow)(Instance());
        return 0;

    case WM_KILLFOCUS:
        ENTRY_POINT(m_library, KP_DeactivateWindow)(Instance());
        return 0;

    default:
        const MSG input{window, message, wParam, lParam, 0, {}};
        KCEventMessage event(&input);
        return m_dispatcher.HandleEvent(event) ? 0 : CGenericWindow::WindowProc(window, message, wParam, lParam);
    }
}

void PanelWindow::Paint()
{
    // The plug-in draws through a device context of its own.
    PAINTSTRUCT paint{};
    BeginPaint(Handle(), &paint);
    EndPaint(Handle(), &paint);

    const RECT& area = paint.rcPaint;
    const PixelRect rect = MakeRect(area.left, area.top, area.right - area.left, area.bottom - area.top);
    ENTRY_POINT(m_library, KP_SetRefresh)(Instance(), rect);
}

bool PanelWindow::Forward(KEEventTypes type, KCEventData* event)
{
    bool handled = false;
    switch (type)
    {
    case KEEventTypes::MouseDown:
        return ENTRY_POINT(m_library, KP_DoMouseDown)(Instance(), event) == KT_OK;
    case KEEventTypes::MouseMove:
        return ENTRY_POINT(m_library, KP_DoMouseMove)(Instance(), event) == KT_OK;
    case KEEventTypes::MouseUp:
        return ENTRY_POINT(m_library, KP_DoMouseUp)(Instance(), event) == KT_OK;
    case KEEventTypes::MouseWheel:
        return ENTRY_POINT(m_library, KP_DoMouseWheel)(Instance(), event) == KT_OK;
    case KEEventTypes::KeyDown:
        ENTRY_POINT(m_library, KP_DoKeyDown)(Instance(), event, handled);
        break;
    case KEEventTypes::KeyUp:
        ENTRY_POINT(m_library, KP_DoKeyUp)(Instance(), event);
        break;
    }
    return handled;
}
