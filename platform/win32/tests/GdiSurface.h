/*
 * Gives tests a DC that draws straight into a vector they can read.
 */
#pragma once

#include <win32/gdi.h>
#include <win32/gdi_surface.h>

#include <cstdint>
#include <vector>

namespace gdi_testing {

/// A DC over a 32-bit picture the test owns, filled with one colour.
struct Surface {
    Surface(int width, int height, std::uint32_t fill = 0xFFFFFFFF)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill),
          dc(win32::CreatePixelsDC(pixels.data(), width, height, width * 4))
    {
    }
    ~Surface() { DeleteDC(dc); }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int Count(std::uint32_t value) const
    {
        int n = 0;
        for (std::uint32_t p : pixels)
            n += p == value;
        return n;
    }
    int width;
    int height;
    // Must stay declared before dc, which is created over this memory during construction;
    // resizing the vector would leave the DC with a stale pointer.
    std::vector<std::uint32_t> pixels;
    HDC dc;
};

} // namespace gdi_testing
