#include <win32/window.h>

#include "window_internal.h"

#include <win32/error.h>
#include <win32/message.h>
#include <win32/metrics.h>
#include <win32/surface.h>
#include <win32/text.h>

#include <algorithm>

using namespace win32::detail;

ATOM RegisterClassExW(const WNDCLASSEXW* info)
{
    if (!info || !info->lpszClassName || IsAtom(info->lpszClassName) || !*info->lpszClassName || info->cbWndExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Locked locked;
    const std::wstring key = win32::FoldCase(info->lpszClassName);
    if (W().classes.count(key)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto windowClass = std::make_shared<WindowClass>();
    windowClass->name = info->lpszClassName;
    windowClass->atom = W().nextAtom++;
    windowClass->info = *info;
    windowClass->info.lpszClassName = nullptr;
    windowClass->info.lpszMenuName = nullptr;
    W().classes.emplace(key, windowClass);
    return windowClass->atom;
}

ATOM RegisterClassW(const WNDCLASSW* info)
{
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const WNDCLASSEXW extended{sizeof(WNDCLASSEXW), info->style,        info->lpfnWndProc,   info->cbClsExtra,
                               info->cbWndExtra,    info->hInstance,    info->hIcon,         info->hCursor,
                               info->hbrBackground, info->lpszMenuName, info->lpszClassName, nullptr};
    return RegisterClassExW(&extended);
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE)
{
    Locked locked;
    auto windowClass = FindClass(className);
    if (!windowClass) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (windowClass->windows > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    W().classes.erase(win32::FoldCase(windowClass->name.c_str()));
    return TRUE;
}

BOOL GetClassInfoExW(HINSTANCE, LPCWSTR className, WNDCLASSEXW* info)
{
    Locked locked;
    auto windowClass = FindClass(className);
    if (!windowClass || !info) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *info = windowClass->info;
    info->lpszClassName = className;
    return windowClass->atom;
}

int GetClassNameW(HWND hwnd, LPWSTR name, int capacity)
{
    Locked locked;
    Window* window = Require(hwnd);
    if (!window || !name || capacity <= 0)
        return 0;
    const int length = std::min<int>(capacity - 1, static_cast<int>(window->windowClass->name.size()));
    std::wmemcpy(name, window->windowClass->name.data(), static_cast<size_t>(length));
    name[length] = 0;
    return length;
}
