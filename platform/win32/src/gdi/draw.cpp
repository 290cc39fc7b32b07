// Lines, rectangles, ellipses and polygons with the DC's pen and brush.

#include "objects.h"

#include <win32/error.h>
#include <win32/gdi_surface.h>

#include <cairo.h>

#include <cstdint>

using namespace win32::gdi;

namespace {

// COLORREF keeps each channel as 0 to 255 while cairo wants 0.0 to 1.0, so 255 becomes exactly
// 1.0. The colour stays the context's source until it is set again.
void SetColor(cairo_t* cr, COLORREF color)
{
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

/// (HBRUSH)(COLOR_xxx + 1) names a system colour, as FillRect accepts.
std::shared_ptr<Brush> ResolveBrush(HBRUSH handle)
{
    // The handle is tested as a number before any lookup, because a system colour is not a real
    // object. COLOR_WINDOW is 5, so (HBRUSH)6 arrives here as 6 and asks for system colour 5. Zero
    // falls outside the range and goes to the ordinary lookup.
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    if (value >= 1 && value <= 31)
        return FindAs<Brush>(GetSysColorBrush(static_cast<int>(value - 1)));
    return FindAs<Brush>(handle);
}

bool HasPen(const DeviceContext& dc)
{
    return dc.state.pen && dc.state.pen->style != PS_NULL;
}

bool HasBrush(const DeviceContext& dc)
{
    return dc.state.brush && !dc.state.brush->null;
}

// Cosmetic dash patterns, in pixels, as GDI draws them.
void SetPen(cairo_t* cr, const Pen& pen)
{
    // Callers build their path first and call this just before cairo_stroke; colour, width and
    // dashes are all read at the stroke, not when the path is made.
    SetColor(cr, pen.color);
    cairo_set_line_width(cr, pen.width);
    // Lengths alternate between drawn and skipped, starting with drawn: a dash is 18 on, 6 off.
    // They do not grow with the pen width, and each count passed below must match its array.
    static const double dash[] = {18, 6};
    static const double dot[] = {3, 3};
    static const double dashDot[] = {9, 6, 3, 6};
    static const double dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (pen.style) {
    case PS_DASH:
        cairo_set_dash(cr, dash, 2, 0);
        break;
    case PS_DOT:
        cairo_set_dash(cr, dot, 2, 0);
        break;
    case PS_DASHDOT:
        cairo_set_dash(cr, dashDot, 4, 0);
        break;
    case PS_DASHDOTDOT:
        cairo_set_dash(cr, dashDotDot, 6, 0);
        break;
    case PS_USERSTYLE:
        // These lengths come from ExtCreatePen, which refuses a user style without any, so the
        // array has at least one entry for pens made there.
        cairo_set_dash(cr, pen.dashes.data(), static_cast<int>(pen.dashes.size()), 0);
        break;
    default:
        // Solid and other styles clear the pattern explicitly, since a dash set by an earlier
        // stroke would otherwise stay in the context.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

bool IsThinSolid(const Pen& pen)
{
    return pen.style == PS_SOLID && pen.width <= 1;
}

template <class F>
BOOL Draw(HDC handle, F draw)
{
    // The shared pointer keeps the device context alive for the whole callback, even if its handle
    // is removed meanwhile.
    auto dc = FindDC(handle);
    if (!dc)
        return FALSE;
    CairoCanvas canvas(*dc);
    // FALSE is reserved for a handle that finds no device context. Without a cairo context the
    // callback is skipped and the result is still TRUE, as it is when the callback returns early.
    if (canvas.Get())
        draw(*dc, canvas.Get());
    return TRUE;
}

// A closed shape: filled with the brush, outlined with the pen inside its box.
template <class Path>
BOOL Shape(HDC handle, int left, int top, int right, int bottom, Path path)
{
    // Capturing by reference works because Draw runs the callback before it returns. The swaps
    // below therefore change only this call's own copies of the corners.
    return Draw(handle, [&](DeviceContext& dc, cairo_t* cr) {
        if (right < left)
            std::swap(left, right);
        if (bottom < top)
            std::swap(top, bottom);
        // The fill comes first so that the outline covers its edge. cairo_fill consumes the path,
        // which is why the outline has to build it again.
        if (HasBrush(dc)) {
            path(cr, left, top, right - left, bottom - top);
            SetColor(cr, dc.state.brush->color);
            cairo_fill(cr);
        }
        if (HasPen(dc)) {
            // A stroke spreads half its width to either side of the path, so the path moves
            // inwards by that half. With a pen of width 1 and a box from 10 to 20, it runs from
            // 10.5 to 19.5 and inks 10 to 20 exactly.
            const double inset = dc.state.pen->width / 2.0;
            path(cr, left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset);
            SetPen(cr, *dc.state.pen);
            cairo_stroke(cr);
        }
    });
}

void RectanglePath(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_rectangle(cr, x, y, w, h);
}

} // namespace

BOOL win32::DrawWithCairo(HDC handle, const std::function<void(cairo_t*)>& draw)
{
    return Draw(handle, [&](DeviceContext&, cairo_t* cr) {
        // Colour, dashes and antialiasing set by the callback are undone by the restore. The
        // current path is not part of cairo's saved state, so a callback should finish its own
        // path with a fill or stroke.
        cairo_save(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
        draw(cr);
        cairo_restore(cr);
    });
}

namespace {

/// Fills a path that `path` makes from the rectangle with the brush alone.
template <bool Fill, class Path>
int WithBrush(HDC handle, const RECT* rect, HBRUSH brushHandle, Path path)
{
    auto brush = ResolveBrush(brushHandle);
    if (!rect || !brush)
        return FALSE;
    return Draw(handle, [&](DeviceContext& dc, cairo_t* cr) {
        // A hollow brush or an empty rectangle counts as success with nothing drawn. Unlike Shape,
        // reversed edges are not swapped here; they count as empty.
        if (brush->null || rect->right <= rect->left || rect->bottom <= rect->top)
            return;
        // Only fills may take the quick path, as it would flood the inside of a frame. It declines
        // bitmaps that are not 32-bit, and then cairo does the work.
        if constexpr (Fill)
            if (FillSolidFast(dc, *rect, brush->color))
                return;
        SetColor(cr, brush->color);
        path(cr, *rect);
    });
}

} // namespace

int FillRect(HDC handle, const RECT* rect, HBRUSH brush)
{
    return WithBrush<true>(handle, rect, brush, [](cairo_t* cr, const RECT& r) {
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
        cairo_fill(cr);
    });
}

int FrameRect(HDC handle, const RECT* rect, HBRUSH brush)
{
    return WithBrush<false>(handle, rect, brush, [](cairo_t* cr, const RECT& r) {
        // The half-pixel shift centres the one-pixel stroke on pixels. For a rectangle from 0 to
        // 10 the path runs from 0.5 to 9.5, so the frame stays inside the rectangle.
        cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.right - r.left - 1.0, r.bottom - r.top - 1.0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    return Shape(dc, left, top, right, bottom, RectanglePath);
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height)
{
    return Shape(dc, left, top, right, bottom, [width, height](cairo_t* cr, double x, double y, double w, double h) {
        // The arguments are full diameters of the corner ellipse. Each radius is capped at half
        // the box so that opposite corners cannot overlap: a width of 30 on a box 20 wide gives
        // 10, not 15.
        const double rx = std::min(width / 2.0, w / 2.0);
        const double ry = std::min(height / 2.0, h / 2.0);
        if (rx <= 0 || ry <= 0) {
            cairo_rectangle(cr, x, y, w, h);
            return;
        }
        // A unit circle is scaled into an ellipse. The transform is restored before the outline is
        // stroked, or the pen would be stretched along with the corner.
        auto corner = [cr, rx, ry](double cx, double cy, double from, double to) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, from, to);
            cairo_restore(cr);
        };
        const double pi = 3.14159265358979323846;
        // Starting a new sub-path avoids a stray line from an earlier point to the first arc.
        // Angles grow clockwise because y points down, so the corners go top right, bottom right,
        // bottom left, top left. cairo_arc joins each to the last with a straight side, and
        // closing adds the top edge.
        cairo_new_sub_path(cr);
        corner(x + w - rx, y + ry, -pi / 2, 0);
        corner(x + w - rx, y + h - ry, 0, pi / 2);
        corner(x + rx, y + h - ry, pi / 2, pi);
        corner(x + rx, y + ry, pi, 3 * pi / 2);
        cairo_close_path(cr);
    });
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    return Shape(dc, left, top, right, bottom, [](cairo_t* cr, double x, double y, double w, double h) {
        // Shape's inset can make the size zero or negative when the pen is as wide as the box.
        // Scaling by zero would put the cairo context into an error state, so no path is made.
        if (w <= 0 || h <= 0)
            return;
        cairo_save(cr);
        cairo_translate(cr, x + w / 2, y + h / 2);
        cairo_scale(cr, w / 2, h / 2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159265358979323846);
        cairo_restore(cr);
    });
}

BOOL MoveToEx(HDC handle, int x, int y, LPPOINT previous)
{
    auto dc = FindDC(handle);
    if (!dc)
        return FALSE;
    // The old position is handed out before it is replaced, so a caller can put it back later.
    // Nothing is drawn and no canvas is needed.
    if (previous)
        *previous = dc->state.position;
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC handle, int x, int y)
{
    return Draw(handle, [&](DeviceContext& dc, cairo_t* cr) {
        const POINT from = dc.state.position;
        // The position moves before the early exits, so a line with a null pen or no length still
        // sets the start of the next one.
        dc.state.position = POINT{x, y};
        if (!HasPen(dc) || (from.x == x && from.y == y))
            return;
        // One-pixel straight solid lines go straight to the pixels.
        if (IsThinSolid(*dc.state.pen) && (from.y == y || from.x == x)) {
            // The rectangle is one pixel thick and leaves out the end point in either direction.
            // From x 3 to 7 it covers 3 to 6; from 7 to 3 it covers 4 to 7, hence the added ones
            // when drawing backwards.
            RECT exact{x, y, x + 1, y + 1};
            if (from.y == y) {
                exact.left = from.x < x ? from.x : x + 1;
                exact.right = from.x < x ? x : from.x + 1;
            } else {
                exact.top = from.y < y ? from.y : y + 1;
                exact.bottom = from.y < y ? y : from.y + 1;
            }
            if (FillSolidFast(dc, exact, dc.state.pen->color))
                return;
        }
        SetPen(cr, *dc.state.pen);
        // Pixel edges for straight lines, so that the end point is left out as GDI does.
        if (from.y == y) {
            cairo_move_to(cr, from.x < x ? from.x : from.x + 1, y + 0.5);
            cairo_line_to(cr, from.x < x ? x : x + 1, y + 0.5);
        } else if (from.x == x) {
            cairo_move_to(cr, x + 0.5, from.y < y ? from.y : from.y + 1);
            cairo_line_to(cr, x + 0.5, from.y < y ? y : y + 1);
        } else {
            // Slanted lines run from pixel centre to pixel centre, without the whole-pixel ends
            // used for straight ones.
            cairo_move_to(cr, from.x + 0.5, from.y + 0.5);
            cairo_line_to(cr, x + 0.5, y + 0.5);
        }
        cairo_stroke(cr);
    });
}

BOOL Polygon(HDC handle, const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    return Draw(handle, [&](DeviceContext& dc, cairo_t* cr) {
        // The fill uses offset 0, so its edges lie on pixel boundaries; the outline uses 0.5, so
        // that a thin pen is centred on pixels.
        auto path = [&](double offset) {
            cairo_move_to(cr, points[0].x + offset, points[0].y + offset);
            for (int i = 1; i < count; ++i)
                cairo_line_to(cr, points[i].x + offset, points[i].y + offset);
            cairo_close_path(cr);
        };
        // With the even-odd rule, areas the outline encloses twice stay unfilled, such as the
        // middle of a five-pointed star drawn in one stroke.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        if (HasBrush(dc)) {
            path(0);
            SetColor(cr, dc.state.brush->color);
            cairo_fill(cr);
        }
        if (HasPen(dc)) {
            path(0.5);
            SetPen(cr, *dc.state.pen);
            cairo_stroke(cr);
        }
    });
}

BOOL Polyline(HDC handle, const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    return Draw(handle, [&](DeviceContext& dc, cairo_t* cr) {
        if (!HasPen(dc))
            return;
        // The figure is left open and the DC's current position is neither used nor changed.
        cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
        for (int i = 1; i < count; ++i)
            cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
        SetPen(cr, *dc.state.pen);
        cairo_stroke(cr);
    });
}

namespace {

/// The bitmap and device position of a logical pixel that drawing may touch.
Bitmap* PixelAt(HDC handle, int x, int y, POINT& device, std::shared_ptr<DeviceContext>& dc)
{
    // The returned bitmap is a plain pointer owned through the device context, so the caller must
    // hold `dc` for as long as it uses the bitmap.
    dc = FindDC(handle);
    if (!dc || !dc->state.bitmap)
        return nullptr;
    device = dc->ToDevice(x, y);
    const RECT area = dc->DrawableArea();
    // The right and bottom edges are exclusive. The test is made in device units, after the
    // logical point has been converted.
    if (device.x < area.left || device.x >= area.right || device.y < area.top || device.y >= area.bottom)
        return nullptr;
    return dc->state.bitmap.get();
}

} // namespace

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color)
{
    std::shared_ptr<DeviceContext> dc;
    POINT p;
    Bitmap* bitmap = PixelAt(handle, x, y, p, dc);
    if (!bitmap)
        return CLR_INVALID;
    // COLORREF has red in its low byte while the bitmap value has blue there, so the two swap
    // places. RGB(255, 0, 0) is 0x000000FF and is stored as 0xFFFF0000, with alpha forced to
    // opaque.
    bitmap->Set(p.x, p.y, GetBValue(color) | (GetGValue(color) << 8) | (GetRValue(color) << 16) | 0xFF000000u);
    // The result is what the bitmap holds after the write, not simply the colour that was passed
    // in.
    return GetPixel(handle, x, y);
}

COLORREF GetPixel(HDC handle, int x, int y)
{
    std::shared_ptr<DeviceContext> dc;
    POINT p;
    const Bitmap* bitmap = PixelAt(handle, x, y, p, dc);
    if (!bitmap)
        return CLR_INVALID;
    const std::uint32_t pixel = bitmap->Get(p.x, p.y);
    // The casts keep the low eight bits after each shift, and the alpha byte is dropped.
    return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}
