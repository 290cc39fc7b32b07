#pragma once

// Each window's off-screen surface: 32-bit BGRA pixels of its client area,
// top row first. Device contexts of windows draw into them; the drawing
// functions come with the graphics layer.

#include <win32/user_types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

/// For whoever writes a window's surface directly (a video renderer on its
/// streaming thread): `area` of the window's client area shows new pixels, so
/// a desktop showing the window copies it. Any thread.
void NotifySurfaceChanged(HWND window, const RECT& area);

/// The surface a window device context draws into, and its clip: the paint
/// rectangle for BeginPaint, the client area for GetDC.
bool GetDCSurface(HDC dc, SurfaceView* surface, RECT* clip, HWND* window);

/// How window device contexts are made: the graphics layer installs a maker so
/// that BeginPaint and GetDC give DCs its drawing functions take, drawing into
/// the window's surface (null bits: the screen) and clipped to the paint
/// rectangle. Without one a window DC only names its surface (GetDCSurface).
struct WindowDCMaker {
    HDC (*create)(void* bits, int width, int height, int stride, const RECT& clip);
    void (*destroy)(HDC dc);
    /// Fills with a brush, as DefWindowProc erases with the class's background.
    void (*fill)(HDC dc, const RECT& rect, HBRUSH brush);
};
/// The maker must live as long as the process; null goes back to plain DCs.
void SetWindowDCMaker(const WindowDCMaker* maker);
/// The installed maker, or null.
const WindowDCMaker* GetWindowDCMaker();

/// Writes 32-bit BGRA pixels, top row first, as an 8-bit RGB or RGBA PNG file
/// (a Linux path). With `withAlpha` the fourth byte is straight alpha; without,
/// the picture is opaque whatever the fourth byte holds.
bool SavePixelsAsPng(const std::string& path, const void* bits, int width, int height, int stride, bool withAlpha);
/// Reads a PNG file's bytes as straight-alpha pixels 0xAARRGGBB, top row
/// first; false for bytes that are no PNG picture.
bool ReadPngPixels(const void* bytes, std::size_t size, int& width, int& height, std::vector<std::uint32_t>& pixels);

/// Writes the window's surface, with its visible children drawn over it in
/// z-order and then the visible popups it owns at their place, as an 8-bit RGBA PNG to `path` (a Linux path). False on
/// failure.
bool SaveWindowSurfacePng(HWND window, const char* path);

} // namespace win32
