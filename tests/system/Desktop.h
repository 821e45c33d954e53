#pragma once

// The user's side of the X display: input goes in through xdotool, and what shows is read from the screen. Input is on
// its way when a function returns, so a test waits for its outcome.

#include "framework/drawing/Surface.h"

#include <windows.h>

#include <functional>
#include <ostream>
#include <string>

/// Answers whether the condition came to hold. The screen sends no event, so it is tested about once a frame.
bool Eventually(const std::function<bool()>& condition);

void MovePointer(POINT to);
void PressButton();
void ReleaseButton();
void ClickAt(POINT point);
void TurnWheelUp();
/// Key names of X, with blanks between them: "Tab shift+Up Return".
void PressKeys(const std::string& keys);

RECT PlaceOf(HWND window);
POINT CentreOf(const RECT& rect);

/// Pixels that print as one line when a test fails.
struct Picture
{
    bool operator==(const Picture& other) const { return std::ranges::equal(pixels.Pixels(), other.pixels.Pixels()); }
    friend void PrintTo(const Picture&, std::ostream* stream) { *stream << "a picture"; }

    Surface pixels;
};

Picture CaptureScreen(const RECT& area);
