#include "plugin/gui/HyperlinkToggle.h"

void CHyperlinkToggle::ChangeCursor(KCEventData*, bool over, bool*)
{
    if (over)
        KCCursorUtilities::SetCursor(LoadCursorA(nullptr, IDC_HAND));
    else
        KCCursorUtilities::Reset();
}
