#pragma once

// Pictures the tests draw themselves: a disc of one colour on a transparent
// square (32 bits, straight alpha), or a 24-bit picture whose pixel at (x, y)
// tells where it came from.

#include <win32/gdi.h>

#include <cstdint>
#include <vector>

namespace libribbon::testing {

/// A top-down 32-bit DIB section; the caller deletes it.
inline HBITMAP MakeDisc(int size, COLORREF colour)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - r, dy = y + 0.5 - r;
            if (dx * dx + dy * dy <= (r - 1) * (r - 1))
                pixels[y * size + x] =
                    0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        }
    return bitmap;
}

/// The blue byte is x, the green byte y, red 0x80.
inline HBITMAP MakeCoordinates24(int size)
{
    const int stride = (size * 3 + 3) / 4 * 4;
    std::vector<BYTE> bits(static_cast<size_t>(stride * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            BYTE* pixel = &bits[static_cast<size_t>(y * stride + x * 3)];
            pixel[0] = static_cast<BYTE>(x);
            pixel[1] = static_cast<BYTE>(y);
            pixel[2] = 0x80;
        }
    return ::CreateBitmap(size, size, 1, 24, bits.data());
}

/// The bitmap's pixels as top-down BGRA.
inline std::vector<std::uint32_t> ReadPixels(HBITMAP bitmap, int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width * height));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC dc = ::CreateCompatibleDC(nullptr);
    ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    ::DeleteDC(dc);
    return pixels;
}

} // namespace libribbon::testing
