/*
 * Runs the capture engine from simulated cameras and microphones to files on disk and to a preview
 * window, and checks its states, error texts and output. A recording test creates the simulated
 * devices, lists them, gives the engine a device, a path and a listener, starts it, moves the
 * virtual clock until the listener has seen enough, stops, and then reads the file back. The
 * simulated sources are mostly given a fixed number of frames or pictures, so counts and durations
 * can be worked out beforehand. Files are read after Stop, since stopping is what finishes them.
 */
#include <libtamberly/AudioDevice.h>
#include <libtamberly/IMediaDeviceEnum.h>
#include <libtamberly/MediaCapture.h>
#include <libtamberly/MediaRecorderException.h>
#include <libtamberly/VideoDevice.h>

#include "CaptureListener.h"
#include "RecordedFiles.h"
#include "SimulatedDevices.h"

#include <libmedia/IMediaInfo.h>
#include <libmedia/IStream.h>
#include <win32/surface.h>
#include <win32/window.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace libtamberly::recorder;
using libtamberly::testing::CameraFormat;
using libtamberly::testing::CCaptureListener;
using libtamberly::testing::CSimulatedDevices;

namespace {

// In the 100-ns units that AdvanceUntil takes: 1000000 * 100 ns = 0.1 s.
constexpr unsigned long long kTenthOfASecond = 1000000;

// A given number of frames makes the source end at a known length, so totals can be compared
// exactly. The default is for tests that decide themselves when to stop.
dshow::testing::SMicrophone Microphone(WORD channels, DWORD rate, WORD bits, long long frames = -1)
{
    dshow::testing::SMicrophone microphone;
    microphone.formats = {{channels, rate, bits}};
    microphone.frames = frames;
    return microphone;
}

dshow::testing::SCamera Camera(std::vector<dshow::testing::SVideoFormat> formats, int pictures = -1)
{
    dshow::testing::SCamera camera;
    camera.formats = std::move(formats);
    camera.pictures = pictures;
    return camera;
}

// The text is compared in full, because it is what tells which step failed. An exception of
// another type is not caught here and fails the test through the framework.
void ExpectRecorderError(const std::function<void()>& operation, const std::wstring& text)
{
    try {
        operation();
        ADD_FAILURE() << "no exception";
    } catch (const CMediaRecorderException& failure) {
        EXPECT_EQ(failure.message(), text);
    }
}

boost::shared_ptr<libmedia::IMediaInfo> ReadBack(const std::wstring& path)
{
    const auto stream = libmedia::CreateStreamFile(path);
    return libmedia::CreateMediaInfo(*stream, path);
}

class CaptureEngineTest : public ::testing::Test {
protected:
    // The engine with the first devices listed, writing into the scratch folder.
    void Prepare(bool video, bool audio, const std::wstring& name)
    {
        // The simulated devices must already exist, because the list is made here and position 0
        // is taken without a check.
        const auto devices = CreateMediaDeviceEnum();
        if (video)
            capture.SetVideoDevice(devices->GetVideoDevice(0));
        if (audio)
            capture.SetAudioDevice(devices->GetAudioDevice(0));
        path = folder.Path(name);
        capture.SetOutputPath(path);
        capture.SetListener(&listener);
    }

    // The order of these members matters, since they are destroyed in reverse: the engine goes
    // before the listener it was given a pointer to, and the clock outlives the ScopedClock made
    // from it.
    win32::ManualClock clock{1000000000, 130000000000000000};
    win32::ScopedClock useClock{clock};
    win32_testing::ScratchFolder folder;
    std::wstring path;
    CCaptureListener listener;
    CMediaCapture capture;
};

TEST_F(CaptureEngineTest, MicrophoneIsRecordedIntoWav)
{
    const struct {
        WORD bits;
        const wchar_t* codec;
        const char* why;
    } cases[] = {
        {16, L"pcm_s16le", "16-bit sound is written as it comes"},
        {8, L"pcm_u8", "8-bit sound stays 8-bit in the file, the listener gets 16-bit"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        CSimulatedDevices devices({}, {Microphone(2, 44100, row.bits, 44100)});
        CCaptureListener heard;
        CMediaCapture engine;
        engine.SetAudioDevice(CreateMediaDeviceEnum()->GetAudioDevice(0));
        const std::wstring file = folder.Path(std::wstring(row.codec) + L".wav");
        engine.SetOutputPath(file);
        engine.SetListener(&heard);
        engine.StartCapture();
        EXPECT_EQ(engine.GetState(), CMediaCapture::kCapturing);
        ASSERT_TRUE(heard.AdvanceUntil(clock, kTenthOfASecond, [&] { return heard.samples >= 44100; }));
        engine.Stop();
        EXPECT_EQ(engine.GetState(), CMediaCapture::kStopped);

        EXPECT_EQ(heard.channels, 2);
        EXPECT_EQ(heard.sampleRate, 44100);
        EXPECT_EQ(heard.samples, 44100u);
        EXPECT_TRUE(heard.samplesContiguous);
        ASSERT_GE(heard.firstSamples.size(), 20u);
        for (size_t i = 0; i < 20; ++i) {
            // The samples are interleaved and both channels carry the same tone, so values 2k and
            // 2k + 1 belong to frame k: i = 6 and i = 7 are both frame 3.
            const short tone = dshow::testing::ToneSample(440.0, 44100, static_cast<long long>(i / 2));
            // Sound that went through 8 bits has lost its lower byte. Integer division drops it
            // toward zero: 1000 / 256 * 256 = 768, and -1000 gives -768.
            EXPECT_EQ(heard.firstSamples[i], row.bits == 8 ? tone / 256 * 256 : tone) << i;
        }
        const auto info = ReadBack(file);
        EXPECT_EQ(info->GetFormatName(), L"wav");
        ASSERT_EQ(info->GetStreamCount(), 1u);
        EXPECT_EQ(info->GetAudioStream(0).codecName, row.codec);
        EXPECT_EQ(info->GetAudioStream(0).channels, 2);
        EXPECT_EQ(info->GetAudioStream(0).sampleRate, 44100);
        EXPECT_NEAR(info->GetDuration(), 1.0, 0.001);
    }
}

TEST_F(CaptureEngineTest, CameraAndMicrophoneAreRecordedIntoMatroska)
{
    // Ten pictures at 25 a second and 17640 frames at 44100 Hz both last 0.4 s, so the two sources
    // end together.
    CSimulatedDevices devices({Camera({CameraFormat(MEDIASUBTYPE_YUY2, 64, 48, 25.0)}, 10)},
                              {Microphone(1, 44100, 16, 17640)});
    Prepare(true, true, L"both.mkv");
    listener.wantEvery = 2;
    capture.StartCapture();
    EXPECT_EQ(listener.width, 64);
    EXPECT_EQ(listener.height, 48);
    EXPECT_DOUBLE_EQ(listener.framesPerSecond, 25.0);
    EXPECT_EQ(listener.channels, 1);
    // The listener's count of questions includes refused pictures, so it reaches 10 though only
    // half of them are delivered.
    ASSERT_TRUE(listener.AdvanceUntil(clock, kTenthOfASecond,
                                      [&] { return listener.asked == 10 && listener.samples >= 17640; }));
    capture.Stop();

    // Only the wanted pictures were converted, each to grey BGR.
    ASSERT_EQ(listener.pictureTimes.size(), 5u);
    // Pictures 0, 2, 4, 6 and 8 are wanted, so the second one delivered is picture 2, at 2 / 25 =
    // 0.08 s.
    EXPECT_NEAR(listener.pictureTimes[1], 0.08, 1e-9);
    for (const auto& pixel : listener.firstPixels) {
        EXPECT_NEAR(pixel[0], pixel[1], 2);
        EXPECT_NEAR(pixel[2], pixel[1], 2);
    }
    const auto info = ReadBack(path);
    EXPECT_EQ(info->GetFormatName(), L"matroska,webm");
    ASSERT_EQ(info->GetStreamCount(), 2u);
    ASSERT_TRUE(info->IsVideoStream(0));
    EXPECT_EQ(info->GetVideoStream(0).codecName, L"mjpeg");
    EXPECT_EQ(info->GetVideoStream(0).width, 64);
    EXPECT_EQ(info->GetAudioStream(1).codecName, L"pcm_s16le");
    EXPECT_EQ(info->GetAudioStream(1).sampleRate, 44100);
}

TEST_F(CaptureEngineTest, MotionJpegCameraIsWrittenAsItComesAndDecodedForTheListener)
{
    CSimulatedDevices devices({Camera({CameraFormat(MEDIASUBTYPE_MJPG, 64, 48, 25.0)}, 6)},
                              {Microphone(1, 8000, 16, 2400)});
    Prepare(true, true, L"jpeg.mkv");
    capture.StartCapture();
    EXPECT_EQ(listener.width, 64);
    ASSERT_TRUE(listener.AdvanceUntil(clock, kTenthOfASecond,
                                      [&] { return listener.pictureTimes.size() == 6 && listener.samples >= 2400; }));
    capture.Stop();

    // The decoded pattern is grey: its luma in every channel.
    for (size_t i = 0; i < listener.firstPixels.size(); ++i) {
        const int luma = dshow::testing::PatternLuma(static_cast<int>(i), 0, 0);
        // JPEG is lossy, so the luma may be off by a few steps. As every picture is wanted here, i
        // is also the number of the picture in the pattern.
        EXPECT_NEAR(listener.firstPixels[i][1], luma, 6) << i;
        EXPECT_NEAR(listener.firstPixels[i][0], listener.firstPixels[i][1], 3) << i;
    }
    const auto info = ReadBack(path);
    ASSERT_EQ(info->GetStreamCount(), 2u);
    EXPECT_EQ(info->GetVideoStream(0).codecName, L"mjpeg");
    EXPECT_EQ(info->GetVideoStream(0).height, 48);
    EXPECT_EQ(info->GetAudioStream(1).codecName, L"pcm_s16le");
    // The sound is the longer stream: 2400 / 8000 = 0.3 s, against 6 / 25 = 0.24 s of pictures.
    EXPECT_NEAR(info->GetDuration(), 0.3, 0.05);
}

TEST_F(CaptureEngineTest, PauseHoldsTheStreamTimeAndResumeWritesOnIntoTheSameFile)
{
    CSimulatedDevices devices({}, {Microphone(1, 8000, 16)});
    Prepare(false, true, L"paused.wav");
    capture.StartCapture();
    ASSERT_TRUE(listener.AdvanceUntil(clock, kTenthOfASecond, [&] { return listener.samples >= 4000; }));
    capture.Pause();
    // A second Pause while paused changes nothing and does not throw.
    capture.Pause();
    EXPECT_EQ(capture.GetState(), CMediaCapture::kPaused);
    ExpectRecorderError([&] { capture.SetOutputPath(L"elsewhere.wav"); }, L"can't change path while capture");
    unsigned long long before = 0;
    {
        // The engine is still active and may call the listener from another thread, so the count
        // is read under the lock.
        std::lock_guard<std::mutex> guard(listener.lock);
        before = listener.samples;
    }
    // If the pause did not hold the stream time, these 5 s would show up as 5 * 8000 = 40000
    // samples' worth of extra length or as a gap in the sample numbers.
    clock.Advance(50 * kTenthOfASecond);
    capture.StartCapture();
    EXPECT_EQ(capture.GetState(), CMediaCapture::kCapturing);
    ASSERT_TRUE(listener.AdvanceUntil(clock, kTenthOfASecond, [&] { return listener.samples >= before + 8000; }));
    capture.Stop();
    EXPECT_TRUE(listener.samplesContiguous);
    // The five paused seconds are not in the file.
    EXPECT_NEAR(ReadBack(path)->GetDuration(), static_cast<double>(listener.samples) / 8000, 0.001);
}

TEST_F(CaptureEngineTest, FailedGraphStopStillFinishesTheFile)
{
    auto microphone = Microphone(1, 8000, 16, 4000);
    // The simulated graph fails to stop. The engine still has to finish the file and reach
    // kStopped, although the error is passed on to the caller.
    microphone.failStop = true;
    CSimulatedDevices devices({}, {microphone});
    Prepare(false, true, L"stopped.wav");
    capture.StartCapture();
    ASSERT_TRUE(listener.AdvanceUntil(clock, kTenthOfASecond, [&] { return listener.samples >= 4000; }));
    ExpectRecorderError([&] { capture.Stop(); }, L"stop graph");
    EXPECT_EQ(capture.GetState(), CMediaCapture::kStopped);
    // The trailer gave the header its sizes.
    EXPECT_EQ(libtamberly::testing::WavDataSize(path), 4000u * 2);
}

TEST_F(CaptureEngineTest, PreviewIsLetterboxedInItsRectangle)
{
    CSimulatedDevices devices({Camera({CameraFormat(MEDIASUBTYPE_YUY2, 320, 240, 30.0)})}, {});
    Prepare(true, false, L"unused.mkv");
    capture.SetPreviewRect(10, 20, 400, 200);
    capture.StartPreview();
    EXPECT_EQ(capture.GetState(), CMediaCapture::kPreviewing);
    // The picture is 320 x 240, that is 4:3. In 400 x 200 the height limits it: 200 * 320 / 240 =
    // 266.67, rounded to 267 wide, and the margin (400 - 267) / 2 = 66 puts it from 10 + 66 = 76
    // to 343. In 160 x 480 the width limits it: 120 high, from (480 - 120) / 2 = 180 to 300. The
    // rows depend on their order, as the second keeps the position set by the first.
    const struct {
        int left, top, width, height;
        RECT expected;
        const char* why;
    } cases[] = {
        {10, 20, 400, 200, {76, 20, 343, 220}, "wide: full height, centred across"},
        {0, 0, 0, 0, {76, 20, 343, 220}, "an empty rectangle leaves the picture where it is"},
        {0, 0, 160, 480, {0, 180, 160, 300}, "tall: full width, centred down"},
        {5, 5, 640, 480, {5, 5, 645, 485}, "the picture's own shape fills it"},
    };
    for (const auto& row : cases) {
        capture.SetPreviewRect(row.left, row.top, row.width, row.height);
        const RECT got = capture.GetVideoPosition();
        EXPECT_EQ(got.left, row.expected.left) << row.why;
        EXPECT_EQ(got.top, row.expected.top) << row.why;
        EXPECT_EQ(got.right, row.expected.right) << row.why;
        EXPECT_EQ(got.bottom, row.expected.bottom) << row.why;
    }
    // A preview counts as active but not as capturing: it cannot be paused, and its camera cannot
    // be changed until Stop.
    ExpectRecorderError([&] { capture.Pause(); }, L"only capture pause allowed");
    ExpectRecorderError([&] { capture.SetVideoDevice({}); }, L"can't change video while active");
    capture.Stop();
    EXPECT_EQ(capture.GetState(), CMediaCapture::kStopped);
}

LRESULT CALLBACK PlainWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(CaptureEngineTest, PreviewShowsTheCameraLetterboxedInTheWindow)
{
    // A Motion-JPEG camera, as most are at high resolutions: the renderer decodes it.
    CSimulatedDevices devices({Camera({CameraFormat(MEDIASUBTYPE_MJPG, 64, 48, 25.0)}, 3)}, {});
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PlainWindow;
    windowClass.lpszClassName = L"CapturePreviewTestWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, L"CapturePreviewTestWindow", L"", WS_VISIBLE, 0, 0, 320, 200, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    Prepare(true, false, L"unused.mkv");
    capture.SetPreviewWindow(window);
    capture.SetPreviewRect(0, 0, 320, 200);
    capture.StartPreview();
    const win32::SurfaceView surface = win32::GetWindowSurface(window);
    // The middle of the picture is the pattern's grey; the bars beside it stay black.
    const BYTE* middle = surface.pixels + 100 * surface.stride + 160 * 4;
    // The condition watches the window and not the listener, which works because AdvanceUntil
    // tests it again after each step even if nothing notifies it.
    ASSERT_TRUE(listener.AdvanceUntil(clock, kTenthOfASecond, [&] { return middle[1] > 40; }));
    // At 200 high a 4:3 picture is 267 wide, so the left bar takes (320 - 267) / 2 = 26 columns.
    // Column 10, tested below, lies inside it.
    EXPECT_EQ(capture.GetVideoPosition().left, 26);
    capture.Stop();
    const BYTE* bar = surface.pixels + 100 * surface.stride + 10 * 4;
    EXPECT_EQ(bar[0] | bar[1] | bar[2], 0);
    EXPECT_TRUE(win32::SaveWindowSurfacePng(window, "CapturePreview.png"));
    // The window goes only after Stop, as the preview draws into it until then.
    DestroyWindow(window);
}

TEST_F(CaptureEngineTest, CameraRecordsInTheSelectedFormatOrElseItsDefault)
{
    const struct {
        bool refuses;
        int width;
        const char* why;
    } cases[] = {
        {false, 320, "the selected format is set on the camera"},
        {true, 64, "a camera that refuses the format records in its default"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        auto camera =
            Camera({CameraFormat(MEDIASUBTYPE_YUY2, 64, 48, 30.0), CameraFormat(MEDIASUBTYPE_I420, 320, 240, 30.0)}, 3);
        camera.failSetFormat = row.refuses;
        CSimulatedDevices devices({camera}, {});
        CCaptureListener seen;
        CMediaCapture engine;
        const auto device = CreateMediaDeviceEnum()->GetVideoDevice(0);
        // The selection is kept in the device object, so this same object has to be handed to the
        // engine; a newly listed one starts with nothing selected.
        device->SelectFormat(1);
        engine.SetVideoDevice(device);
        const std::wstring file = folder.Path(row.refuses ? L"default.mkv" : L"selected.mkv");
        engine.SetOutputPath(file);
        engine.SetListener(&seen);
        engine.StartCapture();
        EXPECT_EQ(seen.width, row.width);
        ASSERT_TRUE(seen.AdvanceUntil(clock, kTenthOfASecond, [&] { return seen.asked == 3; }));
        engine.Stop();
        EXPECT_EQ(ReadBack(file)->GetVideoStream(0).width, row.width);
    }
}

TEST_F(CaptureEngineTest, StartsThatCannotWorkFailWithTheirStep)
{
    // An RGB24 camera is still listed as a device, so the failure comes only when the engine
    // starts, and under a different text for recording than for preview.
    auto rgbOnly = Camera({CameraFormat(MEDIASUBTYPE_RGB24, 64, 48, 30.0)});
    auto noPcm = Microphone(1, 8000, 16);
    noPcm.noPcm = true;
    auto pinless = Microphone(1, 8000, 16);
    pinless.noCapturePin = true;
    // The first three rows fail because a device or path was not set, the others while the devices
    // are being connected.
    const struct {
        std::vector<dshow::testing::SCamera> cameras;
        std::vector<dshow::testing::SMicrophone> microphones;
        bool preview;
        std::wstring path;
        std::wstring error;
    } cases[] = {
        {{}, {}, false, L"x.wav", L"need video or audio device for capture"},
        {{}, {Microphone(1, 8000, 16)}, false, L"", L"output path must be specified"},
        {{}, {Microphone(1, 8000, 16)}, true, L"x.wav", L"need video device for preview"},
        {{rgbOnly}, {}, false, L"x.mkv", L"render camera"},
        {{rgbOnly}, {}, true, L"x.mkv", L"preview camera"},
        {{}, {noPcm}, false, L"x.wav", L"connect audio to audio grabber"},
        {{}, {pinless}, false, L"x.wav", L"find audio capture pin"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.error.begin(), row.error.end()));
        CSimulatedDevices devices(row.cameras, row.microphones);
        const auto list = CreateMediaDeviceEnum();
        CMediaCapture engine;
        if (list->GetVideoDeviceCount() > 0)
            engine.SetVideoDevice(list->GetVideoDevice(0));
        if (list->GetAudioDeviceCount() > 0)
            engine.SetAudioDevice(list->GetAudioDevice(0));
        // An empty path is passed on as it is, since joining it to the folder would no longer test
        // a missing path.
        engine.SetOutputPath(row.path.empty() ? row.path : folder.Path(row.path));
        ExpectRecorderError([&] { row.preview ? engine.StartPreview() : engine.StartCapture(); }, row.error);
        EXPECT_EQ(engine.GetState(), CMediaCapture::kStopped);
        // Stop must also accept an engine whose start has failed, and must not throw.
        engine.Stop();
        ExpectRecorderError([&] { engine.Pause(); }, L"only capture pause allowed");
    }
}

TEST_F(CaptureEngineTest, OnlyTheEnginesOwnDevicesAreTaken)
{
    // It implements the interface completely, yet is not one of the objects from the engine's own
    // device list, so the engine has to turn it down when it is set and not later at the start.
    class CForeignMicrophone : public IAudioDevice {
    public:
        std::wstring GetName() const override { return L"foreign"; }
        std::wstring GetId() const override { return L"1"; }
    };
    ExpectRecorderError([&] { capture.SetAudioDevice(boost::shared_ptr<IAudioDevice>(new CForeignMicrophone)); },
                        L"incompatible audio device");
    // Null is accepted and means no device, so it is the start that fails.
    capture.SetAudioDevice({});
    ExpectRecorderError([&] { capture.StartCapture(); }, L"need video or audio device for capture");
}

} // namespace
