/*
 * Drives a window's horizontal scroll bar with posted mouse messages and checks the scroll
 * messages that come back. The fixture's window procedure records what arrives and leaves each
 * message to the default handling. Press and Release pump the queue until it is idle, so the
 * records are complete when they return. The window never moves its own position in answer to a
 * scroll; tests that need another position set it directly.
 */
#include "TestWindows.h"

#include <win32/cursor.h>
#include <win32/input.h>
#include <win32/message_loop.h>
#include <win32/metrics.h>
#include <win32/scroll_bar.h>
#include <win32/surface.h>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using testing_windows::Create;

// A 300 x 100 window with a horizontal bar over 0..999 with a page of 100:
// arrows of 17 pixels, a track of 266 and a thumb of 26 that starts at 17.
class ScrollBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = Create(
            [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
                if (message == WM_HSCROLL) {
                    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
                    GetScrollInfo(window, SB_HORZ, &info);
                    // For SB_THUMBTRACK the position is taken from GetScrollInfo, which gives a
                    // full int; the message itself has room for 16 bits only.
                    scrolls.push_back(
                        {LOWORD(wParam), LOWORD(wParam) == SB_THUMBTRACK ? info.nTrackPos : HIWORD(wParam)});
                }
                if (message == WM_SIZE)
                    sizes.push_back({LOWORD(lParam), HIWORD(lParam)});
                // The low word of WM_SETCURSOR's lParam is the hit-test code, which tells the bar
                // from the client area.
                if (message == WM_SETCURSOR)
                    hitTests.push_back(LOWORD(lParam));
                if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)
                    mouse.push_back(message);
                return std::nullopt;
            },
            WS_VISIBLE | WS_HSCROLL, nullptr, RECT{0, 0, 300, 100});
        // A page of 100 over 0..999 leaves 999 - 100 + 1 = 900 as the highest position.
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 999, 100, 0, 0};
        SetScrollInfo(window, SB_HORZ, &info, TRUE);
    }
    void TearDown() override { DestroyWindow(window); }

    void Press(int x, int y)
    {
        PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        win32::PumpUntilIdle();
    }
    void Release(int x, int y)
    {
        PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        win32::PumpUntilIdle();
    }
    // Hands over the records and leaves the list empty, so the next check sees new scrolls only.
    std::vector<std::pair<UINT, int>> TakeScrolls() { return std::exchange(scrolls, {}); }

    HWND window = nullptr;
    std::vector<std::pair<UINT, int>> scrolls;
    std::vector<std::pair<int, int>> sizes;
    std::vector<WORD> hitTests;
    std::vector<UINT> mouse;
};

TEST_F(ScrollBarTest, TheBarTakesItsStripOffTheClientArea)
{
    EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 17);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 300);
    // The window is 100 high and the bar takes 17, which leaves 83. Rows from 83 on belong to the
    // bar, so the tests click at y = 90.
    EXPECT_EQ(client.bottom, 83);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), std::make_pair(300, 83));
}

TEST_F(ScrollBarTest, ClicksOnArrowsAndTrackScrollByLinesAndPages)
{
    struct Case {
        int x;
        // At position 0 the thumb covers x = 17 to 42. So 5 hits the left arrow, 295 the right
        // one, which starts at 283, and 200 the track behind the thumb.
        UINT code;
    } cases[] = {{5, SB_LINELEFT}, {295, SB_LINERIGHT}, {200, SB_PAGERIGHT}};
    for (const Case& c : cases) {
        Press(c.x, 90);
        Release(c.x, 90);
        EXPECT_EQ(TakeScrolls(), (std::vector<std::pair<UINT, int>>{{c.code, 0}, {SB_ENDSCROLL, 0}})) << c.x;
    }
    SetScrollPos(window, SB_HORZ, 500, TRUE);
    // The thumb starts at 150 now, as 240 * 500 / 900 is 133 in whole pixels. The 240 is the track
    // of 266 less the thumb of 26.
    Press(20, 90); // left of the thumb, which now starts at 17 + 240 * 500 / 900
    Release(20, 90);
    EXPECT_EQ(TakeScrolls(), (std::vector<std::pair<UINT, int>>{{SB_PAGELEFT, 0}, {SB_ENDSCROLL, 0}}));
    // The window sees none of the clicks, and is asked for the cursor over the bar.
    EXPECT_TRUE(mouse.empty());
    ASSERT_FALSE(hitTests.empty());
    EXPECT_EQ(hitTests.back(), HTHSCROLL);
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksAndEndsWithItsPosition)
{
    Press(30, 90);
    PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 95));
    win32::PumpUntilIdle();
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS | SIF_TRACKPOS, 0, 0, 0, 0, 0};
    GetScrollInfo(window, SB_HORZ, &info);
    EXPECT_EQ(info.nPos, 0); // the window moves the position itself
    // The drag went 120 pixels, from 30 to 150. With 240 pixels for 900 positions that makes 120 *
    // 900 / 240 = 450.
    EXPECT_EQ(info.nTrackPos, 450);
    // The drag goes on outside the bar, and stops at the end of the track.
    PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(400, 10));
    // 370 pixels from the start would give 1387, so the position is held at 900.
    win32::PumpUntilIdle();
    Release(400, 10);
    EXPECT_EQ(TakeScrolls(),
              (std::vector<std::pair<UINT, int>>{
                  {SB_THUMBTRACK, 450}, {SB_THUMBTRACK, 900}, {SB_THUMBPOSITION, 900}, {SB_ENDSCROLL, 0}}));
    EXPECT_TRUE(mouse.empty());
}

TEST_F(ScrollBarTest, PositionsStayInTheRangeLessThePage)
{
    struct Case {
        int set;
        int kept;
    } cases[] = {{-5, 0}, {450, 450}, {900, 900}, {2000, 900}};
    for (const Case& c : cases) {
        SetScrollPos(window, SB_HORZ, c.set, FALSE);
        EXPECT_EQ(GetScrollPos(window, SB_HORZ), c.kept) << c.set;
    }
    // The range has 1000 positions, so a page of 5000 is cut to 1000. That leaves 0 as the highest
    // position, and the 900 kept from the last case falls to it.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_PAGE, 0, 0, 5000, 0, 0};
    SetScrollInfo(window, SB_HORZ, &info, FALSE);
    info.fMask = SIF_ALL;
    GetScrollInfo(window, SB_HORZ, &info);
    EXPECT_EQ(info.nPage, 1000u);
    EXPECT_EQ(info.nPos, 0);
}

TEST_F(ScrollBarTest, ADisabledBarSendsNothing)
{
    EXPECT_TRUE(EnableScrollBar(window, SB_HORZ, ESB_DISABLE_BOTH));
    Press(5, 90);
    Release(5, 90);
    Press(200, 90);
    Release(200, 90);
    EXPECT_TRUE(TakeScrolls().empty());
    // Replaces the earlier setting instead of adding to it: the right arrow works again and the
    // left one stays silent.
    EXPECT_TRUE(EnableScrollBar(window, SB_HORZ, ESB_DISABLE_LEFT));
    Press(5, 90);
    Release(5, 90);
    Press(295, 90);
    Release(295, 90);
    EXPECT_EQ(TakeScrolls(), (std::vector<std::pair<UINT, int>>{{SB_LINERIGHT, 0}, {SB_ENDSCROLL, 0}}));
}

TEST_F(ScrollBarTest, LeavesAPictureOfTheBar)
{
    // Puts the thumb at 17 + 240 * 450 / 900 = 137, so it ends before 163. The sample at 150 lies
    // inside it and the one at 100 on the track.
    SetScrollPos(window, SB_HORZ, 450, TRUE);
    EXPECT_TRUE(win32::SaveWindowSurfacePng(window, "scroll-bar.png"));
    const win32::SurfaceView surface = win32::GetWindowSurface(window);
    // The thumb (grey) lies in the middle of the strip, the track around it is lighter.
    const auto pixel = [&](int x, int y) { return surface.pixels[y * surface.stride + x * 4]; };
    EXPECT_EQ(pixel(150, 91), 0xC0);
    EXPECT_EQ(pixel(100, 91), 0xF0);
}

} // namespace
