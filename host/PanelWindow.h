#pragma once

#include "base/GenericWindow.h"
#include "framework/drawing/Window.h"
#include "framework/gui/Dispatcher.h"
#include "host/PluginLibrary.h"

#include <string_view>

/// One instance of the plug-in, and the child window that passes it input and paint requests. It belongs to the thread
/// that makes it, and must not be destroyed from inside a call to the plug-in.
class PanelWindow : public CGenericWindow
{
public:
    /// Posted to the parent when the user asks for the variant's other panel.
    static constexpr UINT OtherPanelRequest = WM_APP;

    /// Builds the panel of a concrete sub-type, hidden and not yet connected to anything. Throws `std::runtime_error`
    /// when the plug-in fails or has no layout for it.
    PanelWindow(const PluginLibrary& library, std::string_view subType, HWND parent);

    /// Shows it. The first time, the plug-in connects to the endpoint that the parent's user data names.
    void Open();

    /// Reads the meters, and lets the plug-in show what has changed.
    void Idle();

    /// Sets a parameter as automation would, and answers the plug-in's status.
    long UpdateParam(unsigned long param, long state);

    SIZE Size() const { return {m_instance->viewRect.Width(), m_instance->viewRect.Height()}; }

    /// For the entry points that this class does not call.
    PluginInstance* Instance() const { return m_instance.get(); }

    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct InstanceDeleter
    {
        void operator()(PluginInstance* instance) const;

        decltype(KP_DeleteInstance)* deleteInstance;
    };

    void CreateInstance(std::string_view subType, HWND parent);
    void Paint();
    bool Forward(KEEventTypes type, KCEventData* event);

    const PluginLibrary& m_library;
    KCWindow m_window;
    KCDispatcherWIN m_dispatcher;
    std::unique_ptr<PluginInstance, InstanceDeleter> m_instance;
};
