#include "PreparedBitmap.h"

#include <atl/image.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace libribbon {

namespace {

BITMAPINFO TopDown32(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

std::uint32_t Premultiplied(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    auto channel = [&](int shift) { return ((((pixel >> shift) & 0xFF) * alpha + 127) / 255) << shift; };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

} // namespace

HBITMAP PrepareBitmap(HBITMAP source, CSize size, bool premultiplied)
{
    BITMAP description{};
    if (!source || ::GetObjectW(source, sizeof description, &description) == 0 || description.bmWidth <= 0 ||
        description.bmHeight == 0)
        return nullptr;
    const int width = description.bmWidth, height = std::abs(description.bmHeight);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    BITMAPINFO info = TopDown32(width, height);
    HDC screen = ::CreateCompatibleDC(nullptr);
    const int lines = ::GetDIBits(screen, source, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    ::DeleteDC(screen);
    if (lines != height)
        return nullptr;
    for (auto& pixel : pixels) {
        if (description.bmBitsPixel < 32)
            pixel |= 0xFF000000u;
        else if (!premultiplied)
            pixel = Premultiplied(pixel);
    }

    BITMAPINFO target = TopDown32(size.cx, size.cy);
    void* bits = nullptr;
    HBITMAP result = ::CreateDIBSection(nullptr, &target, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!result)
        throw std::runtime_error("invalid bitmap data size");
    // Centred; a negative offset crops the picture equally on both sides.
    const int dx = (size.cx - width) / 2, dy = (size.cy - height) / 2;
    auto* out = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < size.cy; ++y) {
        const int sy = y - dy;
        if (sy < 0 || sy >= height)
            continue;
        for (int x = 0; x < size.cx; ++x) {
            const int sx = x - dx;
            if (sx >= 0 && sx < width)
                out[static_cast<size_t>(y) * static_cast<size_t>(size.cx) + static_cast<size_t>(x)] =
                    pixels[static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(sx)];
        }
    }
    return result;
}

HBITMAP PreparePictureFile(const std::wstring& path, CSize size)
{
    ATL::CImage picture;
    if (FAILED(picture.Load(path.c_str())))
        return nullptr;
    // The loader gives a picture with alpha already premultiplied.
    return PrepareBitmap(picture, size, true);
}

} // namespace libribbon
