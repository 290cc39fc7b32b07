/*
 * Converts between byte vectors and GDI bitmaps, and draws them, through memory DCs that live for
 * one call. Packed rows are first widened by PadPixelRows; CreateBitmapFromPixels then copies them
 * into a temporary DIB section and blits that into the caller's bitmap, while GetBitmapPixels goes
 * the other way with GetDIBits. One stride rule serves both the length check and the row copy, so
 * the two agree on where a row starts. Code that selects a bitmap into a DC puts the previous one
 * back before the bitmap is used elsewhere.
 */
#include <dvkutils/bitmap_helpers.h>

#include <mfc/dc.h>

#include <boost/make_shared.hpp>

#include <stdexcept>

namespace {

// 3 pixels of 24 bits are 9 bytes, and (9 + 3) / 4 * 4 gives a stride of 12; a row of 8 bytes
// stays at 8.
std::uint32_t StrideOf(std::uint32_t width, std::uint32_t bitsPerPixel)
{
    const std::uint32_t rowBytes = width * bitsPerPixel / 8;
    return (rowBytes + 3) / 4 * 4;
}

/// Room for the header and the colour table or masks that GetDIBits may write.
struct BitmapInfo {
    BITMAPINFOHEADER header{};
    RGBQUAD colors[256]{};
    BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

} // namespace

std::uint32_t GetDibImageSize(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel)
{
    return StrideOf(width, bitsPerPixel) * height;
}

void DrawBitmap(CBitmap* bitmap, CDC* dc, const RECT& rect)
{
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* previous = nullptr;
    if (bitmap && bitmap->GetSafeHandle())
        previous = memory.SelectObject(bitmap);
    dc->BitBlt(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, &memory, 0, 0, SRCCOPY);
    if (previous)
        memory.SelectObject(previous);
}

void StretchBitmap(CBitmap* bitmap, CDC* dc, const RECT& rect)
{
    BITMAP info{};
    if (!bitmap || !bitmap->GetSafeHandle() || !bitmap->GetBitmap(&info))
        return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* previous = memory.SelectObject(bitmap);
    dc->SetStretchBltMode(COLORONCOLOR);
    dc->StretchBlt(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, &memory, 0, 0, info.bmWidth,
                   info.bmHeight, SRCCOPY);
    if (previous)
        memory.SelectObject(previous);
}

boost::shared_ptr<CBitmap> LoadBitmapWithDimension(std::uint16_t id)
{
    auto bitmap = boost::make_shared<CBitmap>();
    if (bitmap->LoadBitmap(id)) {
        BITMAP info{};
        bitmap->GetBitmap(&info);
        bitmap->SetBitmapDimension(info.bmWidth, info.bmHeight);
    }
    return bitmap;
}

void CreateBitmapFromPixels(const boost::shared_ptr<CBitmap>& target, const std::vector<unsigned char>& pixels,
                            std::int32_t width, std::int32_t height, std::uint16_t bitsPerPixel)
{
    const std::uint32_t imageSize =
        width > 0 && height > 0
            ? GetDibImageSize(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), bitsPerPixel)
            : 0;
    // Reading past the end of the buffer is never allowed; the callers always
    // pass whole pictures, so a short one is a fault worth reporting.
    if (pixels.size() < imageSize)
        throw std::invalid_argument("pixel buffer too short");
    BITMAPINFO info{};
    // The negative height makes the section top-down, matching the buffer's row order; a positive
    // one would turn the picture upside down.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, bitsPerPixel, BI_RGB, imageSize, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section || !bits) {
        if (section)
            DeleteObject(section);
        throw std::runtime_error("can't allocate memory");
    }
    std::copy(pixels.begin(), pixels.begin() + imageSize, static_cast<unsigned char*>(bits));
    CDC sectionDC;
    sectionDC.CreateCompatibleDC(nullptr);
    // CreateCompatibleBitmap below takes its format from the bitmap this DC holds. Without the
    // selection that would be the monochrome one a new memory DC starts with.
    HGDIOBJ previousSection = SelectObject(sectionDC, section);
    // The old bitmap goes only now, after the checks that throw, which is what leaves the target
    // unchanged when they do.
    target->DeleteObject();
    target->CreateCompatibleBitmap(&sectionDC, width, height);
    target->SetBitmapDimension(width, height);
    CDC targetDC;
    targetDC.CreateCompatibleDC(&sectionDC);
    CBitmap* previousTarget = targetDC.SelectObject(target.get());
    targetDC.SetStretchBltMode(COLORONCOLOR);
    targetDC.BitBlt(0, 0, width, height, &sectionDC, 0, 0, SRCCOPY);
    if (previousTarget)
        targetDC.SelectObject(previousTarget);
    // GDI does not delete a bitmap that is still selected into a DC, so the section is taken out
    // first.
    SelectObject(sectionDC, previousSection);
    DeleteObject(section);
}

void PadPixelRows(const std::vector<unsigned char>& packed, std::vector<unsigned char>& padded, std::uint32_t width,
                  std::uint32_t height, std::uint32_t bitsPerPixel)
{
    const std::size_t rowBytes = static_cast<std::size_t>(width) * bitsPerPixel / 8;
    const std::size_t stride = StrideOf(width, bitsPerPixel);
    // The copy below leaves the padding bytes alone: new ones are zero, while a buffer that comes
    // in filled keeps its old ones.
    padded.resize(stride * height);
    for (std::size_t y = 0; y < height; ++y) {
        if ((y + 1) * rowBytes > packed.size() || y * stride + rowBytes > padded.size())
            throw std::out_of_range("pixel row outside the buffer");
        // With 3 pixels of 24 bits, row 1 is read from packed byte 9 and written at padded byte
        // 12.
        std::copy(packed.begin() + static_cast<std::ptrdiff_t>(y * rowBytes),
                  packed.begin() + static_cast<std::ptrdiff_t>((y + 1) * rowBytes),
                  padded.begin() + static_cast<std::ptrdiff_t>(y * stride));
    }
}

void CreateBitmapFromPackedPixels(const boost::shared_ptr<CBitmap>& target, const std::vector<unsigned char>& packed,
                                  std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel)
{
    std::vector<unsigned char> padded;
    // A `packed` that is too short throws here, before the target is touched.
    PadPixelRows(packed, padded, width, height, bitsPerPixel);
    CreateBitmapFromPixels(target, padded, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
                           static_cast<std::uint16_t>(bitsPerPixel));
}

bool GetBitmapPixels(const boost::shared_ptr<CBitmap>& bitmap, std::vector<unsigned char>& pixels, std::uint32_t& width,
                     std::uint32_t& height)
{
    if (!bitmap || !bitmap->GetSafeHandle())
        return false;
    BitmapInfo info;
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    CDC first;
    first.CreateCompatibleDC(nullptr);
    // GetDIBits needs a bitmap that is selected into no DC, so this one is held only long enough
    // to give `reader` its format.
    CBitmap* previous = first.SelectObject(bitmap.get());
    CDC reader;
    reader.CreateCompatibleDC(&first);
    if (previous)
        first.SelectObject(previous);
    first.DeleteDC();
    // With no buffer and a bit count of 0, GetDIBits only fills in the header, including the image
    // size used below.
    if (!GetDIBits(reader, *bitmap, 0, 0, nullptr, info.Get(), DIB_RGB_COLORS))
        return false;
    width = static_cast<std::uint32_t>(info.header.biWidth);
    height = static_cast<std::uint32_t>(info.header.biHeight);
    // Asks the second call for the top row first. `height` was taken before the sign change and
    // stays positive, as the row count must.
    info.header.biHeight = -info.header.biHeight;
    pixels.resize(info.header.biSizeImage);
    if (pixels.empty())
        return false;
    return GetDIBits(reader, *bitmap, 0, height, pixels.data(), info.Get(), DIB_RGB_COLORS) != 0;
}
