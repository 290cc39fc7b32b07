/*
 * Reads and writes single pixels of 1, 24 and 32-bit bitmaps and sets up cairo drawing on the
 * bitmap a device context holds. A caller turns an HDC into a shared pointer with FindDC and
 * builds a CairoCanvas on it, which draws straight into 32-bit pixels, or into a 32-bit copy for
 * the other depths. That copy goes back through Bitmap::Set when the canvas is destroyed, so the
 * bitmap shows the drawing only then. The canvas keeps a plain pointer to the bitmap, which must
 * stay alive until that point.
 */
#include "objects.h"

#include <win32/error.h>

#include <cairo.h>

#include <cstring>

namespace win32::gdi {

Bitmap::Bitmap(int width, int height, int bitsPerPixel, bool topDown, bool dibSection)
    : Object(OBJ_BITMAP), width(width), height(height), bitsPerPixel(bitsPerPixel), topDown(topDown),
      dibSection(dibSection), stride(StrideOf(width, bitsPerPixel)),
      storage_(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height))
{
    // Set in the body because storage_ is declared after bits and so is constructed later.
    bits = storage_.data();
}

Bitmap::Bitmap(void* memory, int width, int height, int stride)
    : Object(OBJ_BITMAP), width(width), height(height), bitsPerPixel(32), topDown(true), dibSection(false),
      external(true), stride(stride), bits(static_cast<BYTE*>(memory))
{
}

std::uint32_t Bitmap::Get(int x, int y) const
{
    const BYTE* row = Row(y);
    switch (bitsPerPixel) {
    case 32: {
        std::uint32_t value;
        std::memcpy(&value, row + x * 4, 4);
        return value;
    }
    case 24:
        return row[x * 3] | (row[x * 3 + 1] << 8) | (row[x * 3 + 2] << 16) | 0xFF000000u;
    default: {
        // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
        const RGBQUAD& c = palette[(row[x / 8] >> (7 - x % 8)) & 1];
        return c.rgbBlue | (c.rgbGreen << 8) | (c.rgbRed << 16) | 0xFF000000u;
    }
    }
}

void Bitmap::Set(int x, int y, std::uint32_t bgra)
{
    BYTE* row = Row(y);
    switch (bitsPerPixel) {
    case 32:
        std::memcpy(row + x * 4, &bgra, 4);
        return;
    case 24:
        row[x * 3] = static_cast<BYTE>(bgra);
        row[x * 3 + 1] = static_cast<BYTE>(bgra >> 8);
        row[x * 3 + 2] = static_cast<BYTE>(bgra >> 16);
        return;
    default: {
        // The nearer of the two palette colours.
        auto distance = [bgra](const RGBQUAD& c) {
            auto d = [](int a, int b) { return (a - b) * (a - b); };
            return d(c.rgbBlue, bgra & 0xFF) + d(c.rgbGreen, (bgra >> 8) & 0xFF) + d(c.rgbRed, (bgra >> 16) & 0xFF);
        };
        const BYTE mask = static_cast<BYTE>(0x80 >> (x % 8));
        // A tie goes to entry 0. With the default black and white, grey 127 becomes black and grey
        // 128 white.
        if (distance(palette[1]) < distance(palette[0]))
            row[x / 8] |= mask;
        else
            row[x / 8] &= static_cast<BYTE>(~mask);
        return;
    }
    }
}

DeviceContext::~DeviceContext()
{
    // The mutex is not recursive, so the last reference to a DC must not be dropped while holding
    // it.
    std::lock_guard<std::mutex> lock(SelectionMutex());
    if (state.bitmap && state.bitmap->selectedInto == this)
        state.bitmap->selectedInto = nullptr;
}

RECT DeviceContext::DrawableArea() const
{
    RECT area{0, 0, 0, 0};
    if (!state.bitmap)
        return area;
    area.right = state.bitmap->width;
    area.bottom = state.bitmap->height;
    // A clip that misses the surface leaves the area empty; IntersectRect allows its destination
    // to be a source as well.
    if (state.clipped)
        IntersectRect(&area, &area, &state.clip);
    return area;
}

HandleTable& Objects()
{
    // Handle numbers start above those of the system colour brushes,
    // (HBRUSH)(COLOR_xxx + 1). Never destroyed, so handles keep working while
    // static objects are destroyed.
    static HandleTable* table = new HandleTable;
    return *table;
}

std::shared_ptr<DeviceContext> FindDC(HDC dc)
{
    auto found = FindAs<DeviceContext>(dc);
    if (!found)
        SetLastError(ERROR_INVALID_HANDLE);
    return found;
}

std::mutex& SelectionMutex()
{
    // Never destroyed, because a DC destroyed during process exit still locks it.
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

CairoCanvas::CairoCanvas(DeviceContext& dc)
{
    bitmap_ = dc.state.bitmap.get();
    if (!bitmap_ || bitmap_->width <= 0 || bitmap_->height <= 0)
        return;
    cairo_surface_t* surface = nullptr;
    const int width = bitmap_->width;
    const int height = bitmap_->height;
    if (bitmap_->bitsPerPixel == 32) {
        // Bottom-up rows are drawn through a flipped user space, without a copy.
        surface =
            cairo_image_surface_create_for_data(bitmap_->bits, CAIRO_FORMAT_ARGB32, width, height, bitmap_->stride);
    } else {
        const int stride = width * 4;
        converted_.resize(static_cast<std::size_t>(stride) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Get counts rows from the top, so the copy is top row first and needs no flip.
                const std::uint32_t pixel = bitmap_->Get(x, y);
                std::memcpy(converted_.data() + y * stride + x * 4, &pixel, 4);
            }
        surface = cairo_image_surface_create_for_data(converted_.data(), CAIRO_FORMAT_ARGB32, width, height, stride);
    }
    cr_ = cairo_create(surface);
    cairo_surface_destroy(surface);
    if (bitmap_->bitsPerPixel == 32 && !bitmap_->topDown) {
        cairo_matrix_t flip;
        // Maps y to height - y: in a surface 100 high, the picture's top edge lands at 100, past
        // the last row in memory.
        cairo_matrix_init(&flip, 1, 0, 0, -1, 0, height);
        cairo_set_matrix(cr_, &flip);
    }
    const RECT area = dc.DrawableArea();
    cairo_rectangle(cr_, area.left, area.top, area.right - area.left, area.bottom - area.top);
    cairo_clip(cr_);
    // Moved only after clipping, since DrawableArea is in device units while callers draw in
    // logical ones.
    cairo_translate(cr_, dc.state.origin.x, dc.state.origin.y);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

CairoCanvas::~CairoCanvas()
{
    if (!cr_)
        return;
    // Pending drawing must reach the pixel memory before it is read below.
    cairo_surface_flush(cairo_get_target(cr_));
    cairo_destroy(cr_);
    if (converted_.empty())
        return;
    const int stride = bitmap_->width * 4;
    for (int y = 0; y < bitmap_->height; ++y)
        for (int x = 0; x < bitmap_->width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, converted_.data() + y * stride + x * 4, 4);
            bitmap_->Set(x, y, pixel);
        }
}

} // namespace win32::gdi
