// The view ports' cached pictures: what a paint repaints, the bitmaps'
// limit, and the waveform and thumbnail contents.

#include <libtamberly/AmplitudeCalculatorImpl.h>
#include <libtamberly/AudioTrackViewPort.h>
#include <libtamberly/ThumbnailsPool.h>
#include <libtamberly/TrackBitmap.h>
#include <libtamberly/TracksBitmapsCollection.h>
#include <libtamberly/VideoTrackViewPort.h>

#include <mfc/dc.h>
#include <mfc/sync_objects.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace libtamberly;

/// Column x of a paint at `time` and `scale` shows this colour, so that a
/// shifted column can be told from a repainted one.
COLORREF ColourOfTime(std::uint32_t time)
{
    // Red steps once per 10 ms and wraps after 2560 ms, where green takes its next step, so at 10
    // ms per pixel neighbouring columns differ: 1050 gives red 105 and green 0, 2560 gives red 0
    // and green 1.
    return RGB(static_cast<BYTE>(time / 10), static_cast<BYTE>(time / 2560), 7);
}

/// Paints every column with the colour of its media time and notes what it painted.
class CNotingViewPort : public CTrackViewPortImpl {
public:
    using CTrackViewPortImpl::CTrackViewPortImpl;

    // time belongs to the left edge of rect, not to column 0, so a partial paint must come with
    // the time of its own first column. Returning false reports missing data and leaves the port
    // dirty.
    bool DrawContent(CDC& dc, const RECT& rect, std::uint32_t time) override
    {
        painted.push_back(rect);
        for (int x = rect.left; x < rect.right; ++x)
            dc.FillSolidRect(x, rect.top, 1, rect.bottom - rect.top,
                             ColourOfTime(time + static_cast<std::uint32_t>(x - rect.left) * GetScale()));
        return ready;
    }

    std::vector<RECT> painted;
    bool ready = true;
};

/// A DC over a picture of the bitmap, to read its pixels.
class CReader {
public:
    explicit CReader(CBitmap& bitmap)
    {
        dc_.CreateCompatibleDC(nullptr);
        old_ = dc_.SelectObject(&bitmap);
    }
    // A bitmap can be selected into only one DC at a time, so the old one goes back before dc_ is
    // destroyed and the bitmap is free for the next paint.
    ~CReader() { dc_.SelectObject(old_); }
    COLORREF At(int x, int y) const { return dc_.GetPixel(x, y) & 0xFFFFFF; }

private:
    CDC dc_;
    CBitmap* old_;
};

CDC& ScreenDC()
{
    static CDC dc;
    if (!dc.GetSafeHdc())
        dc.CreateCompatibleDC(nullptr);
    return dc;
}

TEST(CTrackViewPortTest, AScrollPaintsOnlyTheUncoveredColumnsAndAZoomRepaintsAll)
{
    CTracksBitmapsCollection bitmaps;
    CNotingViewPort port(bitmaps);
    const RECT rect{0, 0, 100, 36};
    ASSERT_NE(port.Draw(ScreenDC(), rect, 1000, 10), nullptr);
    ASSERT_EQ(port.painted.size(), 1u);
    EXPECT_EQ(port.painted[0].right, 100);

    port.painted.clear();
    port.Draw(ScreenDC(), rect, 1000, 10);
    EXPECT_TRUE(port.painted.empty()) << "nothing changed";

    // Five columns further on: 95 columns are shifted, 5 are new.
    CBitmap* shown = port.Draw(ScreenDC(), rect, 1050, 10);
    ASSERT_EQ(port.painted.size(), 1u);
    EXPECT_EQ(port.painted[0].left, 95);
    EXPECT_EQ(port.painted[0].right, 100);
    {
        CReader reader(*shown);
        // Column 94 is the last shifted one and 95 the first painted one, so both sides of the
        // seam are read. At 94 the time is 1050 + 940 = 1990 ms, whichever way the column got
        // there.
        for (int x : {0, 50, 94, 95, 99})
            EXPECT_EQ(reader.At(x, 10), ColourOfTime(1050 + x * 10) & 0xFFFFFF) << x;
    }

    // Back by three columns: the new ones are on the left.
    port.painted.clear();
    // 1020 lies 30 ms before 1050, which is 3 columns at 10 ms; the picture moves right and
    // columns 0 to 2 are painted.
    port.Draw(ScreenDC(), rect, 1020, 10);
    ASSERT_EQ(port.painted.size(), 1u);
    EXPECT_EQ(port.painted[0].left, 0);
    EXPECT_EQ(port.painted[0].right, 3);

    port.painted.clear();
    port.Draw(ScreenDC(), rect, 1020, 20);
    ASSERT_EQ(port.painted.size(), 1u);
    EXPECT_EQ(port.painted[0].right, 100) << "another zoom repaints everything";

    port.painted.clear();
    // 5 ms at 20 ms per column is a quarter of a column, and pixels can only be moved by whole
    // ones.
    port.Draw(ScreenDC(), rect, 1025, 20);
    ASSERT_EQ(port.painted.size(), 1u);
    EXPECT_EQ(port.painted[0].right, 100) << "less than a column of scroll cannot reuse columns";
}

TEST(CTrackViewPortTest, AStyleChangeOrMissingDataRepaintsTheWhole)
{
    CTracksBitmapsCollection bitmaps;
    CNotingViewPort port(bitmaps);
    const RECT rect{0, 0, 50, 20};
    EXPECT_TRUE(port.IsDirty()) << "nothing painted yet";
    port.Draw(ScreenDC(), rect, 0, 10);
    EXPECT_FALSE(port.IsDirty());

    port.SetStyle(STrackViewPortStyle{0xFFFFFF, 0xFFAE4B, 100});
    EXPECT_TRUE(port.IsDirty());
    port.painted.clear();
    port.Draw(ScreenDC(), rect, 0, 10);
    ASSERT_EQ(port.painted.size(), 1u);
    EXPECT_EQ(port.painted[0].right, 50);

    port.ready = false;
    port.painted.clear();
    // A scroll by 10 columns would need only 10 new ones, but DrawContent reports missing data and
    // so the port stays dirty.
    port.Draw(ScreenDC(), rect, 100, 10);
    EXPECT_TRUE(port.IsDirty());
    port.ready = true;
    port.painted.clear();
    port.Draw(ScreenDC(), rect, 100, 10);
    ASSERT_EQ(port.painted.size(), 1u);
    EXPECT_EQ(port.painted[0].right, 50) << "an incomplete picture is painted again whole";
    EXPECT_FALSE(port.IsDirty());
}

TEST(CTrackViewPortTest, AnEmptyRectanglePaintsNothingAndIsComplete)
{
    CTracksBitmapsCollection bitmaps;
    CNotingViewPort port(bitmaps);
    // The rectangle has no width. A port that was never painted starts out dirty, so emptiness has
    // to outweigh the missing picture.
    EXPECT_EQ(port.GetRedrawKind(RECT{40, 0, 40, 36}, 0, 10), ITrackViewPort::REDRAW_NOTHING);
    EXPECT_EQ(port.Draw(ScreenDC(), RECT{40, 0, 40, 36}, 0, 10), nullptr);
    EXPECT_EQ(port.Draw(ScreenDC(), RECT{0, 5, 30, 5}, 0, 10), nullptr);
    EXPECT_TRUE(port.painted.empty());
    EXPECT_FALSE(port.IsDirty()) << "a track out of view keeps no repaint going";
}

TEST(CTracksBitmapsCollectionTest, TheOldestBitmapGoesAtTheLimitAndIsMadeAgainWhenPainted)
{
    CTracksBitmapsCollection bitmaps;
    CNotingViewPort oldest(bitmaps);
    oldest.Draw(ScreenDC(), RECT{0, 0, 4, 4}, 0, 10);
    EXPECT_EQ(bitmaps.GetLiveCount(), 1u);
    std::vector<std::uint32_t> ids;
    // Starts at 1 because the first port already holds one bitmap; the entries added here fill the
    // collection exactly to the limit.
    for (std::size_t i = 1; i < CTracksBitmapsCollection::kLimit; ++i)
        bitmaps.Add(bitmaps.NewId());
    EXPECT_EQ(bitmaps.GetLiveCount(), CTracksBitmapsCollection::kLimit);

    CNotingViewPort newest(bitmaps);
    newest.Draw(ScreenDC(), RECT{0, 0, 4, 4}, 0, 10);
    EXPECT_EQ(bitmaps.GetLiveCount(), CTracksBitmapsCollection::kLimit) << "the oldest made room";

    oldest.painted.clear();
    // Rectangle, time and scale are those of its first paint, so a port that still had its picture
    // would paint nothing.
    oldest.Draw(ScreenDC(), RECT{0, 0, 4, 4}, 0, 10);
    ASSERT_EQ(oldest.painted.size(), 1u) << "its picture was pushed out and is painted anew";
    EXPECT_EQ(bitmaps.GetLiveCount(), CTracksBitmapsCollection::kLimit);
}

TEST(CTracksBitmapsCollectionTest, EntriesAndTheirBitmaps)
{
    CTracksBitmapsCollection bitmaps;
    CTrackBitmap& empty = bitmaps.Get(0);
    EXPECT_EQ(&bitmaps.Get(0), &empty);
    EXPECT_EQ(bitmaps.GetLiveCount(), 0u) << "the shared empty entry is not counted";
    // EXPECT_THROW checks only the type, so the inner handler compares the message and throws on
    // to let the macro see the exception.
    EXPECT_THROW(
        {
            try {
                empty.GetContent();
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "can't get uninitialized bitmap");
                throw;
            }
        },
        std::logic_error);

    CTrackBitmap& entry = bitmaps.Get(7);
    EXPECT_EQ(bitmaps.GetEntryCount(), 1u) << "a missing id is added";
    ASSERT_TRUE(entry.EnsureSize(20, 10));
    entry.SetCached(RECT{0, 0, 20, 10}, 500, 10);
    // 15 x 10 fits into the 20 x 10 already there, so the cached rectangle stays valid. 25 is
    // wider, and as the new bitmaps hold no picture yet, the rectangle must then be emptied.
    ASSERT_TRUE(entry.EnsureSize(15, 10));
    EXPECT_FALSE(IsRectEmpty(&entry.GetCachedRect())) << "a smaller size keeps the bitmaps";
    ASSERT_TRUE(entry.EnsureSize(25, 10));
    EXPECT_TRUE(IsRectEmpty(&entry.GetCachedRect())) << "a larger one makes them anew";
    EXPECT_EQ(entry.GetContent().GetBitmapDimension(), CSize(25, 10));
    bitmaps.Remove(7);
    EXPECT_EQ(bitmaps.GetEntryCount(), 0u);
}

/// A calculator whose peaks are given and whose work is done.
boost::shared_ptr<math::CAmplitudeCalculatorImpl> MakePeaks(const std::vector<unsigned char>& values)
{
    auto calculator = boost::make_shared<math::CAmplitudeCalculatorImpl>(
        L"peaks.wav", static_cast<unsigned int>(values.size()), 8000, 1);
    std::vector<unsigned char> run = values;
    calculator->AddPeaks(run, 0, true);
    CEvent cancel(FALSE, TRUE);
    // Runs on the calling thread and without the pool, so the work is over when the calculator is
    // returned. One given neither peaks nor this call leaves its port dirty, as the test with
    // slow.wav shows.
    calculator->Execute(0, cancel);
    return calculator;
}

TEST(CAudioTrackViewPortTest, EachColumnIsALineUpFromTheBottomInTheForeground)
{
    // One peak per ms; at 1 ms per pixel column x shows peak x.
    const auto calculator = MakePeaks({255, 128, 0, 64});
    CTracksBitmapsCollection bitmaps;
    CAudioTrackViewPort port(bitmaps, calculator, nullptr);
    port.SetStyle(STrackViewPortStyle{RGB(255, 255, 255), RGB(0, 0, 255), 100});
    CBitmap* shown = port.Draw(ScreenDC(), RECT{0, 0, 4, 32}, 0, 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(port.IsDirty());
    {
        CReader reader(*shown);
        // 255 x 32 / 256 is 31.875 and is cut to 31, so even the highest peak leaves the top row
        // in the background; 128 gives 16 and 64 gives 8.
        const int heights[] = {31, 16, 0, 8}; // trunc(peak x height / 256)
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 32; ++y)
                EXPECT_EQ(reader.At(x, y), y >= 32 - heights[x] ? RGB(0, 0, 255) : RGB(255, 255, 255)) << x << "," << y;
    }

    // Half the vertical scale halves the lines.
    port.SetStyle(STrackViewPortStyle{RGB(255, 255, 255), RGB(0, 0, 255), 50});
    shown = port.Draw(ScreenDC(), RECT{0, 0, 4, 32}, 0, 1);
    CReader half(*shown);
    // At 50 percent the first peak gives 15.9, cut to 15: row 17 is the top of the line and row 16
    // is background.
    EXPECT_EQ(half.At(0, 32 - 15), RGB(0, 0, 255));
    EXPECT_EQ(half.At(0, 32 - 16), RGB(255, 255, 255));
}

TEST(CAudioTrackViewPortTest, PeaksStillComingLeaveItDirty)
{
    auto calculator = boost::make_shared<math::CAmplitudeCalculatorImpl>(L"slow.wav", 100, 8000, 1);
    CTracksBitmapsCollection bitmaps;
    CAudioTrackViewPort port(bitmaps, calculator, nullptr);
    port.Draw(ScreenDC(), RECT{0, 0, 10, 10}, 0, 10);
    EXPECT_TRUE(port.IsDirty());
}

TEST(CVideoTrackViewPortTest, ThumbnailSlotsFollowTheFrameAspectAndAZeroSizeShowsThePlaceholder)
{
    CTracksBitmapsCollection bitmaps;
    CThumbnailsPool pool;
    const int key = 0;
    // No track object lies behind this pointer; it can serve only as the key under which pictures
    // are looked up and must not be dereferenced.
    const auto* track = reinterpret_cast<const libpresentation::media::IVideoTrack*>(&key);
    CVideoTrackViewPort wide(bitmaps, pool, track, {}, {}, 160, 90, {}, nullptr);
    // The height is fixed at 60 and the width follows the frame: 60 x 160 / 90 is 106.67, cut to
    // 106.
    EXPECT_EQ(wide.GetThumbnailRect().right, 106);
    EXPECT_EQ(wide.GetThumbnailRect().bottom, 60);
    wide.Draw(ScreenDC(), RECT{0, 0, 300, 106}, 0, 10);
    EXPECT_TRUE(wide.IsDirty()) << "no picture is stored yet: the loading placeholder shows";

    // One zero side is enough to leave the aspect unknown; the slot is then a square of 60.
    for (const auto& size : {std::pair<int, int>{0, 0}, {640, 0}, {0, 480}}) {
        CVideoTrackViewPort unknown(bitmaps, pool, track, {}, {}, size.first, size.second, {}, nullptr);
        EXPECT_EQ(unknown.GetThumbnailRect().right, 60);
        EXPECT_NE(unknown.Draw(ScreenDC(), RECT{0, 0, 300, 106}, 0, 10), nullptr);
        EXPECT_FALSE(unknown.IsDirty()) << "nothing will ever come for a frame of no size";
    }
}

TEST(CVideoTrackViewPortTest, StoredThumbnailsSitOnAGridOfMediaTime)
{
    CTracksBitmapsCollection bitmaps;
    CThumbnailsPool pool;
    const int key = 0;
    const auto* track = reinterpret_cast<const libpresentation::media::IVideoTrack*>(&key);
    // Slots of 60 + 2 px at 10 ms per pixel: one every 620 ms, each asking
    // for the picture at its left edge.
    boost::shared_ptr<CBitmap> picture(new CBitmap());
    picture->CreateBitmap(60, 60, 1, 32, nullptr);
    // CreateBitmap does not set the dimension that GDI keeps beside a bitmap, so it is set by
    // hand.
    picture->SetBitmapDimension(60, 60);
    // Slot n starts at n x 620 ms and its picture 2 px later, hence the 20 ms: 0.02 s for the
    // first, 0.64 s for the second. Forty slots reach past 24 s, far beyond the 2 s shown.
    for (int slot = 0; slot < 40; ++slot)
        pool.StoreNew(track, (slot * 620 + 20) / 1000.0, picture);
    CVideoTrackViewPort port(bitmaps, pool, track, {}, {}, 120, 120, {}, nullptr);
    port.SetStyle(STrackViewPortStyle{RGB(255, 255, 255), RGB(0, 0, 255), 100});
    CBitmap* shown = port.Draw(ScreenDC(), RECT{0, 0, 200, 106}, 0, 10);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(port.IsDirty()) << "every slot found its picture";
    {
        CReader reader(*shown);
        // The first slot ends at x 62 and begins at 2; its frame is grey.
        EXPECT_EQ(reader.At(2, 30), 0x908F8D & 0xFFFFFF);
        EXPECT_EQ(reader.At(61, 30), 0x908F8D & 0xFFFFFF);
        EXPECT_EQ(reader.At(0, 30), RGB(255, 255, 255)) << "the gap shows the background";
    }
    // Scrolled by 31 columns: the slots stay on the grid of media time.
    shown = port.Draw(ScreenDC(), RECT{0, 0, 200, 106}, 310, 10);
    CReader moved(*shown);
    // 310 ms is 31 columns, half a slot, so the frame's right edge moves from 61 to 30. Slots
    // counted from the left edge of the paint would leave it at 61.
    EXPECT_EQ(moved.At(61 - 31, 30), 0x908F8D & 0xFFFFFF);
}

} // namespace
