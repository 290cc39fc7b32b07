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

// A header may claim any size, so a file of a few bytes could ask for
// gigabytes. Pictures are bounded by what the program can use. Cairo's image
// surfaces end at 32767 pixels a side, and a picture drawn scaled down draws
// nothing (without an error) once its side and half a target pixel's worth on
// either side pass that: up to one and a half times the side, so sides stop at
// kMaxPictureSide. No picture the program shows comes near kMaxPicturePixels
// (a 4096 x 4096 picture, 64 MiB of pixels).
constexpr std::uint64_t kMaxPictureSide = 16384;
constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{1} << 24;

/// Whether a picture of that size is within both bounds.
bool FitsPictureBounds(std::uint64_t width, std::uint64_t height);

/// PNG, JPEG, BMP or GIF (its first frame), told apart by their first bytes.
/// A picture past the bounds gives OutOfMemory, as GDI+ answers for one it cannot hold.
Status Decode(const std::vector<BYTE>& bytes, Decoded& out);

bool Started();

} // namespace Gdiplus::detail

namespace Gdiplus::detail {

/// Straight and premultiplied alpha of one BGRA pixel.
std::uint32_t Premultiplied(std::uint32_t pixel);
std::uint32_t Straight(std::uint32_t pixel);

} // namespace Gdiplus::detail
