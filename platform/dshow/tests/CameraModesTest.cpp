#include "camera_modes.h"

#include <linux/videodev2.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <vector>

namespace dshow {
// Has to live in namespace dshow: EXPECT_EQ compares whole vectors, and the standard library finds
// the element comparison only through the namespace of SCameraMode.
bool operator==(const SCameraMode& a, const SCameraMode& b)
{
    return a.pixelFormat == b.pixelFormat && a.width == b.width && a.height == b.height && a.perFrame == b.perFrame;
}
} // namespace dshow

namespace {

using dshow::SCameraMode;

// A format that the camera can list but that DescribeCameraMode refuses, as the two tests below
// show.
constexpr std::uint32_t kH264 = v4l2_fourcc('H', '2', '6', '4');

// A camera that answers the listing requests from tables, as a V4L2 driver does.
struct SFakeCamera {
    // One row of the size table. An empty intervals list means that the first interval request for
    // this size already fails.
    struct SSize {
        v4l2_frmsizeenum size;
        std::vector<v4l2_frmivalenum> intervals;
    };
    std::vector<std::pair<std::uint32_t, std::vector<SSize>>> formats;

    // Const, because the test hands the camera over through std::cref.
    int operator()(unsigned long request, void* argument) const
    {
        if (request == VIDIOC_ENUM_FMT) {
            auto* format = static_cast<v4l2_fmtdesc*>(argument);
            // Indexes count up from 0, and the first one past the table gets -1, which is how a
            // listing ends.
            if (format->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || format->index >= formats.size())
                return -1;
            format->pixelformat = formats[format->index].first;
            return 0;
        }
        if (request == VIDIOC_ENUM_FRAMESIZES) {
            auto* size = static_cast<v4l2_frmsizeenum*>(argument);
            const auto* sizes = Sizes(size->pixel_format);
            if (!sizes || size->index >= sizes->size())
                return -1;
            // The whole row is copied over the request, so the index is saved first and put back.
            // The row's pixel_format, left zero by the tests, also replaces the caller's, so it
            // has to be set again before the next index is asked for.
            const std::uint32_t index = size->index;
            *size = (*sizes)[index].size;
            size->index = index;
            return 0;
        }
        if (request == VIDIOC_ENUM_FRAMEINTERVALS) {
            auto* interval = static_cast<v4l2_frmivalenum*>(argument);
            const auto* sizes = Sizes(interval->pixel_format);
            // An unknown pixel format gives an empty list here, so the request falls through to
            // the -1 below.
            for (const SSize& size : sizes ? *sizes : std::vector<SSize>{}) {
                const bool discrete = size.size.type == V4L2_FRMSIZE_TYPE_DISCRETE;
                // A range answers for its two ends only. With 160 to 1920, intervals exist for
                // widths 1920 and 160 but not for 640; for a discrete size both values are the
                // same.
                const std::uint32_t width = discrete ? size.size.discrete.width : size.size.stepwise.max_width;
                const std::uint32_t least = discrete ? width : size.size.stepwise.min_width;
                // Sizes are matched by width alone. When the index is past this size's intervals
                // the search goes on, and it ends in -1 unless a later row has the same width.
                if ((interval->width != width && interval->width != least) || interval->index >= size.intervals.size())
                    continue;
                const std::uint32_t index = interval->index;
                // Saved for the same reason as the index: the table's interval carries no size of
                // its own.
                const std::uint32_t w = interval->width, h = interval->height;
                *interval = size.intervals[index];
                interval->index = index;
                interval->width = w;
                interval->height = h;
                return 0;
            }
            return -1;
        }
        // ENOTTY is what ioctl reports for a request the device does not know.
        errno = ENOTTY;
        return -1;
    }
    // Points into formats, or is null for a format the camera lacks.
    const std::vector<SSize>* Sizes(std::uint32_t pixelFormat) const
    {
        for (const auto& format : formats) {
            if (format.first == pixelFormat)
                return &format.second;
        }
        return nullptr;
    }
};

v4l2_frmsizeenum Discrete(std::uint32_t width, std::uint32_t height)
{
    v4l2_frmsizeenum size{};
    size.type = V4L2_FRMSIZE_TYPE_DISCRETE;
    size.discrete = {width, height};
    return size;
}

// Takes a rate but stores its inverse, since V4L2 states the seconds per frame: PerSecond(30000,
// 1001) becomes 1001/30000 s.
v4l2_frmivalenum PerSecond(std::uint32_t frames, std::uint32_t per = 1)
{
    v4l2_frmivalenum interval{};
    interval.type = V4L2_FRMIVAL_TYPE_DISCRETE;
    interval.discrete = {per, frames};
    return interval;
}

TEST(CameraModesTest, ListsEveryFormatSizeAndRateTheCameraOffers)
{
    v4l2_frmsizeenum range{};
    range.type = V4L2_FRMSIZE_TYPE_STEPWISE;
    // Widths from 160 to 1920 in steps of 16, heights from 120 to 1080 in steps of 8.
    range.stepwise = {160, 1920, 16, 120, 1080, 8};
    v4l2_frmivalenum rates{};
    rates.type = V4L2_FRMIVAL_TYPE_CONTINUOUS;
    // The shortest interval comes first: 1/30 s to 1/5 s, so the range has 30 and 5 frames per
    // second as its ends.
    rates.stepwise = {{1, 30}, {1, 5}, {1, 1}};
    SFakeCamera camera;
    camera.formats = {
        {V4L2_PIX_FMT_YUYV,
         {{Discrete(640, 480), {PerSecond(30), PerSecond(15)}}, {Discrete(1280, 720), {PerSecond(30000, 1001)}}}},
        {V4L2_PIX_FMT_MJPEG, {{range, {rates}}}},
        {kH264, {{Discrete(640, 480), {}}}},
    };

    // Times are in units of 100 ns, rounded to the nearest: 1/15 s is 666666.7 and gives 666667,
    // 1001/30000 s gives 333667. Ranges contribute only their ends, the largest size and the
    // fastest rate first. The H264 size has no intervals and is still listed once, at 30 frames
    // per second.
    const std::vector<SCameraMode> expected = {
        {V4L2_PIX_FMT_YUYV, 640, 480, 333333},     {V4L2_PIX_FMT_YUYV, 640, 480, 666667},
        {V4L2_PIX_FMT_YUYV, 1280, 720, 333667},    {V4L2_PIX_FMT_MJPEG, 1920, 1080, 333333},
        {V4L2_PIX_FMT_MJPEG, 1920, 1080, 2000000}, {V4L2_PIX_FMT_MJPEG, 160, 120, 333333},
        {V4L2_PIX_FMT_MJPEG, 160, 120, 2000000},   {kH264, 640, 480, 333333},
    };
    EXPECT_EQ(dshow::ListCameraModes(std::cref(camera)), expected);
    // A device that refuses even the first request has no modes, which is not an error.
    EXPECT_TRUE(dshow::ListCameraModes([](unsigned long, void*) { return -1; }).empty());
}

TEST(CameraModesTest, EachModeIsAMediaTypeThatOpensTheCameraInIt)
{
    struct SCase {
        SCameraMode mode;
        const GUID* subtype;
        const char* ffmpegName;
        LONG sampleSize;
    };
    // Sample sizes are in bytes: YUY2 takes 2 a pixel, NV12 one and a half, so 320 x 240 needs
    // 115200.
    const SCase cases[] = {
        {{V4L2_PIX_FMT_YUYV, 640, 480, 333333}, &MEDIASUBTYPE_YUY2, "yuyv422", 640 * 480 * 2},
        {{V4L2_PIX_FMT_NV12, 320, 240, 666667}, &MEDIASUBTYPE_NV12, "nv12", 320 * 240 * 3 / 2},
        {{V4L2_PIX_FMT_BGR24, 32, 24, 400000}, &MEDIASUBTYPE_RGB24, "bgr24", 32 * 24 * 3},
        // Compressed: as large as the raw picture it decodes to.
        {{V4L2_PIX_FMT_MJPEG, 1920, 1080, 333333}, &MEDIASUBTYPE_MJPG, "mjpeg", 1920 * 1080 * 3},
    };
    for (const SCase& c : cases) {
        CMediaType type;
        LONG sampleSize = 0;
        ASSERT_TRUE(dshow::DescribeCameraMode(c.mode, type, sampleSize)) << c.ffmpegName;
        EXPECT_TRUE(IsEqualGUID(type.subtype, *c.subtype)) << c.ffmpegName;
        EXPECT_EQ(sampleSize, c.sampleSize) << c.ffmpegName;
        // For RGB a negative biHeight means that the top row comes first, so the 24-row RGB24 case
        // expects -24 while the other formats keep a positive height.
        const auto* header = reinterpret_cast<const VIDEOINFOHEADER*>(type.pbFormat);
        EXPECT_EQ(header->AvgTimePerFrame, c.mode.perFrame);
        // Top row first, as the cameras deliver them.
        EXPECT_EQ(header->bmiHeader.biHeight, IsEqualGUID(*c.subtype, MEDIASUBTYPE_RGB24) ? -24 : c.mode.height);

        std::map<std::string, std::string> options;
        ASSERT_TRUE(dshow::CameraOpenOptions(type, options)) << c.ffmpegName;
        EXPECT_EQ(options["input_format"], c.ffmpegName);
        EXPECT_EQ(options["video_size"], std::to_string(c.mode.width) + "x" + std::to_string(c.mode.height));
        // The rate stays a fraction, 100 ns units per second over units per frame, so nothing is
        // lost to rounding: 333333 gives 10000000/333333.
        EXPECT_EQ(options["framerate"], "10000000/" + std::to_string(c.mode.perFrame));
    }
    CMediaType type;
    LONG sampleSize = 0;
    // Refused are a format without a media type, a mode with no width and, below, a type that is
    // not video.
    EXPECT_FALSE(dshow::DescribeCameraMode({kH264, 640, 480, 333333}, type, sampleSize));
    EXPECT_FALSE(dshow::DescribeCameraMode({V4L2_PIX_FMT_YUYV, 0, 480, 333333}, type, sampleSize));
    std::map<std::string, std::string> options;
    CMediaType sound(&MEDIATYPE_Audio);
    EXPECT_FALSE(dshow::CameraOpenOptions(sound, options));
}

} // namespace
