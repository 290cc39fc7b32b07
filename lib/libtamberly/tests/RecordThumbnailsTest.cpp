#include <libtamberly/Editor.h>
#include <libtamberly/IMediaRecorder.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ModeControllerFactory.h>
#include <libtamberly/ThumbnailsPool.h>
#include <libtamberly/TransparentBitmap.h>
#include <libtamberly/VideoTrackCache.h>
#include <libtamberly/VideoTrackThumbnail.h>

#include "CaptureListener.h"
#include "EditorFixture.h"
#include "SimulatedDevices.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <chrono>
#include <thread>

namespace libtamberly::test {
namespace {

constexpr unsigned long long kTenthOfASecond = 1000000;

// A video recording of the editor from a simulated camera at 25 frames per
// second, with the thumbnails store of a video row.
class RecordThumbnailsTest : public CEditorTest {
protected:
    void SetUp() override
    {
        CEditorTest::SetUp();
        controller::CEditor::SetModeControllerFactory(controller::DefaultModeControllerFactory());
        dshow::testing::SCamera camera;
        camera.formats = {testing::CameraFormat(MEDIASUBTYPE_YUY2, 64, 48, 25.0)};
        devices = std::make_unique<testing::CSimulatedDevices>(std::vector<dshow::testing::SCamera>{camera},
                                                               std::vector<dshow::testing::SMicrophone>{});
        TakeOverThreeSlides();
        Recording().AddCaptureListener(&frames);
        Recording().Start(IRecordController::kRecordVideo, 0);
        Editor().GetState().Set(6);
        cache = boost::make_shared<CVideoTrackCache>(
            Recording().GetRecorder(IRecordController::kRecordAny)->GetOutputPath(), folder.Path(L""));
    }
    void TearDown() override
    {
        Recording().RemoveCaptureListener(&frames);
        Editor().GetState().Set(0);
        Recording().Cancel();
        Recording().ReleaseRecording();
        devices.reset();
        CEditorTest::TearDown();
    }

    IRecordController& Recording() { return Editor().GetRecordController(); }
    // Records until `done` holds.
    void RecordUntil(const std::function<bool()>& done)
    {
        ASSERT_TRUE(frames.AdvanceUntil(clock, kTenthOfASecond, done));
    }
    // In real time: the virtual clock stands still.
    static bool WaitUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 2000 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    }

    win32::ManualClock clock{1000000000, 130000000000000000};
    win32::ScopedClock useClock{clock};
    std::unique_ptr<testing::CSimulatedDevices> devices;
    boost::shared_ptr<CVideoTrackCache> cache;
    testing::CCaptureListener frames;
};

TEST_F(RecordThumbnailsTest, TakesAPictureEvery1Point5SecondsUntilTheRecordingEnds)
{
    CThumbnailsPool pool;
    pool.StartRecording(cache);
    RecordUntil([&] { return cache->GetIndex().size() >= 4; });

    // Another listener wants every picture; these take one in 1.5 s all the same.
    const auto index = cache->GetIndex();
    for (std::size_t i = 1; i < index.size(); ++i) {
        // The first picture more than 1.5 s after the last one taken, at 25 per second.
        EXPECT_GT(index[i].timeMs - index[i - 1].timeMs, 1500u) << i;
        EXPECT_LE(index[i].timeMs - index[i - 1].timeMs, 1541u) << i;
    }
    const auto recorded = pool.Find(nullptr, index[1].timeMs / 1000.0, 0.01);
    ASSERT_TRUE(recorded->IsReady());
    EXPECT_EQ(recorded->GetBitmap()->GetBitmapDimension().cx, 80);

    // Pausing keeps them; the end of the recording forgets them (the cache keeps them).
    Editor().GetState().Set(7);
    const std::size_t stored = pool.GetCount();
    EXPECT_GE(stored, 4u);
    Editor().GetState().Set(0);
    EXPECT_TRUE(WaitUntil([&] { return pool.GetCount() == 0; }));
    const std::size_t written = cache->GetIndex().size();
    const std::size_t seen = frames.pictureTimes.size();
    RecordUntil([&] { return frames.pictureTimes.size() >= seen + 50; });
    EXPECT_EQ(cache->GetIndex().size(), written);
}

TEST_F(RecordThumbnailsTest, ThumbnailsGoneWhileRecordingAreNotCalledAgain)
{
    {
        CThumbnailsPool pool;
        pool.StartRecording(cache);
        // The second waits for the first; the store drops it unrun as it goes.
        pool.StartRecording(cache);
        RecordUntil([&] { return !cache->GetIndex().empty(); });
    }
    // A listener left behind would now be called destroyed.
    const std::size_t seen = frames.pictureTimes.size();
    RecordUntil([&] { return frames.pictureTimes.size() >= seen + 100; });
    EXPECT_EQ(cache->GetIndex().size(), 1u);
}

} // namespace
} // namespace libtamberly::test
