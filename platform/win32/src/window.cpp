#include <win32/window.h>

#include "window_internal.h"

#include <win32/creation_hook.h>
#include <win32/cursor.h>
#include <win32/error.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/surface.h>

#include <algorithm>

#include <unistd.h>

using namespace win32::detail;

namespace {
thread_local win32::CreationHook creationHook;
} // namespace

win32::CreationHook win32::SetCreationHook(CreationHook hook)
{
    std::swap(hook, creationHook);
    return hook;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter)
{
    ThreadData& self = CurrentThread();
    HWND hwnd;
    {
        Locked locked;
        auto windowClass = FindClass(className);
        if (!windowClass) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        if (parent && !LookUpWindow(parent)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        if ((style & WS_CHILD) && !parent) {
            SetLastError(ERROR_TLW_WITH_WSCHILD);
            return nullptr;
        }
        if (x == CW_USEDEFAULT)
            x = y = 0;
        if (width == CW_USEDEFAULT) {
            width = (style & WS_CHILD) ? 0 : kDefaultWidth;
            height = (style & WS_CHILD) ? 0 : kDefaultHeight;
        }
        auto window = std::make_shared<Window>();
        window->thread = self.id;
        window->windowClass = windowClass;
        window->procedure = windowClass->info.lpfnWndProc;
        window->style = style;
        window->exStyle = exStyle;
        window->instance = instance;
        window->extra.assign(static_cast<size_t>(windowClass->info.cbWndExtra), 0);
        window->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
        window->normalRect = window->rect;
        if (style & WS_CHILD) {
            window->parent = parent;
            window->id = reinterpret_cast<LONG_PTR>(menu);
        } else if (parent) {
            // The owner of a top-level window is the root of the window given.
            HWND root = parent;
            for (Window* w = LookUpWindow(parent); w; w = LookUpWindow(w->parent))
                root = w->handle;
            window->owner = root;
        }
        hwnd = ToHandle<HWND>(InsertObject(window));
        window->handle = hwnd;
        ++windowClass->windows;
        Link(*window, HWND_TOP);
    }
    if (creationHook)
        creationHook(hwnd);
    CREATESTRUCTW create{parameter,  instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
                         windowName, className, exStyle};
    if (!SendMessageW(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
        SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
        Locked locked;
        if (Window* window = LookUpWindow(hwnd))
            RemoveWindow(*window);
        return nullptr;
    }
    if (SendMessageW(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    SendSizeAndMove(hwnd, true, true);
    Locked locked;
    Window* window = LookUpWindow(hwnd);
    if (!window)
        return nullptr;
    if (window->style & WS_VISIBLE)
        InvalidateAll(*window);
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd)
{
    ThreadData& self = CurrentThread();
    {
        Locked locked;
        Window* window = Require(hwnd);
        if (!window)
            return FALSE;
        if (!OnOwnThread(*window, self)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        if (window->destroying)
            return TRUE;
    }
    DestroyTree(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    Locked locked;
    return LookUpWindow(hwnd) != nullptr;
}

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        Locked locked;
        if (Window* window = LookUpWindow(hwnd); window && create && create->lpszName)
            window->text = create->lpszName;
        return TRUE;
    }
    case WM_SETTEXT: {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window)
            return FALSE;
        const auto* text = reinterpret_cast<LPCWSTR>(lParam);
        window->text = text ? text : L"";
        return TRUE;
    }
    case WM_GETTEXT: {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        auto* buffer = reinterpret_cast<LPWSTR>(lParam);
        if (!window || !buffer || wParam == 0)
            return 0;
        const size_t length = std::min<size_t>(wParam - 1, window->text.size());
        std::wmemcpy(buffer, window->text.data(), length);
        buffer[length] = 0;
        return static_cast<LRESULT>(length);
    }
    case WM_GETTEXTLENGTH: {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        return window ? static_cast<LRESULT>(window->text.size()) : 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        // Erased with the class's background brush when there is one and GDI draws.
        const win32::WindowDCMaker* maker = win32::GetWindowDCMaker();
        HBRUSH brush = nullptr;
        RECT client{};
        {
            Locked locked;
            if (Window* window = LookUpWindow(hwnd)) {
                brush = window->windowClass->info.hbrBackground;
                client = ClientRect(*window);
            }
        }
        if (!brush || !maker || !wParam)
            return 0;
        maker->fill(reinterpret_cast<HDC>(wParam), client, brush);
        return 1;
    }
    case WM_SETICON:
    case WM_GETICON: {
        Locked locked;
        Window* window = LookUpWindow(hwnd);
        if (!window)
            return 0;
        HICON& icon = wParam == ICON_BIG ? window->bigIcon : window->smallIcon;
        const HICON previous = message == WM_GETICON && wParam == ICON_SMALL2 && !icon ? window->bigIcon : icon;
        if (message == WM_SETICON)
            icon = reinterpret_cast<HICON>(lParam);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_MOUSEWHEEL:
    case WM_SETCURSOR: {
        // Children let their parent decide.
        HWND parent = nullptr;
        {
            Locked locked;
            if (Window* window = LookUpWindow(hwnd); window && (window->style & WS_CHILD))
                parent = window->parent;
        }
        if (message == WM_MOUSEWHEEL)
            return parent ? SendMessageW(parent, message, wParam, lParam) : 0;
        if (parent && SendMessageW(parent, message, reinterpret_cast<WPARAM>(hwnd), lParam))
            return TRUE;
        // Nobody above chose: the class's cursor over the client area, the arrow over the bars.
        HCURSOR cursor = nullptr;
        if (LOWORD(lParam) == HTCLIENT) {
            Locked locked;
            if (Window* window = LookUpWindow(hwnd))
                cursor = window->windowClass->info.hCursor;
        } else if (LOWORD(lParam) == HTHSCROLL || LOWORD(lParam) == HTVSCROLL) {
            cursor = LoadCursorW(nullptr, IDC_ARROW);
        }
        if (cursor)
            SetCursor(cursor);
        return FALSE;
    }
    default:
        return 0;
    }
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure ? procedure(hwnd, message, wParam, lParam) : 0;
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index)
{
    return GetLong(hwnd, index, sizeof(LONG_PTR));
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value)
{
    return SetLong(hwnd, index, value, sizeof(LONG_PTR));
}

LONG GetWindowLongW(HWND hwnd, int index)
{
    return static_cast<LONG>(GetLong(hwnd, index, sizeof(LONG)));
}

LONG SetWindowLongW(HWND hwnd, int index, LONG value)
{
    return static_cast<LONG>(SetLong(hwnd, index, value, sizeof(LONG)));
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window)
        return 0;
    if (processId)
        *processId = static_cast<DWORD>(getpid());
    return window->thread;
}
