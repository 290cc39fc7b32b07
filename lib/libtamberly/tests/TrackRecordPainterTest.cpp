// The segment being recorded grows in its row as the recording goes on.

#include "TrackRowsFixture.h"

#include <libtamberly/RecordAmplitudeCalculator.h>

#include <win32/clock.h>

namespace {

using namespace libtamberly;
using libtamberly::test::CCanvas;
using libtamberly::test::CTrackRowsTest;

/// A recording whose elapsed time is the process clock's since it began.
class CClockRecorder : public test::CGrowingRecorder {
public:
    std::uint32_t GetElapsedMs() const override
    {
        return static_cast<std::uint32_t>((win32::CurrentClock().MonotonicTime() - begun) / 10000);
    }
    ULONGLONG begun = 0;
};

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
        EXPECT_NE(canvas.At(250, 37), kWhite) << "the recorded second shows its waveform";
        EXPECT_EQ(canvas.At(200, 20), RGB(0, 0, 0)) << "framed in black";
        EXPECT_EQ(canvas.At(450, 37), kWhite) << "not yet recorded";
    }
    record(2000);
    {
        CCanvas canvas(1000, 40);
        paint(canvas);
        EXPECT_NE(canvas.At(450, 37), kWhite) << "it grew with the clock";
        EXPECT_EQ(canvas.At(450, 37), canvas.At(250, 37));
        EXPECT_EQ(canvas.At(600, 37), kWhite);
    }
    Editor().GetState().Set(5); // paused
    clock.AdvanceMilliseconds(5000);
    recorder.begun += 5000 * 10000; // the stopwatch stands while paused
    {
        CCanvas canvas(1000, 40);
        EXPECT_FALSE(paint(canvas));
        EXPECT_NE(canvas.At(450, 37), kWhite) << "a pause keeps the segment";
        EXPECT_EQ(canvas.At(600, 37), kWhite);
    }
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
        EXPECT_TRUE(audio->Draw(canvas.dc, kAudioRow));
    }
    view.Place(10000);
    CCanvas canvas(1000, 40);
    EXPECT_FALSE(audio->Draw(canvas.dc, kAudioRow));
    EXPECT_EQ(canvas.At(500, 20), RGB(0, 0, 0)) << "its frame at x 500";
    recorders->current = nullptr;
    Editor().GetState().Set(0);
}

} // namespace
