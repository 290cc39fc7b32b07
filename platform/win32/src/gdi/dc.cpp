// Device contexts, object selection and lifetime, DC state, system metrics.

#include "objects.h"

#include <win32/error.h>
#include <win32/gdi_surface.h>
#include <win32/surface.h>

#include <cstring>
#include <cwchar>

using namespace win32::gdi;

namespace {

// The structure starts zeroed and at most LF_FACESIZE - 1 characters are copied, so the face name
// stays terminated even when it is cut short.
LOGFONTW MakeLogFont(LONG height, LONG weight, const wchar_t* face)
{
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    std::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

// Handles of the shared objects; the first array is indexed by the GetStockObject constants. A
// slot that TheStock doesn't fill stays null, and GetStockObject returns it as such.
struct Stock {
    HGDIOBJ objects[20] = {};
    HGDIOBJ bitmap = nullptr;
    HGDIOBJ sysColorBrushes[31] = {};
};

// The flag is set before Insert makes the object reachable by handle, so DeleteObject never sees a
// stock object without it.
HGDIOBJ InsertStock(std::shared_ptr<Object> object)
{
    object->stock = true;
    return Insert(std::move(object));
}

const Stock& TheStock()
{
    // Built once on first use, with the initialization of a local static guarding against two
    // threads building it together. It is never freed, so the handles remain usable while other
    // static objects are being destroyed.
    static const Stock* stock = [] {
        auto* s = new Stock;
        s->objects[WHITE_BRUSH] = InsertStock(std::make_shared<Brush>(false, RGB(255, 255, 255)));
        s->objects[LTGRAY_BRUSH] = InsertStock(std::make_shared<Brush>(false, RGB(192, 192, 192)));
        s->objects[GRAY_BRUSH] = InsertStock(std::make_shared<Brush>(false, RGB(128, 128, 128)));
        s->objects[DKGRAY_BRUSH] = InsertStock(std::make_shared<Brush>(false, RGB(64, 64, 64)));
        s->objects[BLACK_BRUSH] = InsertStock(std::make_shared<Brush>(false, RGB(0, 0, 0)));
        s->objects[NULL_BRUSH] = InsertStock(std::make_shared<Brush>(true, 0));
        s->objects[WHITE_PEN] = InsertStock(std::make_shared<Pen>(PS_SOLID, 1, RGB(255, 255, 255)));
        s->objects[BLACK_PEN] = InsertStock(std::make_shared<Pen>(PS_SOLID, 1, RGB(0, 0, 0)));
        s->objects[NULL_PEN] = InsertStock(std::make_shared<Pen>(PS_NULL, 1, 0));
        s->objects[SYSTEM_FONT] = InsertStock(std::make_shared<Font>(MakeLogFont(16, FW_BOLD, L"System")));
        s->objects[DEFAULT_GUI_FONT] =
            InsertStock(std::make_shared<Font>(MakeLogFont(-11, FW_NORMAL, L"MS Shell Dlg")));
        s->objects[DC_BRUSH] = InsertStock(std::make_shared<Brush>(false, RGB(255, 255, 255)));
        s->objects[DC_PEN] = InsertStock(std::make_shared<Pen>(PS_SOLID, 1, RGB(0, 0, 0)));
        // The placeholder every new memory DC starts with. SelectObject doesn't record an owner
        // for stock bitmaps, so many DCs can hold this one at the same time.
        s->bitmap = InsertStock(std::make_shared<Bitmap>(1, 1, 1, true, false));
        // Takes one brush per index from GetSysColor; indexes without a colour of their own get
        // its light grey default.
        for (int i = 0; i < 31; ++i)
            s->sysColorBrushes[i] = InsertStock(std::make_shared<Brush>(false, GetSysColor(i)));
        return s;
    }();
    return *stock;
}

// Handles and object pointers are set in pairs: drawing uses the pointer, while SelectObject and
// GetCurrentObject report the handle. Without a bitmap the DC has nothing to draw on until its
// creator supplies a surface.
void InitialState(DCState& state, bool withBitmap)
{
    const Stock& stock = TheStock();
    if (withBitmap) {
        state.bitmapHandle = stock.bitmap;
        state.bitmap = FindAs<Bitmap>(stock.bitmap);
    }
    state.penHandle = stock.objects[BLACK_PEN];
    state.pen = FindAs<Pen>(state.penHandle);
    state.brushHandle = stock.objects[WHITE_BRUSH];
    state.brush = FindAs<Brush>(state.brushHandle);
    state.fontHandle = stock.objects[SYSTEM_FONT];
    state.font = FindAs<Font>(state.fontHandle);
}

HDC InsertDC(std::shared_ptr<DeviceContext> dc)
{
    return static_cast<HDC>(Insert(std::move(dc)));
}

// Shared by the setters that return the old value: it exchanges one field of the DC's state,
// chosen by member pointer, and returns `failure` when the handle is no DC. Setters check the
// range of their value before calling it.
template <class T, class V>
V Swap(HDC handle, V DCState::*field, V value, V failure)
{
    auto dc = FindDC(handle);
    if (!dc)
        return failure;
    V previous = dc->state.*field;
    dc->state.*field = value;
    return previous;
}

} // namespace

HDC CreateCompatibleDC(HDC compatible)
{
    // The argument is only checked for being a valid DC; null is fine, and nothing is taken over
    // from it. The new DC starts with the 1 by 1 monochrome bitmap, so select a real one before
    // drawing.
    if (compatible && !FindDC(compatible))
        return nullptr;
    auto dc = std::make_shared<DeviceContext>(DeviceContext::Kind::Memory);
    InitialState(dc->state, true);
    return InsertDC(std::move(dc));
}

HDC CreateDCW(LPCWSTR driver, LPCWSTR, LPCWSTR, const void*)
{
    // Only the display can be opened, and the comparison is case-sensitive. The DC gets no bitmap,
    // which is why size queries on it fall back to the screen metrics.
    if (!driver || std::wcscmp(driver, L"DISPLAY") != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto dc = std::make_shared<DeviceContext>(DeviceContext::Kind::Screen);
    InitialState(dc->state, false);
    return InsertDC(std::move(dc));
}

HDC win32::CreatePixelsDC(void* bits, int width, int height, int stride)
{
    // Pixels are 32 bits wide, so a row needs at least width * 4 bytes: a width of 100 takes a
    // stride of 400 or a larger multiple of 4.
    if (!bits || width <= 0 || height <= 0 || stride < width * 4 || stride % 4 != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto dc = std::make_shared<DeviceContext>(DeviceContext::Kind::Pixels);
    InitialState(dc->state, false);
    // The DC wraps the caller's memory, which must stay valid while the DC is in use. SelectObject
    // refuses bitmaps for this kind of DC, so the surface isn't exchanged for another.
    dc->ownSurface = std::make_shared<Bitmap>(bits, width, height, stride);
    dc->state.bitmap = dc->ownSurface;
    return InsertDC(std::move(dc));
}

BOOL DeleteDC(HDC handle)
{
    auto dc = FindDC(handle);
    if (!dc)
        return FALSE;
    {
        // The bitmap refers back to its DC by a plain pointer. Clearing it before the DC goes away
        // prevents a dangling owner and lets the bitmap be deleted or selected elsewhere; the
        // mutex is needed because other DCs test the same field.
        std::lock_guard<std::mutex> lock(SelectionMutex());
        if (dc->state.bitmap && dc->state.bitmap->selectedInto == dc.get())
            dc->state.bitmap->selectedInto = nullptr;
    }
    // Drops the references to selected and saved objects now, not when the last holder of the DC
    // lets go. An object whose handle was deleted while selected is released here if nothing else
    // holds it.
    dc->state = DCState{};
    dc->saved.clear();
    return Remove(handle) ? TRUE : FALSE;
}

int SaveDC(HDC handle)
{
    auto dc = FindDC(handle);
    if (!dc)
        return 0;
    // The copy shares ownership of the selected objects, so they outlive a DeleteObject while
    // saved. The result is the new depth of the stack, which RestoreDC accepts as a level: the
    // first save returns 1.
    dc->saved.push_back(dc->state);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int saved)
{
    auto dc = FindDC(handle);
    if (!dc)
        return FALSE;
    const int count = static_cast<int>(dc->saved.size());
    // Negative values count back from the latest save. With three saved states, -1 gives 3 + -1 +
    // 1 = 3, the newest, and -3 gives 1, the oldest; 0 falls outside the range and fails.
    const int index = saved < 0 ? count + saved + 1 : saved; // 1-based
    if (index < 1 || index > count)
        return FALSE;
    // Copied before the resize destroys the entry. The restored level and the levels above it are
    // discarded, so restoring level 1 of 3 leaves the stack empty.
    DCState state = dc->saved[static_cast<std::size_t>(index - 1)];
    dc->saved.resize(static_cast<std::size_t>(index - 1));
    std::lock_guard<std::mutex> lock(SelectionMutex());
    // If another bitmap was selected since the save, ownership moves back along with the state:
    // the current one is released and the saved one marked. Stock and external bitmaps carry no
    // owner mark.
    if (dc->state.bitmap != state.bitmap) {
        if (dc->state.bitmap && dc->state.bitmap->selectedInto == dc.get())
            dc->state.bitmap->selectedInto = nullptr;
        if (state.bitmap && !state.bitmap->stock && !state.bitmap->external)
            state.bitmap->selectedInto = dc.get();
    }
    dc->state = std::move(state);
    return TRUE;
}

int GetDeviceCaps(HDC handle, int index)
{
    auto dc = FindDC(handle);
    if (!dc)
        return 0;
    switch (index) {
    case HORZRES:
        // With a bitmap the answer describes that surface, not the monitor, so a fresh memory DC
        // reports 1 by 1 at 1 bit.
        return dc->state.bitmap ? dc->state.bitmap->width : GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
        return dc->state.bitmap ? dc->state.bitmap->height : GetSystemMetrics(SM_CYSCREEN);
    case BITSPIXEL:
        return dc->state.bitmap ? dc->state.bitmap->bitsPerPixel : 32;
    case PLANES:
        return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
        // A fixed 96 dots per inch, at which a 9-point font is 12 pixels high.
        return 96;
    default:
        return 0;
    }
}

// Replaces the object of the matching kind and returns the previous handle, which callers keep in
// order to select it back. The state holds a shared reference, so a pen, brush or font stays
// usable by the DC even after its handle is deleted.
HGDIOBJ SelectObject(HDC handle, HGDIOBJ objectHandle)
{
    auto dc = FindDC(handle);
    auto object = Find(objectHandle);
    if (!dc || !object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    DCState& state = dc->state;
    switch (object->Type()) {
    case OBJ_BITMAP: {
        // Screen and pixel DCs have a fixed target; only memory DCs can change their bitmap.
        if (dc->kind != DeviceContext::Kind::Memory)
            return nullptr;
        auto bitmap = std::static_pointer_cast<Bitmap>(object);
        std::lock_guard<std::mutex> lock(SelectionMutex());
        // A bitmap belongs to at most one DC at a time. Selecting it again into the same DC is
        // allowed.
        if (bitmap->selectedInto && bitmap->selectedInto != dc.get())
            return nullptr;
        // Released before the new mark is set. In the opposite order, selecting the current bitmap
        // again would leave it without an owner, and DeleteObject would accept it while in use.
        if (state.bitmap && state.bitmap->selectedInto == dc.get())
            state.bitmap->selectedInto = nullptr;
        if (!bitmap->stock)
            bitmap->selectedInto = dc.get();
        HGDIOBJ previous = state.bitmapHandle;
        state.bitmap = std::move(bitmap);
        state.bitmapHandle = objectHandle;
        return previous;
    }
    case OBJ_PEN: {
        HGDIOBJ previous = state.penHandle;
        state.pen = std::static_pointer_cast<Pen>(object);
        state.penHandle = objectHandle;
        return previous;
    }
    case OBJ_BRUSH: {
        HGDIOBJ previous = state.brushHandle;
        state.brush = std::static_pointer_cast<Brush>(object);
        state.brushHandle = objectHandle;
        return previous;
    }
    case OBJ_FONT: {
        HGDIOBJ previous = state.fontHandle;
        state.font = std::static_pointer_cast<Font>(object);
        state.fontHandle = objectHandle;
        return previous;
    }
    // A region becomes the clip and isn't kept as a selected object, so the result is the region
    // type from SelectClipRgn in the form of a handle, not a previous object to select back.
    case OBJ_REGION:
        return reinterpret_cast<HGDIOBJ>(
            static_cast<std::intptr_t>(SelectClipRgn(handle, static_cast<HRGN>(objectHandle))));
    default:
        return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ handle)
{
    auto object = Find(handle);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Deleting a stock object reports success and does nothing, so code that deletes whatever
    // SelectObject returned keeps working.
    if (object->stock)
        return TRUE;
    // DCs have to go through DeleteDC, which also releases the bitmap they own.
    if (object->Type() == OBJ_DC || object->Type() == OBJ_MEMDC)
        return FALSE;
    // Unlike pens, brushes and fonts, a selected bitmap can't be deleted: the caller must first
    // select another one into its DC.
    if (object->Type() == OBJ_BITMAP) {
        std::lock_guard<std::mutex> lock(SelectionMutex());
        if (static_cast<Bitmap&>(*object).selectedInto)
            return FALSE;
    }
    return Remove(handle) ? TRUE : FALSE;
}

HGDIOBJ GetStockObject(int index)
{
    // The bound is the length of Stock::objects; both have to change together.
    if (index < 0 || index >= 20)
        return nullptr;
    return TheStock().objects[index];
}

HGDIOBJ GetCurrentObject(HDC handle, UINT type)
{
    auto dc = FindDC(handle);
    if (!dc)
        return nullptr;
    switch (type) {
    case OBJ_BITMAP:
        return dc->state.bitmapHandle;
    case OBJ_PEN:
        return dc->state.penHandle;
    case OBJ_BRUSH:
        return dc->state.brushHandle;
    case OBJ_FONT:
        return dc->state.fontHandle;
    default:
        return nullptr;
    }
}

DWORD GetObjectType(HGDIOBJ handle)
{
    auto object = Find(handle);
    return object ? object->Type() : 0;
}

int GetObjectW(HGDIOBJ handle, int size, LPVOID buffer)
{
    auto object = Find(handle);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    // Follows one contract for all object kinds: a null buffer asks for the size, a buffer that is
    // too small gets nothing and 0, and otherwise the whole structure is copied and its size
    // returned.
    auto copy = [&](const auto& value) {
        const int needed = static_cast<int>(sizeof(value));
        if (!buffer)
            return needed;
        if (size < needed)
            return 0;
        std::memcpy(buffer, &value, sizeof(value));
        return needed;
    };
    switch (object->Type()) {
    case OBJ_BITMAP: {
        const auto& bitmap = static_cast<const Bitmap&>(*object);
        DIBSECTION section{};
        section.dsBm.bmWidth = bitmap.width;
        section.dsBm.bmHeight = bitmap.height;
        section.dsBm.bmWidthBytes = bitmap.stride;
        section.dsBm.bmPlanes = 1;
        section.dsBm.bmBitsPixel = static_cast<WORD>(bitmap.bitsPerPixel);
        // The pixel address is given out only for DIB sections, whose memory the caller was
        // already handed at creation.
        section.dsBm.bmBits = bitmap.dibSection ? bitmap.bits : nullptr;
        // A DIB section answers with the full DIBSECTION on a size query or when the buffer can
        // hold it. A smaller buffer falls through to the plain BITMAP, so callers that know only
        // that structure still succeed.
        if (bitmap.dibSection && (!buffer || size >= static_cast<int>(sizeof(DIBSECTION)))) {
            BITMAPINFOHEADER& header = section.dsBmih;
            header.biSize = sizeof(BITMAPINFOHEADER);
            header.biWidth = bitmap.width;
            // Uses the same sign rule as ReadHeader in the bitmap code: a top-down section of 20
            // rows reports -20.
            header.biHeight = bitmap.topDown ? -bitmap.height : bitmap.height;
            header.biPlanes = 1;
            header.biBitCount = static_cast<WORD>(bitmap.bitsPerPixel);
            header.biCompression = BI_RGB;
            header.biSizeImage = static_cast<DWORD>(bitmap.stride * bitmap.height);
            return copy(section);
        }
        return copy(section.dsBm);
    }
    case OBJ_FONT:
        return copy(static_cast<const Font&>(*object).logFont);
    case OBJ_PEN: {
        const auto& pen = static_cast<const Pen&>(*object);
        // The pen width travels in the x member of a POINT; y carries no information.
        return copy(LOGPEN{static_cast<UINT>(pen.style), POINT{pen.width, 0}, pen.color});
    }
    case OBJ_BRUSH: {
        const auto& brush = static_cast<const Brush&>(*object);
        return copy(LOGBRUSH{brush.null ? BS_NULL : BS_SOLID, brush.color, 0});
    }
    default:
        return 0;
    }
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    if (style < PS_SOLID || style > PS_INSIDEFRAME) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Widths below 1 are raised to 1, so a pen of width 0 draws one pixel wide and GetObjectW
    // reports 1.
    return static_cast<HPEN>(Insert(std::make_shared<Pen>(style, width < 1 ? 1 : width, color)));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    // The top byte of a COLORREF holds no colour and is cleared, so GetObjectW returns a plain RGB
    // value.
    return static_cast<HBRUSH>(Insert(std::make_shared<Brush>(false, color & 0x00FFFFFF)));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    // Swapped corners are put in order: (50, 40, 10, 20) becomes (10, 20, 50, 40). Later code can
    // rely on left <= right and top <= bottom.
    RECT rect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    return static_cast<HRGN>(Insert(std::make_shared<Region>(rect)));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HFONT CreateFontIndirectW(const LOGFONTW* font)
{
    // The name must end within its array; otherwise code that reads it as a string would run past
    // the structure.
    if (!font || std::wmemchr(font->lfFaceName, L'\0', LF_FACESIZE) == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return static_cast<HFONT>(Insert(std::make_shared<Font>(*font)));
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCWSTR face)
{
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = static_cast<BYTE>(italic);
    font.lfUnderline = static_cast<BYTE>(underline);
    font.lfStrikeOut = static_cast<BYTE>(strikeOut);
    font.lfCharSet = static_cast<BYTE>(charSet);
    font.lfOutPrecision = static_cast<BYTE>(outPrecision);
    font.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    font.lfQuality = static_cast<BYTE>(quality);
    font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if (face) {
        const std::size_t length = std::wcslen(face);
        // A name that doesn't fit along with its terminator is refused, not shortened. The copy
        // below leaves out the terminator, which the zeroed structure already provides.
        if (length >= static_cast<std::size_t>(LF_FACESIZE)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        std::wmemcpy(font.lfFaceName, face, length);
    }
    return CreateFontIndirectW(&font);
}

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    // CLR_INVALID marks failure because 0 is a real colour, black.
    return Swap<DeviceContext>(dc, &DCState::textColor, color, CLR_INVALID);
}

COLORREF GetTextColor(HDC handle)
{
    auto dc = FindDC(handle);
    return dc ? dc->state.textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    return Swap<DeviceContext>(dc, &DCState::bkColor, color, CLR_INVALID);
}

COLORREF GetBkColor(HDC handle)
{
    auto dc = FindDC(handle);
    return dc ? dc->state.bkColor : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode)
{
    // Neither mode is 0, which leaves 0 free to report failure.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return Swap<DeviceContext>(dc, &DCState::bkMode, mode, 0);
}

int GetBkMode(HDC handle)
{
    auto dc = FindDC(handle);
    return dc ? dc->state.bkMode : 0;
}

UINT SetTextAlign(HDC handle, UINT align)
{
    auto dc = FindDC(handle);
    // GDI_ERROR is used instead of 0, since 0 is a valid alignment: left and top.
    if (!dc)
        return GDI_ERROR;
    const UINT previous = dc->state.textAlign;
    dc->state.textAlign = align;
    return previous;
}

UINT GetTextAlign(HDC handle)
{
    auto dc = FindDC(handle);
    return dc ? dc->state.textAlign : GDI_ERROR;
}

int SetStretchBltMode(HDC dc, int mode)
{
    if (mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    return Swap<DeviceContext>(dc, &DCState::stretchMode, mode, 0);
}

int GetStretchBltMode(HDC handle)
{
    auto dc = FindDC(handle);
    return dc ? dc->state.stretchMode : 0;
}

BOOL SetViewportOrgEx(HDC handle, int x, int y, LPPOINT previous)
{
    auto dc = FindDC(handle);
    if (!dc)
        return FALSE;
    if (previous)
        *previous = dc->state.origin;
    // Moves only the mapping of later coordinates. A clip already set is kept in device units and
    // stays where it is on the surface.
    dc->state.origin = POINT{x, y};
    return TRUE;
}

BOOL GetViewportOrgEx(HDC handle, LPPOINT origin)
{
    auto dc = FindDC(handle);
    if (!dc || !origin)
        return FALSE;
    *origin = dc->state.origin;
    return TRUE;
}

BOOL OffsetViewportOrgEx(HDC handle, int dx, int dy, LPPOINT previous)
{
    auto dc = FindDC(handle);
    if (!dc)
        return FALSE;
    if (previous)
        *previous = dc->state.origin;
    // Adds to the current origin where SetViewportOrgEx replaces it: from (5, 5), an offset of (3,
    // -2) leads to (8, 3).
    dc->state.origin.x += dx;
    dc->state.origin.y += dy;
    return TRUE;
}

namespace {

// The clip is a single rectangle, so the answer is either SIMPLEREGION or NULLREGION, never
// COMPLEXREGION. It is judged on the drawable area, so a clip that misses the surface can count as
// empty.
int ClipResult(const DeviceContext& dc)
{
    const RECT area = dc.DrawableArea();
    return area.right > area.left ? SIMPLEREGION : NULLREGION;
}

} // namespace

int SelectClipRgn(HDC handle, HRGN regionHandle)
{
    auto dc = FindDC(handle);
    if (!dc)
        return ERROR;
    // A null region removes the clip. The rectangle in the state is left as it was, and `clipped`
    // alone tells whether it applies.
    if (!regionHandle) {
        dc->state.clipped = false;
        return ClipResult(*dc);
    }
    auto region = FindAs<Region>(regionHandle);
    if (!region)
        return ERROR;
    // Regions are in device units, unaffected by the viewport origin.
    dc->state.clipped = true;
    // The rectangle is copied, so the caller may change or delete the region afterwards without
    // affecting the DC.
    dc->state.clip = region->rect;
    return ClipResult(*dc);
}

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom)
{
    auto dc = FindDC(handle);
    if (!dc)
        return ERROR;
    // The arguments are logical coordinates, unlike the regions of SelectClipRgn, and are
    // converted before being combined with the stored clip, which is in device units.
    const POINT topLeft = dc->ToDevice(left, top);
    const POINT bottomRight = dc->ToDevice(right, bottom);
    RECT rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    // The clip can only shrink here. Without an earlier clip the surface bounds take its place: on
    // a 100 by 50 surface the device rectangle (10, 10, 210, 30) is stored as (10, 10, 100, 30).
    if (dc->state.clipped) {
        IntersectRect(&rect, &rect, &dc->state.clip);
    } else if (dc->state.bitmap) {
        const RECT surface{0, 0, dc->state.bitmap->width, dc->state.bitmap->height};
        IntersectRect(&rect, &rect, &surface);
    }
    dc->state.clipped = true;
    dc->state.clip = rect;
    return ClipResult(*dc);
}

int GetClipBox(HDC handle, LPRECT rect)
{
    auto dc = FindDC(handle);
    if (!dc || !rect)
        return ERROR;
    RECT area = dc->state.bitmap ? dc->DrawableArea()
                                 : RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // Without a bitmap the screen rectangle is the starting point, so the clip has to be applied
    // by hand.
    if (!dc->state.bitmap && dc->state.clipped)
        IntersectRect(&area, &area, &dc->state.clip);
    *rect = RECT{area.left - dc->state.origin.x, area.top - dc->state.origin.y, area.right - dc->state.origin.x,
                 area.bottom - dc->state.origin.y};
    return area.right > area.left ? SIMPLEREGION : NULLREGION;
}

DWORD GetSysColor(int index)
{
    // A fixed colour scheme. Any index without a case, even one out of range, gets light grey, so
    // a caller can't detect a bad index from the result.
    switch (index) {
    case COLOR_WINDOW:
    case COLOR_BTNHIGHLIGHT:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
        return RGB(0, 0, 0);
    case COLOR_BTNFACE:
        return RGB(240, 240, 240);
    case COLOR_BTNSHADOW:
        return RGB(160, 160, 160);
    case COLOR_GRAYTEXT:
        return RGB(109, 109, 109);
    case COLOR_HIGHLIGHT:
        return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT:
        return RGB(255, 255, 255);
    default:
        return RGB(192, 192, 192);
    }
}

HBRUSH GetSysColorBrush(int index)
{
    // The brushes are stock objects shared by all callers, so passing one to DeleteObject does no
    // harm.
    if (index < 0 || index >= 31)
        return nullptr;
    return static_cast<HBRUSH>(TheStock().sysColorBrushes[index]);
}

namespace {

// Window device contexts (BeginPaint, GetDC) draw with GDI into the window's
// surface. Installed when GDI is linked: every drawing call needs this file.
HDC CreateWindowDC(void* bits, int width, int height, int stride, const RECT& clip)
{
    // A window without pixel memory gets a screen DC with no bitmap, on which drawing has no
    // target; the clip isn't applied to it.
    if (!bits)
        return CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = win32::CreatePixelsDC(bits, width, height, stride);
    // The new DC has its origin at zero, so the clip counts in surface pixels, and intersecting
    // also trims it to the surface.
    if (dc)
        IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    return dc;
}

void DeleteWindowDC(HDC dc)
{
    DeleteDC(dc);
}

void FillWindowDC(HDC dc, const RECT& rect, HBRUSH brush)
{
    FillRect(dc, &rect, brush);
}

// SetWindowDCMaker is given the address of this object, so it has static storage and must stay
// defined above the line that registers it.
const win32::WindowDCMaker windowDCMaker{CreateWindowDC, DeleteWindowDC, FillWindowDC};
// The variable exists for its initializer: the comma expression registers the maker during static
// initialization and then yields true.
[[maybe_unused]] const bool windowDCsDrawWithGdi = (win32::SetWindowDCMaker(&windowDCMaker), true);

} // namespace
