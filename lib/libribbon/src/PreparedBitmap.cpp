/*
 * Reads the source into a pixel buffer, settles its alpha there and copies the overlapping part
 * into a new bitmap. PreparePictureFile loads a file and goes through the same steps.
 */
#include "PreparedBitmap.h"

#include <mfc/drawing_manager.h>

#include <atl/image.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace libribbon {

HBITMAP PrepareBitmap(HBITMAP source, CSize size, bool premultiplied)
{
    CSize from;
    std::vector<std::uint32_t> pixels;
    int bitsPerPixel = 0;
    if (!CDrawingManager::ReadPixels32(source, from, pixels, bitsPerPixel))
        return nullptr;
    for (auto& pixel : pixels) {
        // The top byte is the alpha, and formats below 32 bits do not define it, so it is set to
        // 255.
        if (bitsPerPixel < 32)
            pixel |= 0xFF000000u;
        else if (!premultiplied)
            pixel = CDrawingManager::PremultipliedPixel(pixel);
    }
    void* bits = nullptr;
    HBITMAP result = CDrawingManager::CreateBitmap_32(size, &bits);
    if (!result)
        throw std::runtime_error("invalid bitmap data size");
    // Centred; a negative offset crops the picture equally on both sides.
    const int dx = (size.cx - from.cx) / 2, dy = (size.cy - from.cy) / 2;
    auto* out = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < size.cy; ++y) {
        // A target of 32 rows and a source of 16 give an offset of 8, so rows 8 to 23 are filled.
        // A source of 48 rows gives -8 and loses 8 rows at each end.
        const int sy = y - dy;
        if (sy < 0 || sy >= from.cy)
            continue;
        for (int x = 0; x < size.cx; ++x) {
            const int sx = x - dx;
            if (sx >= 0 && sx < from.cx)
                out[static_cast<size_t>(y) * static_cast<size_t>(size.cx) + static_cast<size_t>(x)] =
                    pixels[static_cast<size_t>(sy) * static_cast<size_t>(from.cx) + static_cast<size_t>(sx)];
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
