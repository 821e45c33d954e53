#pragma once

/// The environment variable that holds, as a decimal number, the window to which VendorPanelStandIn.exe reports.
inline constexpr const char* StandInListenerVariable = "VENDOR_PANEL_LISTENER";

/// The content of its `WM_COPYDATA`.
struct StandInReport
{
    char program[260]{};
    char parameters[260]{};
    int showCommand = 0;
};
