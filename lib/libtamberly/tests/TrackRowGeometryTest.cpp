// Where tracks lie in row pixels and how the rows show volumes.

#include <libtamberly/TimelineViewState.h>
#include <libtamberly/TracksVizualizerUtils.h>

#include <libpresentation/CAudioTrack.h>

#include <gtest/gtest.h>

namespace {

using namespace libtamberly;
using libpresentation::media::CAudioTrack;

// 10 ms per pixel from 1000 ms, 800 pixels wide.
class CFixedView : public CTimelineViewState {
public:
    // 8000 ms over 800 pixels agrees with the fixed scale of 10. The three numbers have to be
    // changed together.
    CFixedView()
    {
        SetDuration(100000);
        SetViewStart(1000);
        SetViewEnd(9000);
    }
    std::uint32_t GetScale() const override { return 10; }

protected:
    // The remaining hooks give fixed answers or do nothing, so the geometry can be tested without
    // a window.
    int GetViewWidth() const override { return 800; }
    std::uint32_t GetCursorTime() const override { return 0; }
    bool GetPointerX(int&) const override { return false; }
    void SwitchFollowOff() override {}
    void UpdateScrollBar() override {}
    void OnZoomChanged() override {}
    void RefreshZoomDisplay() override {}
    bool GetSlideRange(int, std::uint32_t&, std::uint32_t&) const override { return false; }
    void Invalidate() override {}
};

TEST(TrackRowGeometry, VolumePercentRoundsAndClamps)
{
    // In binary 0.29 * 100 comes out just below 29, so cutting off the fraction would give 28. The
    // values outside 0 to 2 check the clamping at both ends.
    const struct {
        double volume;
        int percent;
    } cases[] = {{0.29, 29},  {0.57, 57},  {0.58, 58}, {1.13, 113}, {1.14, 114},
                 {1.15, 115}, {1.16, 116}, {-0.5, 0},  {2.5, 200},  {1.0, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(CTracksVizualizerUtils::VolumeToPercent(c.volume), c.percent) << c.volume;
    // Every whole percent has to survive the way to a volume and back, or a value would drift each
    // time it was shown and stored.
    for (int percent = 0; percent <= 200; ++percent)
        EXPECT_EQ(CTracksVizualizerUtils::VolumeToPercent(CTracksVizualizerUtils::PercentToVolume(percent)), percent);
    EXPECT_EQ(CTracksVizualizerUtils::PercentToVolume(250), 2.0);
}

TEST(TrackRowGeometry, TimeTestsExcludeTheEnds)
{
    const CAudioTrack track(L"a.wav", 1000, 5000, 0, 0, 2, 44100); // 1000 .. 6000
    EXPECT_FALSE(CTracksVizualizerUtils::ContainsTime(track, 1000));
    EXPECT_TRUE(CTracksVizualizerUtils::ContainsTime(track, 1001));
    EXPECT_FALSE(CTracksVizualizerUtils::ContainsTime(track, 6000));
    // A range that only touches the track at 6000 does not intersect it, while one that overlaps
    // by a single millisecond does.
    EXPECT_FALSE(CTracksVizualizerUtils::TrackIntersectsRange(track, 6000, 7000));
    EXPECT_FALSE(CTracksVizualizerUtils::TrackIntersectsRange(track, 0, 1000));
    EXPECT_TRUE(CTracksVizualizerUtils::TrackIntersectsRange(track, 5999, 7000));
    EXPECT_TRUE(CTracksVizualizerUtils::TrackIntersectsRange(track, 0, 8000));
}

TEST(TrackRowGeometry, RectanglesOfTracksAndHandles)
{
    CFixedView view;
    const CTracksVizualizerUtils utils(&view);
    const RECT row{0, 2, 800, 38};

    const RECT range = utils.GetTimeRangeRect(2000, 3000, row);
    // The view starts at 1000 ms, so (2000 - 1000) / 10 = 100.
    EXPECT_EQ(range.left, 100);
    EXPECT_EQ(range.right, 200);
    EXPECT_EQ(range.top, 2);

    // Narrower than the least track width (2 px): widened by 1 on each side.
    const RECT thin = utils.GetTimeRangeRect(2000, 2005, row);
    // Both times fall on pixel 100, which would leave a rectangle without width.
    EXPECT_EQ(thin.left, 99);
    EXPECT_EQ(thin.right, 101);

    // Cut at the view's end and never left of 0.
    const RECT visible = utils.GetVisibleTimeRangeRect(0, 20000, row);
    // Uncut, the range would run from x -100 to x 1900.
    EXPECT_EQ(visible.left, 0);
    EXPECT_EQ(visible.right, 800);

    const RECT left = CTracksVizualizerUtils::GetLeftHandleRect(RECT{100, 0, 300, 40});
    // A handle is 10 pixels wide where the track has room for it.
    EXPECT_EQ(left.right, 110);
    const RECT right = CTracksVizualizerUtils::GetRightHandleRect(RECT{100, 0, 107, 40});
    // 7 / 2 is 3 in whole pixels, and 107 - 3 = 104. A full handle would begin at 97, left of the
    // track itself.
    EXPECT_EQ(right.left, 104); // half of a 7-pixel track
}

} // namespace
