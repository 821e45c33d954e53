#include "framework/controls/Marker.h"

#include "framework/drawing/LayoutValues.h"
#include "framework/graphs/MarkerHome.h"
#include "framework/gui/StandardGUI.h"

CMarker_X::CMarker_X(CStandardGUI_X* gui) : cControl_X(gui)
{
    SetFlag(Flag::Child);
}

void CMarker_X::SetSelectionSelf()
{
    m_home->UpdateMarkersFocus(this, IsSelected());
    cControl_X::SetSelectionSelf();
}

void CMarker_X::ReadFromXMLSelf(const kvXML::CXMLElement* element, cALGORITHM*)
{
    RequireParam();
    const std::string_view name = ReadText(RequireChild(*element, "Home"), "Name");
    auto* home = dynamic_cast<KCMarkerHome*>(GetGUI()->FindControl(name));
    if (!home)
        throw LayoutError("Unknown graph", name);
    home->AddMarker(*this);
}

BUFFER_HEADER* CMarker_X::MouseDownSelf(KCEventData* event, KURect<double>* travel, bool& track)
{
    BUFFER_HEADER* buffer = cControl_X::MouseDownSelf(event, travel, track);
    travel->SetTopLeftWidthHeight(0, 0, m_home->GetBoundsRect().Width(), m_home->GetBoundsRect().Height());
    m_home->UpdateMarkersRelease(this, false);
    return buffer;
}

BUFFER_HEADER* CMarker_X::MouseUpSelf(KCEventData* event)
{
    m_home->UpdateMarkersRelease(this, true);
    return cControl_X::MouseUpSelf(event);
}

BUFFER_HEADER* CMarker_X::KeySelf(KCEventData* event, bool& handled)
{
    m_home->UpdateMarkersKey(this, event->key, handled);
    return handled ? nullptr : cControl_X::KeySelf(event, handled);
}

void CMarker_X::UpdateControlRect()
{
    const auto positionAlong = [this](KCRegisterInfo::Axis axis) {
        const KCParamRegistrationData* data = FindParamData(axis);
        return data ? data->GetPosition(GetSetup()) : 0.5;
    };
    m_home->UpdateMarkersPosition(this, positionAlong(KCRegisterInfo::Axis::Horizontal),
                                  positionAlong(KCRegisterInfo::Axis::Vertical));
}

bool CMarker_X::IsOn() const
{
    return m_home && m_home->GetMasterMarker() == static_cast<long>(m_index);
}
