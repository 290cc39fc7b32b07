// Blits between device contexts: copies, stretches and alpha blending.

#include "objects.h"

#include <win32/error.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

using namespace win32::gdi;

namespace {

std::uint32_t FromColorRef(COLORREF c)
{
    return GetBValue(c) | (GetGValue(c) << 8) | (GetRValue(c) << 16) | 0xFF000000u;
}

// The colour of a raster operation for one pixel; ops that need the source read it.
bool NeedsSource(DWORD rop)
{
    return rop == SRCCOPY || rop == SRCPAINT || rop == SRCAND || rop == SRCINVERT;
}

bool Combine(DWORD rop, std::uint32_t source, std::uint32_t dest, std::uint32_t pattern, std::uint32_t& out)
{
    switch (rop) {
    case SRCCOPY:
        out = source;
        return true;
    case SRCPAINT:
        out = source | dest;
        return true;
    case SRCAND:
        out = source & dest;
        return true;
    case SRCINVERT:
        out = (source ^ dest) | (dest & 0xFF000000u);
        return true;
    case DSTINVERT:
        out = (~dest & 0x00FFFFFFu) | (dest & 0xFF000000u);
        return true;
    case PATCOPY:
        out = pattern;
        return true;
    case BLACKNESS:
        out = 0xFF000000u;
        return true;
    case WHITENESS:
        out = 0xFFFFFFFFu;
        return true;
    default:
        return false;
    }
}

/// A copy of the source pixels a blit reads, so that a blit within one bitmap
/// (scrolling) reads what was there before it started.
struct SourcePixels {
    const Bitmap* bitmap = nullptr;
    std::vector<std::uint32_t> copy;
    int width = 0;
    int height = 0;

    std::uint32_t Get(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0xFFFFFFFFu; // outside the source reads white
        return copy.empty() ? bitmap->Get(x, y) : copy[static_cast<std::size_t>(y) * width + x];
    }
};

SourcePixels ReadSource(const Bitmap& source, const Bitmap* dest)
{
    SourcePixels pixels;
    pixels.bitmap = &source;
    pixels.width = source.width;
    pixels.height = source.height;
    if (&source == dest) {
        pixels.copy.resize(static_cast<std::size_t>(source.width) * source.height);
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x)
                pixels.copy[static_cast<std::size_t>(y) * source.width + x] = source.Get(x, y);
    }
    return pixels;
}

// Maps destination column i of a run of |destLength| pixels to a source offset.
int MapStretched(int i, int destLength, int sourceLength)
{
    const int d = std::abs(destLength);
    const int s = std::abs(sourceLength);
    const int t = (destLength < 0) != (sourceLength < 0) ? d - 1 - i : i;
    const int offset = static_cast<int>((static_cast<long long>(2 * t + 1) * s) / (2LL * d));
    return sourceLength < 0 ? -1 - offset : offset;
}

struct Blit {
    std::shared_ptr<DeviceContext> dest;
    std::shared_ptr<DeviceContext> source;
};

bool Prepare(HDC destHandle, HDC sourceHandle, bool needsSource, Blit& blit)
{
    blit.dest = FindDC(destHandle);
    if (!blit.dest)
        return false;
    if (needsSource) {
        blit.source = FindDC(sourceHandle);
        if (!blit.source)
            return false;
    }
    return true;
}

// Whether the two bitmaps' pixel memory overlaps, as it may for two views of
// one window surface; such copies stay with the pixel loop.
bool SharesMemory(const Bitmap& a, const Bitmap& b)
{
    const BYTE* aEnd = a.bits + static_cast<std::ptrdiff_t>(a.stride) * a.height;
    const BYTE* bEnd = b.bits + static_cast<std::ptrdiff_t>(b.stride) * b.height;
    return std::less<const BYTE*>()(a.bits, bEnd) && std::less<const BYTE*>()(b.bits, aEnd);
}

/// A plain unscaled copy between two surfaces of one layout, row by row, which
/// is what repainting from cached bitmaps does all the time. It writes what
/// the pixel loop writes: the source where it lies inside its bitmap, white
/// elsewhere. Within one bitmap the rows go in the order that reads each one
/// before it is overwritten. False when the formats call for the pixel loop.
bool CopyRows(Bitmap& target, const RECT& area, int left, int top, int width, int height, const Bitmap& source,
              POINT sourceOrigin)
{
    const int depth = source.bitsPerPixel;
    if (depth != target.bitsPerPixel || (depth != 32 && depth != 24))
        return false;
    if (&source != &target && SharesMemory(source, target))
        return false;
    const long long x0 = std::max<long long>(area.left, left);
    const long long x1 = std::min<long long>(area.right, static_cast<long long>(left) + width);
    const long long y0 = std::max<long long>(area.top, top);
    const long long y1 = std::min<long long>(area.bottom, static_cast<long long>(top) + height);
    if (x0 >= x1 || y0 >= y1)
        return true;
    // Destination columns whose source column lies inside the source bitmap.
    const long long shiftX = static_cast<long long>(sourceOrigin.x) - left;
    const long long c0 = std::min(x1, std::max(x0, -shiftX));
    const long long c1 = std::max(c0, std::min(x1, source.width - shiftX));
    const int bytes = depth / 8;
    auto fillWhite = [&](BYTE* row, long long from, long long to) {
        if (to > from)
            std::memset(row + from * bytes, 0xFF, static_cast<std::size_t>((to - from) * bytes));
    };
    const long long shiftY = static_cast<long long>(sourceOrigin.y) - top;
    const bool upwards = &source == &target && shiftY < 0;
    for (long long n = 0; n < y1 - y0; ++n) {
        const int dy = static_cast<int>(upwards ? y1 - 1 - n : y0 + n);
        const long long sy = dy + shiftY;
        BYTE* row = target.Row(dy);
        if (sy < 0 || sy >= source.height) {
            fillWhite(row, x0, x1);
            continue;
        }
        if (c1 > c0)
            std::memmove(row + c0 * bytes, source.Row(static_cast<int>(sy)) + (c0 + shiftX) * bytes,
                         static_cast<std::size_t>((c1 - c0) * bytes));
        fillWhite(row, x0, c0);
        fillWhite(row, c1, x1);
    }
    return true;
}

// The generic stretch; an unscaled blit is the case of equal sizes.
BOOL Stretch(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle, int sourceX, int sourceY,
             int sourceWidth, int sourceHeight, DWORD rop)
{
    Blit blit;
    const bool needsSource = NeedsSource(rop);
    if (!Prepare(destHandle, sourceHandle, needsSource, blit))
        return FALSE;
    std::uint32_t dummy;
    if (!Combine(rop, 0, 0, 0, dummy)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DeviceContext& dest = *blit.dest;
    if (!dest.state.bitmap || width == 0 || height == 0)
        return TRUE;
    Bitmap& target = *dest.state.bitmap;
    SourcePixels source;
    POINT sourceOrigin{0, 0};
    if (needsSource) {
        if (!blit.source->state.bitmap)
            return TRUE; // the screen keeps no pixels
        sourceOrigin = blit.source->ToDevice(sourceX, sourceY);
    }
    const RECT area = dest.DrawableArea();
    const POINT corner = dest.ToDevice(x, y);
    const bool sameSize = width == sourceWidth && height == sourceHeight;
    if (rop == SRCCOPY && sameSize && width > 0 && height > 0 &&
        CopyRows(target, area, corner.x, corner.y, width, height, *blit.source->state.bitmap, sourceOrigin))
        return TRUE;
    if (needsSource)
        source = ReadSource(*blit.source->state.bitmap, &target);
    const std::uint32_t pattern =
        dest.state.brush && !dest.state.brush->null ? FromColorRef(dest.state.brush->color) : 0;
    const int left = width < 0 ? corner.x + width : corner.x;
    const int top = height < 0 ? corner.y + height : corner.y;
    for (int j = 0; j < std::abs(height); ++j) {
        const int dy = top + j;
        if (dy < area.top || dy >= area.bottom)
            continue;
        const int sy = sourceOrigin.y + (sameSize ? j : MapStretched(j, height, sourceHeight));
        for (int i = 0; i < std::abs(width); ++i) {
            const int dx = left + i;
            if (dx < area.left || dx >= area.right)
                continue;
            const int sx = sourceOrigin.x + (sameSize ? i : MapStretched(i, width, sourceWidth));
            const std::uint32_t s = needsSource ? source.Get(sx, sy) : 0;
            const std::uint32_t d = rop == SRCCOPY || rop == PATCOPY ? 0 : target.Get(dx, dy);
            std::uint32_t out = d; // the operation was checked above: Combine always sets it
            Combine(rop, s, d, pattern, out);
            target.Set(dx, dy, out);
        }
    }
    return TRUE;
}

BYTE Scale(unsigned value, unsigned factor)
{
    return static_cast<BYTE>((value * factor + 127) / 255);
}

} // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop)
{
    if (width < 0 || height < 0)
        return FALSE;
    return Stretch(dest, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop)
{
    if (NeedsSource(rop) && (sourceWidth == 0 || sourceHeight == 0))
        return FALSE;
    return Stretch(dest, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, rop);
}

BOOL AlphaBlend(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, BLENDFUNCTION blend)
{
    Blit blit;
    if (!Prepare(destHandle, sourceHandle, true, blit))
        return FALSE;
    if (width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0 || blend.BlendOp != AC_SRC_OVER) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DeviceContext& dest = *blit.dest;
    if (!dest.state.bitmap || !blit.source->state.bitmap)
        return TRUE;
    const Bitmap& sourceBitmap = *blit.source->state.bitmap;
    const bool perPixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
    const POINT sourceOrigin = blit.source->ToDevice(sourceX, sourceY);
    if (sourceOrigin.x < 0 || sourceOrigin.y < 0 || sourceOrigin.x + sourceWidth > sourceBitmap.width ||
        sourceOrigin.y + sourceHeight > sourceBitmap.height || (perPixel && sourceBitmap.bitsPerPixel != 32)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0)
        return TRUE;
    Bitmap& target = *dest.state.bitmap;
    const SourcePixels source = ReadSource(sourceBitmap, &target);
    const unsigned constant = blend.SourceConstantAlpha;
    const RECT area = dest.DrawableArea();
    const POINT corner = dest.ToDevice(x, y);
    for (int j = 0; j < height; ++j) {
        const int dy = corner.y + j;
        if (dy < area.top || dy >= area.bottom)
            continue;
        const int sy = sourceOrigin.y + MapStretched(j, height, sourceHeight);
        for (int i = 0; i < width; ++i) {
            const int dx = corner.x + i;
            if (dx < area.left || dx >= area.right)
                continue;
            const std::uint32_t s = source.Get(sourceOrigin.x + MapStretched(i, width, sourceWidth), sy);
            const std::uint32_t d = target.Get(dx, dy);
            // Premultiplied source-over: dst = src * k + dst * (1 - srcAlpha * k).
            const unsigned sourceAlpha = perPixel ? Scale(s >> 24, constant) : constant;
            if (sourceAlpha == 0 && constant == 255)
                continue; // a fully transparent pixel leaves the background as it is
            std::uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const unsigned sc = shift == 24 ? (perPixel ? s >> 24 : 255) : (s >> shift) & 0xFF;
                const unsigned dc = (d >> shift) & 0xFF;
                unsigned value = Scale(sc, constant) + Scale(dc, 255 - sourceAlpha);
                out |= static_cast<std::uint32_t>(value > 255 ? 255 : value) << shift;
            }
            target.Set(dx, dy, out);
        }
    }
    return TRUE;
}

BOOL GdiFlush()
{
    return TRUE;
}
