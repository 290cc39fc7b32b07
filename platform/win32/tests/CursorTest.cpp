/*
 * Covers cursor handles and pictures, the WM_SETCURSOR exchange that precedes mouse messages, and
 * the timing of WM_MOUSELEAVE around a capture. The windows run handlers written in each test,
 * which note messages or answer them. Mouse input is posted and takes effect when PumpUntilIdle
 * delivers it, so the order of post, pump and check matters. The current cursor and the capture
 * outlast a single message, so tests set or release them explicitly between steps.
 */
#include "TestWindows.h"

#include <win32/cursor.h>
#include <win32/error.h>
#include <win32/input.h>
#include <win32/message_loop.h>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using testing_windows::Create;

constexpr int kProgramCursor = 423;

TEST(CursorTest, SystemAndProgramCursorsAreStableHandles)
{
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    EXPECT_NE(arrow, nullptr);
    // Loading the same cursor again gives the same handle, so callers may compare handles to tell
    // cursors apart.
    EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), arrow);
    EXPECT_NE(LoadCursorW(nullptr, IDC_SIZEWE), arrow);
    HCURSOR own = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramCursor));
    EXPECT_NE(own, nullptr);
    EXPECT_EQ(LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramCursor)), own);
    EXPECT_NE(own, arrow);
    EXPECT_EQ(LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(999)), nullptr);
    // SetCursor returns the cursor it replaces, which lets the test put the former one back and
    // check both directions.
    HCURSOR before = SetCursor(own);
    EXPECT_EQ(GetCursor(), own);
    EXPECT_EQ(SetCursor(before), own);
}

TEST(CursorTest, AProgramCursorHasItsPictureAndHotSpot)
{
    HCURSOR own = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramCursor));
    win32::CursorPicture picture;
    ASSERT_TRUE(win32::GetCursorPicture(own, &picture));
    EXPECT_EQ(picture.width, 8);
    EXPECT_EQ(picture.height, 6);
    EXPECT_EQ(picture.hotSpotX, 3);
    EXPECT_EQ(picture.hotSpotY, 2);
    // 8 x 6 pixels, stored row by row, so the pixel at (x, y) is at y * 8 + x.
    ASSERT_EQ(picture.pixels.size(), 48u);
    // Half alpha with full red: premultiplied storage would have lowered the red to about 0x80.
    EXPECT_EQ(picture.pixels[1], 0x80FF0000u) << "straight alpha, top row first";
    // Row 2, column 3, which is the hot spot itself, is opaque black.
    EXPECT_EQ(picture.pixels[2 * 8 + 3], 0xFF000000u);
    EXPECT_EQ(picture.pixels[0], 0u);

    EXPECT_FALSE(win32::GetCursorPicture(LoadCursorW(nullptr, IDC_ARROW), &picture)) << "the desktop draws those";
    EXPECT_FALSE(win32::GetCursorPicture(nullptr, &picture));
    // Cleared first so that the error read below must come from this load.
    SetLastError(0);
    EXPECT_EQ(LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(424)), nullptr)
        << "a resource that is no picture";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST(CursorTest, SetCursorComesBeforeEachMouseMessageAndTheParentDecidesFirst)
{
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    const HCURSOR sizing = LoadCursorW(nullptr, IDC_SIZEWE);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = testing_windows::ScriptedProcedure;
    // The class cursor is what the default handling of WM_SETCURSOR sets when no parent claims the
    // message.
    windowClass.hCursor = hand;
    windowClass.lpszClassName = L"CursorTestWindow";
    RegisterClassW(&windowClass);

    bool parentDecides = false;
    HWND parent = Create([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Returning TRUE ends the processing, so the child's class cursor does not replace the one
        // set here.
        if (message == WM_SETCURSOR && parentDecides) {
            SetCursor(sizing);
            return TRUE;
        }
        return std::nullopt;
    });
    std::vector<UINT> seen;
    // The handler is passed by address as the creation parameter, so it is a named variable that
    // lives until the child is destroyed with its parent.
    testing_windows::Handler recording = [&seen](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_SETCURSOR || message == WM_MOUSEMOVE || message == WM_CAPTURECHANGED)
            seen.push_back(message);
        return std::nullopt;
    };
    HWND child = CreateWindowExW(0, L"CursorTestWindow", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent, nullptr,
                                 nullptr, &recording);
    // Drops anything recorded during creation, so the next comparison sees just the posted move.
    seen.clear();
    SetCursor(nullptr);
    PostMessageW(child, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    win32::PumpUntilIdle();
    EXPECT_EQ(seen, (std::vector<UINT>{WM_SETCURSOR, WM_MOUSEMOVE}));
    EXPECT_EQ(GetCursor(), hand);

    parentDecides = true;
    PostMessageW(child, WM_MOUSEMOVE, 0, MAKELPARAM(6, 5));
    win32::PumpUntilIdle();
    EXPECT_EQ(GetCursor(), sizing);

    // While the window holds the capture it keeps whatever cursor it set.
    seen.clear();
    SetCapture(child);
    // x = 70 is beyond the 50 pixel wide child, yet the capture delivers the move to it, without a
    // WM_SETCURSOR before it.
    PostMessageW(child, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(70, 5));
    win32::PumpUntilIdle();
    ReleaseCapture();
    EXPECT_EQ(seen, (std::vector<UINT>{WM_MOUSEMOVE, WM_CAPTURECHANGED}));
    DestroyWindow(parent);
    // A class can be unregistered only once its windows are gone, so this follows DestroyWindow.
    UnregisterClassW(L"CursorTestWindow", nullptr);
}

TEST(InputTest, NoLeaveWhileTheWindowHoldsTheCaptureAndOneWhenItLetsGo)
{
    int leaves = 0;
    HWND window = Create(
        [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_LBUTTONDOWN) {
                // TME_LEAVE asks for a single WM_MOUSELEAVE; the request is used up when the
                // message is sent.
                TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd, 0};
                TrackMouseEvent(&track);
                SetCapture(hwnd);
            }
            if (message == WM_MOUSELEAVE)
                ++leaves;
            return std::nullopt;
        },
        WS_VISIBLE, nullptr, RECT{0, 0, 50, 50});
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(120, 10)); // dragged out of the window
    win32::PumpUntilIdle();
    // The pointer is now well outside the 50 x 50 window, but the leave is held back while the
    // capture lasts.
    SetCursorPos(500, 500);
    win32::PumpUntilIdle();
    EXPECT_EQ(leaves, 0);
    ReleaseCapture();
    win32::PumpUntilIdle();
    // Letting go of the capture delivers the pending leave, without a further mouse move.
    EXPECT_EQ(leaves, 1);
    DestroyWindow(window);
}

} // namespace
