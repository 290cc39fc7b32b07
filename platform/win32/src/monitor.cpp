#include <win32/monitor.h>

#include <win32/error.h>
#include <win32/gdi.h>
#include <win32/metrics.h>
#include <win32/window.h>

#include <cstring>
#include <cwchar>
#include <mutex>

namespace {

// The one monitor's handle: a number no table hands out.
HMONITOR const kMonitor = reinterpret_cast<HMONITOR>(static_cast<ULONG_PTR>(1));

constexpr UINT kWindowsSize = 504;

std::mutex workAreaLock;
RECT workArea{}; // empty: the whole screen

RECT Screen()
{
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

RECT WorkArea()
{
    std::lock_guard<std::mutex> lock(workAreaLock);
    return IsRectEmpty(&workArea) ? Screen() : workArea;
}

HMONITOR ForRect(const RECT& rect, DWORD flags)
{
    const RECT screen = Screen();
    RECT overlap{};
    if (IntersectRect(&overlap, &screen, &rect) || flags != MONITOR_DEFAULTTONULL)
        return kMonitor;
    return nullptr;
}

LOGFONTW MessageFont(LONG height, LONG weight)
{
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(font.lfFaceName, L"Segoe UI", LF_FACESIZE - 1);
    return font;
}

} // namespace

void win32::SetWorkArea(const RECT& area)
{
    std::lock_guard<std::mutex> lock(workAreaLock);
    workArea = area;
}

HMONITOR MonitorFromWindow(HWND window, DWORD flags)
{
    RECT rect{};
    if (!GetWindowRect(window, &rect))
        return flags == MONITOR_DEFAULTTONULL ? nullptr : kMonitor;
    // A window of no area is where its corner is.
    if (IsRectEmpty(&rect))
        rect = RECT{rect.left, rect.top, rect.left + 1, rect.top + 1};
    return ForRect(rect, flags);
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags)
{
    return ForRect(RECT{point.x, point.y, point.x + 1, point.y + 1}, flags);
}

HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags)
{
    return rect ? ForRect(*rect, flags) : nullptr;
}

BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info)
{
    if (monitor != kMonitor || !info || info->cbSize < sizeof(MONITORINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    info->rcMonitor = Screen();
    info->rcWork = WorkArea();
    info->dwFlags = MONITORINFOF_PRIMARY;
    return TRUE;
}

BOOL SystemParametersInfoW(UINT action, UINT, LPVOID data, UINT)
{
    if (!data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    switch (action) {
    case SPI_GETWORKAREA:
        *static_cast<RECT*>(data) = WorkArea();
        return TRUE;
    case SPI_GETNONCLIENTMETRICS: {
        auto* metrics = static_cast<NONCLIENTMETRICSW*>(data);
        // Callers give the size as Windows counts it (504, 500 without the last field) or as sizeof does here.
        const UINT given = metrics->cbSize;
        const bool full = given == sizeof(NONCLIENTMETRICSW) || given == kWindowsSize;
        if (!full && given != sizeof(NONCLIENTMETRICSW) - sizeof(int) && given != kWindowsSize - sizeof(int)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        const UINT size = full ? sizeof(NONCLIENTMETRICSW) : sizeof(NONCLIENTMETRICSW) - sizeof(int);
        NONCLIENTMETRICSW filled{};
        filled.cbSize = given;
        filled.iBorderWidth = 1;
        filled.iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
        filled.iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
        filled.iCaptionWidth = filled.iCaptionHeight = GetSystemMetrics(SM_CYCAPTION);
        filled.lfCaptionFont = MessageFont(-12, FW_NORMAL);
        filled.iSmCaptionWidth = filled.iSmCaptionHeight = 22;
        filled.lfSmCaptionFont = MessageFont(-12, FW_NORMAL);
        filled.iMenuWidth = filled.iMenuHeight = 19;
        filled.lfMenuFont = filled.lfStatusFont = filled.lfMessageFont = MessageFont(-12, FW_NORMAL);
        std::memcpy(metrics, &filled, size);
        return TRUE;
    }
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
}
