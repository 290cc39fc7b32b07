/*
 * Exercises window placement, monitor data and system metrics through the Win32 calls. A placement
 * is saved from one window and applied to another, which shows that the normal rectangle travels
 * with it whatever state the window is in. Screen size and work area are shared by the process, so
 * the monitor test puts values back at its end. The structures carry their own size, which has to
 * be filled in before a call.
 */
#include "TestWindows.h"

#include <win32/gdi.h>
#include <win32/metrics.h>
#include <win32/monitor.h>
#include <win32/window_placement.h>

#include <gtest/gtest.h>

namespace {

// The length is set first because GetWindowPlacement refuses a structure without it. A failed call
// is recorded and a zeroed placement comes back.
WINDOWPLACEMENT PlacementOf(HWND window)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    EXPECT_TRUE(GetWindowPlacement(window, &placement));
    return placement;
}

TEST(PlacementTest, AMaximisedWindowKeepsItsNormalRectangleThroughSaveAndRestore)
{
    HWND window = testing_windows::Create(nullptr, WS_VISIBLE | WS_OVERLAPPEDWINDOW, nullptr, {100, 50, 500, 350});
    ShowWindow(window, SW_SHOWMAXIMIZED);
    WINDOWPLACEMENT saved = PlacementOf(window);
    EXPECT_EQ(saved.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(saved.rcNormalPosition.left, 100);
    EXPECT_EQ(saved.rcNormalPosition.right, 500);

    // Another window gets the saved placement: maximised, restoring to the saved rectangle.
    HWND other = testing_windows::Create(nullptr, WS_OVERLAPPEDWINDOW, nullptr, {0, 0, 10, 10});
    EXPECT_TRUE(SetWindowPlacement(other, &saved));
    EXPECT_TRUE(IsZoomed(other));
    EXPECT_TRUE(IsWindowVisible(other));
    // The window was created at 0, 0, 10, 10, so a left of 100 and a bottom of 350 can come only
    // from the saved placement.
    ShowWindow(other, SW_RESTORE);
    RECT rect{};
    GetWindowRect(other, &rect);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.bottom, 350);
    EXPECT_EQ(PlacementOf(other).showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    // Minimised and hidden.
    saved.showCmd = SW_SHOWMINIMIZED;
    SetWindowPlacement(other, &saved);
    EXPECT_TRUE(IsIconic(other));
    EXPECT_EQ(PlacementOf(other).rcNormalPosition.top, 50);
    saved.showCmd = SW_HIDE;
    SetWindowPlacement(other, &saved);
    EXPECT_EQ(PlacementOf(other).showCmd, static_cast<UINT>(SW_HIDE));
    WINDOWPLACEMENT wrong{};
    EXPECT_FALSE(GetWindowPlacement(other, &wrong)) << "the length must be set";
    DestroyWindow(other);
    DestroyWindow(window);
}

TEST(PlacementTest, TheMonitorAndItsWorkArea)
{
    win32::SetScreenSize(1280, 800);
    HWND window = testing_windows::Create(nullptr, WS_VISIBLE, nullptr, {10, 10, 100, 100});
    HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    ASSERT_NE(monitor, nullptr);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetMonitorInfoW(monitor, &info));
    EXPECT_EQ(info.rcMonitor.right, 1280);
    EXPECT_EQ(info.rcWork.bottom, 800);
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    // Takes 40 rows off the bottom, 800 to 760. Both the system parameter and the monitor's rcWork
    // must follow.
    win32::SetWorkArea(RECT{0, 0, 1280, 760});
    RECT work{};
    EXPECT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.bottom, 760);
    GetMonitorInfoW(monitor, &info);
    EXPECT_EQ(info.rcWork.bottom, 760);
    // The point lies outside the 1280 x 800 screen, so the flag decides between null and the
    // nearest monitor.
    EXPECT_EQ(MonitorFromPoint(POINT{5000, 5000}, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(MonitorFromPoint(POINT{5000, 5000}, MONITOR_DEFAULTTONEAREST), monitor);
    win32::SetWorkArea(RECT{});
    win32::SetScreenSize(1920, 1080);
    DestroyWindow(window);
}

TEST(PlacementTest, NonClientMetricsInBothSizes)
{
    const UINT full = sizeof(NONCLIENTMETRICSW);
    for (UINT size : {full, full - 4, 504u, 500u}) {
        NONCLIENTMETRICSW metrics{};
        // 99 is a marker: it becomes 0 where the call fills the last field and stays where the
        // size given ends before it. Sizes full and 504 include the field, full - 4 and 500 do
        // not.
        metrics.iPaddedBorderWidth = 99;
        metrics.cbSize = size;
        EXPECT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, size, &metrics, 0));
        EXPECT_EQ(metrics.lfMessageFont.lfHeight, -12);
        EXPECT_EQ(metrics.iPaddedBorderWidth, size == full || size == 504 ? 0 : 99)
            << "the older structure lacks the last field";
    }
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = 12;
    EXPECT_FALSE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 12, &metrics, 0));
}

} // namespace
