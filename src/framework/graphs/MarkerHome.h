#pragma once

#include "framework/gui/EventData.h"
#include "framework/values/Geometry.h"

#include <vector>

class CMarker_X;

/// The area that a group of markers moves in. It places them and knows the master, the one last used, but owns none.
class KCMarkerHome
{
public:
    static constexpr long NoMarker = -1;

    virtual ~KCMarkerHome() = default;

    /// The mouse has taken hold of a marker, or has released it.
    virtual void UpdateMarkersRelease(CMarker_X*, bool /*released*/) {}
    virtual void RequestGraphicRefresh() {}
    virtual void UpdateMarkersFocus(CMarker_X* marker, bool focused);

    /// Places a marker at fractions of the way from the left and from the bottom.
    virtual void UpdateMarkersPosition(CMarker_X* marker, double across, double up);
    virtual void UpdateMarkersPosition(CMarker_X* marker, PixelPoint centre);

    /// Is offered each key before the marker is.
    virtual void UpdateMarkersKey(CMarker_X*, KEKeyCode, bool& handled) { handled = false; }

    /// Numbers the markers from 0, in the order of their addition.
    virtual void UpdateMarkersIndex();
    virtual void SetMasterMarker(long index);
    virtual long GetMasterMarker() const { return m_master; }

    void AddMarker(CMarker_X& marker);

    const PixelRect& GetBoundsRect() const { return m_area; }
    void SetBoundsRect(const PixelRect& rect);

private:
    long m_master = NoMarker;
    PixelRect m_area;
    std::vector<CMarker_X*> m_markers;
};
