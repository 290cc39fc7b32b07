#pragma once

// Each window's off-screen surface: 32-bit BGRA pixels of its client area,
// top row first. Device contexts of windows draw into them; the drawing
// functions come with the graphics layer.

#include <win32/user_types.h>

namespace win32 {

struct SurfaceView {
    BYTE* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; // bytes per row
};

/// The window's surface, valid until it is resized or destroyed; empty for a
/// window of no area or a bad handle. A new or resized surface is all zeros.
SurfaceView GetWindowSurface(HWND window);

/// The surface a window device context draws into, and its clip: the paint
/// rectangle for BeginPaint, the client area for GetDC.
bool GetDCSurface(HDC dc, SurfaceView* surface, RECT* clip, HWND* window);

/// Writes the window's surface, with its visible children drawn over it in
/// z-order, as an 8-bit RGBA PNG to `path` (a Linux path). False on failure.
bool SaveWindowSurfacePng(HWND window, const char* path);

} // namespace win32
