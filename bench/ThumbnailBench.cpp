// Thumbnails every 1.5 s of a ten-minute 1280x720 30 fps Motion-JPEG Matroska,
// at 106x60, decoded on one worker through the timeline's thumbnail store,
// against the ffmpeg tool picking and scaling the same pictures, in the folder
// $BENCH_DATA.

#include "BenchTools.h"

#include <libtamberly/ThumbnailsPool.h>
#include <libtamberly/VideoTrackThumbnail.h>

#include <libpresentation/CMediaFileInfo.h>
#include <libpresentation/CVideoTrack.h>

#include <win32/path.h>
#include <win32/thread.h>

#include <boost/make_shared.hpp>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

constexpr double kInterval = 1.5;

// Returns the processor seconds for all thumbnails of the file and sets `count` before the timing
// starts.
double Thumbnails(const std::string& path, int& count)
{
    const std::wstring file = win32::FromLinuxPath(path);
    const auto info = libpresentation::media::GetMediaFileInfo(file);
    auto track = boost::make_shared<libpresentation::media::CVideoTrack>(
        file, 0, info.GetDuration(), 0, 0, info.GetWidth(), info.GetHeight(), info.GetPixelAspect());
    // Two processors leave the store one worker.
    win32::SetProcessorCountForTesting(2);
    // Has to be constructed between the two processor count calls, while the count is 2.
    libtamberly::CThumbnailsPool pool;
    win32::SetProcessorCountForTesting(0);
    // The duration is in milliseconds: 600000 ms gives 600 / 1.5 = 400 thumbnails.
    count = static_cast<int>(info.GetDuration() / 1000.0 / kInterval);
    // Everything is requested before the first wait, so the worker has the whole queue ahead of
    // it. Seconds counts the worker's time as well as this thread's, and the sleeps between polls
    // cost next to nothing.
    return bench::Seconds([&] {
        for (int i = 0; i < count; ++i)
            pool.RequestThumbnail(track, nullptr, i * kInterval, 0.2, {});
        for (int i = 0; i < count; ++i) {
            // Looks up by the same track, time and scale value as the request; the time is
            // computed by the same expression, so the doubles are equal.
            while (!pool.Find(track.get(), i * kInterval, 0.2)->IsReady())
                Sleep(1);
            if (pool.Find(track.get(), i * kInterval, 0.2)->IsFailed())
                throw std::runtime_error("a thumbnail failed");
        }
    });
}

} // namespace

int main()
{
    try {
        const std::string mkv = bench::DataFolder() + "/ten-minutes-720p30-mjpeg.mkv";
        bench::MakeFixture(mkv, "ffmpeg -nostdin -hide_banner -loglevel error -f lavfi -i "
                                "testsrc2=size=1280x720:rate=30 -t 600 -c:v mjpeg -q:v 3 -pix_fmt yuvj420p '" +
                                    mkv + "'");
        // The result is dropped: this run brings the file into the system's cache, and the next
        // one is measured. fps=2/3 picks one picture every 1.5 s, matching kInterval.
        bench::FfmpegSeconds(mkv, "-vf fps=2/3,scale=106:60");
        const double ffmpeg = bench::FfmpegSeconds(mkv, "-vf fps=2/3,scale=106:60");
        int count = 0;
        const double ours = Thumbnails(mkv, count);
        bench::Report("thumbnails, 10 min 720p MJPEG every 1.5 s", ours, ffmpeg);
        // `ours` is processor time, so the rate is per second of work, not of waiting.
        std::printf("%-44s %d thumbnails, %.0f per processor second on one worker\n", "", count, count / ours);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_thumbnails: %s\n", error.what());
        return 1;
    }
    return 0;
}
