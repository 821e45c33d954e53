/*
 * Turns a release inside the control or a key into one parameter edit. Both go through Press,
 * which chooses the new state: a momentary pulse, a fixed state or the next in turn.
 */
#include "framework/controls/Toggle.h"

#include <cmath>

BUFFER_HEADER* CToggle_X::MouseDownSelf(KCEventData*, KURect<double>*, bool& track)
{
    track = true;
    return nullptr;
}

BUFFER_HEADER* CToggle_X::MouseUpSelf(KCEventData* event)
{
    return AcceptsInput() && IsPointInside(event->where, event) ? Press() : nullptr;
}

BUFFER_HEADER* CToggle_X::KeySelf(KCEventData* event, bool& handled)
{
    handled = event->key == KEKeyCode::Space || event->key == KEKeyCode::Enter;
    return handled ? Press() : nullptr;
}

BUFFER_HEADER* CToggle_X::Press()
{
    const KCParamRegistrationData& lead = GetLead();
    if (HasFlag(Flag::Momentary))
    {
        // The way back is no edit: the plug-in would take it for a second press.
        BUFFER_HEADER* buffer = Edit(lead, 1);
        lead.GetParam().SetRealWorldAndUpdate(lead.GetParam().StateToRealWorld(0), GetSetup());
        return buffer;
    }
    if (lead.HasFixedState())
        return Edit(lead, lead.GetFixedState());

    // With a last state of 2, state 1 goes to 2, and 2 gives 3, which is too far and becomes 0.
    // Rounding comes first, so 0.6 counts as 1.
    const double next = std::round(lead.GetState(GetSetup())) + 1;
    return Edit(lead, next > lead.GetLastState() ? 0 : next);
}
