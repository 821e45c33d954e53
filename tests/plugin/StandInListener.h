/*
 * A hidden window that keeps the reports and wake-up messages sent to it, in order of arrival. It
 * publishes its handle in the environment, so it has to exist before anything looks there.
 */
#pragma once

#include "base/GenericWindow.h"
#include "plugin/VendorPanelStandIn.h"

#include <string>
#include <vector>

/// Collects the stand-ins' reports; under the Sarvo panel's title it also stands in for that.
class StandInListener : public CGenericWindow
{
public:
    StandInListener()
    {
        Create(nullptr, nullptr, "", nullptr, WS_POPUP, 0, 0);
        SetEnvironmentVariableA(StandInListenerVariable, std::to_string(reinterpret_cast<uintptr_t>(Handle())).c_str());
    }

    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COPYDATA)
            reports.push_back(*static_cast<StandInReport*>(reinterpret_cast<COPYDATASTRUCT*>(lParam)->lpData));
        if (message == RegisterWindowMessageA("{25CB91DC-741D-4279-890F-7FD4008A89A5}"))
            wakeUps.emplace_back(wParam, lParam);
        return CGenericWindow::WindowProc(window, message, wParam, lParam);
    }

    std::vector<StandInReport> reports;
    std::vector<std::pair<WPARAM, LPARAM>> wakeUps;
};
