// The timeline's scroll-bar codes and its auto-scroll timer near the edges, on
// the virtual clock.

#include <libtamberly/ScrollableWnd.h>

#include <mfc/geometry.h>

#include <win32/clock.h>
#include <win32/input.h>
#include <win32/message_loop.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace libtamberly;

// Collects the distances the window asks its content to move; positive means right, negative left.
class CTestScrollable : public CScrollableWnd {
public:
    std::vector<int> scrolled;
    void OnScrollPixels(int pixels) override { scrolled.push_back(pixels); }
};

class CRecordingListener : public IScrollListener {
public:
    std::vector<int> steps;
    void OnScroll(int step, const POINT&) override { steps.push_back(step); }
};

class ScrollableWndTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.CreateEx(0, nullptr, L"Timeline", WS_OVERLAPPED | WS_VISIBLE | WS_HSCROLL,
                                    CRect(0, 0, 400, 200), nullptr, 0));
    }
    void TearDown() override { window.DestroyWindow(); }

    void SetBar(int maxPos, UINT page, int pos)
    {
        // The range is set before the position, since a position is limited to the range in force.
        // The record is cleared last, so it holds only what the tested code causes.
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, maxPos, page, 0, 0};
        window.SetScrollInfo(SB_HORZ, &info, TRUE);
        window.SetScrollPos(pos);
        window.scrolled.clear();
    }
    int Scroll(WORD code)
    {
        window.SendMessage(WM_HSCROLL, MAKEWPARAM(code, 0), 0);
        return window.GetScrollPos(SB_HORZ);
    }

    // Member order matters: the window goes first on destruction, then the clock's scope, and the
    // clock they depend on last.
    win32::ManualClock clock;
    win32::ScopedClock scopedClock{clock};
    CTestScrollable window;
};

TEST_F(ScrollableWndTest, ScrollBarCodesMoveByLinesPagesAndToTheEnds)
{
    struct SCase {
        WORD code;
        int from;
        int to;
    };
    // Range 0 .. 3000 with a page of 500: a line is 50 pixels, a page 450, the
    // last position 2500.
    const SCase cases[] = {
        {SB_LINERIGHT, 1000, 1050}, {SB_LINERIGHT, 2480, 2500}, {SB_LINELEFT, 1000, 950}, {SB_LINELEFT, 20, 0},
        {SB_PAGERIGHT, 1000, 1450}, {SB_PAGERIGHT, 2200, 2500}, {SB_PAGELEFT, 300, 0},    {SB_LEFT, 1000, 0},
        {SB_RIGHT, 1000, 2500},     {SB_ENDSCROLL, 1000, 1000},
    };
    for (const auto& c : cases) {
        SetBar(3000, 500, c.from);
        EXPECT_EQ(Scroll(c.code), c.to) << "code " << c.code << " from " << c.from;
        // Each code reports exactly one move, the distance left after limiting: a line right from
        // 2480 gives 20, not 50, and SB_ENDSCROLL gives a move of 0.
        EXPECT_EQ(window.scrolled, (std::vector<int>{c.to - c.from})) << "code " << c.code;
    }
}

TEST_F(ScrollableWndTest, AutoScrollTicksOnlyInAnEdgeZone)
{
    CRect client;
    window.GetClientRect(&client);
    // Measured from the client area, as the frame may make it narrower than the window's 400
    // pixels.
    const int width = client.Width();
    struct SCase {
        int x;
        unsigned flags;
        int step;
    };
    // The flags choose which edges scroll, so a point 5 pixels inside the right edge does nothing
    // with kLeftEdge alone. The sign gives the direction, and the step grows from 4 near the edge
    // to 10 at 30 pixels beyond it.
    const SCase cases[] = {
        {width - 5, IScrollable::kRightEdge, 4},   {width - 5, IScrollable::kLeftEdge, 0},
        {width + 30, IScrollable::kRightEdge, 10}, {-30, IScrollable::kRightEdge | IScrollable::kLeftEdge, -10},
        {5, IScrollable::kLeftEdge, -4},           {width / 2, IScrollable::kRightEdge | IScrollable::kLeftEdge, 0},
    };
    for (const auto& c : cases) {
        window.scrolled.clear();
        window.SetAutoScrollForPoint(c.x, 10, c.flags);
        EXPECT_EQ(window.GetAutoScrollStep(), c.step) << "x " << c.x;
        win32::AdvanceAndPump(clock, 30);
        // Ticks come every 10 ms, so 30 ms yield three equal steps, or none when the step is 0.
        const std::vector<int> expected = c.step == 0 ? std::vector<int>{} : std::vector<int>(3, c.step);
        EXPECT_EQ(window.scrolled, expected) << "x " << c.x;
        window.StopAutoScroll();
    }
    window.scrolled.clear();
    win32::AdvanceAndPump(clock, 30);
    EXPECT_TRUE(window.scrolled.empty());
}

TEST_F(ScrollableWndTest, ListenersFollowEveryTickInTheOrderTheyWereAdded)
{
    CRecordingListener first;
    CRecordingListener second;
    window.AddScrollListener(&first);
    window.AddScrollListener(&second);
    // A listener added twice is registered twice and called twice per tick; a null one is ignored.
    window.AddScrollListener(&first);
    window.AddScrollListener(nullptr);
    window.SetAutoScrollForPoint(-1, 10, IScrollable::kLeftEdge);
    win32::AdvanceAndPump(clock, 10);
    EXPECT_EQ(first.steps, (std::vector<int>{-4, -4}));
    EXPECT_EQ(second.steps, (std::vector<int>{-4}));

    // Takes away just one of the two registrations, so the next tick brings the first listener
    // from 2 steps to 3. Removing the second listener again has no effect.
    window.RemoveScrollListener(&first);
    window.RemoveScrollListener(&second);
    window.RemoveScrollListener(&second);
    win32::AdvanceAndPump(clock, 10);
    EXPECT_EQ(first.steps.size(), 3u);
    EXPECT_EQ(second.steps.size(), 1u);
    // The window still holds a pointer to the first listener, a local of this test, so the ticks
    // must end before it goes out of scope.
    window.StopAutoScroll();
}

} // namespace
