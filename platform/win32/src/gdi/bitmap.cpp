// Bitmaps: creation, device-independent reads and writes, dimensions, PNG files.

#include "objects.h"

#include <win32/error.h>
#include <win32/gdi_surface.h>

#include <cstring>
#include <vector>

using namespace win32::gdi;

namespace {

// CreateBitmap and ReadHeader both ask here, so 4-, 8- and 16-bit images are refused rather than
// converted, and the only colour table this file has to handle is the two-colour one.
bool SupportedDepth(int bits)
{
    return bits == 1 || bits == 24 || bits == 32;
}

// The creators in this file end here: they give up their reference to Insert, and the handle is
// all the caller receives.
HBITMAP InsertBitmap(std::shared_ptr<Bitmap> bitmap)
{
    return static_cast<HBITMAP>(Insert(std::move(bitmap)));
}

// The pixel format a DIB header describes; 32-bit BI_BITFIELDS is accepted
// with the usual masks, which is the same layout.
bool ReadHeader(const BITMAPINFO* info, int& width, int& height, bool& topDown, int& bits)
{
    // The size test comes first because biSize vouches for the fields read below it; longer header
    // versions pass as well.
    if (!info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
        return false;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    width = header.biWidth;
    // The sign of biHeight carries the row order and is split off here: -20 gives height 20 with
    // topDown true, 20 gives height 20 with topDown false.
    height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    topDown = header.biHeight < 0;
    bits = header.biBitCount;
    const bool compressionOk = header.biCompression == BI_RGB || (header.biCompression == BI_BITFIELDS && bits == 32);
    // Success guarantees a positive width and height and a supported depth. On failure the outputs
    // may already be overwritten, so callers must not use them.
    return width > 0 && height > 0 && SupportedDepth(bits) && compressionOk;
}

void CopyPalette(Bitmap& bitmap, const BITMAPINFO* info)
{
    // Only 1-bit bitmaps index a colour table; for the other depths bmiColors may not even be
    // present in the caller's header, so it is not touched.
    if (bitmap.bitsPerPixel == 1)
        std::memcpy(bitmap.palette, info->bmiColors, sizeof(bitmap.palette));
}

/// A view of DIB memory in the format a header describes.
Bitmap DibView(const void* bits, const BITMAPINFO* info, int width, int height, bool topDown, int depth)
{
    // The view points into the caller's memory and must not outlive it. The const_cast lets one
    // function serve both directions: GetDIBits writes through its view, while SetDIBits and
    // LoadBitmapW keep theirs const.
    Bitmap view(const_cast<void*>(bits), width, height, Bitmap::StrideOf(width, depth));
    view.bitsPerPixel = depth;
    view.topDown = topDown;
    if (depth == 1)
        std::memcpy(view.palette, info->bmiColors, sizeof(view.palette));
    return view;
}

/// Copies scan lines, counted from the bottom of a bottom-up DIB and from the
/// top of a top-down one; returns how many lines lay in the DIB.
int CopyLines(const Bitmap& from, Bitmap& to, const Bitmap& dib, UINT start, UINT lines)
{
    int copied = 0;
    for (UINT line = start; line < start + lines && static_cast<int>(line) < dib.height; ++line) {
        const int y = dib.topDown ? static_cast<int>(line) : dib.height - 1 - static_cast<int>(line);
        // A row that one of the bitmaps lacks is skipped but still counted below, since the result
        // speaks of the DIB's lines and not of rows written.
        if (y < from.height && y < to.height) {
            // The loop covers the whole target row, so columns beyond a narrower source become
            // opaque black instead of keeping old pixels.
            for (int x = 0; x < to.width; ++x)
                to.Set(x, y, x < from.width ? from.Get(x, y) : 0xFF000000u);
        }
        ++copied;
    }
    return copied;
}

} // namespace

HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height)
{
    auto dc = FindDC(handle);
    if (!dc || width < 0 || height < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // An empty size is not an error: it yields a 1 by 1 monochrome bitmap, so the caller still
    // gets a handle it can select and delete.
    if (width == 0 || height == 0)
        return InsertBitmap(std::make_shared<Bitmap>(1, 1, 1, true, false));
    // The depth follows the bitmap selected into a memory DC. A new memory DC holds the 1-bit
    // stock bitmap, so asking with it gives a monochrome result; pass a window or screen DC to get
    // 32 bits.
    int bits = 32;
    if (dc->kind == DeviceContext::Kind::Memory && dc->state.bitmap)
        bits = dc->state.bitmap->bitsPerPixel;
    auto bitmap = std::make_shared<Bitmap>(width, height, bits, true, false);
    // A depth of 1 can only have come from the selected bitmap, so state.bitmap is not null here.
    if (bits == 1)
        std::memcpy(bitmap->palette, dc->state.bitmap->palette, sizeof(bitmap->palette));
    return InsertBitmap(std::move(bitmap));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (width <= 0 || height <= 0 || planes != 1 || !SupportedDepth(static_cast<int>(bitsPerPixel))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto bitmap = std::make_shared<Bitmap>(width, height, static_cast<int>(bitsPerPixel), true, false);
    if (bits) {
        // Rows in the caller's buffer are padded to 16 bits, which may differ from the bitmap's
        // own stride, hence the copy row by row. For 17 pixels at 1 bit the source advances 4
        // bytes per row, of which 3 hold pixels.
        const int sourceStride = (width * static_cast<int>(bitsPerPixel) + 15) / 16 * 2;
        const int rowBytes = (width * static_cast<int>(bitsPerPixel) + 7) / 8;
        for (int y = 0; y < height; ++y)
            std::memcpy(bitmap->Row(y), static_cast<const BYTE*>(bits) + y * sourceStride,
                        static_cast<std::size_t>(rowBytes));
    }
    return InsertBitmap(std::move(bitmap));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD)
{
    int width = 0;
    int height = 0;
    bool topDown = false;
    int depth = 0;
    // Sections backed by a file mapping and palette-index colours are refused; on failure the
    // caller's pointer is cleared so that it cannot be mistaken for pixels.
    if (usage != DIB_RGB_COLORS || section || !ReadHeader(info, width, height, topDown, depth)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        if (bits)
            *bits = nullptr;
        return nullptr;
    }
    auto bitmap = std::make_shared<Bitmap>(width, height, depth, topDown, true);
    CopyPalette(*bitmap, info);
    // The caller gets the bitmap's own memory and draws into it directly, so the pointer is good
    // only as long as the bitmap lives.
    if (bits)
        *bits = bitmap->bits;
    return InsertBitmap(std::move(bitmap));
}

int GetDIBits(HDC, HBITMAP handle, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info, UINT usage)
{
    auto bitmap = FindAs<Bitmap>(handle);
    if (!bitmap || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) || usage != DIB_RGB_COLORS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    BITMAPINFOHEADER& header = info->bmiHeader;
    // A null buffer with a zero bit count is the query form: it describes the bitmap and copies no
    // pixels. For a 1-bit bitmap the caller must leave room for the colour table behind the
    // header.
    if (!bits && header.biBitCount == 0) {
        header.biWidth = bitmap->width;
        header.biHeight = bitmap->height; // positive for every bitmap, so that a negated height reads top-down
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(bitmap->bitsPerPixel);
        header.biCompression = BI_RGB;
        header.biSizeImage = static_cast<DWORD>(bitmap->stride * bitmap->height);
        if (bitmap->bitsPerPixel == 1)
            std::memcpy(info->bmiColors, bitmap->palette, sizeof(bitmap->palette));
        return bitmap->height;
    }
    int width = 0;
    int height = 0;
    bool topDown = false;
    int depth = 0;
    // A zero width is filled in from the bitmap, but a zero height is not and makes ReadHeader
    // fail.
    header.biWidth = header.biWidth == 0 ? bitmap->width : header.biWidth;
    if (!ReadHeader(info, width, height, topDown, depth)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int stride = Bitmap::StrideOf(width, depth);
    // Set before the null-buffer return, so a caller can ask for the size first, allocate, and
    // call again.
    header.biSizeImage = static_cast<DWORD>(stride * height);
    if (depth == 1) {
        // Monochrome output uses the bitmap's palette, or black and white.
        std::memcpy(info->bmiColors, bitmap->palette, sizeof(bitmap->palette));
    }
    if (!bits)
        return height;
    Bitmap target = DibView(bits, info, width, height, topDown, depth);
    // The target serves as the DIB too, because its height and row order decide which lines exist.
    return CopyLines(*bitmap, target, target, start, lines);
}

int SetDIBits(HDC, HBITMAP handle, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    auto bitmap = FindAs<Bitmap>(handle);
    int width = 0;
    int height = 0;
    bool topDown = false;
    int depth = 0;
    if (!bitmap || !bits || usage != DIB_RGB_COLORS || !ReadHeader(info, width, height, topDown, depth)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Here the source is the DIB, so its header numbers the lines while the bitmap only receives
    // them.
    const Bitmap source = DibView(bits, info, width, height, topDown, depth);
    return CopyLines(source, *bitmap, source, start, lines);
}

BOOL SetBitmapDimensionEx(HBITMAP handle, int width, int height, LPSIZE previous)
{
    auto bitmap = FindAs<Bitmap>(handle);
    if (!bitmap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Handed out before the overwrite. This is a size the caller attaches to the bitmap;
    // GetObjectW reports the pixel size instead.
    if (previous)
        *previous = bitmap->dimension;
    bitmap->dimension = SIZE{width, height};
    return TRUE;
}

BOOL GetBitmapDimensionEx(HBITMAP handle, LPSIZE size)
{
    auto bitmap = FindAs<Bitmap>(handle);
    if (!bitmap || !size) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *size = bitmap->dimension;
    return TRUE;
}

HBITMAP LoadBitmapW(HINSTANCE module, LPCWSTR name)
{
    HRSRC resource = FindResourceW(module, name, RT_BITMAP);
    const DWORD size = resource ? SizeofResource(module, resource) : 0;
    const auto* info =
        resource ? static_cast<const BITMAPINFO*>(LockResource(LoadResource(module, resource))) : nullptr;
    int width = 0;
    int height = 0;
    bool topDown = false;
    int depth = 0;
    // The resource size is checked before ReadHeader touches the header, and a missing resource
    // has already left info null.
    if (!info || size < sizeof(BITMAPINFOHEADER) || !ReadHeader(info, width, height, topDown, depth))
        return nullptr;
    // The pixels follow the header and the colour table (masks for BI_BITFIELDS).
    std::size_t offset = info->bmiHeader.biSize;
    // A 1-bit image with a 40-byte header and biClrUsed 0 has its pixels at 40 + 2 * 4 = 48. With
    // BI_BITFIELDS three masks follow a 40-byte header, giving 52; longer headers contain the
    // masks themselves.
    if (depth == 1)
        offset += (info->bmiHeader.biClrUsed ? info->bmiHeader.biClrUsed : 2) * sizeof(RGBQUAD);
    else if (info->bmiHeader.biCompression == BI_BITFIELDS && info->bmiHeader.biSize == sizeof(BITMAPINFOHEADER))
        offset += 3 * sizeof(DWORD);
    const std::size_t bytes =
        static_cast<std::size_t>(Bitmap::StrideOf(width, depth)) * static_cast<std::size_t>(height);
    // Comparing offset first keeps the unsigned subtraction from wrapping round.
    if (offset > size || size - offset < bytes)
        return nullptr;
    // The result has 32 bits whatever the resource's depth; CopyLines converts pixel by pixel.
    auto bitmap = std::make_shared<Bitmap>(width, height, 32, true, false);
    const Bitmap source = DibView(reinterpret_cast<const BYTE*>(info) + offset, info, width, height, topDown, depth);
    CopyLines(source, *bitmap, source, 0, static_cast<UINT>(height));
    return InsertBitmap(std::move(bitmap));
}

bool win32::SaveBitmapAsPng(HBITMAP handle, const std::string& path)
{
    auto bitmap = gdi::FindAs<gdi::Bitmap>(handle);
    if (!bitmap)
        return false;
    // Gathers the pixels through Get into tightly packed 32-bit rows, so depth, stride and row
    // order of the bitmap don't matter to the writer. The cast comes first so that the product is
    // computed in size_t.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(bitmap->width) * bitmap->height);
    for (int y = 0; y < bitmap->height; ++y)
        for (int x = 0; x < bitmap->width; ++x)
            pixels[static_cast<std::size_t>(y) * bitmap->width + x] = bitmap->Get(x, y);
    return SavePixelsAsPng(path, pixels.data(), bitmap->width, bitmap->height, bitmap->width * 4, false);
}
