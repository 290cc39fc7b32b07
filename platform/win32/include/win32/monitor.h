#pragma once

// The one monitor: the screen of the configurable size (<win32/metrics.h>)
// with a work area that a test may narrow, as a task bar would; and the
// system parameters that come from it.

#include <win32/user_types.h>

struct HMONITOR__;
using HMONITOR = HMONITOR__*;

constexpr DWORD MONITOR_DEFAULTTONULL = 0;
constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;
constexpr DWORD MONITORINFOF_PRIMARY = 1;

struct MONITORINFO {
    DWORD cbSize;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags;
};
using LPMONITORINFO = MONITORINFO*;

/// The monitor a window or point lies on; MONITOR_DEFAULTTONULL gives null
/// for one wholly outside the screen.
HMONITOR MonitorFromWindow(HWND window, DWORD flags);
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags);
BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info);

constexpr UINT SPI_GETNONCLIENTMETRICS = 0x0029;
constexpr UINT SPI_GETWORKAREA = 0x0030;

/// SPI_GETWORKAREA fills a RECT; SPI_GETNONCLIENTMETRICS a NONCLIENTMETRICSW
/// (<win32/gdi.h>) whose cbSize is set (504 bytes, or 500 without the last
/// field). Other actions fail.
BOOL SystemParametersInfoW(UINT action, UINT parameter, LPVOID data, UINT winIni);

inline BOOL GetMonitorInfo(HMONITOR monitor, LPMONITORINFO info)
{
    return GetMonitorInfoW(monitor, info);
}
inline BOOL SystemParametersInfo(UINT action, UINT parameter, LPVOID data, UINT winIni)
{
    return SystemParametersInfoW(action, parameter, data, winIni);
}

namespace win32 {
/// The work area for the whole process; an empty rectangle goes back to the whole screen.
void SetWorkArea(const RECT& area);
} // namespace win32
