#pragma once

#include "framework/controls/Control.h"

/// A value field: dragged like a knob, or typed into. The cursor says which.
class CDigitDisplay_X : public cControl_X
{
public:
    explicit CDigitDisplay_X(CStandardGUI_X* gui) : cControl_X(gui) {}

    void FinishCreateSelf() override { RequireParam(); }

    void ChangeCursor(KCEventData* event, bool over, bool* changed) override
    {
        if (over)
            KCCursorUtilities::SetCursor(LoadCursorA(nullptr, IsOpen() ? IDC_IBEAM : IDC_SIZENS));
        else
            cControl_X::ChangeCursor(event, over, changed);
    }
};
