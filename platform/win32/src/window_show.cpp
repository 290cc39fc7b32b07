/*
 * Changes and reports visibility, the maximised and minimised states, enabling, focus and capture.
 * Records change under the lock in short blocks, and messages go out after it is released, since a
 * window procedure may call functions that take the same non-recursive mutex. Focus and capture
 * belong to the calling thread's ThreadData, which is fetched before locking.
 */
#include <win32/window.h>

#include "window_internal.h"

#include <win32/error.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/surface.h>

#include <algorithm>

using namespace win32::detail;

BOOL ShowWindow(HWND hwnd, int command)
{
    bool wasVisible;
    DWORD style;
    {
        Locked locked;
        Window* window = Require(hwnd);
        if (!window)
            return FALSE;
        wasVisible = (window->style & WS_VISIBLE) != 0;
        // The style from before any message decides later whether this is a restore and whether
        // the window was already minimised.
        style = window->style;
    }
    const bool show = command != SW_HIDE;
    if (show != wasVisible)
        SendMessageW(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    const bool maximise = command == SW_SHOWMAXIMIZED;
    const bool minimise = command == SW_SHOWMINIMIZED || command == SW_MINIMIZE || command == SW_SHOWMINNOACTIVE;
    const bool restore = (command == SW_RESTORE || command == SW_SHOWNORMAL) && (style & (WS_MAXIMIZE | WS_MINIMIZE));
    RECT target{};
    bool reshape = false;
    {
        Locked locked;
        // The WM_SHOWWINDOW handler may have destroyed the window, so the earlier pointer is not
        // reused.
        Window* window = LookUpWindow(hwnd);
        if (!window)
            return wasVisible;
        if (!show) {
            window->style &= ~WS_VISIBLE;
        } else if (!wasVisible) {
            window->style |= WS_VISIBLE;
            InvalidateAll(*window);
        }
        // Saved only when leaving the normal state. A 300 by 200 window that is maximised and then
        // minimised keeps 300 by 200 here; saving again would store the maximised rectangle.
        if ((maximise || minimise) && !(window->style & (WS_MAXIMIZE | WS_MINIMIZE)))
            window->normalRect = window->rect;
        if (maximise) {
            window->style = (window->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
            target = MaximisedRect(*window);
            reshape = true;
        } else if (minimise) {
            window->style = (window->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
        } else if (restore) {
            window->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
            target = window->normalRect;
            reshape = true;
        }
    }
    if (reshape) {
        const auto [moved, sized] = Reshape(hwnd, target, true);
        // WM_SIZE is sent even when the size is unchanged. Minimising leaves rect alone, so a
        // restore can yield the same rectangle, yet the window must still hear SIZE_RESTORED.
        SendSizeAndMove(hwnd, moved, true);
        (void)sized;
    } else if (minimise && !(style & WS_MINIMIZE)) {
        SendMessageW(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd)
{
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    if (!window)
        return FALSE;
    // One hidden ancestor is enough to fail. Unlike Visible(), this ignores the minimised state.
    for (const Window* w = window; w; w = LookUpWindow(w->parent))
        if (!(w->style & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

BOOL IsIconic(HWND hwnd)
{
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    return window && (window->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd)
{
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    return window && (window->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    bool wasDisabled;
    bool loseFocus = false;
    {
        ThreadData& self = CurrentThread();
        Locked locked;
        Window* window = Require(hwnd);
        if (!window)
            return FALSE;
        wasDisabled = (window->style & WS_DISABLED) != 0;
        // Equal means nothing changes: enabling an enabled window compares false with false, and
        // no WM_ENABLE is sent.
        if (wasDisabled == !enable)
            return wasDisabled ? TRUE : FALSE;
        if (enable)
            window->style &= ~WS_DISABLED;
        else
            window->style |= WS_DISABLED;
        // Focus inside a disabled window, or in any descendant, has to go. It is only noted here,
        // because SetFocus takes the lock itself.
        loseFocus = !enable && self.focus && IsSelfOrDescendant(hwnd, self.focus);
    }
    if (loseFocus)
        SetFocus(nullptr);
    SendMessageW(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}

HWND SetFocus(HWND hwnd)
{
    ThreadData& self = CurrentThread();
    HWND previous;
    {
        Locked locked;
        if (hwnd) {
            Window* window = Require(hwnd);
            if (!window)
                return nullptr;
            if (!OnOwnThread(*window, self)) {
                SetLastError(ERROR_ACCESS_DENIED);
                return nullptr;
            }
        }
        previous = self.focus;
        if (previous == hwnd)
            return previous;
        // Stored before either message is sent, so a handler that calls GetFocus already sees the
        // new window.
        self.focus = hwnd;
    }
    if (previous && IsWindow(previous))
        SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd)
        SendMessageW(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus()
{
    ThreadData& self = CurrentThread();
    Locked locked;
    return self.focus;
}

HWND SetCapture(HWND hwnd)
{
    ThreadData& self = CurrentThread();
    HWND previous;
    {
        Locked locked;
        if (!Require(hwnd))
            return nullptr;
        previous = self.capture;
        self.capture = hwnd;
    }
    // Capturing again with the same window sends no message.
    if (previous && previous != hwnd)
        SendMessageW(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return previous;
}

BOOL ReleaseCapture()
{
    ThreadData& self = CurrentThread();
    HWND previous;
    {
        Locked locked;
        previous = self.capture;
        self.capture = nullptr;
        CheckMouseLeave(self);
    }
    if (previous)
        SendMessageW(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    ThreadData& self = CurrentThread();
    Locked locked;
    return self.capture;
}
