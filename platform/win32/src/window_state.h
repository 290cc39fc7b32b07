#pragma once

// The records behind window handles and window device contexts. Guarded by the
// kernel lock like everything in kernel.h.

#include "kernel.h"
#include "scroll_bar_state.h"

#include <win32/window.h>

#include <string>

namespace win32::detail {

struct WindowClass {
    std::wstring name;
    ATOM atom = 0;
    WNDCLASSEXW info{}; // lpszClassName and lpszMenuName are not kept
    int windows = 0;
};

class Window : public Object {
public:
    HWND handle = nullptr;
    DWORD thread = 0;
    std::shared_ptr<WindowClass> windowClass;
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    std::vector<BYTE> extra;
    std::wstring text;
    HICON bigIcon = nullptr; // WM_SETICON's
    HICON smallIcon = nullptr;
    RECT rect{}; // in the parent's client coordinates, or the screen's
    RECT normalRect{}; // the rectangle to restore after maximising
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children; // z-order, topmost first
    RECT update{};
    bool erase = false;
    bool internalPaint = false;
    bool destroying = false;
    // BGRA, width * height * 4; shared with the device contexts made over it,
    // so that a resize while one is open does not pull the memory away.
    std::shared_ptr<std::vector<BYTE>> pixels;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    WindowScrollBars scrollBars;
};

/// Needs the lock. Null for an unknown handle.
Window* LookUpWindow(HWND window);
/// Needs the lock. The window's client origin in screen coordinates.
POINT ClientOrigin(const Window& window);
/// Needs the lock. The visible top-level windows that `owner` owns, bottom of the z-order first.
std::vector<HWND> VisibleOwnedWindows(HWND owner);
/// Needs the lock. The window and all its ancestors are visible.
bool Visible(const Window& window);

} // namespace win32::detail
