/*
 * Feeds known samples to the waveform calculator of a running recording and compares its peak
 * bytes with what can be read back from the cache on disk. The first tests drive the calculator by
 * hand with a ramp whose peaks are easy to work out. The later ones take it from the recorder of a
 * simulated microphone. In both, the calculator's task runs on a thread of its own while samples
 * arrive, and it must return once the recording is finished, cancelled or released, because the
 * tests join that thread.
 */
#include <libtamberly/AudioTrackCache.h>
#include <libtamberly/IMediaRecorder.h>
#include <libtamberly/ITrackRecordComplete.h>
#include <libtamberly/RecordAmplitudeCalculator.h>
#include <libtamberly/RecordController.h>

#include "CaptureListener.h"
#include "FakeNarration.h"
#include "SimulatedDevices.h"

#include <libpresentation/IAudioTrack.h>
#include <win32_testing/scratch_folder.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

using namespace libtamberly;
using libtamberly::math::CAmplitudeCalculatorImpl;
using libtamberly::math::CRecordAmplitudeCalculator;
using Bytes = std::vector<unsigned char>;

namespace {

// Mono at 8 kHz: every sample of millisecond k is (k % 200) x 128, so its peak byte is k % 200.
std::vector<short> Ramp(unsigned int firstFrame, unsigned int frames)
{
    // Frame 2000 is in millisecond 250, so its sample is 50 x 128 = 6400 and its peak byte 50. The
    // largest sample, 199 x 128 = 25472, still fits a short.
    std::vector<short> samples(frames);
    for (unsigned int i = 0; i < frames; ++i)
        samples[i] = static_cast<short>(((firstFrame + i) / 8 % 200) * 128);
    return samples;
}

// Feeds `frames` frames of the ramp in buffers of `buffer` frames.
void Feed(CRecordAmplitudeCalculator& calculator, unsigned int& fed, unsigned int frames, unsigned int buffer)
{
    // `fed` belongs to the caller and carries on from call to call, so the ramp continues without
    // a gap. The last buffer is cut to what is left: 2400 frames in buffers of 301 make seven full
    // ones and one of 293.
    for (const unsigned int end = fed + frames; fed < end;) {
        const unsigned int count = std::min(buffer, end - fed);
        const std::vector<short> samples = Ramp(fed, count);
        calculator.AddSamples(fed, count, samples.data());
        fed += count;
    }
}

class RecordAmplitudeCalculatorTest : public ::testing::Test {
protected:
    // The file holds a word and no samples, so the levels in these tests can come only from what
    // was fed.
    void SetUp() override { std::ofstream(folder.LinuxPath() + "/rec.wav") << "sound"; }

    // A waveform of `length` ms read back from the cache; empty when there is none.
    Bytes ReadBack(unsigned int length)
    {
        // A separate reader is used so that the bytes come from the saved data and not from the
        // memory of the calculator under test.
        CAmplitudeCalculatorImpl reader(cache->GetMediaPath(), length, 8000, 1);
        return reader.LoadFromCache(cache) ? reader.GetLevel(0) : Bytes{};
    }

    // Declared before the cache, whose paths are taken from it.
    win32_testing::ScratchFolder folder;
    boost::shared_ptr<CAudioTrackCache> cache =
        boost::make_shared<CAudioTrackCache>(folder.Path(L"rec.wav"), folder.Path());
};

TEST_F(RecordAmplitudeCalculatorTest, GrowsByTheMinuteAndEndsAtTheSoundsLength)
{
    CRecordAmplitudeCalculator calculator(1, 8000, cache);
    EXPECT_EQ(calculator.GetLength(), 60000u);
    unsigned int fed = 0;
    // 997 is no multiple of the 8 samples in a millisecond, so buffers end inside one and its peak
    // has to be put together from two calls.
    Feed(calculator, fed, 59999 * 8, 997);
    EXPECT_EQ(calculator.GetLength(), 60000u);
    // The total is now 61499 ms and 3 samples. That passes the first minute, so the length grows
    // by another whole minute.
    Feed(calculator, fed, 1500 * 8 + 3, 997);
    EXPECT_EQ(calculator.GetLength(), 120000u);

    calculator.Finish();
    // 61499 whole milliseconds and 3 samples of the next.
    ASSERT_EQ(calculator.GetLength(), 61500u);
    // The checked places include the ramp's wrap at 200, both sides of the minute where the
    // waveform grew, and the last, only started millisecond: 61499 % 200 = 99.
    const Bytes level = calculator.GetLevel(0);
    for (unsigned int k : {0u, 1u, 199u, 200u, 4095u, 4096u, 59999u, 60000u, 61499u})
        EXPECT_EQ(level[k], k % 200) << k;
    // Samples after the end are not taken.
    Feed(calculator, fed, 800, 100);
    EXPECT_EQ(calculator.GetLength(), 61500u);
}

// Runs the pool task of a calculator fed 300 ms, which `end` then finishes or cancels.
void RunTask(CRecordAmplitudeCalculator& calculator, CEvent& cancel, const std::function<void()>& end)
{
    // The task runs while this thread feeds the samples. `end` must make Execute return, or the
    // join would wait for good.
    std::thread task([&] { calculator.Execute(0, cancel); });
    unsigned int fed = 0;
    Feed(calculator, fed, 8 * 300, 301);
    end();
    task.join();
    EXPECT_TRUE(calculator.IsDone());
}

TEST_F(RecordAmplitudeCalculatorTest, TaskSavesOnceFinishedAndNothingWhenCancelled)
{
    CEvent cancel;
    {
        CRecordAmplitudeCalculator calculator(1, 8000, cache);
        RunTask(calculator, cancel, [&] { calculator.Finish(); });
        EXPECT_EQ(ReadBack(300), calculator.GetLevel(0));
        // Guards against two equal but wrong waveforms: millisecond 250 of the ramp must read 250
        // % 200 = 50.
        EXPECT_EQ(ReadBack(300)[250], 50u);
    }
    // Without this the second half would read back the waveform saved by the first.
    cache->Delete();
    CRecordAmplitudeCalculator calculator(1, 8000, cache);
    RunTask(calculator, cancel, [&] { cancel.SetEvent(); });
    EXPECT_TRUE(ReadBack(300).empty());
}

// Given to Stop, it receives the finished audio track so that the test can look at it.
class CAudioSink : public ITracksRecordComplete {
public:
    void OnTrackRecordComplete(const boost::shared_ptr<libpresentation::media::IVideoTrack>&) override {}
    void OnTrackRecordComplete(const boost::shared_ptr<libpresentation::media::IAudioTrack>& track) override
    {
        audio = track;
    }
    boost::shared_ptr<libpresentation::media::IAudioTrack> audio;
};

// Each test begins with an audio recording already running from a simulated 8 kHz mono microphone.
class LiveWaveformTest : public ::testing::Test {
protected:
    LiveWaveformTest()
    {
        dshow::testing::SMicrophone microphone;
        microphone.waveInId = 0;
        microphone.formats = {{1, 8000, 16}};
        // The devices have to exist before Start looks for them, and the listener is added before
        // Start so that it hears the recording from its beginning.
        devices = std::make_unique<libtamberly::testing::CSimulatedDevices>(
            std::vector<dshow::testing::SCamera>{}, std::vector<dshow::testing::SMicrophone>{microphone});
        controller.AddCaptureListener(&listener);
        controller.Start(IRecordController::kRecordAudio, 0);
        recorder = controller.GetRecorder(IRecordController::kRecordAny);
    }
    ~LiveWaveformTest() override { controller.RemoveCaptureListener(&listener); }

    boost::shared_ptr<CAudioTrackCache> CacheOfRecording() const
    {
        return boost::make_shared<CAudioTrackCache>(recorder->GetOutputPath(), folder.Path());
    }

    win32::ManualClock clock{1000000000, 130000000000000000};
    win32::ScopedClock useClock{clock};
    win32_testing::ScratchFolder folder;
    libtamberly::testing::CFakeRecordContext context{folder.Path()};
    libtamberly::testing::CCaptureListener listener;
    std::unique_ptr<libtamberly::testing::CSimulatedDevices> devices;
    // Declared after the context and the devices, so it is destroyed before them.
    CRecordController controller{context};
    IMediaRecorder* recorder = nullptr;
    CEvent cancel;
};

TEST_F(LiveWaveformTest, GrowsWithTheRecordingAndIsSavedAsTheNewTracksWaveform)
{
    ASSERT_TRUE(recorder);
    const auto cache = CacheOfRecording();
    const auto calculator = recorder->GetAmplitudeCalculator(cache);
    ASSERT_TRUE(calculator);
    // The calculator belongs to the recording: a second call gives the same one, even without a
    // cache.
    EXPECT_EQ(recorder->GetAmplitudeCalculator(nullptr), calculator);
    std::thread task([&] { calculator->Execute(0, cancel); });
    // 8000 samples are one second at 8 kHz, which is why the track must last at least 1000 ms.
    ASSERT_TRUE(listener.AdvanceUntil(clock, 1000000, [&] { return listener.samples >= 8000; }));
    CAudioSink sink;
    controller.Stop(&sink);
    task.join();

    ASSERT_TRUE(sink.audio);
    EXPECT_TRUE(calculator->IsForPath(sink.audio->GetPath()));
    // Both lengths are unsigned. If the waveform were the shorter one, the difference below would
    // wrap to a huge number and fail too.
    const unsigned int duration = sink.audio->GetMediaDuration();
    EXPECT_GE(duration, 1000u);
    // The file's length is whole milliseconds, the waveform counts a started one.
    EXPECT_LE(calculator->GetLength() - duration, 1u);
    // Opened by the new track's own path, so this also shows that the saved waveform is found for
    // that track.
    CAmplitudeCalculatorImpl reader(sink.audio->GetPath(), calculator->GetLength(), 8000, 1);
    ASSERT_TRUE(reader.LoadFromCache(cache));
    EXPECT_EQ(reader.GetLevel(0), calculator->GetLevel(0));
}

TEST_F(LiveWaveformTest, ARecordingThatMakesNoTrackLetsItsTaskGo)
{
    ASSERT_TRUE(recorder);
    const auto calculator = recorder->GetAmplitudeCalculator(CacheOfRecording());
    std::thread task([&] { calculator->Execute(0, cancel); });
    controller.Cancel();
    controller.ReleaseRecording();
    // Returns only if ending the recording without a track also ended the task.
    task.join();
    EXPECT_TRUE(calculator->IsDone());
}

} // namespace
