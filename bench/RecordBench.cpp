// Recording speed: 60 s of 1280x720 pictures at 30 per second (as a camera
// delivers them, YUY2) and 48 kHz stereo sound, from memory, through the
// capture engine's writer into Matroska with Motion-JPEG and PCM; beside it
// the ffmpeg tool writing the same streams from the same pictures. Reports
// the real-time factor (seconds recorded per second taken) and the CPU share
// (CPU time over wall time) of each.

#include <libtamberly/CaptureWriter.h>

#include <libmedia/MediaTypes.h>
#include <win32_testing/scratch_folder.h>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kRate = 30;
constexpr int kSeconds = 60;
constexpr int kSampleRate = 48000;
constexpr int kChannels = 2;
// Distinct pictures, shown in turn: enough that the encoder sees motion.
constexpr int kPictures = 30;
// Sound comes in tenths of a second, as the capture asks the microphone.
constexpr int kSoundRun = kSampleRate / 10;

using Clock = std::chrono::steady_clock;

// User and system time together. RUSAGE_SELF takes in all threads of this process, RUSAGE_CHILDREN
// the ended children that were waited for.
double CpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A moving gradient with fine detail, packed YUY2.
std::vector<std::vector<std::uint8_t>> MakePictures()
{
    // Two bytes a pixel, so 1,843,200 bytes a picture; all are made before any timing starts.
    std::vector<std::vector<std::uint8_t>> pictures(kPictures, std::vector<std::uint8_t>(kWidth * kHeight * 2));
    for (int index = 0; index < kPictures; ++index) {
        std::uint8_t* data = pictures[index].data();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // YUY2 stores two pixels in four bytes: luma, U, luma, V. For x = 5 the pair
                // starts at byte 8 of the row, the luma goes to byte 10 and V to byte 11.
                std::uint8_t* pair = data + (y * kWidth + x / 2 * 2) * 2;
                // The sum wraps at 256 by the cast. Each picture shifts the gradient by 8 levels,
                // and the product term adds 0 to 18 levels of fine detail.
                pair[(x % 2) * 2] = static_cast<std::uint8_t>((x + y + index * 8) + ((x * y) % 7) * 3);
                // Even pixels write U, which depends on x alone; odd ones write V, which also
                // moves with the picture's index.
                pair[1 + (x % 2) * 2] = static_cast<std::uint8_t>(x % 2 ? 128 + (y - index) % 64 : 96 + x % 64);
            }
        }
    }
    return pictures;
}

// One second of sound with the same value in both channels. 440 Hz makes whole cycles in a second,
// so repeating the buffer leaves no jump at the seam.
std::vector<std::int16_t> MakeSound()
{
    std::vector<std::int16_t> sound(kSampleRate * kChannels);
    for (int frame = 0; frame < kSampleRate; ++frame) {
        const auto value =
            static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265358979 * 440.0 * frame / kSampleRate));
        sound[frame * 2] = sound[frame * 2 + 1] = value;
    }
    return sound;
}

// Seconds of wall clock and of processor time for one whole recording.
struct SMeasure {
    double wall;
    double cpu;
};

// Feeds the writer as fast as it accepts data, not at the camera's pace, so the wall time shows
// how far ahead of real time it runs.
SMeasure RecordOurs(const std::wstring& path, const std::vector<std::vector<std::uint8_t>>& pictures,
                    const std::vector<std::int16_t>& sound)
{
    libmedia::CVideoParameters video;
    video.width = kWidth;
    video.height = kHeight;
    video.pixelFormat = libmedia::kPixelFormatYuyv422;
    video.frameRateNum = kRate;
    video.frameRateDen = 1;
    libmedia::CAudioParameters audio;
    audio.channels = kChannels;
    audio.sampleRate = kSampleRate;
    audio.sampleFormat = libmedia::kSampleFormatS16;

    const double cpu = CpuSeconds(RUSAGE_SELF);
    const auto start = Clock::now();
    {
        // The writer lives in a block of its own so that its destruction, too, falls within the
        // measured time.
        libtamberly::recorder::CCaptureWriter writer(path, true);
        writer.AddVideo(video, false);
        writer.AddAudio(audio);
        std::int64_t soundFrames = 0;
        for (int index = 0; index < kSeconds * kRate; ++index) {
            libmedia::SFrameInfo frame;
            // Times are counts of a unit, here 1/30 s for pictures and below 1/48000 s for sound,
            // so no rounding builds up over the 1800 pictures.
            frame.time = libmedia::CTime(index, 1, kRate);
            // Points into the caller's pictures, which outlive the writer.
            frame.data = pictures[index % kPictures].data();
            frame.size = kWidth * kHeight * 2;
            writer.PushVideo(frame);
            // The sound heard by the time of this picture.
            while (soundFrames * kRate < static_cast<std::int64_t>(index + 1) * kSampleRate) {
                libmedia::SFrameInfo run;
                run.time = libmedia::CTime(soundFrames, 1, kSampleRate);
                // Wraps within the one-second buffer. A run is 4800 frames and 48000 is a multiple
                // of that, so a run starting at the last offset, 43200, ends exactly at the
                // buffer's end.
                run.data = reinterpret_cast<const std::uint8_t*>(sound.data() + soundFrames % kSampleRate * kChannels);
                run.size = kSoundRun * kChannels * 2;
                writer.PushAudio(run);
                // Runs of 4800 frames last three pictures: the first goes out with picture 0, the
                // next with picture 3, as 4800 * 30 = 144000 is below 4 * 48000 but not below 3 *
                // 48000. After the last picture 600 runs, a full 60 s, have been pushed.
                soundFrames += kSoundRun;
            }
        }
        // Called before the clock is read, so completing the file counts as recording time.
        writer.Finish();
    }
    return {std::chrono::duration<double>(Clock::now() - start).count(), CpuSeconds(RUSAGE_SELF) - cpu};
}

// Leaves the inputs in `folder` as raw files, since ffmpeg can't take them from this process's
// memory as RecordOurs does; writing them is not timed.
SMeasure RecordFfmpeg(const std::string& folder, const std::vector<std::vector<std::uint8_t>>& pictures,
                      const std::vector<std::int16_t>& sound)
{
    {
        // The block closes both files, and so flushes them, before ffmpeg reads them. They hold
        // one second each; -stream_loop -1 repeats them without end and -t cuts the output at 60
        // s.
        std::ofstream video(folder + "/pictures.yuv", std::ios::binary);
        for (const auto& picture : pictures)
            video.write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
        std::ofstream audio(folder + "/sound.raw", std::ios::binary);
        audio.write(reinterpret_cast<const char*>(sound.data()), static_cast<std::streamsize>(sound.size() * 2));
    }
    // The same streams: full-range 4:2:0 Motion-JPEG at the finest quantizer, 16-bit PCM.
    const std::string command =
        "ffmpeg -hide_banner -loglevel error -y -f rawvideo -pix_fmt yuyv422 -s " + std::to_string(kWidth) + "x" +
        std::to_string(kHeight) + " -framerate " + std::to_string(kRate) + " -stream_loop -1 -i '" + folder +
        "/pictures.yuv' -f s16le -ar " + std::to_string(kSampleRate) + " -ac " + std::to_string(kChannels) +
        " -stream_loop -1 -i '" + folder + "/sound.raw' -t " + std::to_string(kSeconds) +
        " -map 0:v -map 1:a -c:v mjpeg -pix_fmt yuvj420p -q:v 1 -qmin 1 -qmax 1 -c:a pcm_s16le '" + folder +
        "/ffmpeg.mkv'";
    // Taken as a difference, so earlier children don't count. std::system waits for the shell,
    // which brings ffmpeg's time into the second reading.
    const double cpu = CpuSeconds(RUSAGE_CHILDREN);
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("ffmpeg failed");
    return {std::chrono::duration<double>(Clock::now() - start).count(), CpuSeconds(RUSAGE_CHILDREN) - cpu};
}

// A recording of 60 s done in 12 s has factor 5.00. The CPU share passes 100 % when several
// threads work at once: 24 s of processor time in those 12 s is 200 %.
void Report(const char* who, const SMeasure& measure)
{
    std::printf("  %-8s %6.2f s  real-time factor %5.2f  CPU share %5.1f %%\n", who, measure.wall,
                kSeconds / measure.wall, 100.0 * measure.cpu / measure.wall);
}

} // namespace

int main()
{
    try {
        win32_testing::ScratchFolder folder;
        const auto pictures = MakePictures();
        const auto sound = MakeSound();
        std::printf("recording %d s of %dx%d at %d fps with %d Hz stereo into Matroska (Motion-JPEG, PCM)\n", kSeconds,
                    kWidth, kHeight, kRate, kSampleRate);
        const SMeasure ours = RecordOurs(folder.Path(L"ours.mkv"), pictures, sound);
        const SMeasure ffmpeg = RecordFfmpeg(folder.LinuxPath(), pictures, sound);
        Report("ours", ours);
        Report("ffmpeg", ffmpeg);
        std::printf("  ffmpeg's time over ours: %.2f\n", ffmpeg.wall / ours.wall);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "record bench: %s\n", failure.what());
        return 1;
    }
}
