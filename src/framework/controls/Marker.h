#pragma once

#include "framework/controls/Control.h"

class KCMarkerHome;

/// A handle that moves about its home with two parameters, one for each axis. It is on while it is the home's master.
class CMarker_X : public cControl_X
{
public:
    explicit CMarker_X(CStandardGUI_X* gui);

    void SetSelectionSelf() override;
    void ReadFromXMLSelf(const kvXML::CXMLElement* element, cALGORITHM*) override;
    void UpdatePointerSelf(unsigned long) override { UpdateControlRect(); }
    BUFFER_HEADER* MouseDownSelf(KCEventData* event, KURect<double>* travel, bool& track) override;
    BUFFER_HEADER* MouseUpSelf(KCEventData* event) override;
    BUFFER_HEADER* KeySelf(KCEventData* event, bool& handled) override;

    /// Goes to where its parameters are.
    virtual void UpdateControlRect();
    virtual PixelPoint CalcMarkerSize() const { return SizeOf(GetBounds()); }

    uint32_t GetIndex() const { return m_index; }
    void SetIndex(uint32_t index) { m_index = index; }
    void SetMarkerHome(KCMarkerHome* home) { m_home = home; }

protected:
    double GetShownPosition() const override { return IsOn() ? 1 : 0; }
    bool IsOn() const override;

private:
    uint32_t m_index = 0;
    KCMarkerHome* m_home = nullptr;
};
