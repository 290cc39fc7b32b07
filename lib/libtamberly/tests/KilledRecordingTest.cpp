#include <libtamberly/IMediaDeviceEnum.h>
#include <libtamberly/MediaCapture.h>

#include "CaptureListener.h"
#include "RecordedFiles.h"
#include "SimulatedDevices.h"

#include <libmedia/IMediaInfo.h>
#include <libmedia/ISoundGetter.h>
#include <libmedia/IStream.h>
#include <win32/path.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace libtamberly::recorder;
using libtamberly::testing::CameraFormat;
using libtamberly::testing::CCaptureListener;
using libtamberly::testing::CSimulatedDevices;

namespace {

// The death test's child runs the test again from the start: the file it
// records into is handed over in the environment, so both look at one file.
constexpr const char* kPathVariable = "KILLED_RECORDING_PATH";

// Records from the simulated devices until `seconds` of sound have been
// captured, then dies as a killed process would, in the middle of writing.
void RecordAndDie(const std::wstring& path, bool video, double seconds)
{
    dshow::testing::SMicrophone microphone;
    microphone.formats = {{1, 8000, 16}};
    std::vector<dshow::testing::SCamera> cameras;
    if (video) {
        cameras.emplace_back();
        cameras.back().formats = {CameraFormat(MEDIASUBTYPE_YUY2, 64, 48, 25.0)};
    }
    CSimulatedDevices devices(cameras, {microphone});
    win32::ManualClock clock(1000000000, 130000000000000000);
    win32::ScopedClock useClock(clock);
    CCaptureListener listener;
    CMediaCapture capture;
    const auto list = CreateMediaDeviceEnum();
    if (video)
        capture.SetVideoDevice(list->GetVideoDevice(0));
    capture.SetAudioDevice(list->GetAudioDevice(0));
    capture.SetOutputPath(path);
    capture.SetListener(&listener);
    capture.StartCapture();
    listener.AdvanceUntil(clock, 1000000, [&] { return listener.samples >= seconds * 8000; });
    kill(getpid(), SIGKILL);
}

// Sample frames of the file's audio stream that decode.
std::uint64_t DecodedFrames(const std::wstring& path, std::uint32_t stream)
{
    const auto file = libmedia::CreateStreamFile(path);
    const auto sound = libmedia::CreateSoundGetter(*file, path, stream);
    std::vector<std::uint8_t> buffer(4096 * 2);
    std::uint64_t frames = 0;
    std::uint32_t bytes = 0;
    std::uint64_t position = 0;
    while (sound->GetSound(0, 4096, false, buffer.data(), &bytes, &position) && bytes > 0)
        frames += bytes / 2;
    return frames;
}

TEST(KilledRecordingTest, FileOfAKilledRecordingPlaysUpToAboutItsLastSecond)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        bool video;
        const wchar_t* name;
    } cases[] = {{false, L"killed.wav"}, {true, L"killed.mkv"}};
    const char* inherited = std::getenv(kPathVariable);
    std::unique_ptr<win32_testing::ScratchFolder> folder;
    if (!inherited)
        folder = std::make_unique<win32_testing::ScratchFolder>();
    for (const auto& row : cases) {
        const std::wstring path =
            inherited ? win32::FromLinuxPath(inherited) + L"\\" + row.name : folder->Path(row.name);
        if (!inherited)
            setenv(kPathVariable, folder->LinuxPath().c_str(), 1);
        EXPECT_EXIT(RecordAndDie(path, row.video, 3.0), ::testing::KilledBySignal(SIGKILL), "");
        unsetenv(kPathVariable);

        // Three seconds were captured; at most the last one is lost.
        const std::uint64_t frames = DecodedFrames(path, row.video ? 1 : 0);
        EXPECT_GE(frames, 2u * 8000) << (row.video ? "Matroska" : "WAV");
        EXPECT_LE(frames, 4u * 8000);
        if (!row.video) {
            // Players that trust the header find the sizes of what was written by then.
            const std::uint32_t data = libtamberly::testing::WavDataSize(path);
            EXPECT_GE(data, 2u * 8000 * 2);
            EXPECT_LE(data, frames * 2);
        }
    }
}

} // namespace
