// The timeline's view arithmetic (zoom, scroll, conversions) and the ruler's
// label steps, over a view with a fixed width and no window.

#include <libtamberly/TimeRulerStep.h>
#include <libtamberly/TimelineUtils.h>
#include <libtamberly/TimelineViewState.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace libtamberly;

// Checks the zoom, scroll and conversion arithmetic with exact numbers. The fake view supplies
// what a window would, namely width, cursor time, pointer and slide range, and counts the
// callbacks it gets. Most tests first set a zoom level, which fixes the scale in ms per pixel, and
// then compare the visible range, whose length is scale times width. The converter reads the same
// view state, so it must be scrolled and zoomed before its results mean anything. The ruler step
// needs no view, just a duration and a scale.
class CFakeView : public CTimelineViewState {
public:
    int width = 800;
    std::uint32_t cursor = 0;
    bool pointerInside = false;
    int pointerX = 0;
    int followSwitchedOff = 0;
    int scrollBarUpdates = 0;
    int zoomChanges = 0;

protected:
    int GetViewWidth() const override { return width; }
    std::uint32_t GetCursorTime() const override { return cursor; }
    bool GetPointerX(int& x) const override
    {
        // The position is written even when the pointer is outside, so a caller has to go by the
        // return value and not by x.
        x = pointerX;
        return pointerInside;
    }
    void SwitchFollowOff() override { ++followSwitchedOff; }
    void UpdateScrollBar() override { ++scrollBarUpdates; }
    void OnZoomChanged() override { ++zoomChanges; }
    void RefreshZoomDisplay() override {}
    bool GetSlideRange(int slideIndex, std::uint32_t& start, std::uint32_t& end) const override
    {
        // Slide 1 alone exists here; for another index the outputs stay untouched and false tells
        // the caller to do nothing.
        if (slideIndex != 1)
            return false;
        start = 20000;
        end = 30000;
        return true;
    }
    void Invalidate() override {}
};

struct SZoomCase {
    std::uint32_t level;
    // Picks what stays put while the scale changes: 0 the middle of the view, 1 its start, 2 the
    // cursor, which is brought to the middle.
    int anchorMode;
    std::uint32_t cursor;
    std::uint32_t scale;
    std::uint32_t viewStart;
    std::uint32_t viewEnd;
};

TEST(TimelineViewState, ZoomLevelsOfAHundredSecondsInEightHundredPixels)
{
    // Each case starts from the whole timeline (level 0: 0 .. 106400 at 133 ms/px).
    const std::vector<SZoomCase> cases = {
        {0, 1, 0, 133, 0, 106400},
        {1, 1, 0, 127, 0, 101600},
        {10, 1, 0, 80, 0, 64000},
        {50, 0, 0, 11, 48800, 57600}, // the centre stays
        {50, 2, 30000, 11, 25600, 34400}, // the cursor ends centred
        {50, 2, 200000, 11, 91750, 100550}, // a cursor past the end stops at the scroll limit
        {98, 1, 0, 2, 0, 1600},
        {99, 1, 0, 1, 0, 800},
        {100, 1, 0, 1, 0, 800},
    };
    for (const auto& c : cases) {
        CFakeView view;
        view.cursor = c.cursor;
        // Going through level 0 first gives the anchors a known range. Mode 0 then keeps the
        // middle, 53200: at 11 ms/px half the view is 4400 ms, hence 48800 .. 57600.
        view.SetZoomLevel(0, 1);
        view.SetZoomLevel(c.level, c.anchorMode);
        EXPECT_EQ(view.GetZoomLevel(), c.level);
        EXPECT_EQ(view.GetScale(), c.scale) << "level " << c.level;
        EXPECT_EQ(view.GetViewStart(), c.viewStart) << "level " << c.level << " mode " << c.anchorMode;
        EXPECT_EQ(view.GetViewEnd(), c.viewEnd) << "level " << c.level << " mode " << c.anchorMode;
        EXPECT_EQ(view.GetViewEnd() - view.GetViewStart(), view.GetScale() * 800u);
        // One call for level 0 and one for the case, so the notifications come even when the level
        // is 0 both times.
        EXPECT_EQ(view.zoomChanges, 2);
        EXPECT_EQ(view.followSwitchedOff, 2);
    }
}

TEST(TimelineViewState, ZoomToARangeShowsItWithAMarginAndKeepsItsStart)
{
    CFakeView view;
    view.SetZoomLevel(0, 1);
    view.ZoomToSlide(1); // 20000 .. 30000
    EXPECT_EQ(view.GetZoomLevel(), 46u);
    // The 10000 ms of the slide would fill 800 px at 12.5 ms/px; 14 shows 11200 ms, which leaves
    // 555 ms before the slide and 645 after it.
    EXPECT_EQ(view.GetScale(), 14u);
    EXPECT_EQ(view.GetViewStart(), 19445u);
    EXPECT_EQ(view.GetViewEnd(), 30645u);

    view.ZoomToSlide(7); // no such slide
    EXPECT_EQ(view.GetViewStart(), 19445u);
}

TEST(TimelineViewState, MouseAnchorKeepsTheTimeUnderThePointer)
{
    CFakeView view;
    view.SetZoomLevel(0, 1);
    view.pointerInside = true;
    view.pointerX = 400; // 53200 ms at 133 ms/px
    view.SetZoomLevel(50, 3);
    EXPECT_EQ(view.GetViewStart(), 53200u - 4400u);
    EXPECT_EQ(view.GetViewEnd(), 53200u + 4400u);

    view.pointerInside = false;
    view.SetZoomLevel(10, 3);
    // pointerX is still 400, so using it despite the false return would move the start to 53200 -
    // 400 * 80 = 21200.
    EXPECT_EQ(view.GetScale(), 80u);
    EXPECT_EQ(view.GetViewStart(), 48800u); // the range is left as it was
}

TEST(TimelineViewState, ZoomInAndOutChangeTheScaleByAtLeastOneStep)
{
    CFakeView view;
    view.SetZoomLevel(98, 1);
    view.ZoomIn(1);
    EXPECT_EQ(view.GetScale(), 1u);
    // Levels 99 and 100 both mean 1 ms/px; a level worked back from that scale comes out as 99.
    EXPECT_EQ(view.GetZoomLevel(), 99u);
    // Earlier calls may have updated the scroll bar too, so the count is taken here to measure the
    // next call alone.
    const int updates = view.scrollBarUpdates;
    view.ZoomIn(1); // at 1 ms per pixel nothing changes but the scroll bar
    EXPECT_EQ(view.GetZoomLevel(), 99u);
    EXPECT_EQ(view.scrollBarUpdates, updates + 1);

    view.ZoomOut(1);
    EXPECT_EQ(view.GetScale(), 2u);
    view.SetZoomLevel(0, 1);
    view.ZoomOut(1);
    EXPECT_EQ(view.GetZoomLevel(), 0u);
    EXPECT_FALSE(view.CanZoomOut());
}

TEST(TimelineViewState, EmptyTimelineZoomsWithoutDividingByZero)
{
    CFakeView view;
    view.SetDuration(0);
    view.SetZoomLevel(0, 1);
    // An empty timeline would give 0 ms/px; the scale is held at 1 because conversions divide by
    // it.
    EXPECT_EQ(view.GetScale(), 1u);
    view.UpdateZoomLevelFromScale();
    EXPECT_EQ(view.GetZoomLevel(), 0u);
    view.ZoomToRange(0, 0);
    EXPECT_EQ(view.GetZoomLevel(), 0u);
    EXPECT_EQ(view.GetScale(), 1u);
}

TEST(TimelineViewState, ScrollingStopsAtTheStartAndAtTheScrollLimit)
{
    CFakeView view;
    view.SetZoomLevel(50, 1); // 0 .. 8800 at 11 ms/px, limit 100550
    // Times are unsigned, so a step back beyond 0 has to be stopped before it wraps, even with the
    // last argument false.
    view.ScrollBy(-5000, false);
    EXPECT_EQ(view.GetViewStart(), 0u);
    EXPECT_EQ(view.GetViewEnd(), 8800u);
    view.ScrollBy(200000, true);
    EXPECT_EQ(view.GetViewEnd(), 100550u);
    EXPECT_EQ(view.GetViewStart(), 100550u - 8800u);

    view.ScrollTo(0, 1000, true);
    EXPECT_EQ(view.GetViewStart(), 1000u);
    view.ScrollTo(1, 10000, true); // 50 px (550 ms) right of the edge
    EXPECT_EQ(view.GetViewStart(), 9450u);
    view.ScrollTo(2, 10000, true);
    // Mode 2 centres the time: 10000 - 4400 = 5600. For 100 that would be negative, so the start
    // stops at 0.
    EXPECT_EQ(view.GetViewStart(), 5600u);
    view.ScrollTo(2, 100, true);
    EXPECT_EQ(view.GetViewStart(), 0u);
    view.ScrollTo(5, 50000, true);
    EXPECT_EQ(view.GetViewStart(), 0u);
}

TEST(TimelineViewState, LoadingAndResizingKeepTheScale)
{
    CFakeView view;
    view.ResetView(10000); // shorter than 20 ms per pixel fills: 10000 / 800 - 1
    EXPECT_EQ(view.GetScale(), 11u);
    EXPECT_EQ(view.GetViewEnd(), 8800u);
    view.ResetView(1000);
    // 1000 / 800 - 1 is 0, which is raised to 1; for 100000 the same sum gives 124, which is cut
    // to 20.
    EXPECT_EQ(view.GetScale(), 1u);
    view.ResetView(100000);
    EXPECT_EQ(view.GetScale(), 20u);
    EXPECT_EQ(view.GetViewEnd(), 16000u);
    EXPECT_GT(view.GetZoomLevel(), 0u);

    view.ScrollBy(3000, true);
    view.width = 400;
    // The new width counts from this call on: 400 px at the kept 20 ms/px is 8000 ms from the
    // unchanged start.
    view.ResizeView();
    EXPECT_EQ(view.GetViewStart(), 3000u);
    EXPECT_EQ(view.GetViewEnd(), 11000u);
}

TEST(TimelineUtils, ConvertsBetweenPixelsAndTimes)
{
    CFakeView view;
    view.SetZoomLevel(50, 1);
    view.ScrollBy(1100, true); // 1100 .. 9900 at 11 ms/px
    const CTimelineUtils utils(&view);
    EXPECT_EQ(utils.TimeAtX(10), 1210);
    EXPECT_EQ(utils.TimeAtX(-200), 0);
    EXPECT_EQ(utils.XAtTime(1210), 10);
    EXPECT_EQ(utils.XAtTime(1100 - 22), -2);
    // -25 / 11 is cut towards zero, giving -2 and not -3.
    EXPECT_EQ(utils.PixelsOfDuration(-25), -2);
    EXPECT_EQ(utils.DurationOfPixels(3), 33);
    EXPECT_TRUE(utils.IsTimeVisible(9900));
    EXPECT_FALSE(utils.IsTimeVisible(9901));

    // Zero counts as no value here, so the other argument wins although it is larger.
    EXPECT_EQ(CTimelineUtils::MinNonZero(0, 5), 5);
    EXPECT_EQ(CTimelineUtils::MinNonZero(7, 5), 5);
    EXPECT_EQ(CTimelineUtils::MaxNonZero(7, 0), 7);
    EXPECT_EQ(CTimelineUtils::SmallerMagnitude(-3, 4), -3);
    EXPECT_TRUE(CTimelineUtils::IsInRangeBelow(10, 4, 6));
    EXPECT_FALSE(CTimelineUtils::IsInRangeBelow(10, 4, 11));
    const RECT rect{10, 100, 20, 120};
    // With true just x is tested, left edge included and right edge excluded; with false y must
    // lie inside as well.
    EXPECT_TRUE(CTimelineUtils::PtInRectX(rect, POINT{10, 0}, true));
    EXPECT_FALSE(CTimelineUtils::PtInRectX(rect, POINT{20, 110}, true));
    EXPECT_FALSE(CTimelineUtils::PtInRectX(rect, POINT{15, 0}, false));
}

TEST(TimeRulerStep, StepsByScale)
{
    struct SCase {
        unsigned duration;
        unsigned scale;
        unsigned stepMs;
        float stepPixels;
        bool subSecond;
    };
    const SCase cases[] = {
        {100000, 1, 100, 100.0f, true},
        {100000, 3, 200, 200.0f / 3, true},
        {100000, 20, 1000, 50.0f, false},
        {100000, 133, 10000, 10000.0f / 133, false},
        {100000, 2000, 120000, 60.0f, false},
        {11 * 3600000u, 99, 10000, 10000.0f / 99, false}, // labels 100 px apart
        {11 * 3600000u, 100, 5000, 50.0f, false},
        {10 * 3600000u, 99, 5000, 5000.0f / 99, false},
        {100000, 1728000, 86400000, 50.0f, false}, // a day exactly: unrounded
        {100000, 2000000, 100000000, 50.0f, false},
    };
    for (const auto& c : cases) {
        // The step depends on the duration as well as the scale: at 99 ms/px ten hours get 5000 ms
        // and eleven hours 10000. In each row labels end up at least 50 px apart.
        const CTimeRulerStep step(c.duration, c.scale);
        EXPECT_EQ(step.GetStepMs(), c.stepMs) << c.duration << " at " << c.scale;
        EXPECT_FLOAT_EQ(step.GetStepPixels(), c.stepPixels) << c.duration << " at " << c.scale;
        EXPECT_EQ(step.IsSubSecond(), c.subSecond);
    }
}

} // namespace
