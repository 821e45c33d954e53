#pragma once

#include "framework/controls/Control.h"
#include "framework/drawing/GraphicManager.h"
#include "framework/engine/AlgorithmListener.h"
#include "framework/gui/SystemBar.h"
#include "framework/undo/UndoManager.h"

#include <memory>
#include <vector>

class X_CToolbarButton;

namespace kv
{

/// The switches of a layout's `Flag_List`.
class GuiFlags_type
{
public:
    enum Flag
    {
        NoSelectRect,
        SceneGraph,
        Count
    };

    std::vector<bool>& GetVec() { return m_flags; }

private:
    std::vector<bool> m_flags = std::vector<bool>(Count);
};

} // namespace kv

/// A plug-in's panel: builds the controls that the layout gives for the algorithm's sub-type, passes input to them and
/// draws what has changed. Everything is called on the host's GUI thread.
///
/// Its life is `InitDefaultGUI`, `FinishCreate`, `SetWindow` or `ActivateWindow`, input and idle calls, and `Dispose`
/// while the algorithm still exists. A call out of that order does no harm. An input call can reach the host's exec
/// callback and a plug-in's message box, from which idle may be called but the GUI must not be disposed of.
///
/// A controller is a control's place in the list, and its value a state of the control's lead parameter.
class CStandardGUI_X : public KCAlgorithmListener,
                       public KCSystemBarListener,
                       public CSelectableHome,
                       public CXMLable,
                       public CDrawable,
                       private KCParamObserver
{
public:
    using ControlList = std::vector<std::unique_ptr<cControl_X>>;

    explicit CStandardGUI_X(KTResContainerType* resources);
    CStandardGUI_X(const CStandardGUI_X&) = delete;
    CStandardGUI_X& operator=(const CStandardGUI_X&) = delete;
    ~CStandardGUI_X() override;

    void PresetLoaded() override { UpdateAllControls(); }
    void PresetModified(EPluginSetup setup) override;
    void ActiveSetupChanged(EPluginSetup) override { UpdateAllControls(); }

    virtual void SetPluginWindow(KCWindow* window) { m_pluginWindow = window; }

    /// Answers how reading the layout went. The panel is empty after a failure, and for a sub-type without a layout.
    virtual long FinishCreate();
    virtual void Dispose();

    /// Is given the layout's `PluginSpecificData`, with only the children that apply to the sub-type.
    virtual void ReadXML_PluginSpecific(const kvXML::CXMLElement*) {}

    /// Creates a control of a class that the framework does not know; by default the algorithm does.
    virtual std::unique_ptr<cControl_X> CreateSpecificControls(const std::string& className);

    virtual long GetControlAutomationInfo(ControllerAutomationInfoVer6* info);
    /// The length is that of the buffer, which is always terminated.
    virtual long GetControlNameOfLength(unsigned long controller, long length, char* name);
    virtual long SetControllerValue(unsigned long controller, double value);
    virtual long SetAutomationRefCons(unsigned long controller, long first, long second);
    virtual long SetControlHighlightInfo(unsigned long controller, bool highlighted, bool drawNow);
    virtual long TranslateController(unsigned long controller, double value, std::string& text);
    /// Stores -1 and fails where there is no control.
    virtual long InsideWhichControl(const PixelPoint& point, long* controller);
    virtual unsigned long GetNumControllers() const { return static_cast<unsigned long>(m_controllers.size()); }

    /// The window record must last until the GUI is given another or is disposed of.
    virtual void ActivateWindow(KCWindow& window) { SetWindow(window); }
    /// Ends a drag, typing and an open list. The GUI goes on drawing into its window.
    virtual void DeactivateWindow();
    virtual void SetWindow(KCWindow& window);

    /// These put the panel's top left corner somewhere else than at the window's.
    virtual void InitHatch(const PixelRect& rect) { MoveHatch(rect.TopLeft()); }
    virtual void MoveHatch(const PixelPoint& origin);

    /// While the panel is visible, shows the parameters that are marked changed.
    virtual void DoIdle();

    // These take points in the panel's coordinates.
    virtual void ModifyControlsOnMouseDown(KCEventData* event, bool& handled);
    virtual void ModifyControlsOnMouseDrag(KCEventData* event);
    virtual void ModifyControlsOnMouseHover(KCEventData* event);
    virtual void ModifyControlsOnMouseUp(KCEventData* event);
    virtual void ModifyControlsOnKey(KCEventData* event, bool& handled);
    virtual void ModifyControlsOnMouseWheel(KCEventData* event);
    virtual void ModifyToolBarControlsOnMouseDown(KCEventData*, bool& handled) { handled = false; }
    virtual void ModifyToolBarControlsOnMouseUp(KCEventData*) { ResetPressedToolbarButtonMember(); }
    virtual BUFFER_HEADER* ModifyControlsOnKeySelf(KCEventData* event, bool& handled);

    // These take points in the window's coordinates, and draw the outcome before they return.
    virtual long DoMouseDown(PluginInstance* instance, KCEventData* event);
    virtual long DoMouseMove(PluginInstance* instance, KCEventData* event);
    virtual long DoMouseUp(PluginInstance* instance, KCEventData* event);
    virtual long DoMouseWheel(PluginInstance* instance, KCEventData* event);
    virtual long DoKey(PluginInstance* instance, KCEventData* event, bool& handled);

    virtual void CreateUndoManager();
    virtual void AddUndoEventForSaveableSelectedControllers();
    /// Keeps the present sound settings, to be called before they are changed.
    virtual void RecordUndo(kvUndo::EInsertToStackType how, kvUndo::EUndoType type);

    // The framework draws no toolbar.
    virtual void PresetModifiedReset(EPluginSetup) {}
    virtual long ToolbarButtonUnderMouse(const PixelPoint&, bool* found);
    virtual void NotifyToolbar_updateIndex(const char*) {}
    virtual void NotifyToolbar_update(const char*, std::string&) {}

    // The focus is the only selection, so there is no rectangle to draw for one.
    virtual long GetNumSelectedControllers() const { return GetSelected() ? 1 : 0; }
    virtual void BuildSelectableList() { CSelectableHome::BuildSelectableList(); }
    virtual void DrawSelectRect() {}
    virtual void EraseSelectRect() {}
    virtual void UpdateSelectRect(KCEventData*) {}

    void System_ExecuteUndo(unsigned short steps) override;
    void System_ExecuteRedo(unsigned short steps) override;
    void System_ExecuteSwitch() override;

    void BuildSelectableListSelf() override;

    /// Builds the panel from a `GUITree`. Throws `LayoutError`.
    void ReadFromXML(const kvXML::CXMLElement* tree) override;
    /// Writes the layout that applies to the sub-type.
    kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const override;

    /// Paints that part of the panel at once: the answer to WM_PAINT.
    void SetRefresh(const PixelRect& rect) override;
    /// Has the whole panel drawn anew at the next idle call.
    void SetRefresh() override { Invalidate(GetDrawableRect()); }
    bool NeedRefresh() const override { return !m_invalid.empty(); }

    /// Reads the layout resource, and answers how that went. The reason for a failure goes to the debugger output.
    long InitDefaultGUI(cALGORITHM* algorithm);

    void GetViewRect(PixelRect* rect) const { *rect = GetDrawableRect(); }
    const PixelPoint& GetViewOrigin() const { return m_viewOrigin; }

    cALGORITHM* GetAlg() const { return m_algorithm; }
    void SetAlg(cALGORITHM* algorithm) { m_algorithm = algorithm; }
    KTResContainerType* GetPluginResourceRef() const { return m_resources; }
    KCWindow* GetPluginWindow() const { return m_pluginWindow; }
    /// Null without a window.
    HWND GetWindowHandle() const { return m_pluginWindow ? m_pluginWindow->GetHandle() : nullptr; }

    /// The GUI's own unless it is given another, before its layout is read.
    CGraphicManagerAbs* GetGM() const { return m_graphics; }
    void SetGM(CGraphicManagerAbs* graphics) { m_graphics = graphics ? graphics : &m_ownGraphics; }
    void SetEmbededGraphicManager(bool embedded) { m_graphics->SetEmbededGraphicManager(embedded); }

    CKVImage* GetAboutImage() { return &m_aboutImage; }
    kvUndo::KTUndoManagerType* GetUndoManagerRef() const { return m_undoManager.get(); }
    X_CToolbarButton* GetPressedToolbarButton() const { return m_pressedToolbarButton; }
    void ResetPressedToolbarButtonMember() { m_pressedToolbarButton = nullptr; }
    kv::GuiFlags_type& GetFlags() { return m_flags; }
    void SetDragSelect(bool dragSelect) { m_flags.GetVec()[kv::GuiFlags_type::NoSelectRect] = !dragSelect; }

    /// In the order in which they are drawn.
    const ControlList& GetControllers() const { return m_controllers; }
    cControl_X* FindControl(std::string_view name) const;

    /// Has a part of the panel drawn anew.
    void Invalidate(PixelRect rect);

    /// The focus shows only once the keyboard has been used, and until the mouse is again.
    bool ShowsFocus() const { return m_showsFocus; }

    /// The control that is being typed into or shows its list, or null.
    cControl_X* GetOpenControl() const { return m_open; }
    void SetOpenControl(cControl_X* control) { m_open = control; }

private:
    void ParamDisabledModeSet(const sCONTROL_PARAM& param, EPluginSetup) override;
    void ParamLabelSet(const sCONTROL_PARAM& param) override;

    std::unique_ptr<cControl_X> CreateControl(const std::string& className);
    void AddControl(const kvXML::CXMLElement& description);
    void RemoveLayout();
    cControl_X* FindController(unsigned long controller) const;

    void UpdateAllControls();
    void UpdateChangedControls();
    void DrawInvalid();
    void DrawArea(const PixelRect& rect);

    /// Passes on an event in the panel's coordinates, and then shows what it has changed.
    template <typename Handler>
    long HandleInput(const KCEventData* event, Handler handler);
    cControl_X* FindInputControl(KCEventData& event) const;
    cControl_X* GetFocusedControl() const { return static_cast<cControl_X*>(GetSelected()); }
    void SetShowsFocus(bool shows);
    void EndDrag(KCEventData& event);
    void CancelDrag();
    void CloseOpenControl(bool accept);

    ControlList m_controllers;
    cALGORITHM* m_algorithm = nullptr;
    std::unique_ptr<kvUndo::KTUndoManagerType> m_undoManager;
    CKVImage m_aboutImage;
    KTResContainerType* m_resources;
    X_CToolbarButton* m_pressedToolbarButton = nullptr;
    CGraphicManagerAbs m_ownGraphics;
    CGraphicManagerAbs* m_graphics = &m_ownGraphics;
    KCWindow* m_pluginWindow = nullptr;

    /// From `InitDefaultGUI` until `Dispose`: the algorithm and its parameters point to this GUI.
    bool m_attached = false;
    long m_layoutStatus = KT_GUI_NOT_READY;
    std::optional<kvXML::CXMLElement> m_layout;
    kv::GuiFlags_type m_flags;
    CKVImage m_baseImage;
    PixelPoint m_viewOrigin;

    /// No two of them overlap.
    std::vector<PixelRect> m_invalid;

    cControl_X* m_hovered = nullptr;
    cControl_X* m_dragged = nullptr;
    cControl_X* m_open = nullptr;
    PixelPoint m_dragPoint;
    KURect<double> m_dragTravel;
    bool m_showsFocus = false;
};
