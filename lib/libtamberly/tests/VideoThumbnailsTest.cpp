/*
 * Tests how a video's small pictures are made, kept and found. A thumbnail scales a picture to a
 * height of 60, a pool holds up to 500 of them in memory by track and time, and a cache keeps the
 * pictures of one video on disk with an index of their times. A request to the pool ties these
 * together: a picture that is missing is decoded and written to the cache, where a later pool
 * finds it.
 */
#include <libtamberly/ThumbnailsPool.h>
#include <libtamberly/TrackThreadsPool.h>
#include <libtamberly/TransparentBitmap.h>
#include <libtamberly/VideoTrackCache.h>
#include <libtamberly/VideoTrackThumbnail.h>

#include <libpresentation/CVideoTrack.h>

#include <dvkutils/bitmap_helpers.h>
#include <dvkutils/path_utils.h>

#include <mfc/gdi_object.h>

#include <MediaFixtures.h>

#include <win32/path.h>
#include <win32/thread.h>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <fstream>

namespace {

using libtamberly::CVideoTrackCache;
using libtamberly::CVideoTrackThumbnail;

boost::shared_ptr<CBitmap> Picture(int width, int height, unsigned char grey = 100)
{
    auto bitmap = boost::make_shared<CBitmap>();
    // All bytes have the same value, so a test can tell from the first byte read back which
    // picture it got.
    CreateBitmapFromPixels(bitmap, std::vector<unsigned char>(GetDibImageSize(width, height, 24), grey), width, height,
                           24);
    return bitmap;
}

class CVideoTrackCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream(files.Path("v.mkv")) << "video";
        // The waveform file stamps the thumbnails as the video's own.
        CVideoTrackCache stamp(media, folder);
        ASSERT_TRUE(stamp.Create());
        stamp.WriteHeader();
        stamp.AppendChunk({0, 0});
        stamp.Close();
    }
    std::unique_ptr<CVideoTrackCache> Reopen()
    {
        auto cache = std::make_unique<CVideoTrackCache>(media, folder);
        cache->LoadIndex();
        return cache;
    }

    fixtures::CTempFolder files;
    std::wstring folder = win32::FromLinuxPath(files.Path(""));
    std::wstring media = win32::FromLinuxPath(files.Path("v.mkv"));
};

TEST_F(CVideoTrackCacheTest, KeepsOnePictureWithin200MsAndReadsItBack)
{
    auto cache = Reopen();
    cache->Write(Picture(106, 60, 7), 10.0);
    // This lies 150 ms after 10.0 and is dropped; the next lies 250 ms after 10.0 and is kept. A
    // stored 10.150 would have been only 100 ms from it.
    cache->Write(Picture(106, 60, 8), 10.150);
    cache->Write(Picture(106, 60, 9), 10.250);
    ASSERT_EQ(cache->GetIndex().size(), 2u);
    EXPECT_EQ(cache->GetIndex()[1].timeMs, 10250u);

    auto reopened = Reopen();
    ASSERT_EQ(reopened->GetIndex().size(), 2u);
    auto target = boost::make_shared<CBitmap>();
    // 10.0 is 100 ms away and 10.250 is 150 ms away. The return value is the time of the picture
    // found, in seconds, or -1 when none lies within the tolerance.
    EXPECT_DOUBLE_EQ(reopened->GetThumbnail(target, 10.1, 0.2), 10.0);
    std::vector<unsigned char> pixels;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ASSERT_TRUE(GetBitmapPixels(target, pixels, width, height));
    EXPECT_EQ(width, 106u);
    EXPECT_EQ(height, 60u);
    EXPECT_EQ(pixels[0], 7);
    EXPECT_EQ(reopened->GetThumbnail(target, 20.0, 0.2), -1.0);
}

TEST_F(CVideoTrackCacheTest, AClearedFolderLeavesNoRecordInAnyObjectOfTheVideo)
{
    auto first = Reopen();
    first->Write(Picture(106, 60, 7), 1.0);
    auto second = Reopen();
    ASSERT_EQ(second->GetIndex().size(), 1u);
    first->Clear();
    // A new object makes the folder again: its picture lands where the cleared one lay.
    SetUp();
    // second loaded its index before the Clear and had a record for 1.0; followed unchecked, that
    // record would deliver this picture of 5.0.
    Reopen()->Write(Picture(106, 60, 9), 5.0);
    auto target = boost::make_shared<CBitmap>();
    EXPECT_EQ(second->GetThumbnail(target, 1.0, 0.2), -1.0) << "no picture of another time";
    EXPECT_DOUBLE_EQ(second->GetThumbnail(target, 5.0, 0.2), 5.0);
}

TEST_F(CVideoTrackCacheTest, FindsTheNearestRecordWithinTheTolerance)
{
    struct SCase {
        const char* why;
        std::vector<double> times;
        std::uint32_t timeMs, toleranceMs;
        // An index in the order of writing, not of time, or -1 for none. For 0.5, 1.3 and 0.9 the
        // distances from 1000 ms are 500, 300 and 100, so the last one written wins with index 2.
        int expected;
    };
    const SCase cases[] = {
        {"both beyond the tolerance", {0.9, 1.1}, 1000, 50, -1},
        {"the earlier of two equally near", {0.95, 1.05}, 1000, 50, 0},
        {"the nearer one", {0.5, 1.3, 0.9}, 1000, 200, 2},
        {"none stored", {}, 1000, 1000, -1},
    };
    for (const SCase& c : cases) {
        auto cache = Reopen();
        cache->Clear();
        // Made without LoadIndex after Clear, so it starts with no record and the indices of each
        // row count from 0.
        cache = std::make_unique<CVideoTrackCache>(media, folder);
        for (double time : c.times)
            cache->Write(Picture(10, 10), time);
        EXPECT_EQ(cache->FindNearest(c.timeMs, c.toleranceMs), c.expected) << c.why;
        cache->Clear();
        // Clear took the waveform file's folder away, and the Reopen of the next row needs a fresh
        // one.
        SetUp();
    }
}

TEST_F(CVideoTrackCacheTest, APlantedRecordOutsideTheBlobClearsTheCache)
{
    Reopen()->Write(Picture(106, 60), 1.0);
    // A record whose picture would lie past the end of the blob.
    const std::wstring sha = dvkutils::get_file_name(Reopen()->GetFilePath());
    const std::string folderName(sha.begin(), sha.end());
    {
        std::ofstream planted(files.Path(folderName + "/thumbnails.meta"), std::ios::binary | std::ios::app);
        planted.write("\xd0\x07\x00\x00\x00\x00\x00\x00\xff\x00\x3c\x00", 12);
    }
    auto cache = Reopen();
    // The valid record written first goes too: one record that does not fit drops the whole
    // folder.
    EXPECT_TRUE(cache->GetIndex().empty());
    EXPECT_FALSE(dvkutils::is_directory(folder + L"\\" + sha));
}

TEST(CVideoTrackThumbnailTest, IsSixtyPixelsHighAndAPlaceholderWithoutAPicture)
{
    struct SCase {
        int width, height, thumbnailWidth;
    };
    // The width is cut, not rounded: 60 x 1920 / 1080 is 106.67 and gives 106.
    for (const SCase c : {SCase{1920, 1080, 106}, SCase{120, 60, 120}, SCase{1280, 720, 106}}) {
        const CVideoTrackThumbnail thumbnail(Picture(c.width, c.height), 1.0);
        EXPECT_TRUE(thumbnail.IsReady());
        EXPECT_EQ(thumbnail.GetBitmap()->GetBitmapDimension().cx, c.thumbnailWidth) << c.width;
        EXPECT_EQ(thumbnail.GetBitmap()->GetBitmapDimension().cy, 60) << c.width;
    }
    const CVideoTrackThumbnail none(nullptr, 2.0);
    EXPECT_FALSE(none.IsReady());
    EXPECT_FALSE(CVideoTrackThumbnail(boost::make_shared<CBitmap>(), 2.0).IsReady());
}

TEST(CThumbnailsPoolTest, FindsTheNearestWithinTheToleranceAndKeepsFiveHundred)
{
    libtamberly::CThumbnailsPool pool;
    const auto* track = reinterpret_cast<const libpresentation::media::IVideoTrack*>(&pool);
    const auto at10 = pool.StoreNew(track, 10.0, Picture(16, 9));
    const auto at104 = pool.StoreNew(track, 10.4, Picture(16, 9));
    EXPECT_EQ(pool.Find(track, 10.3, 0.2), at104);
    // A miss is answered with a thumbnail that is not ready, not with null, so the result can be
    // used at once.
    EXPECT_FALSE(pool.Find(track, 10.3, 0.05)->IsReady());
    EXPECT_FALSE(pool.Find(nullptr, 10.3, 0.2)->IsReady());
    // With the two stored above these make 500, which also shows that the failed lookups added
    // nothing.
    for (int i = 0; i < 498; ++i)
        pool.StoreNew(nullptr, i, nullptr);
    EXPECT_EQ(pool.GetCount(), 500u);
    EXPECT_EQ(pool.Find(track, 10.0, 0.1), at10);
    // The 501st entry pushes out at10, the first one stored, although it was found just before: a
    // lookup does not keep an entry alive.
    pool.StoreNew(nullptr, 600.0, nullptr);
    EXPECT_EQ(pool.GetCount(), 500u);
    EXPECT_NE(pool.Find(track, 10.0, 0.1), at10);
    // The pool now holds at104 and 499 entries stored for a null track; a count of 1 matches the
    // removal of those 499.
    pool.RemoveRecorded();
    EXPECT_EQ(pool.GetCount(), 1u);
}

TEST(CThumbnailsPoolTest, DecodesAMissingThumbnailAndThenFindsItInTheCache)
{
    fixtures::CTempFolder files;
    fixtures::SMatroskaSpec spec;
    spec.width = 128;
    spec.height = 72;
    spec.audio = false;
    fixtures::WriteMatroska(files.Path("v.mkv"), spec);
    const std::wstring media = win32::FromLinuxPath(files.Path("v.mkv"));
    const std::wstring folder = win32::FromLinuxPath(files.Path(""));
    auto track = boost::make_shared<libpresentation::media::CVideoTrack>(media, 0, 2000, 0, 0, 128, 72, 1.0);
    auto cache = boost::make_shared<CVideoTrackCache>(media, folder);
    ASSERT_TRUE(cache->Create());
    cache->WriteHeader();
    cache->AppendChunk({0, 0});
    cache->Close();

    auto load = [&](libtamberly::CThumbnailsPool& pool) {
        pool.RequestThumbnail(track, cache, 1.0, 0.2, {});
        // The picture may arrive after the request has returned, so the loop polls, sleeping at
        // most 1000 x 5 ms; the last Find hands back whatever is there by then.
        for (int i = 0; i < 1000 && !pool.Find(track.get(), 1.0, 0.2)->IsReady(); ++i)
            Sleep(5);
        return pool.Find(track.get(), 1.0, 0.2);
    };
    {
        libtamberly::CThumbnailsPool pool;
        const auto thumbnail = load(pool);
        ASSERT_TRUE(thumbnail->IsReady());
        EXPECT_FALSE(thumbnail->IsFailed());
        EXPECT_EQ(thumbnail->GetBitmap()->GetBitmapDimension().cx, 106);
    }
    ASSERT_EQ(cache->GetIndex().size(), 1u);
    // A new pool has no pictures in memory, so this one cannot come from what the first pool held.
    libtamberly::CThumbnailsPool pool;
    const auto fromCache = load(pool);
    ASSERT_TRUE(fromCache->IsReady());
    EXPECT_EQ(cache->GetIndex().size(), 1u);
}

} // namespace
