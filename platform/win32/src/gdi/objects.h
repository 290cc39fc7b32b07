#pragma once

// The GDI objects behind the handles, and the table that hands them out.

#include "handle_table.h"

#include <win32/gdi.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

typedef struct _cairo cairo_t;

namespace win32::gdi {

class DeviceContext;

class Object : public HandleObject {
public:
    explicit Object(DWORD type) : type_(type) {}
    DWORD Type() const { return type_; }
    bool stock = false;

private:
    DWORD type_;
};

/// Pixels in the layout of a Windows bitmap of 1, 24 or 32 bits per pixel.
/// DIB sections keep bottom-up rows when they were made so; all other bitmaps
/// are stored top row first.
class Bitmap : public Object {
public:
    Bitmap(int width, int height, int bitsPerPixel, bool topDown, bool dibSection);
    /// Over memory the caller owns (window surfaces); 32 bits, top-down.
    Bitmap(void* bits, int width, int height, int stride);

    static int StrideOf(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

    int width;
    int height;
    int bitsPerPixel;
    bool topDown;
    bool dibSection;
    bool external = false;
    int stride;
    BYTE* bits;
    RGBQUAD palette[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    SIZE dimension{0, 0};
    DeviceContext* selectedInto = nullptr; // guarded by the table's selection mutex

    /// Row y counted from the top of the picture.
    BYTE* Row(int y) const { return bits + static_cast<std::ptrdiff_t>(topDown ? y : height - 1 - y) * stride; }
    /// 0xAARRGGBB as the bytes B, G, R, A; 24-bit and monochrome pixels read with alpha 255.
    std::uint32_t Get(int x, int y) const;
    void Set(int x, int y, std::uint32_t bgra);

private:
    std::vector<BYTE> storage_;
};

class Pen : public Object {
public:
    Pen(int style, int width, COLORREF color) : Object(OBJ_PEN), style(style), width(width), color(color) {}
    int style;
    int width;
    COLORREF color;
    /// On and off lengths in pixels of a PS_USERSTYLE pen (ExtCreatePen).
    std::vector<double> dashes;
};

class Brush : public Object {
public:
    Brush(bool null, COLORREF color) : Object(OBJ_BRUSH), null(null), color(color) {}
    bool null;
    COLORREF color;
};

class Region : public Object {
public:
    explicit Region(const RECT& rect) : Object(OBJ_REGION), rect(rect) {}
    RECT rect;
};

class Font : public Object {
public:
    explicit Font(const LOGFONTW& font) : Object(OBJ_FONT), logFont(font) {}
    LOGFONTW logFont;
};

/// State that SaveDC keeps and RestoreDC gives back.
struct DCState {
    std::shared_ptr<Bitmap> bitmap;
    std::shared_ptr<Pen> pen;
    std::shared_ptr<Brush> brush;
    std::shared_ptr<Font> font;
    HGDIOBJ bitmapHandle = nullptr;
    HGDIOBJ penHandle = nullptr;
    HGDIOBJ brushHandle = nullptr;
    HGDIOBJ fontHandle = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = 0; // TA_LEFT | TA_TOP
    int stretchMode = BLACKONWHITE;
    POINT origin{0, 0};
    bool clipped = false;
    RECT clip{0, 0, 0, 0}; // device units
    POINT position{0, 0};
};

class DeviceContext : public Object {
public:
    enum class Kind { Memory, Screen, Pixels };
    explicit DeviceContext(Kind kind) : Object(kind == Kind::Memory ? OBJ_MEMDC : OBJ_DC), kind(kind) {}
    ~DeviceContext() override;

    Kind kind;
    DCState state;
    std::vector<DCState> saved;
    std::shared_ptr<Bitmap> ownSurface; // the pixels of a Pixels DC

    /// The area drawing may touch, in device units: the surface, cut by the clipping.
    RECT DrawableArea() const;
    POINT ToDevice(int x, int y) const { return {x + state.origin.x, y + state.origin.y}; }
};

/// GDI's handles, a family of their own (CloseHandle does not close them); the
/// table keeps the objects alive.
HandleTable& Objects();
inline HGDIOBJ Insert(std::shared_ptr<Object> object)
{
    return static_cast<HGDIOBJ>(Objects().Insert(std::move(object)));
}
inline std::shared_ptr<Object> Find(HGDIOBJ handle)
{
    return Objects().Find<Object>(static_cast<HANDLE>(handle));
}
inline bool Remove(HGDIOBJ handle)
{
    return Objects().Remove(static_cast<HANDLE>(handle));
}
template <class T>
std::shared_ptr<T> FindAs(HGDIOBJ handle)
{
    return Objects().Find<T>(static_cast<HANDLE>(handle));
}
std::shared_ptr<DeviceContext> FindDC(HDC dc);
/// Guards which DC a bitmap is selected into.
std::mutex& SelectionMutex();

/// A cairo context over the DC's surface in the DC's logical space, clipped;
/// 24-bit and monochrome surfaces are converted in and written back.
class CairoCanvas {
public:
    explicit CairoCanvas(DeviceContext& dc);
    ~CairoCanvas();
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;
    /// Null when the DC keeps no pixels.
    cairo_t* Get() const { return cr_; }

private:
    Bitmap* bitmap_ = nullptr;
    std::vector<BYTE> converted_;
    cairo_t* cr_ = nullptr;
};

/// The quick path for what a waveform draws many times: a solid, opaque fill of
/// `rect` (logical units) straight into a 32-bit surface, clipped. False when
/// the DC is not of that kind, so that the caller draws through cairo.
bool FillSolidFast(DeviceContext& dc, const RECT& rect, COLORREF color);

} // namespace win32::gdi
