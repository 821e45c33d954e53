#pragma once

#include "framework/controls/Toggle.h"

/// A toggle over which the pointer becomes a hand.
class CHyperlinkToggle : public CToggle_X
{
public:
    using CToggle_X::CToggle_X;

    void ChangeCursor(KCEventData* event, bool over, bool* changed) override;
};
