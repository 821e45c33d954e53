// Stands in for a vendor's control panel: tells the window named in the environment how it was started.

#include "plugin/VendorPanelStandIn.h"

#include <windows.h>

#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, char* parameters, int showCommand)
{
    const char* listener = std::getenv(StandInListenerVariable);
    if (!listener)
        return EXIT_FAILURE;

    StandInReport report{.showCommand = showCommand};
    GetModuleFileNameA(nullptr, report.program, sizeof report.program);
    lstrcpynA(report.parameters, parameters, sizeof report.parameters);

    COPYDATASTRUCT data{.dwData = 0, .cbData = sizeof report, .lpData = &report};
    SendMessageA(reinterpret_cast<HWND>(std::strtoull(listener, nullptr, 10)), WM_COPYDATA, 0,
                 reinterpret_cast<LPARAM>(&data));
    return EXIT_SUCCESS;
}
