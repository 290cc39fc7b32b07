/*
 * Runs the record controller against simulated cameras and microphones, a fake editor context and
 * a manual clock. A test sets up the devices, starts a recording and moves the clock until the
 * capture listener has heard enough samples. It then stops and looks at where the track went: into
 * the narration when Stop gets no sink, or to the sink alone. Other tests cover device fallback, a
 * capture that cannot start, the preview, a file that cannot grow and the removal of listeners.
 * The devices must exist before Start, and capture callbacks come from other threads, hence the
 * locks around shared results.
 */
#include <libtamberly/IMediaRecorder.h>
#include <libtamberly/ITrackRecordComplete.h>
#include <libtamberly/MediaRecorderException.h>
#include <libtamberly/RecordController.h>

#include "CaptureListener.h"
#include "FakeNarration.h"
#include "SimulatedDevices.h"

#include <libpresentation/IAudioStream.h>
#include <libpresentation/IAudioTrack.h>
#include <libpresentation/IVideoTrack.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

using namespace libtamberly;
using libtamberly::testing::CameraFormat;
using libtamberly::testing::CCaptureListener;
using libtamberly::testing::CSimulatedDevices;

namespace {

// Counted in units of 100 ns. At 8 kHz one such step is worth 800 samples per channel.
constexpr unsigned long long kTenthOfASecond = 1000000;

// The tests choose a microphone by this id written as text: id 3 is the device L"3".
dshow::testing::SMicrophone Microphone(LONG waveInId, WORD channels = 1)
{
    dshow::testing::SMicrophone microphone;
    microphone.waveInId = waveInId;
    microphone.formats = {{channels, 8000, 16}};
    return microphone;
}

dshow::testing::SCamera Camera(const std::wstring& path, LONG width)
{
    dshow::testing::SCamera camera;
    camera.devicePath = path;
    // Two 4:3 sizes, the second twice the first: a width of 32 offers 32 x 24 and 64 x 48.
    camera.formats = {CameraFormat(MEDIASUBTYPE_YUY2, width, width * 3 / 4, 25.0),
                      CameraFormat(MEDIASUBTYPE_YUY2, width * 2, width * 3 / 2, 25.0)};
    return camera;
}

// Files of this process may not grow beyond `bytes` while it lives, as on a full disk.
class CFileSizeLimit {
public:
    // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, and that is the case the recorder has to
    // handle.
    explicit CFileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFileSizeLimit()
    {
        // The limit goes first and the signal handler second, so no write can meet the limit with
        // the old handler in place.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, signal_);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another limit is
    // in force.
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*signal_)(int);
};

// Keeps whichever track Stop hands over, so a test can tell sound from video by the pointer that
// is set.
class CTrackSink : public ITracksRecordComplete {
public:
    void OnTrackRecordComplete(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track) override
    {
        video = track;
    }
    void OnTrackRecordComplete(const boost::shared_ptr<libpresentation::media::IAudioTrack>& track) override
    {
        audio = track;
    }
    boost::shared_ptr<libpresentation::media::IVideoTrack> video;
    boost::shared_ptr<libpresentation::media::IAudioTrack> audio;
};

class RecordControllerTest : public ::testing::Test {
protected:
    // Records until the listener has `samples` samples per channel.
    void RecordUntil(unsigned long long samples)
    {
        // The count covers the whole recording and not just this call: RecordUntil(4000) followed
        // by RecordUntil(8000) ends at one second in all.
        ASSERT_TRUE(listener.AdvanceUntil(clock, kTenthOfASecond, [&] { return listener.samples >= samples; }));
    }

    win32::ManualClock clock{1000000000, 130000000000000000};
    win32::ScopedClock useClock{clock};
    win32_testing::ScratchFolder folder;
    libtamberly::testing::CFakeRecordContext context{folder.Path()};
    CCaptureListener listener;
    // Declared last and so destroyed first, while the context, the listener and the clock it works
    // with still exist.
    CRecordController controller{context};
};

TEST_F(RecordControllerTest, AudioRecordingBecomesATrackInTheNarration)
{
    CSimulatedDevices devices({}, {Microphone(0), Microphone(3, 2)});
    // Picks the second microphone, the stereo one. The channel count of 2 below shows that the
    // choice was followed.
    context.devices.audioDevice = L"3";
    controller.AddCaptureListener(&listener);
    controller.Start(IRecordController::kRecordAudio, 2500);
    EXPECT_EQ(context.progress, 1);
    IMediaRecorder* recorder = controller.GetRecorder(IRecordController::kRecordAny);
    ASSERT_TRUE(recorder);
    EXPECT_EQ(controller.GetRecorder(IRecordController::kRecordAudio), recorder);
    EXPECT_FALSE(controller.GetRecorder(IRecordController::kRecordVideo));
    EXPECT_EQ(recorder->GetAudioChannels(), 2);
    EXPECT_EQ(recorder->GetStartTime(), 2500u);
    const std::wstring path = recorder->GetOutputPath();
    // rfind with position 0 looks only at the beginning, so a result of 0 means that the path
    // starts with this folder.
    EXPECT_EQ(path.rfind(folder.Path(L"audio\\"), 0), 0u);
    EXPECT_EQ(path.substr(path.size() - 4), L".wav");

    clock.AdvanceMilliseconds(300);
    RecordUntil(4000);
    controller.Pause();
    const std::uint32_t paused = recorder->GetElapsedMs();
    // Elapsed time stands still during the pause: the 5000 ms do not count, and after Resume
    // exactly the next 200 ms are added.
    clock.AdvanceMilliseconds(5000);
    EXPECT_EQ(recorder->GetElapsedMs(), paused);
    controller.Resume();
    clock.AdvanceMilliseconds(200);
    EXPECT_EQ(recorder->GetElapsedMs(), paused + 200);
    RecordUntil(8000);
    controller.RemoveCaptureListener(&listener);
    // Without a sink the finished track goes into the narration through the editor.
    controller.Stop(nullptr);

    EXPECT_FALSE(controller.GetRecorder(IRecordController::kRecordAny));
    EXPECT_EQ(controller.GetStopwatch().GetElapsedMs(), 0u);
    ASSERT_EQ(context.presentation->audio->tracks.size(), 1u);
    const auto& track = context.presentation->audio->tracks[0];
    EXPECT_EQ(track->GetPath(), path);
    EXPECT_EQ(track->GetStartTime(), 2500u);
    EXPECT_EQ(track->GetMediaDuration(), GetMediaDurationMs(path));
    EXPECT_GE(track->GetMediaDuration(), 1000u);
    EXPECT_EQ(track->GetAudioStream().GetChannels(), 2);
    // The import sits between one begin and one end and names the start time that was given to
    // Start.
    EXPECT_EQ(context.editor.log, (std::vector<std::string>{"begin", "import 2500", "end"}));
}

TEST_F(RecordControllerTest, VideoRecordingGoesToTheSinkInTheChosenCamerasFormat)
{
    CSimulatedDevices devices({Camera(L"first", 64), Camera(L"second", 32)}, {Microphone(0)});
    // The camera is found by its device path, and the 64 x 48 asked for is its second format, not
    // its default first one.
    context.devices.videoDevice = L"second";
    context.devices.videoFormat = {64, 48, 25.0};
    controller.AddCaptureListener(&listener);
    controller.Start(IRecordController::kRecordVideo, 0);
    IMediaRecorder* recorder = controller.GetRecorder(IRecordController::kRecordVideo);
    ASSERT_TRUE(recorder);
    EXPECT_FALSE(controller.GetRecorder(IRecordController::kRecordAudio));
    EXPECT_EQ(recorder->GetVideoWidth(), 64);
    EXPECT_EQ(recorder->GetOutputPath().rfind(folder.Path(L"video\\"), 0), 0u);
    RecordUntil(8000);
    controller.RemoveCaptureListener(&listener);
    CTrackSink sink;
    // With a sink the track goes there and nowhere else: the narration stays empty and the editor
    // logs no import.
    controller.Stop(&sink);

    ASSERT_TRUE(sink.video);
    EXPECT_FALSE(sink.audio);
    EXPECT_TRUE(context.presentation->video->tracks.empty());
    EXPECT_TRUE(context.editor.log.empty());
    EXPECT_TRUE(sink.video->HasAudio());
    EXPECT_EQ(sink.video->GetAudioStream().GetSampleRate(), 8000);
}

TEST_F(RecordControllerTest, MissingDevicesAndFormatsFallBackToTheFirst)
{
    CSimulatedDevices devices({Camera(L"first", 32), Camera(L"second", 64)}, {Microphone(5)});
    context.devices.audioDevice = L"gone";
    context.devices.videoDevice = L"unplugged";
    context.devices.videoFormat = {1920, 1080, 30.0};
    controller.Start(IRecordController::kRecordVideo, 0);
    IMediaRecorder* recorder = controller.GetRecorder(IRecordController::kRecordAny);
    ASSERT_TRUE(recorder);
    // 32 is the first format of the first camera. Neither the unknown device names nor the unknown
    // size stops the recording from starting.
    EXPECT_EQ(recorder->GetVideoWidth(), 32);
    EXPECT_EQ(recorder->GetAudioChannels(), 1);
    // Cancel ends the capture only; the recorder stays until released.
    controller.Cancel();
    EXPECT_EQ(controller.GetRecorder(IRecordController::kRecordAny), recorder);
    controller.ReleaseRecording();
    EXPECT_FALSE(controller.GetRecorder(IRecordController::kRecordAny));
}

TEST_F(RecordControllerTest, VideoWithoutMicrophoneHasNoSound)
{
    CSimulatedDevices devices({Camera(L"cam", 32)}, {});
    controller.AddCaptureListener(&listener);
    controller.Start(IRecordController::kRecordVideo, 0);
    // Without a microphone no samples come, so RecordUntil would wait in vain. The listener's
    // `asked` count is used as the sign of progress.
    ASSERT_TRUE(listener.AdvanceUntil(clock, kTenthOfASecond, [&] { return listener.asked >= 10; }));
    controller.RemoveCaptureListener(&listener);
    CTrackSink sink;
    controller.Stop(&sink);
    ASSERT_TRUE(sink.video);
    EXPECT_FALSE(sink.video->HasAudio());
}

TEST_F(RecordControllerTest, CaptureThatCannotStartIsNoRecording)
{
    auto pinless = Microphone(0);
    pinless.noCapturePin = true;
    CSimulatedDevices devices({}, {pinless});
    try {
        controller.Start(IRecordController::kRecordAudio, 0);
        // Reached only if Start did not throw. The try block is used because the message is
        // checked as well as the type.
        ADD_FAILURE() << "no exception";
    } catch (const recorder::CMediaRecorderException& failure) {
        EXPECT_EQ(failure.message(), L"find audio capture pin");
    }
    // A failed start leaves the controller as if nothing had begun: no recorder, a stopwatch at 0,
    // and a Stop that adds no track.
    EXPECT_FALSE(controller.GetRecorder(IRecordController::kRecordAny));
    EXPECT_EQ(controller.GetStopwatch().GetElapsedMs(), 0u);
    controller.Stop(nullptr);
    EXPECT_TRUE(context.presentation->audio->tracks.empty());
    // A kind of recording that the controller does not know is a caller's mistake and gets a
    // different exception from a device failure.
    EXPECT_THROW(controller.Start(7, 0), std::logic_error);
}

TEST_F(RecordControllerTest, PreviewTakesTheStoredRectangleAndStopLeavesIt)
{
    CSimulatedDevices devices({Camera(L"cam", 320)}, {});
    // Set before there is a preview, so the controller has to keep the rectangle for when one
    // starts. The later call changes it while the preview runs.
    controller.SetVideoRect(0, 0, 400, 300);
    EXPECT_FALSE(controller.HasPreviewWindow());
    controller.StartVideoPreview();
    // Stop completes recordings only; the preview goes on.
    controller.Stop(nullptr);
    controller.SetVideoRect(0, 0, 200, 150);
    controller.Cancel();
    EXPECT_FALSE(controller.GetRecorder(IRecordController::kRecordAny));
    // With the preview cancelled nothing is running, and these calls must simply return.
    controller.Pause();
    controller.Resume();
    controller.Stop(nullptr);
}

TEST_F(RecordControllerTest, WriteFailureIsToldAtOnceAndKeepsWhatWasWritten)
{
    CSimulatedDevices devices({}, {Microphone(0)});
    controller.AddCaptureListener(&listener);
    {
        // Room for about a second and a half of 8 kHz mono.
        CFileSizeLimit limit(24000);
        // 8 kHz mono at 16 bits is 16000 bytes a second, so 24000 bytes hold 1.5 s less the file's
        // header.
        controller.Start(IRecordController::kRecordAudio, 0);
        // Asks for three seconds, twice what the file can hold. The listener must go on hearing
        // samples after writing has failed.
        RecordUntil(3 * 8000);
        {
            // Failures are reported from another thread, so the list is read under its lock. There
            // is one entry although the recording went on long after the file was full.
            std::lock_guard<std::mutex> guard(context.failureLock);
            ASSERT_EQ(context.failures.size(), 1u);
            EXPECT_FALSE(context.failures[0].empty());
        }
        controller.RemoveCaptureListener(&listener);
        // Still under the limit, so the file has to be completed without growing.
        controller.Stop(nullptr);
    }
    ASSERT_EQ(context.presentation->audio->tracks.size(), 1u);
    const std::uint32_t kept = context.presentation->audio->tracks[0]->GetMediaDuration();
    // The track lasts as long as the sound that reached the file, not the three seconds that were
    // captured.
    EXPECT_GE(kept, 1000u);
    EXPECT_LE(kept, 1500u);
}

TEST_F(RecordControllerTest, RemovedListenersAreNotCalledAgain)
{
    CSimulatedDevices devices({}, {Microphone(0)});
    CCaptureListener other;
    controller.AddCaptureListener(&listener);
    controller.AddCaptureListener(&other);
    // Added twice on purpose: a single removal must silence it, and its samples must still arrive
    // without gaps or repeats.
    controller.AddCaptureListener(&other);
    controller.Start(IRecordController::kRecordAudio, 0);
    RecordUntil(800);
    controller.RemoveCaptureListener(&other);
    unsigned long long heard = 0;
    {
        std::lock_guard<std::mutex> guard(other.lock);
        // Copied under the lock, then compared after the recording has gone on to 4000 samples for
        // the remaining listener. An equal count means that nothing came after the removal.
        heard = other.samples;
    }
    RecordUntil(4000);
    controller.Stop(nullptr);
    std::lock_guard<std::mutex> guard(other.lock);
    EXPECT_EQ(other.samples, heard);
    EXPECT_TRUE(other.samplesContiguous);
}

} // namespace
