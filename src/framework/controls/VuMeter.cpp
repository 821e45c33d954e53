/*
 * Draws a held peak and a clip light over the ordinary control picture. The update step copies
 * both from the parameter's meter and asks for a redraw, and drawing uses just those copies. A
 * click or key clears them in the meter itself.
 */
#include "framework/controls/VuMeter.h"

#include "framework/drawing/LayoutValues.h"
#include "framework/dsp/Decibels.h"

void CVuMeter_X::FinishCreateSelf()
{
    RequireParam();
    // Updating and resetting dereference the meter without asking again, so this check has to come
    // first.
    if (!GetLead().GetParam().GetMeter())
        throw LayoutError("Not a meter", GetLead().GetParam().GetName());
}

void CVuMeter_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    cControl_X::DrawSelf(graphics);
    GetImage(ImageType::Hold).DrawFrame(graphics.GetCanvas(), m_peakPosition, GetOpacity());
    if (m_clipped)
        GetImage(ImageType::Clip).DrawFrame(graphics.GetCanvas(), 1, GetOpacity());
}

void CVuMeter_X::UpdatePointerSelf(unsigned long)
{
    const sCONTROL_PARAM& param = GetLead().GetParam();
    const KCParamExtensionMeter& meter = *param.GetMeter();
    const double peak = meter.GetPeakValue();
    // A gain of 0 has no finite decibel value, so silence is placed at 0. Otherwise state 30 with
    // a last state of 60 gives 0.5.
    const double position = peak > 0 ? param.RealWorldToState(GainToDb(peak)) / GetLead().GetLastState() : 0;
    // Compared before the copies are overwritten, so an unchanged meter causes no redraw.
    if (position != m_peakPosition || meter.IsClipped() != m_clipped)
        SetRefresh();
    m_peakPosition = position;
    m_clipped = meter.IsClipped();
}

BUFFER_HEADER* CVuMeter_X::MouseDownSelf(KCEventData*, KURect<double>*, bool&)
{
    return Reset();
}

BUFFER_HEADER* CVuMeter_X::KeySelf(KCEventData* event, bool& handled)
{
    handled = event->key == KEKeyCode::Space || event->key == KEKeyCode::Enter;
    return handled ? Reset() : nullptr;
}

BUFFER_HEADER* CVuMeter_X::Reset()
{
    KCParamExtensionMeter& meter = *GetLead().GetParam().GetMeter();
    meter.ResetPeak();
    meter.ResetClip();
    // Edits the parameter to the state it already has.
    return Edit(GetLead(), GetLead().GetState(GetSetup()));
}
