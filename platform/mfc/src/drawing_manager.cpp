#include <mfc/drawing_manager.h>

#include <cstdlib>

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

} // namespace

HBITMAP CDrawingManager::CreateBitmap_32(const CSize& size, void** bits)
{
    const BITMAPINFO info = TopDown32(size.cx, size.cy);
    void* ignored = nullptr;
    return ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits ? bits : &ignored, nullptr, 0);
}

bool CDrawingManager::ReadPixels32(HBITMAP bitmap, CSize& size, std::vector<std::uint32_t>& pixels, int& bitsPerPixel)
{
    BITMAP description{};
    if (!bitmap || ::GetObjectW(bitmap, sizeof description, &description) == 0 || description.bmWidth <= 0 ||
        description.bmHeight == 0)
        return false;
    size = CSize(description.bmWidth, std::abs(description.bmHeight));
    pixels.assign(static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy), 0);
    BITMAPINFO info = TopDown32(size.cx, size.cy);
    HDC screen = ::CreateCompatibleDC(nullptr);
    const int lines = ::GetDIBits(screen, bitmap, 0, static_cast<UINT>(size.cy), pixels.data(), &info, DIB_RGB_COLORS);
    ::DeleteDC(screen);
    bitsPerPixel = description.bmBitsPixel;
    return lines == size.cy;
}

std::uint32_t CDrawingManager::PremultipliedPixel(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    auto channel = [&](int shift) { return ((((pixel >> shift) & 0xFF) * alpha + 127) / 255) << shift; };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}
