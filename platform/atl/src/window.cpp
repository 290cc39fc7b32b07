#include <atl/window.h>

#include <win32/monitor.h>

#include <algorithm>

namespace ATL {

RECT CWindow::rcDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

void CWindow::Placement(const RECT& rect, int& x, int& y, int& width, int& height) noexcept
{
    if (rect.left == CW_USEDEFAULT) {
        x = y = width = height = CW_USEDEFAULT;
        return;
    }
    x = rect.left;
    y = rect.top;
    width = rect.right - rect.left;
    height = rect.bottom - rect.top;
}

HWND CWindow::Create(LPCWSTR className, HWND parent, RECT rect, LPCWSTR name, DWORD style, DWORD exStyle, UINT id,
                     LPVOID parameter)
{
    int x, y, width, height;
    Placement(rect, x, y, width, height);
    m_hWnd = ::CreateWindowExW(exStyle, className, name, style, x, y, width, height, parent,
                               reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(id)), nullptr, parameter);
    return m_hWnd;
}

BOOL CWindow::DestroyWindow()
{
    if (!::DestroyWindow(m_hWnd))
        return FALSE;
    m_hWnd = nullptr;
    return TRUE;
}

namespace {

BOOL Modify(HWND window, int index, DWORD remove, DWORD add, UINT flags)
{
    const auto old = static_cast<DWORD>(::GetWindowLongW(window, index));
    const DWORD updated = (old & ~remove) | add;
    if (updated == old)
        return FALSE;
    ::SetWindowLongW(window, index, static_cast<LONG>(updated));
    if (flags)
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

} // namespace

BOOL CWindow::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    return Modify(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWindow::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    return Modify(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

BOOL CWindow::ClientToScreen(LPRECT rect) const
{
    return ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2), ::IsWindow(m_hWnd);
}

BOOL CWindow::ScreenToClient(LPRECT rect) const
{
    return ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2), ::IsWindow(m_hWnd);
}

BOOL CWindow::ResizeClient(int width, int height, BOOL redraw)
{
    return ::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (redraw ? 0 : SWP_NOREDRAW));
}

BOOL CWindow::CenterWindow(HWND center)
{
    const DWORD style = static_cast<DWORD>(GetStyle());
    const bool child = (style & WS_CHILD) != 0;
    if (!center)
        center = child ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    RECT window{};
    ::GetWindowRect(m_hWnd, &window);
    RECT area{};
    RECT over{};
    if (child) {
        // Inside the parent's client area, in its coordinates.
        HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        ::GetClientRect(center, &over);
        ::MapWindowPoints(center, parent, reinterpret_cast<LPPOINT>(&over), 2);
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&window), 2);
    } else {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        ::GetMonitorInfoW(::MonitorFromWindow(center ? center : m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
        area = monitor.rcWork;
        const bool visible = center && ::IsWindowVisible(center) && !::IsIconic(center);
        if (visible)
            ::GetWindowRect(center, &over);
        else
            over = area;
    }
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    int left = (over.left + over.right) / 2 - width / 2;
    int top = (over.top + over.bottom) / 2 - height / 2;
    // Kept inside the area; its top left wins when the window is larger.
    left = std::max<int>(area.left, std::min<int>(left, area.right - width));
    top = std::max<int>(area.top, std::min<int>(top, area.bottom - height));
    return ::SetWindowPos(m_hWnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace ATL
