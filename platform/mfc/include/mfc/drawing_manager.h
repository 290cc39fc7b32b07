#pragma once

// The class library's drawing helpers for 32-bit pictures with alpha.

#include <mfc/geometry.h>

#include <win32/gdi.h>

#include <cstdint>
#include <vector>

class CDrawingManager {
public:
    /// A zeroed top-down 32-bit DIB section (fully transparent); null on failure.
    static HBITMAP CreateBitmap_32(const CSize& size, void** bits);
    /// The bitmap's pixels as top-down BGRA rows and its own bit depth; false
    /// when it cannot be read.
    static bool ReadPixels32(HBITMAP bitmap, CSize& size, std::vector<std::uint32_t>& pixels, int& bitsPerPixel);
    /// One BGRA pixel with its colours multiplied by its alpha.
    static std::uint32_t PremultipliedPixel(std::uint32_t pixel);
};
