/*
 * Sets and reads window text. Setting goes through a message; reading does so only on the window's
 * own thread, and otherwise copies from the record under the lock. The lock is released before a
 * message is sent.
 */
#include <win32/window.h>

#include "window_internal.h"

#include <win32/error.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/surface.h>

#include <algorithm>

using namespace win32::detail;

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text)
{
    return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextW(HWND hwnd, LPWSTR text, int capacity)
{
    ThreadData& self = CurrentThread();
    {
        Locked locked;
        Window* window = Require(hwnd);
        if (!window || !text || capacity <= 0)
            return 0;
        // For another thread's window the procedure is not asked, so its own WM_GETTEXT handling
        // has no effect here.
        if (!OnOwnThread(*window, self)) {
            // One place is kept for the terminator: with capacity 4, "Hello" is cut to "Hel" and
            // the result is 3.
            const int length = std::min<int>(capacity - 1, static_cast<int>(window->text.size()));
            std::wmemcpy(text, window->text.data(), static_cast<size_t>(length));
            text[length] = 0;
            return length;
        }
    }
    return static_cast<int>(
        SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthW(HWND hwnd)
{
    ThreadData& self = CurrentThread();
    {
        Locked locked;
        Window* window = Require(hwnd);
        if (!window)
            return 0;
        if (!OnOwnThread(*window, self))
            return static_cast<int>(window->text.size());
    }
    return static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
}
