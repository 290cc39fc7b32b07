// Dragging on the time ruler pans the view, the pointer wrapping round at the
// window's sides, and a click on it is always taken.

#include "EditorFixture.h"
#include "FakeTimelineView.h"

#include <libtamberly/RulerController.h>
#include <libtamberly/Settings.h>

#include <mfc/geometry.h>
#include <mfc/wnd.h>

#include <win32/input.h>
#include <win32/metrics.h>

#include <vector>

namespace libtamberly {
namespace {

/// A view that records how it was scrolled, at a zoom level of the test's.
class CFakeView : public test::CFakeTimelineView {
public:
    CFakeView() : CFakeTimelineView(20, 0, 400, 100000) {}
    std::uint32_t GetZoomLevel() const override { return level; }
    void ScrollBy(int deltaMs, bool) override { scrolled.push_back(deltaMs); }

    std::uint32_t level = 10;
    std::vector<int> scrolled;
};

class RulerControllerTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        test::CEditorTest::SetUp();
        win32::SetScreenSize(1920, 1080);
        ruler.SetWindow(nullptr);
    }
    void TearDown() override
    {
        if (window.GetSafeHwnd())
            window.DestroyWindow();
        test::CEditorTest::TearDown();
    }
    /// A window at `left` on the screen whose client area is 400 pixels wide.
    void MakeWindow(int left)
    {
        ASSERT_TRUE(window.CreateEx(0, nullptr, L"Timeline", WS_POPUP | WS_VISIBLE, CRect(left, 100, left + 400, 300),
                                    nullptr, 0));
        ruler.SetWindow(window);
    }
    /// The pointer at client x, as the window's mouse message reports it.
    void MoveTo(int x, UINT flags = MK_LBUTTON)
    {
        POINT screen{x, 10};
        window.ClientToScreen(&screen);
        SetCursorPos(screen.x, screen.y);
        ruler.OnMouseMove(flags, POINT{x, 10});
    }
    int PointerClientX()
    {
        POINT pointer{};
        GetCursorPos(&pointer);
        window.ScreenToClient(&pointer);
        return pointer.x;
    }

    CFakeView view;
    CRulerController ruler{&view};
    CWnd window;
};

TEST_F(RulerControllerTest, ADragPansTheViewAndAClickIsTakenWithoutAPresentation)
{
    MakeWindow(100);
    EXPECT_TRUE(ruler.OnLButtonDown(MK_LBUTTON, POINT{200, 10}));
    MoveTo(190);
    MoveTo(215);
    MoveTo(230, 0); // no button: only remembered
    EXPECT_EQ(view.scrolled, (std::vector<int>{200, -500})) << "20 ms per pixel; right shows earlier times";
    EXPECT_FALSE(Editor().GetSettings().GetFollowCursor()) << "panning by hand stops following the cursor";
    EXPECT_TRUE(ruler.OnLButtonUp(0, POINT{230, 10})) << "the release never reaches the cursor";
}

TEST_F(RulerControllerTest, AtZoomLevelZeroADragChangesNothing)
{
    MakeWindow(100);
    view.level = 0;
    ruler.OnLButtonDown(MK_LBUTTON, POINT{200, 10});
    MoveTo(100);
    EXPECT_TRUE(view.scrolled.empty());
    EXPECT_TRUE(Editor().GetSettings().GetFollowCursor());
}

TEST_F(RulerControllerTest, TheDragWrapsRoundAtTheSidesAndGoesOnWithoutAJump)
{
    const int half = GetSystemMetrics(SM_CYCURSOR) / 2;
    struct SCase {
        int windowLeft;
        int from;
        int to;
        int wrappedTo; // client x, or -1 when the pointer stays
    };
    // The window's right part beyond the 1920-pixel screen does not count.
    const SCase cases[] = {
        {100, 300, 399 - half + 2, half},
        {100, 100, half - 1, 400 - half},
        {100, 200, 250, -1},
        {1700, 100, 220 - half + 1, half},
    };
    for (const auto& c : cases) {
        MakeWindow(c.windowLeft);
        ruler.OnLButtonDown(MK_LBUTTON, POINT{c.from, 10});
        MoveTo(c.to);
        EXPECT_EQ(PointerClientX(), c.wrappedTo < 0 ? c.to : c.wrappedTo) << "from " << c.from << " to " << c.to;
        view.scrolled.clear();
        MoveTo(PointerClientX() + 1);
        EXPECT_EQ(view.scrolled, (std::vector<int>{-20})) << "one pixel on from where the pointer reappeared";
        window.DestroyWindow();
    }
}

} // namespace
} // namespace libtamberly
