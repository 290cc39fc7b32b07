#pragma once

#include <gdiplus/gdiplus.h>

#include <cstdint>
#include <vector>

namespace Gdiplus::detail {

struct Decoded {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat32bppARGB;
    std::vector<std::uint32_t> pixels; // BGRA bytes, straight alpha, top row first
};

/// PNG, JPEG, BMP or GIF (its first frame), told apart by their first bytes.
Status Decode(const std::vector<BYTE>& bytes, Decoded& out);

bool Started();

} // namespace Gdiplus::detail

namespace Gdiplus::detail {

/// Straight and premultiplied alpha of one BGRA pixel.
std::uint32_t Premultiplied(std::uint32_t pixel);
std::uint32_t Straight(std::uint32_t pixel);

} // namespace Gdiplus::detail
