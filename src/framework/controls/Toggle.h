#pragma once

#include "framework/controls/Control.h"

/// A switch, a radio button or a push button. It acts when the mouse button is released over it, and on Space or Enter.
class CToggle_X : public cControl_X
{
public:
    explicit CToggle_X(CStandardGUI_X* gui) : cControl_X(gui) {}

    void FinishCreateSelf() override { RequireParam(); }
    bool CanEnterText() override { return false; }

    BUFFER_HEADER* MouseDownSelf(KCEventData* event, KURect<double>* travel, bool& track) override;
    BUFFER_HEADER* MouseDragSelf(KCEventData*, double, double, KURect<double>*) override { return nullptr; }
    BUFFER_HEADER* MouseUpSelf(KCEventData* event) override;
    BUFFER_HEADER* KeySelf(KCEventData* event, bool& handled) override;
    BUFFER_HEADER* MouseWheelSelf(KCEventData*, double, double, KURect<double>*) override { return nullptr; }

protected:
    BUFFER_HEADER* Press();
};
