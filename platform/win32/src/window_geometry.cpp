#include <win32/window.h>

#include "window_internal.h"

#include <win32/error.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/surface.h>

#include <algorithm>

using namespace win32::detail;

BOOL GetWindowRect(HWND hwnd, LPRECT rect)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window || !rect)
        return FALSE;
    const POINT origin = ClientOrigin(*window);
    *rect = RECT{origin.x, origin.y, origin.x + window->rect.right - window->rect.left,
                 origin.y + window->rect.bottom - window->rect.top};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window || !rect)
        return FALSE;
    *rect = ClientRect(*window);
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    Locked locked;
    POINT fromOrigin{}, toOrigin{};
    if (from) {
        Window* window = Require(from);
        if (!window)
            return 0;
        fromOrigin = ClientOrigin(*window);
    }
    if (to) {
        Window* window = Require(to);
        if (!window)
            return 0;
        toOrigin = ClientOrigin(*window);
    }
    const LONG dx = fromOrigin.x - toOrigin.x;
    const LONG dy = fromOrigin.y - toOrigin.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    SetLastError(ERROR_SUCCESS);
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point)
{
    if (!IsWindow(hwnd) || !point)
        return FALSE;
    MapWindowPoints(hwnd, nullptr, point, 1);
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point)
{
    if (!IsWindow(hwnd) || !point)
        return FALSE;
    MapWindowPoints(nullptr, hwnd, point, 1);
    return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    RECT rect;
    {
        Locked locked;
        Window* window = Require(hwnd);
        if (!window)
            return FALSE;
        rect = window->rect;
        if (!(flags & SWP_NOZORDER)) {
            if (insertAfter == HWND_TOPMOST)
                window->exStyle |= WS_EX_TOPMOST;
            else if (insertAfter == HWND_NOTOPMOST)
                window->exStyle &= ~WS_EX_TOPMOST;
            Link(*window, insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST ? HWND_TOP : insertAfter);
        }
        if (flags & SWP_SHOWWINDOW) {
            if (!(window->style & WS_VISIBLE)) {
                window->style |= WS_VISIBLE;
                InvalidateAll(*window);
            }
        } else if (flags & SWP_HIDEWINDOW) {
            window->style &= ~WS_VISIBLE;
        }
    }
    if (!(flags & SWP_NOMOVE))
        OffsetRect(&rect, x - rect.left, y - rect.top);
    if (!(flags & SWP_NOSIZE)) {
        rect.right = rect.left + std::max(width, 0);
        rect.bottom = rect.top + std::max(height, 0);
    }
    const auto [moved, sized] = Reshape(hwnd, rect, !(flags & SWP_NOREDRAW));
    SendSizeAndMove(hwnd, moved, sized);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd)
{
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
