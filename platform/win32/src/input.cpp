#include <win32/input.h>

#include "window_state.h"

#include <win32/error.h>
#include <win32/message.h>

#include <cstring>

namespace win32::detail {
namespace {

POINT cursor{};

bool IsClientMouseMessage(UINT message)
{
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEWHEEL;
}

// Needs the lock. Posts WM_MOUSELEAVE when the cursor is no longer over the
// tracked window, or `over` (the window a mouse message went to) is another one.
void CheckLeave(ThreadData& thread, HWND over)
{
    // A window that holds the capture keeps getting the mouse: a drag that
    // leaves it goes on, and the leave is only told once the capture is gone.
    if (!thread.leaveTracked || thread.capture == thread.leaveTracked)
        return;
    Window* tracked = LookUpWindow(thread.leaveTracked);
    bool inside = false;
    if (tracked) {
        const POINT origin = ClientOrigin(*tracked);
        const RECT rect{origin.x, origin.y, origin.x + tracked->rect.right - tracked->rect.left,
                        origin.y + tracked->rect.bottom - tracked->rect.top};
        inside = PtInRect(&rect, cursor) && (!over || over == thread.leaveTracked);
    }
    if (inside)
        return;
    if (tracked)
        thread.posted.push_back(
            MSG{thread.leaveTracked, WM_MOUSELEAVE, 0, 0, static_cast<DWORD>(Now() / 10000), cursor});
    thread.leaveTracked = nullptr;
    WakeAll();
}

void SetButton(ThreadData& thread, int key, bool down)
{
    if (down)
        thread.keys[key] |= 0x80;
    else
        thread.keys[key] &= static_cast<BYTE>(~0x80);
}

} // namespace

void CheckMouseLeave(ThreadData& thread)
{
    CheckLeave(thread, nullptr);
}

void GetCursorPosLocked(POINT* point)
{
    *point = cursor;
}

void UpdateInputState(ThreadData& thread, const MSG& message)
{
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        BYTE& key = thread.keys[message.wParam & 0xFF];
        if (!(key & 0x80))
            key ^= 1;
        key |= 0x80;
        return;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
        thread.keys[message.wParam & 0xFF] &= static_cast<BYTE>(~0x80);
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetButton(thread, VK_LBUTTON, true);
        break;
    case WM_LBUTTONUP:
        SetButton(thread, VK_LBUTTON, false);
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        SetButton(thread, VK_RBUTTON, true);
        break;
    case WM_RBUTTONUP:
        SetButton(thread, VK_RBUTTON, false);
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        SetButton(thread, VK_MBUTTON, true);
        break;
    case WM_MBUTTONUP:
        SetButton(thread, VK_MBUTTON, false);
        break;
    default:
        break;
    }
    if (message.message == WM_MOUSEWHEEL) {
        cursor = POINT{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    } else if (IsClientMouseMessage(message.message)) {
        Window* window = LookUpWindow(message.hwnd);
        if (!window)
            return;
        const POINT origin = ClientOrigin(*window);
        cursor = POINT{origin.x + GET_X_LPARAM(message.lParam), origin.y + GET_Y_LPARAM(message.lParam)};
    } else {
        return;
    }
    CheckLeave(thread, message.hwnd);
}

} // namespace win32::detail

using namespace win32::detail;

SHORT GetKeyState(int virtualKey)
{
    ThreadData& self = CurrentThread();
    std::lock_guard<std::mutex> lock(KernelLock());
    const BYTE key = self.keys[virtualKey & 0xFF];
    return static_cast<SHORT>(((key & 0x80) ? 0x8000 : 0) | (key & 1));
}

BOOL GetKeyboardState(BYTE* state)
{
    if (!state)
        return FALSE;
    ThreadData& self = CurrentThread();
    std::lock_guard<std::mutex> lock(KernelLock());
    std::memcpy(state, self.keys, sizeof(self.keys));
    return TRUE;
}

BOOL SetKeyboardState(const BYTE* state)
{
    if (!state)
        return FALSE;
    ThreadData& self = CurrentThread();
    std::lock_guard<std::mutex> lock(KernelLock());
    std::memcpy(self.keys, state, sizeof(self.keys));
    return TRUE;
}

UINT GetDoubleClickTime()
{
    return 500;
}

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    std::lock_guard<std::mutex> lock(KernelLock());
    GetCursorPosLocked(point);
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    std::lock_guard<std::mutex> lock(KernelLock());
    cursor = POINT{x, y};
    for (ThreadData* thread : AllThreads())
        CheckLeave(*thread, nullptr);
    return TRUE;
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track)
{
    if (!track || track->cbSize != sizeof(TRACKMOUSEEVENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ThreadData& self = CurrentThread();
    std::lock_guard<std::mutex> lock(KernelLock());
    if (!(track->dwFlags & TME_LEAVE))
        return TRUE;
    if (track->dwFlags & TME_CANCEL) {
        if (self.leaveTracked == track->hwndTrack)
            self.leaveTracked = nullptr;
        return TRUE;
    }
    if (!LookUpWindow(track->hwndTrack)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    self.leaveTracked = track->hwndTrack;
    CheckLeave(self, nullptr);
    return TRUE;
}
