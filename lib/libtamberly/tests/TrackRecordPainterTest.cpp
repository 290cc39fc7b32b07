// The segment being recorded grows in its row as the recording goes on.

#include "CaptureListener.h"
#include "SimulatedDevices.h"
#include "TrackRowsFixture.h"

#include <libtamberly/ModeControllerFactory.h>
#include <libtamberly/RecordAmplitudeCalculator.h>
#include <libtamberly/ThumbnailsPool.h>
#include <libtamberly/VideoTrackCache.h>

#include <dvkutils/bitmap_helpers.h>

#include <win32/clock.h>
#include <win32/gdi_surface.h>

namespace {

using namespace libtamberly;
using libtamberly::test::CCanvas;
using libtamberly::test::CTrackRowsTest;

/// A recording whose elapsed time is the process clock's since it began.
class CClockRecorder : public test::CGrowingRecorder {
public:
    // The clock counts in 100 ns units, so 10000 of them make a millisecond.
    std::uint32_t GetElapsedMs() const override
    {
        return static_cast<std::uint32_t>((win32::CurrentClock().MonotonicTime() - begun) / 10000);
    }
    // In the clock's units. Moving it forward takes time out of the recording, which is how a test
    // plays a pause.
    ULONGLONG begun = 0;
};

// The colour expected wherever no segment covers the row.
constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST_F(CTrackRowsTest, ARecordingGrowsOnTheVirtualClockWithItsLiveWaveform)
{
    win32::ManualClock clock(1000000);
    win32::ScopedClock scoped(clock);
    CClockRecorder recorder;
    recorder.start = 2000; // x 200
    recorder.begun = clock.MonotonicTime();
    recorder.calculator = boost::make_shared<math::CRecordAmplitudeCalculator>(1, 8000, nullptr);
    recorders->current = &recorder;
    recorders->currentType = IRecordController::kRecordAudio;
    // Feeds samples and moves the clock by the same time, so the waveform and the elapsed time
    // stay in step. At 8000 Hz a millisecond is 8 samples. They are all equally loud, so the
    // waveform looks the same along its whole length.
    const auto record = [&](int ms) {
        std::vector<short> loud(static_cast<std::size_t>(8 * ms), 20000);
        recorder.calculator->AddSamples(0, static_cast<unsigned int>(8 * ms), loud.data());
        clock.AdvanceMilliseconds(static_cast<ULONGLONG>(ms));
    };
    const auto paint = [&](CCanvas& canvas) { return audio->Draw(canvas.dc, kAudioRow); };
    Editor().GetState().Set(4);

    record(1000);
    {
        CCanvas canvas(1000, 40);
        EXPECT_FALSE(paint(canvas)) << "a running recording keeps the row repainting";
        // At 10 ms per pixel the segment now spans 2000 to 3000 ms, x 200 to 300. x 250 is inside
        // it and x 450 is not.
        EXPECT_NE(canvas.At(250, 37), kWhite) << "the recorded second shows its waveform";
        EXPECT_EQ(canvas.At(200, 20), RGB(0, 0, 0)) << "framed in black";
        EXPECT_EQ(canvas.At(450, 37), kWhite) << "not yet recorded";
    }
    record(2000);
    {
        CCanvas canvas(1000, 40);
        paint(canvas);
        // 3000 ms have been recorded, so the segment reaches x 500: it covers 450 but not 600.
        EXPECT_NE(canvas.At(450, 37), kWhite) << "it grew with the clock";
        EXPECT_EQ(canvas.At(450, 37), canvas.At(250, 37));
        EXPECT_EQ(canvas.At(600, 37), kWhite);
    }
    Editor().GetState().Set(5); // paused
    clock.AdvanceMilliseconds(5000);
    // Shifts the beginning by as much as the clock moved, 5000 ms, so the elapsed time stays at
    // 3000. Without it the segment would run to x 1000 and cover 600.
    recorder.begun += 5000 * 10000; // the stopwatch stands while paused
    {
        CCanvas canvas(1000, 40);
        EXPECT_FALSE(paint(canvas));
        EXPECT_NE(canvas.At(450, 37), kWhite) << "a pause keeps the segment";
        EXPECT_EQ(canvas.At(600, 37), kWhite);
    }
    // The recorder is a local variable, so the fixture's pointer to it is cleared before it goes
    // out of scope.
    recorders->current = nullptr;
    Editor().GetState().Set(0);
    {
        CCanvas canvas(1000, 40);
        EXPECT_TRUE(paint(canvas));
        EXPECT_EQ(canvas.At(250, 37), kWhite) << "the stopped recording is gone from the live painter";
    }
}

TEST_F(CTrackRowsTest, ARecordingOutsideTheViewDrawsNothingUntilItComesIntoView)
{
    test::CGrowingRecorder recorder;
    recorder.start = 15000; // beyond the view's 10 s
    recorder.elapsed = 1000;
    recorders->current = &recorder;
    recorders->currentType = IRecordController::kRecordAudio;
    Editor().GetState().Set(4);
    {
        CCanvas canvas(1000, 40);
        // True, although a recording is running: a segment out of view gives no reason to keep
        // repainting the row.
        EXPECT_TRUE(audio->Draw(canvas.dc, kAudioRow));
    }
    // The view now starts at 10000 ms, so the segment begins at (15000 - 10000) / 10 = x 500.
    PlaceView(10000);
    CCanvas canvas(1000, 40);
    EXPECT_FALSE(audio->Draw(canvas.dc, kAudioRow));
    EXPECT_EQ(canvas.At(500, 20), RGB(0, 0, 0)) << "its frame at x 500";
    recorders->current = nullptr;
    Editor().GetState().Set(0);
}

TEST_F(CTrackRowsTest, ARecordingShowsItsOwnPicturesNotThoseAnOlderFileOfItsNameLeft)
{
    // A file once at the recording's path left its picture at 0 s, and its
    // track's painter still holds the cache.
    const std::wstring path = L"Z:\\video\\take.mkv";
    const auto older = boost::make_shared<CVideoTrackCache>(path, GetTrackCacheFolder());
    // Makes a bitmap of a single grey, so one byte is enough to tell whose picture it is. The size
    // helper accounts for the padding of DIB rows to four bytes: 106 pixels take 318 bytes, stored
    // as 320.
    const auto picture = [](unsigned char grey, int width, int height) {
        auto bitmap = boost::make_shared<CBitmap>();
        CreateBitmapFromPixels(bitmap, std::vector<unsigned char>(GetDibImageSize(width, height, 24), grey), width,
                               height, 24);
        return bitmap;
    };
    older->Write(picture(7, 106, 60), 0.0);
    ASSERT_EQ(older->GetIndex().size(), 1u);

    test::CGrowingRecorder recorder;
    recorder.path = path;
    recorder.width = 64;
    recorder.height = 48;
    recorder.elapsed = 1000;
    recorders->current = &recorder;
    recorders->currentType = IRecordController::kRecordVideo;
    video = std::make_unique<CVideoTracksVizualizer>(scroll, bitmaps, utils, *amplitudes, nullptr);
    Editor().GetState().Set(6);
    // Rows of 64 pixels take 192 bytes, already a multiple of four, so the frame needs no padding.
    // Grey 200 stands apart from the older picture's 7.
    const std::vector<unsigned char> frame(64 * 48 * 3, 200);
    recorders->OnVideoFrame(0.0, frame.data());

    auto target = boost::make_shared<CBitmap>();
    // Asked through the older cache object, although the frame was handed to the recorders. A
    // painter still holding that object must therefore see the new picture too.
    ASSERT_DOUBLE_EQ(older->GetThumbnail(target, 0.0, 0.2), 0.0);
    std::vector<unsigned char> pixels;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ASSERT_TRUE(GetBitmapPixels(target, pixels, width, height));
    EXPECT_EQ(pixels[0], 200) << "the recording's own picture";
    // The new picture took the place of the old one at 0 s. A second entry would mean that both
    // were kept.
    EXPECT_EQ(older->GetIndex().size(), 1u);
    recorders->current = nullptr;
    Editor().GetState().Set(0);
}

} // namespace

namespace libtamberly::test {
namespace {

// A video recording of the editor from a simulated camera (64 x 48 at 25
// frames per second), drawn by the video row.
class CVideoRecordPainterTest : public CEditorTest {
protected:
    // The simulated camera has to be there before a test starts recording. The amplitude pool is
    // made before the row, which takes a reference to it.
    void SetUp() override
    {
        CEditorTest::SetUp();
        controller::CEditor::SetModeControllerFactory(controller::DefaultModeControllerFactory());
        dshow::testing::SCamera camera;
        camera.formats = {testing::CameraFormat(MEDIASUBTYPE_YUY2, 64, 48, 25.0)};
        devices = std::make_unique<testing::CSimulatedDevices>(std::vector<dshow::testing::SCamera>{camera},
                                                               std::vector<dshow::testing::SMicrophone>{});
        TakeOverThreeSlides();
        amplitudes = std::make_unique<CAmplitudeThreadsPool>();
        row = std::make_unique<CVideoTracksVizualizer>(scroll, bitmaps, utils, *amplitudes, nullptr);
        Recording().AddCaptureListener(&frames);
    }

    // Runs against the order of SetUp. The listener is removed before the recording is cancelled
    // and released, and the row goes before the pool it refers to. The simulated devices stay
    // until the recording has let go of them.
    void TearDown() override
    {
        Recording().RemoveCaptureListener(&frames);
        Editor().GetState().Set(0);
        Recording().Cancel();
        Recording().ReleaseRecording();
        row.reset();
        amplitudes.reset();
        devices.reset();
        CEditorTest::TearDown();
    }

    IRecordController& Recording() { return Editor().GetRecordController(); }

    win32::ManualClock clock{1000000000, 130000000000000000};
    // Declared after the clock so that the clock is still alive when its installation is undone.
    win32::ScopedClock useClock{clock};
    std::unique_ptr<testing::CSimulatedDevices> devices;
    testing::CCaptureListener frames;
    CFakeTimelineView view{10, 0, 1000, 100000};
    CTracksVizualizerUtils utils{&view};
    CFakeScrollable scroll;
    CTracksBitmapsCollection bitmaps;
    std::unique_ptr<CAmplitudeThreadsPool> amplitudes;
    std::unique_ptr<CVideoTracksVizualizer> row;
};

TEST_F(CVideoRecordPainterTest, TheRecordedVideoGrowsWithItsThumbnails)
{
    Recording().Start(IRecordController::kRecordVideo, 2000); // x 200
    Editor().GetState().Set(6);
    // Waits for a result, not for a fixed time: the clock is moved until the row has collected
    // three thumbnails. How much was recorded is therefore read afterwards, and the end of the
    // segment is worked out from it.
    ASSERT_TRUE(frames.AdvanceUntil(clock, 1000000, [&] { return row->GetThumbnails().GetCount() >= 3; }));
    const std::uint32_t elapsed = Recording().GetRecorder(IRecordController::kRecordVideo)->GetElapsedMs();
    ASSERT_GE(elapsed, 3000u);
    CCanvas canvas(1000, 110);
    // False because the recording is still running and the row needs further paints.
    EXPECT_FALSE(row->Draw(canvas.dc, RECT{0, 2, 1000, 108}));
    // 64 x 48 gives 80-px slots on a grid of 820 ms: the first spans x 202 .. 282.
    const COLORREF background = RGB(255, 0, 0);
    // The row is 10 ms per pixel, so the 820 ms grid is 82 pixels, 2 more than a slot. x 240 falls
    // well inside the first slot, and x 202 is its left edge.
    EXPECT_NE(canvas.At(240, 30), background) << "a recorded picture, not the loading one";
    // A COLORREF holds blue, green, red from the high byte down, so this is red 0x8D, green 0x8F,
    // blue 0x90.
    EXPECT_EQ(canvas.At(202, 30), 0x908F8D) << "the slot's frame";
    // The start and the elapsed time are summed before the division: 3000 ms recorded would end at
    // x 500. The check 20 pixels further on leaves room for the lead.
    const int end = static_cast<int>(2000 + elapsed) / 10;
    EXPECT_EQ(canvas.At(end + 20, 30), RGB(255, 255, 255)) << "nothing beyond the recorded part and its lead";
    EXPECT_TRUE(win32::SaveBitmapAsPng(canvas.bitmap, "track-recording.png"));
}

} // namespace
} // namespace libtamberly::test
