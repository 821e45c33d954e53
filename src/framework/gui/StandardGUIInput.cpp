/*
 * Turns window mouse and key events into calls on the panel's controls. The Do methods pass
 * through HandleInput, which moves the point into panel coordinates, runs the ModifyControls step
 * for that event and then idles once. Three pointers carry state between events: m_dragged
 * receives the moves until the release, m_open is asked first for presses and keys, and m_hovered
 * is owed a leave call. A press sets m_dragged, and EndDrag clears it, whether the release is real
 * or made up by CancelDrag.
 */
#include "framework/gui/StandardGUI.h"

#include "base/Table.h"

namespace
{

// Consulted by ModifyControlsOnKey only for an arrow that the control itself has not handled.
constexpr std::pair<KEKeyCode, ENeighbours> ArrowKeys[] = {
    {KEKeyCode::Right, ENeighbours::Next},
    {KEKeyCode::Left, ENeighbours::Previous},
    {KEKeyCode::Down, ENeighbours::Below},
    {KEKeyCode::Up, ENeighbours::Above},
};

bool HasLeftButton(const KCEventData& event)
{
    return event.GetMouseButtonPressed()[KCEventData::LeftButton];
}

} // namespace

template <typename Handler>
long CStandardGUI_X::HandleInput(const KCEventData* event, Handler handler)
{
    // Both checks come before the handler, so on an error nothing is dispatched and DoIdle does
    // not run.
    if (!event)
        return KT_BAD_ARGUMENT;
    if (!m_attached)
        return KT_GUI_NOT_READY;

    // Assigned, because a copy would lose the system message.
    KCEventData local;
    local = *event;
    // With the view origin at (10, 20), a point (110, 60) becomes (100, 40). The caller's event
    // keeps its own point.
    local.where = MakePoint(event->where.h - m_viewOrigin.h, event->where.v - m_viewOrigin.v);
    handler(&local);
    DoIdle();
    return KT_OK;
}

long CStandardGUI_X::DoMouseDown(PluginInstance*, KCEventData* event)
{
    return HandleInput(event, [this](KCEventData* local) {
        bool handled = false;
        // The tool bar has first claim on a press; the controls see it only if handled stays
        // false.
        ModifyToolBarControlsOnMouseDown(local, handled);
        if (!handled)
            ModifyControlsOnMouseDown(local, handled);
    });
}

long CStandardGUI_X::DoMouseMove(PluginInstance*, KCEventData* event)
{
    return HandleInput(event, [this](KCEventData* local) {
        // The release went elsewhere: another window took the mouse, or the plug-in dropped the event.
        if (!HasLeftButton(*local))
            CancelDrag();

        if (m_dragged)
            ModifyControlsOnMouseDrag(local);
        else
            ModifyControlsOnMouseHover(local);
    });
}

long CStandardGUI_X::DoMouseUp(PluginInstance*, KCEventData* event)
{
    return HandleInput(event, [this](KCEventData* local) {
        ModifyToolBarControlsOnMouseUp(local);
        ModifyControlsOnMouseUp(local);
    });
}

long CStandardGUI_X::DoMouseWheel(PluginInstance*, KCEventData* event)
{
    return HandleInput(event, [this](KCEventData* local) { ModifyControlsOnMouseWheel(local); });
}

long CStandardGUI_X::DoKey(PluginInstance*, KCEventData* event, bool& handled)
{
    // Set here too, because HandleInput may return before the handler runs.
    handled = false;
    return HandleInput(event, [&](KCEventData* local) { ModifyControlsOnKey(local, handled); });
}

void CStandardGUI_X::DeactivateWindow()
{
    CancelDrag();
    CloseOpenControl(false);
    SetShowsFocus(false);
}

void CStandardGUI_X::ModifyControlsOnMouseDown(KCEventData* event, bool& handled)
{
    // Without the left button only a right press on a control counts, and not during a drag.
    if (!HasLeftButton(*event))
    {
        cControl_X* control = m_dragged ? nullptr : FindInputControl(*event);
        handled = control && event->GetMouseButtonPressed()[KCEventData::RightButton];
        if (handled)
            control->DoControlPopupMenuSelf(event);
        return;
    }

    // A drag that is still running has missed its release, so it ends before the new press is
    // looked at.
    CancelDrag();
    if (FindInputControl(*event) != m_open)
        CloseOpenControl(true);

    // Looked up again, because closing the open control may change what lies under the point.
    cControl_X* control = FindInputControl(*event);
    SetShowsFocus(false);
    Select(control);
    handled = control != nullptr;
    if (!control)
        return;

    bool track = false;
    // MouseDown sets track when the control wants the moves that follow. Otherwise the press is
    // finished here, without capturing the mouse.
    m_algorithm->SendBuffers(control->MouseDown(event, &m_dragTravel, track));
    if (!track)
        return;

    // The press may have opened a message box, behind which another drag has begun.
    CancelDrag();
    m_dragged = control;
    m_dragPoint = event->where;
    if (const HWND window = GetWindowHandle())
        SetCapture(window);
}

void CStandardGUI_X::ModifyControlsOnMouseDrag(KCEventData* event)
{
    if (!m_dragged)
        return;
    // Each step is relative to the one before: from (100, 40) to (103, 38) the control gets 3 and
    // -2.
    const PixelPoint from = std::exchange(m_dragPoint, event->where);
    m_algorithm->SendBuffers(
        m_dragged->MouseDrag(event, event->where.h - from.h, event->where.v - from.v, &m_dragTravel));
}

void CStandardGUI_X::ModifyControlsOnMouseHover(KCEventData* event)
{
    cControl_X* control = FindInputControl(*event);
    // The old control gets its leave call before the new one is entered. While the pointer stays
    // on one control there is no leave call, but the enter call is repeated with each move.
    cControl_X* previous = std::exchange(m_hovered, control);
    bool cursorChanged = false;
    if (previous && previous != control)
        m_algorithm->SendBuffers(previous->MouseOver(event, false, &cursorChanged));

    if (control)
        m_algorithm->SendBuffers(control->MouseOver(event, true, &cursorChanged));
    else if (Contains(GetDrawableRect(), event->where))
        KCCursorUtilities::Reset();
}

void CStandardGUI_X::ModifyControlsOnMouseUp(KCEventData* event)
{
    // The release event must still name the left button; letting go of another one leaves the drag
    // running.
    if (!HasLeftButton(*event))
        return;

    // In this order: while a message box that the release opens is up, the pointer goes elsewhere.
    ModifyControlsOnMouseHover(event);
    EndDrag(*event);
}

void CStandardGUI_X::ModifyControlsOnMouseWheel(KCEventData* event)
{
    // The condition covers both pointers: the wheel does nothing during a drag or while a control
    // is open.
    if (cControl_X* control = m_dragged || m_open ? nullptr : FindInputControl(*event))
        m_algorithm->SendBuffers(control->MouseWheel(event, 0, event->wheel, &m_dragTravel));
}

void CStandardGUI_X::ModifyControlsOnKey(KCEventData* event, bool& handled)
{
    handled = false;
    if (m_dragged)
        return;

    m_algorithm->SendBuffers(ModifyControlsOnKeySelf(event, handled));
    if (!handled && event->key == KEKeyCode::Tab)
    {
        // What was entered in the open control is accepted before the selection moves on.
        CloseOpenControl(true);
        handled = SelectNeighbour(DirectionFromTabModifiers(event));
    }
    else if (const auto* arrow = FindRow(ArrowKeys, &std::pair<KEKeyCode, ENeighbours>::first, event->key);
             arrow && !handled)
    {
        handled = SelectNeighbour(arrow->second);
    }

    // Handled keys make the focus visible, until the next left press or the deactivation of the
    // window hides it.
    if (handled)
        SetShowsFocus(true);
}

BUFFER_HEADER* CStandardGUI_X::ModifyControlsOnKeySelf(KCEventData* event, bool& handled)
{
    cControl_X* control = m_open ? m_open : GetFocusedControl();
    return control ? control->Key(event, handled) : nullptr;
}

cControl_X* CStandardGUI_X::FindInputControl(KCEventData& event) const
{
    if (m_open && m_open->IsPointInside(event.where, &event))
        return m_open;

    // Searched from the back, so that of two overlapping controls the one later in m_controllers
    // wins.
    const auto control = std::find_if(m_controllers.rbegin(), m_controllers.rend(), [&event](const auto& each) {
        return each->AcceptsInput() && each->IsPointInside(event.where, &event);
    });
    return control == m_controllers.rend() ? nullptr : control->get();
}

void CStandardGUI_X::SetShowsFocus(bool shows)
{
    m_showsFocus = shows;
    if (cControl_X* control = GetFocusedControl())
        control->UpdateLook();
}

void CStandardGUI_X::EndDrag(KCEventData& event)
{
    // The mouse is let go first: the control may open a message box.
    cControl_X* control = std::exchange(m_dragged, nullptr);
    // m_dragged is already null here, so a nested CancelDrag finds nothing to end and the control
    // gets one release only.
    if (!control)
        return;
    // A capture that another window has taken in the meantime is left alone.
    if (GetCapture() == GetWindowHandle())
        ReleaseCapture();
    m_algorithm->SendBuffers(control->MouseUp(&event));
}

void CStandardGUI_X::CancelDrag()
{
    KCEventData nowhere;
    // The point lies far outside the panel, so a control that acts only on a release within itself
    // does not act.
    nowhere.where = MakePoint(INT_MIN, INT_MIN);
    EndDrag(nowhere);
}

void CStandardGUI_X::CloseOpenControl(bool accept)
{
    if (m_open)
        m_algorithm->SendBuffers(m_open->Close(accept));
}
