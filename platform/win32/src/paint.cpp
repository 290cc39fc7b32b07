#include <win32/surface.h>
#include <win32/window.h>

#include "presenter_hooks.h"
#include "window_state.h"

#include <win32/presenter.h>

#include <win32/error.h>
#include <win32/message.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace win32::detail {
namespace {

struct Locked {
    std::unique_lock<std::mutex> lock{KernelLock()};
};

RECT ClientArea(const Window& window)
{
    RECT client{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
    ExcludeScrollBars(window, client);
    return client;
}

// Which children an invalidation or validation reaches.
bool ReachesChildren(const Window& window, UINT flags)
{
    if (flags & RDW_ALLCHILDREN)
        return true;
    if (flags & RDW_NOCHILDREN)
        return false;
    return !(window.style & WS_CLIPCHILDREN);
}

// Needs the lock. `rect` is in the window's client coordinates, null for all of it.
void Redraw(Window& window, const RECT* rect, UINT flags)
{
    RECT area = ClientArea(window);
    if (rect && !IntersectRect(&area, &area, rect))
        return;
    if (flags & RDW_INVALIDATE) {
        UnionRect(&window.update, &window.update, &area);
        if (flags & RDW_ERASE)
            window.erase = true;
    }
    if (flags & RDW_VALIDATE) {
        // One bounding rectangle is kept, so it is cleared only when covered.
        RECT covered{};
        if (!rect || (UnionRect(&covered, &area, &window.update) && EqualRect(&covered, &area))) {
            SetRectEmpty(&window.update);
            window.erase = false;
        } else if (flags & RDW_NOERASE) {
            window.erase = false;
        }
    }
    if (flags & RDW_INTERNALPAINT)
        window.internalPaint = true;
    if (flags & RDW_NOINTERNALPAINT)
        window.internalPaint = false;
    if (!ReachesChildren(window, flags))
        return;
    for (HWND handle : window.children) {
        Window* child = LookUpWindow(handle);
        if (!child)
            continue;
        RECT inChild = area;
        OffsetRect(&inChild, -child->rect.left, -child->rect.top);
        Redraw(*child, &inChild, flags);
    }
}

bool NeedsPaint(const Window& window)
{
    return Visible(window) && (!IsRectEmpty(&window.update) || window.internalPaint);
}

// Needs the lock. The window and the children a redraw reaches, parents first.
void CollectToPaint(Window& window, UINT flags, std::vector<HWND>& windows)
{
    if (NeedsPaint(window))
        windows.push_back(window.handle);
    if (!ReachesChildren(window, flags))
        return;
    for (HWND handle : window.children)
        if (Window* child = LookUpWindow(handle))
            CollectToPaint(*child, flags, windows);
}

void EnsureSurface(Window& window)
{
    const int width = std::max<int>(window.rect.right - window.rect.left, 0);
    const int height = std::max<int>(window.rect.bottom - window.rect.top, 0);
    if (window.pixels && window.surfaceWidth == width && window.surfaceHeight == height)
        return;
    window.surfaceWidth = width;
    window.surfaceHeight = height;
    window.pixels =
        std::make_shared<std::vector<BYTE>>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

// An open window device context. With a maker installed the handle is the
// graphics layer's; otherwise it is a placeholder in the window table.
struct DCRecord {
    HWND window = nullptr;
    RECT clip{};
    std::shared_ptr<std::vector<BYTE>> pixels;
    int width = 0;
    int height = 0;
    // The maker that made the DC, which also destroys it: the installed one may
    // change while the DC is open.
    const win32::WindowDCMaker* maker = nullptr;
};

class PlaceholderDC : public Object {};

// Needs the lock.
std::map<ULONG_PTR, DCRecord>& OpenDCs()
{
    static auto* records = new std::map<ULONG_PTR, DCRecord>;
    return *records;
}

std::atomic<const win32::WindowDCMaker*> dcMaker{nullptr};

// Without the lock: the maker is called outside it. A null clip is the client area.
HDC OpenDC(HWND hwnd, const RECT* clip)
{
    DCRecord record;
    record.window = hwnd;
    if (clip)
        record.clip = *clip;
    if (hwnd) {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        EnsureSurface(*window);
        if (!clip)
            record.clip = ClientArea(*window);
        record.pixels = window->pixels;
        record.width = window->surfaceWidth;
        record.height = window->surfaceHeight;
    }
    HDC dc = nullptr;
    const win32::WindowDCMaker* maker = dcMaker.load();
    // A window of no area has nothing to draw on; the screen is asked for with no pixels.
    if (maker && (!hwnd || !record.pixels->empty())) {
        dc = maker->create(hwnd ? record.pixels->data() : nullptr, record.width, record.height, record.width * 4,
                           record.clip);
        record.maker = dc ? maker : nullptr;
    }
    Locked locked;
    if (!dc)
        dc = ToHandle<HDC>(InsertObject(std::make_shared<PlaceholderDC>()));
    OpenDCs()[ToValue(dc)] = std::move(record);
    return dc;
}

bool CloseDC(HDC dc)
{
    const win32::WindowDCMaker* maker;
    {
        Locked locked;
        auto found = OpenDCs().find(ToValue(dc));
        if (found == OpenDCs().end())
            return false;
        maker = found->second.maker;
        if (found->second.window)
            NotifyPainted(found->second.window, found->second.clip);
        OpenDCs().erase(found);
        if (!maker)
            RemoveObject(ToValue(dc));
    }
    if (maker)
        maker->destroy(dc);
    return true;
}

// Needs the lock. Draws the window's surface and its visible children's into
// `target` (rows `stride` bytes apart, BGRA), keeping to `clip` (target
// coordinates), with the window's client origin at (x, y) in the target.
void Compose(Window& window, BYTE* target, int stride, const RECT& clip, int x, int y)
{
    EnsureSurface(window);
    PaintScrollBars(window);
    const RECT own{x, y, x + window.surfaceWidth, y + window.surfaceHeight};
    RECT area;
    if (!IntersectRect(&area, &own, &clip))
        return;
    const BYTE* pixels = window.pixels->data();
    // A WS_EX_TRANSPARENT window (a group box) shows what lies under the pixels it left clear.
    const bool transparent = (window.exStyle & WS_EX_TRANSPARENT) != 0;
    const size_t rowBytes = static_cast<size_t>(area.right - area.left) * 4;
    for (int ty = area.top; ty < area.bottom; ++ty) {
        const size_t from =
            (static_cast<size_t>(ty - y) * window.surfaceWidth + static_cast<size_t>(area.left - x)) * 4;
        BYTE* into = target + static_cast<size_t>(ty) * stride + static_cast<size_t>(area.left) * 4;
        if (!transparent) {
            std::memcpy(into, pixels + from, rowBytes);
            continue;
        }
        for (size_t i = 0; i < rowBytes; i += 4)
            if (pixels[from + i + 3])
                std::memcpy(into + i, pixels + from + i, 4);
    }
    // Bottom of the z-order first, so the topmost child ends up on top.
    for (auto it = window.children.rbegin(); it != window.children.rend(); ++it) {
        Window* child = LookUpWindow(*it);
        if (child && (child->style & WS_VISIBLE))
            Compose(*child, target, stride, area, x + child->rect.left, y + child->rect.top);
    }
}

} // namespace
} // namespace win32::detail

using namespace win32::detail;

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags)
{
    std::vector<HWND> toPaint;
    {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        Redraw(*window, rect, flags);
        if (flags & RDW_UPDATENOW)
            CollectToPaint(*window, flags, toPaint);
        WakeAll();
    }
    for (HWND window : toPaint)
        SendMessageW(window, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL)
{
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    if (!window)
        return FALSE;
    if (rect)
        *rect = window->update;
    return IsRectEmpty(&window->update) ? FALSE : TRUE;
}

BOOL UpdateWindow(HWND hwnd)
{
    {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if (!NeedsPaint(*window))
            return TRUE;
    }
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint)
{
    if (!paint)
        return nullptr;
    *paint = PAINTSTRUCT{};
    bool erase;
    {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        paint->rcPaint = window->update;
        erase = window->erase;
        SetRectEmpty(&window->update);
        window->erase = false;
        window->internalPaint = false;
    }
    paint->hdc = OpenDC(hwnd, &paint->rcPaint);
    if (erase && paint->hdc)
        paint->fErase = SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
    return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint)
{
    const BOOL closed = paint && CloseDC(paint->hdc) ? TRUE : FALSE;
    Locked locked;
    if (Window* window = LookUpWindow(hwnd))
        PaintScrollBars(*window);
    return closed;
}

HDC GetDC(HWND hwnd)
{
    // A null window is the screen.
    return OpenDC(hwnd, nullptr);
}

int ReleaseDC(HWND, HDC dc)
{
    return CloseDC(dc) ? 1 : 0;
}

void win32::SetWindowDCMaker(const WindowDCMaker* maker)
{
    dcMaker = maker;
}

const win32::WindowDCMaker* win32::GetWindowDCMaker()
{
    return dcMaker.load();
}

win32::SurfaceView win32::GetWindowSurface(HWND hwnd)
{
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    if (!window)
        return {};
    EnsureSurface(*window);
    if (window->pixels->empty())
        return {};
    return SurfaceView{window->pixels->data(), window->surfaceWidth, window->surfaceHeight, window->surfaceWidth * 4};
}

void win32::NotifySurfaceChanged(HWND hwnd, const RECT& area)
{
    Locked locked;
    if (LookUpWindow(hwnd))
        NotifyPainted(hwnd, area);
}

bool win32::GetDCSurface(HDC dc, SurfaceView* surface, RECT* clip, HWND* window)
{
    Locked locked;
    auto found = OpenDCs().find(ToValue(dc));
    if (found == OpenDCs().end())
        return false;
    const DCRecord& record = found->second;
    if (clip)
        *clip = record.clip;
    if (window)
        *window = record.window;
    if (surface)
        *surface = record.pixels && !record.pixels->empty()
                       ? SurfaceView{record.pixels->data(), record.width, record.height, record.width * 4}
                       : SurfaceView{};
    return true;
}

bool win32::SaveWindowSurfacePng(HWND hwnd, const char* path)
{
    std::vector<BYTE> pixels;
    int width, height;
    {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window || !path)
            return false;
        width = window->rect.right - window->rect.left;
        height = window->rect.bottom - window->rect.top;
        if (width <= 0 || height <= 0)
            return false;
        pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        const RECT whole{0, 0, width, height};
        Compose(*window, pixels.data(), width * 4, whole, 0, 0);
        // Popups the window owns (tooltips, drop-downs) show over it where they are on the screen.
        const POINT origin = ClientOrigin(*window);
        for (HWND handle : VisibleOwnedWindows(hwnd))
            if (Window* owned = LookUpWindow(handle)) {
                const POINT at = ClientOrigin(*owned);
                Compose(*owned, pixels.data(), width * 4, whole, at.x - origin.x, at.y - origin.y);
            }
    }
    return SavePixelsAsPng(path, pixels.data(), width, height, width * 4, true);
}

bool win32::ComposeWindowArea(HWND hwnd, const RECT& area, BYTE* target, int stride)
{
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    if (!window || !target)
        return false;
    if (IsRectEmpty(&area))
        return true;
    // The target's origin is the area's top left corner.
    Compose(*window, target, stride, RECT{0, 0, area.right - area.left, area.bottom - area.top}, -area.left, -area.top);
    return true;
}
