#pragma once

// What the layer's other areas need of GDI beyond the published calls: device
// contexts over pixel memory that a window owns, drawing with cairo on a DC
// (GDI+), and saving bitmaps as PNG files so that a person can look at them.

#include <win32/gdi.h>
#include <win32/surface.h>

#include <functional>
#include <string>

typedef struct _cairo cairo_t;

namespace win32 {

/// A DC that draws into caller-owned 32-bit BGRA pixels, top row first, rows
/// `stride` bytes apart; the memory must outlive the DC (DeleteDC). A bitmap
/// cannot be selected into it, as into a window's DC. Null for bad sizes.
HDC CreatePixelsDC(void* bits, int width, int height, int stride);

/// Calls `draw` with a cairo context over the DC's surface: user space is the
/// DC's logical space (viewport origin applied), clipped as the DC clips, 1
/// unit a pixel. The surface is ARGB32 premultiplied. FALSE for an invalid DC;
/// TRUE without a call for a DC that keeps no pixels (the screen).
BOOL DrawWithCairo(HDC dc, const std::function<void(cairo_t*)>& draw);

/// Any bitmap, in its own pixels, as an opaque PNG file.
bool SaveBitmapAsPng(HBITMAP bitmap, const std::string& path);

} // namespace win32
