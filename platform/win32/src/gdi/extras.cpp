// The drawing a timeline leans on: user-styled geometric pens, scrolling a
// surface in place, and the quick path for solid one-pixel lines and fills.

#include "objects.h"

#include <win32/error.h>

#include <algorithm>
#include <cstring>

namespace win32::gdi {

// Writes the colour straight into the bitmap's rows. True means the request is dealt with, even if
// nothing was visible; false means no pixel was touched and the caller must draw another way.
bool FillSolidFast(DeviceContext& dc, const RECT& rect, COLORREF color)
{
    Bitmap* bitmap = dc.state.bitmap.get();
    if (!bitmap || bitmap->bitsPerPixel != 32)
        return false;
    // Both corners go through the same conversion, and the right and bottom edges stay exclusive.
    // Clipping to the drawable area afterwards keeps the row writes inside it.
    const POINT topLeft = dc.ToDevice(rect.left, rect.top);
    const POINT bottomRight = dc.ToDevice(rect.right, rect.bottom);
    RECT area{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    const RECT drawable = dc.DrawableArea();
    if (!IntersectRect(&area, &area, &drawable))
        return true; // nothing of it is visible: done
    const std::uint32_t pixel = 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
                                (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
    for (int y = area.top; y < area.bottom; ++y) {
        // The row is cast to 32-bit pixels before `left` is added, so the offset counts pixels and
        // not bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(bitmap->Row(y)) + area.left;
        std::fill(row, row + (area.right - area.left), pixel);
    }
    return true;
}

} // namespace win32::gdi

using namespace win32::gdi;

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styleLengths)
{
    // The style word also carries the pen type and other flags, so the dash style is masked out
    // before it is compared. Only solid brushes are accepted, and a user style needs 1 to 16
    // lengths; other styles ignore the lengths.
    const int kind = static_cast<int>(style) & PS_STYLE_MASK;
    if (!brush || brush->lbStyle != BS_SOLID || kind > PS_USERSTYLE ||
        (kind == PS_USERSTYLE && (!styleLengths || styleCount == 0 || styleCount > 16))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const bool geometric = (style & PS_GEOMETRIC) != 0;
    // A cosmetic pen is one pixel wide whatever width was asked for. A geometric pen keeps its
    // width, with 0 raised to 1.
    const int penWidth = geometric ? std::max<int>(static_cast<int>(width), 1) : 1;
    auto pen = std::make_shared<Pen>(kind, penWidth, brush->lbColor);
    if (kind == PS_USERSTYLE)
        for (DWORD i = 0; i < styleCount; ++i)
            pen->dashes.push_back(static_cast<double>(styleLengths[i]) * (geometric ? penWidth : 1));
    return static_cast<HPEN>(Insert(std::move(pen)));
}

BOOL ScrollDC(HDC handle, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN, LPRECT updateRect)
{
    auto dc = FindDC(handle);
    if (!dc)
        return FALSE;
    Bitmap* bitmap = dc->state.bitmap.get();
    if (!bitmap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Everything in device units: the logical rectangles move by the origin.
    const auto toDevice = [&](const RECT& r) {
        const POINT a = dc->ToDevice(r.left, r.top), b = dc->ToDevice(r.right, r.bottom);
        return RECT{a.x, a.y, b.x, b.y};
    };
    const RECT surface{0, 0, bitmap->width, bitmap->height};
    // Without a scroll rectangle the whole bitmap moves, and without a clip rectangle the whole
    // bitmap may be written.
    const RECT source = scroll ? toDevice(*scroll) : surface;
    RECT bounds = clip ? toDevice(*clip) : surface;
    IntersectRect(&bounds, &bounds, &surface);
    // Pixels from `source` land at source + (dx, dy); only what lands inside the bounds is written.
    RECT target = source;
    OffsetRect(&target, dx, dy);
    RECT written;
    IntersectRect(&written, &target, &bounds);
    // The writable area is shifted back to find which pixels to read. On a bitmap 100 wide with dx
    // 10, columns 10 to 100 can be written, so columns 0 to 90 are read.
    RECT readable = written;
    OffsetRect(&readable, -dx, -dy);
    IntersectRect(&readable, &readable, &source);
    // A scroll rectangle may reach beyond the bitmap. This cut keeps every read inside it, and
    // `moved` is then derived from the pixels that can really be read.
    IntersectRect(&readable, &readable, &surface);
    RECT moved = readable;
    OffsetRect(&moved, dx, dy);
    // Formats below 8 bits per pixel give 0 here and skip the copy, since whole bytes could not
    // address their pixels.
    const int bytes = bitmap->bitsPerPixel / 8;
    if (!IsRectEmpty(&moved) && bytes >= 1) {
        const int width = moved.right - moved.left;
        const auto copyRow = [&](int y) {
            // In a purely sideways scroll the source and target share a row and can overlap, which
            // memmove allows and memcpy does not.
            std::memmove(bitmap->Row(y + dy) + static_cast<std::ptrdiff_t>(moved.left) * bytes,
                         bitmap->Row(y) + static_cast<std::ptrdiff_t>(readable.left) * bytes,
                         static_cast<size_t>(width) * static_cast<size_t>(bytes));
        };
        // Rows in the order that never reads a row already overwritten.
        if (dy > 0)
            for (int y = readable.bottom - 1; y >= readable.top; --y)
                copyRow(y);
        else
            for (int y = readable.top; y < readable.bottom; ++y)
                copyRow(y);
    }
    if (updateRect) {
        // The part of the bounded source area that nothing moved into, as a bounding rectangle.
        RECT exposed;
        IntersectRect(&exposed, &source, &bounds);
        // A single strip is exposed only if the moved pixels span the area fully in the other
        // direction. With columns 0 to 100 and dx 10, they land on 10 to 100 and leave 0 to 10. A
        // diagonal scroll leaves an L shape, so the whole area is reported.
        if (!IsRectEmpty(&moved) && moved.top <= exposed.top && moved.bottom >= exposed.bottom) {
            if (dx > 0)
                exposed.right = std::min(exposed.right, moved.left);
            else if (dx < 0)
                exposed.left = std::max(exposed.left, moved.right);
        } else if (!IsRectEmpty(&moved) && moved.left <= exposed.left && moved.right >= exposed.right) {
            if (dy > 0)
                exposed.bottom = std::min(exposed.bottom, moved.top);
            else if (dy < 0)
                exposed.top = std::max(exposed.top, moved.bottom);
        }
        // With no movement neither side is trimmed above, so the area would still be the full
        // source although nothing was exposed.
        if (dx == 0 && dy == 0)
            exposed = RECT{0, 0, 0, 0};
        // Back to logical units.
        OffsetRect(&exposed, -dc->state.origin.x, -dc->state.origin.y);
        *updateRect = IsRectEmpty(&exposed) ? RECT{0, 0, 0, 0} : exposed;
    }
    return TRUE;
}
