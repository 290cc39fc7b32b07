#include <libmedia/FfmpegInitializer.h>

#include <libmedia/MediaTypes.h>

#include "Ffmpeg.h"

#include <mutex>

namespace libmedia {

// The engine's format numbers are FFmpeg's.
static_assert(kPixelFormatNone == AV_PIX_FMT_NONE && kPixelFormatYuv420p == AV_PIX_FMT_YUV420P &&
              kPixelFormatYuyv422 == AV_PIX_FMT_YUYV422 && kPixelFormatBgr24 == AV_PIX_FMT_BGR24);
static_assert(kSampleFormatNone == AV_SAMPLE_FMT_NONE && kSampleFormatU8 == AV_SAMPLE_FMT_U8 &&
              kSampleFormatS16 == AV_SAMPLE_FMT_S16 && kSampleFormatS32 == AV_SAMPLE_FMT_S32 &&
              kSampleFormatFloat == AV_SAMPLE_FMT_FLT && kSampleFormatDouble == AV_SAMPLE_FMT_DBL);

namespace {

// FFmpeg registers its formats and codecs and guards its own state by itself now,
// so the set-up is only the log level; the count keeps the guard's lifetime rules.
std::mutex g_setup_mutex;
int g_guard_count = 0;

} // namespace

CFfmpegInitializer::CFfmpegInitializer()
{
    const std::lock_guard<std::mutex> lock(g_setup_mutex);
    if (++g_guard_count == 1)
        av_log_set_level(AV_LOG_QUIET);
}

CFfmpegInitializer::~CFfmpegInitializer()
{
    const std::lock_guard<std::mutex> lock(g_setup_mutex);
    --g_guard_count;
}

} // namespace libmedia
