#pragma once

#include "framework/drawing/Surface.h"

#include <windows.h>

#include <string>

/// What a window's client area shows; for a null window, that part of the screen. Throws `std::runtime_error`.
Surface CaptureWindow(HWND window, const RECT& area);

/// Replaces the file. The picture is taken as opaque.
bool SavePng(const Surface& picture, const std::wstring& path);
