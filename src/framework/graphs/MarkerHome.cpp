#include "framework/graphs/MarkerHome.h"

#include "framework/controls/Marker.h"

#include <cmath>

void KCMarkerHome::UpdateMarkersFocus(CMarker_X* marker, bool focused)
{
    if (focused)
        SetMasterMarker(static_cast<long>(marker->GetIndex()));
}

void KCMarkerHome::UpdateMarkersPosition(CMarker_X* marker, double across, double up)
{
    UpdateMarkersPosition(marker, MakePoint(m_area.left + std::lround(across * m_area.Width()),
                                            m_area.bottom - std::lround(up * m_area.Height())));
}

void KCMarkerHome::UpdateMarkersPosition(CMarker_X* marker, PixelPoint centre)
{
    const PixelPoint current = CentreOf(marker->GetBounds());
    marker->Move(centre.h - current.h, centre.v - current.v);
}

void KCMarkerHome::UpdateMarkersIndex()
{
    uint32_t index = 0;
    for (CMarker_X* marker : m_markers)
        marker->SetIndex(index++);
}

void KCMarkerHome::SetMasterMarker(long index)
{
    m_master = index;
    for (CMarker_X* marker : m_markers)
        marker->UpdateLook();
}

void KCMarkerHome::AddMarker(CMarker_X& marker)
{
    m_markers.push_back(&marker);
    marker.SetMarkerHome(this);
    UpdateMarkersIndex();
}

void KCMarkerHome::SetBoundsRect(const PixelRect& rect)
{
    m_area = rect;
    for (CMarker_X* marker : m_markers)
        marker->UpdateControlRect();
}
