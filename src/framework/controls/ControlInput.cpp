#include "framework/controls/Control.h"

#include "framework/gui/StandardGUI.h"

#include <cmath>

namespace
{

using Axis = KCRegisterInfo::Axis;

/// The pixels in which a knob is dragged from one end to the other.
constexpr double KnobTravel = 200;

/// What remains of a drag while Shift is held.
constexpr double FineDrag = 0.1;

constexpr double StepsPerPage = 10;

/// The states in one step of a key or of the wheel: the power of ten that leaves at least a hundred steps.
double StatesPerStep(double lastState)
{
    return std::pow(10, std::floor(std::log10(std::max(1.0, lastState / 100))));
}

} // namespace

void cControl_X::ChangeCursor(KCEventData*, bool, bool*)
{
    KCCursorUtilities::Reset();
}

BUFFER_HEADER* cControl_X::MouseOver(KCEventData* event, bool over, bool* cursorChanged)
{
    setHoverState(over ? HoverState::Inside : HoverState::Outside);
    if (GetHoverState() != GetPreviousHoverState())
        UpdateLook();
    ChangeCursor(event, over, cursorChanged);
    return MouseOverSelf(event, over, cursorChanged);
}

BUFFER_HEADER* cControl_X::MouseDown(KCEventData* event, KURect<double>* travel, bool& track)
{
    track = false;
    if (!AcceptsInput() || m_entry)
        return nullptr;
    if (event->doubleClick && CanEnterText())
    {
        BeginTyping();
        return nullptr;
    }

    BUFFER_HEADER* buffer = MouseDownSelf(event, travel, track);
    m_held = track;
    UpdateLook();
    return buffer;
}

BUFFER_HEADER* cControl_X::MouseDrag(KCEventData* event, double across, double down, KURect<double>* travel)
{
    if (!AcceptsInput())
        return nullptr;

    MouseOverSelf(event, IsPointInside(event->where, event), nullptr);
    const double scale = event->shift ? FineDrag : 1;
    return MouseDragSelf(event, across * scale, down * scale, travel);
}

BUFFER_HEADER* cControl_X::MouseUp(KCEventData* event)
{
    m_held = false;
    UpdateLook();
    return MouseUpSelf(event);
}

BUFFER_HEADER* cControl_X::MouseWheel(KCEventData* event, double across, double up, KURect<double>* travel)
{
    if (!AcceptsInput() || m_entry || m_held || !std::isfinite(up))
        return nullptr;

    // A fine wheel or a touch pad sends fractions of a notch.
    double notches = 0;
    m_unusedNotches = std::modf(m_unusedNotches + up, &notches);
    return notches == 0 ? nullptr : MouseWheelSelf(event, across, notches, travel);
}

BUFFER_HEADER* cControl_X::Key(KCEventData* event, bool& handled)
{
    handled = false;
    if (!AcceptsInput() || m_held)
        return nullptr;

    const bool beginsNumber = event->key == KEKeyCode::Character &&
                              std::wstring_view(L"0123456789+-.,").find(event->character) != std::wstring_view::npos;
    if (!m_entry && (beginsNumber || event->key == KEKeyCode::Enter) && CanEnterText())
    {
        BeginTyping();
        handled = true;
        return beginsNumber ? Type(*event, handled) : nullptr;
    }
    return m_entry ? Type(*event, handled) : KeySelf(event, handled);
}

BUFFER_HEADER* cControl_X::MouseDownSelf(KCEventData*, KURect<double>* travel, bool& track)
{
    const auto grab = [this](Axis axis) {
        const KCParamRegistrationData* data = FindParamData(axis);
        if (!data)
            return 0.0;
        GetAlg()->Touch(data->GetParamID());
        return data->GetPosition(GetSetup());
    };
    m_dragPosition = {grab(Axis::Horizontal), grab(Axis::Vertical)};
    *travel = {0, 0, KnobTravel, KnobTravel};
    track = true;
    return nullptr;
}

BUFFER_HEADER* cControl_X::MouseDragSelf(KCEventData*, double across, double down, KURect<double>* travel)
{
    const double direction = HasFlag(Flag::Inverted) ? -1 : 1;
    const auto drag = [&](Axis axis, double from, double distance, double length) -> BUFFER_HEADER* {
        const KCParamRegistrationData* data = FindParamData(axis);
        return data && distance != 0 && length > 0 ? DragTo(*data, from + direction * distance / length) : nullptr;
    };
    BUFFER_HEADER* first = drag(Axis::Horizontal, m_dragPosition.h, across, travel->Width());
    return cALGORITHM::ChainBufs(first, drag(Axis::Vertical, m_dragPosition.v, -down, travel->Height()));
}

BUFFER_HEADER* cControl_X::MouseUpSelf(KCEventData*)
{
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
    {
        if (const KCParamRegistrationData* data = FindParamData(axis))
            GetAlg()->Release(data->GetParamID());
    }
    return nullptr;
}

BUFFER_HEADER* cControl_X::KeySelf(KCEventData* event, bool& handled)
{
    const KCParamRegistrationData& lead = GetLead();
    const auto step = [&](Axis axis, double steps) {
        const KCParamRegistrationData* data = FindParamData(axis);
        return Step(data ? *data : lead, steps, event->shift);
    };

    handled = true;
    switch (event->key)
    {
    case KEKeyCode::Left:
        return step(Axis::Horizontal, -1);
    case KEKeyCode::Right:
        return step(Axis::Horizontal, 1);
    case KEKeyCode::Down:
        return step(Axis::Vertical, -1);
    case KEKeyCode::Up:
        return step(Axis::Vertical, 1);
    case KEKeyCode::PageDown:
        return step(Axis::Vertical, -StepsPerPage);
    case KEKeyCode::PageUp:
        return step(Axis::Vertical, StepsPerPage);
    case KEKeyCode::Home:
        return step(Axis::Vertical, -std::numeric_limits<double>::infinity());
    case KEKeyCode::End:
        return step(Axis::Vertical, std::numeric_limits<double>::infinity());
    default:
        handled = false;
        return nullptr;
    }
}

BUFFER_HEADER* cControl_X::MouseWheelSelf(KCEventData* event, double, double up, KURect<double>*)
{
    const KCParamRegistrationData* data = FindParamData(Axis::Wheel);
    return Step(data ? *data : GetLead(), up, event->shift);
}

BUFFER_HEADER* cControl_X::DragTo(const KCParamRegistrationData& data, double position)
{
    (data.GetRegisterInfo().axis == Axis::Horizontal ? m_dragPosition.h : m_dragPosition.v) = position;
    const double state = std::round(std::clamp(position, 0.0, 1.0) * data.GetLastState());
    return state == std::round(data.GetState(GetSetup())) ? nullptr : SetState(data, state);
}

BUFFER_HEADER* cControl_X::Step(const KCParamRegistrationData& data, double steps, bool fine)
{
    const double size = (fine ? 1 : StatesPerStep(data.GetLastState())) * (HasFlag(Flag::Inverted) ? -1 : 1);
    const double current = std::round(data.GetState(GetSetup()));
    const double state = std::clamp(current + steps * size, 0.0, data.GetLastState());
    return state == current ? nullptr : Edit(data, state);
}

BUFFER_HEADER* cControl_X::Edit(const KCParamRegistrationData& data, double state)
{
    GetAlg()->Touch(data.GetParamID());
    BUFFER_HEADER* buffer = SetState(data, state);
    GetAlg()->Release(data.GetParamID());
    return buffer;
}

BUFFER_HEADER* cControl_X::SetState(const KCParamRegistrationData& data, double state)
{
    BUFFER_HEADER* buffer = GetAlg()->UpdateParamState(data.GetParamID(), state);
    GetAlg()->NotifyParamValue(data.GetParamID());
    return buffer;
}
