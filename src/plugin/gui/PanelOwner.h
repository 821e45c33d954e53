#pragma once

#include <cstdint>

class cControl_X;

/// The plug-in object as the panel's windows and controls know it. It outlives them, and is called on the GUI thread.
class CPanelOwner
{
public:
    /// Called on every activation of the window.
    virtual void InitOnFirstActivation() = 0;
    /// Whether the window can be dragged by this control as if it were not there.
    virtual bool IsDragThroughControl(const cControl_X& control) const = 0;
    /// True from the press of a slider that shows its value in a tooltip until its release.
    virtual void SetSliderTooltipShown(bool shown) = 0;
    /// 0 is small, 1 medium and 2 large.
    virtual bool SetOutputModeSize(uint32_t size) = 0;
    virtual void ResetAllPresets() = 0;

protected:
    ~CPanelOwner() = default;
};
