/*
 * Reads and applies a window's show state together with its normal rectangle. The getter takes
 * both from the record under one lock. The setter works through IsZoomed, IsIconic and ShowWindow
 * without holding the lock, because those take the same non-recursive mutex themselves.
 */
#include <win32/window_placement.h>

#include "window_internal.h"

#include <win32/error.h>

using namespace win32::detail;

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement)
{
    if (!placement || placement->length != sizeof(WINDOWPLACEMENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Locked locked;
    Window* window = Require(hwnd);
    if (!window)
        return FALSE;
    const bool maximised = (window->style & WS_MAXIMIZE) != 0;
    const bool minimised = (window->style & WS_MINIMIZE) != 0;
    placement->flags = 0;
    // Minimised is tested before maximised, and both before the visible bit.
    placement->showCmd = minimised                      ? SW_SHOWMINIMIZED
                         : maximised                    ? SW_SHOWMAXIMIZED
                         : (window->style & WS_VISIBLE) ? SW_SHOWNORMAL
                                                        : SW_HIDE;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    // normalRect is saved when the window leaves the normal state; in the normal state rect itself
    // is the current one.
    placement->rcNormalPosition = maximised || minimised ? window->normalRect : window->rect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement)
{
    if (!placement || placement->length != sizeof(WINDOWPLACEMENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const RECT& normal = placement->rcNormalPosition;
    if (IsZoomed(hwnd) || IsIconic(hwnd)) {
        // Back to normal first, so the normal rectangle is applied and kept.
        ShowWindow(hwnd, SW_RESTORE);
    }
    // The edges become a size here: left 10 and right 210 give a width of 200.
    SetWindowPos(hwnd, nullptr, normal.left, normal.top, normal.right - normal.left, normal.bottom - normal.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hwnd, static_cast<int>(placement->showCmd));
    return TRUE;
}
