// Keeps Wine's desktop open for a whole test run. Without it each test that makes a window starts the desktop anew,
// which takes a second and leaves the desktop holding that test's output open.

#include <windows.h>

#include <cstdio>

int main()
{
    GetDesktopWindow();
    std::puts("ready");
    std::fflush(stdout);
    Sleep(INFINITE);
}
