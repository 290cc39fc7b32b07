/*
 * Turns what a V4L2 camera lists into modes, modes into DirectShow media types, and a chosen media
 * type back into FFmpeg's open options. ListCameraModes walks formats, sizes and intervals through
 * the ioctl it is given, and keeps formats the table lacks. Those drop out later, when
 * DescribeCameraMode finds no row for them. The table links the three namings of a format, and no
 * state is kept between calls.
 */
#include "camera_modes.h"

#include "capture_device.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <cstdlib>

namespace dshow {

namespace {

using testing::SVideoFormat;

// A driver that never ends a list is not followed for ever.
constexpr std::uint32_t kMostEntries = 256;

// The pixel formats taken from cameras: their subtype and FFmpeg's name of them.
struct SKnownFormat {
    std::uint32_t pixelFormat;
    const GUID* subtype;
    const char* ffmpegName;
};
// Searched by pixel format for a camera mode and by subtype for a media type. Two rows share the
// MJPG subtype; a search by subtype stops at the first, which is harmless as both carry the same
// FFmpeg name.
const SKnownFormat kKnownFormats[] = {
    {V4L2_PIX_FMT_YUYV, &MEDIASUBTYPE_YUY2, "yuyv422"},   {V4L2_PIX_FMT_UYVY, &MEDIASUBTYPE_UYVY, "uyvy422"},
    {V4L2_PIX_FMT_YUV420, &MEDIASUBTYPE_I420, "yuv420p"}, {V4L2_PIX_FMT_NV12, &MEDIASUBTYPE_NV12, "nv12"},
    {V4L2_PIX_FMT_BGR24, &MEDIASUBTYPE_RGB24, "bgr24"},   {V4L2_PIX_FMT_ABGR32, &MEDIASUBTYPE_RGB32, "bgra"},
    {V4L2_PIX_FMT_MJPEG, &MEDIASUBTYPE_MJPG, "mjpeg"},    {V4L2_PIX_FMT_JPEG, &MEDIASUBTYPE_MJPG, "mjpeg"},
};

const SKnownFormat* FindKnown(std::uint32_t pixelFormat)
{
    for (const SKnownFormat& known : kKnownFormats) {
        if (known.pixelFormat == pixelFormat)
            return &known;
    }
    return nullptr;
}

// Turns a fraction of a second into 100 ns units; 0 means unusable. 1001/30000 gives (10010000000
// + 15000) / 30000 = 333667, where plain division would give 333666. The product needs 64 bits.
REFERENCE_TIME Interval(const v4l2_fract& fraction)
{
    if (fraction.numerator == 0 || fraction.denominator == 0)
        return 0;
    // Rounded to the nearest, as FFmpeg gives a stream's rate.
    const long long units = static_cast<long long>(UNITS) * fraction.numerator;
    return static_cast<REFERENCE_TIME>((units + fraction.denominator / 2) / fraction.denominator);
}

void AddIntervals(const CameraIoctl& ioctl, std::uint32_t pixelFormat, std::uint32_t width, std::uint32_t height,
                  std::vector<SCameraMode>& modes)
{
    // Skips unusable intervals and modes already listed, since a driver may name one twice and the
    // two ends of a range may be equal.
    const auto add = [&](REFERENCE_TIME perFrame) {
        if (perFrame <= 0)
            return;
        const SCameraMode mode{pixelFormat, static_cast<LONG>(width), static_cast<LONG>(height), perFrame};
        const bool known = std::any_of(modes.begin(), modes.end(), [&](const SCameraMode& other) {
            return other.pixelFormat == mode.pixelFormat && other.width == mode.width && other.height == mode.height &&
                   other.perFrame == mode.perFrame;
        });
        if (!known)
            modes.push_back(mode);
    };
    const std::size_t before = modes.size();
    for (std::uint32_t index = 0; index < kMostEntries; ++index) {
        v4l2_frmivalenum interval{};
        interval.index = index;
        interval.pixel_format = pixelFormat;
        interval.width = width;
        interval.height = height;
        if (ioctl(VIDIOC_ENUM_FRAMEINTERVALS, &interval) != 0)
            break;
        if (interval.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
            add(Interval(interval.discrete));
            continue;
        }
        // A range is described whole by its first entry, so there is no next index to ask for. The
        // shortest interval, which is the highest rate, goes in first.
        add(Interval(interval.stepwise.min));
        add(Interval(interval.stepwise.max));
        break;
    }
    // Taken for instance when the first ioctl fails because the driver has no interval list. UNITS
    // / 30 is 333333.
    if (modes.size() == before)
        add(UNITS / 30);
}

} // namespace

std::vector<SCameraMode> ListCameraModes(const CameraIoctl& ioctl)
{
    std::vector<SCameraMode> modes;
    for (std::uint32_t formatIndex = 0; formatIndex < kMostEntries; ++formatIndex) {
        v4l2_fmtdesc format{};
        format.index = formatIndex;
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // A failing ioctl is how the driver marks the end of a list, so it ends the loop and is
        // not reported as an error. A camera that answers nothing gives an empty vector.
        if (ioctl(VIDIOC_ENUM_FMT, &format) != 0)
            break;
        for (std::uint32_t sizeIndex = 0; sizeIndex < kMostEntries; ++sizeIndex) {
            v4l2_frmsizeenum size{};
            size.index = sizeIndex;
            size.pixel_format = format.pixelformat;
            if (ioctl(VIDIOC_ENUM_FRAMESIZES, &size) != 0)
                break;
            if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
                AddIntervals(ioctl, format.pixelformat, size.discrete.width, size.discrete.height, modes);
                continue;
            }
            // The largest size comes before the smallest, so it is also first in the result.
            AddIntervals(ioctl, format.pixelformat, size.stepwise.max_width, size.stepwise.max_height, modes);
            AddIntervals(ioctl, format.pixelformat, size.stepwise.min_width, size.stepwise.min_height, modes);
            break;
        }
    }
    return modes;
}

// On false neither `type` nor `sampleSize` has been changed.
bool DescribeCameraFormat(const SVideoFormat& format, CMediaType& type, LONG& sampleSize)
{
    const bool known = std::any_of(std::begin(kKnownFormats), std::end(kKnownFormats),
                                   [&](const SKnownFormat& row) { return IsEqualGUID(*row.subtype, format.subtype); });
    if (!known || format.width <= 0 || format.height <= 0 || format.perFrame <= 0)
        return false;
    if (IsEqualGUID(format.subtype, MEDIASUBTYPE_MJPG)) {
        // The YUY2 type serves as a template for the video header; subtype, compression and sizes
        // are then overwritten. The header pointer must be taken after this assignment, as it
        // points into the format block of `type`.
        type = VideoType(SVideoFormat{MEDIASUBTYPE_YUY2, format.width, format.height, format.perFrame, false});
        type.SetSubtype(&MEDIASUBTYPE_MJPG);
        auto* header = reinterpret_cast<VIDEOINFOHEADER*>(type.Format());
        header->bmiHeader.biCompression = MEDIASUBTYPE_MJPG.Data1;
        // Compressed frames vary in size, so room for three bytes a pixel is declared: 1280 x 720
        // gives 2764800.
        sampleSize = format.width * format.height * 3;
        header->bmiHeader.biSizeImage = static_cast<DWORD>(sampleSize);
        type.SetSampleSize(static_cast<ULONG>(sampleSize));
        // Each JPEG picture decodes without its neighbours.
        type.SetTemporalCompression(FALSE);
        return true;
    }
    SVideoFormat raw = format;
    raw.bottomUp = false;
    type = VideoType(raw);
    sampleSize = static_cast<LONG>(type.lSampleSize);
    return true;
}

bool DescribeCameraMode(const SCameraMode& mode, CMediaType& type, LONG& sampleSize)
{
    const SKnownFormat* known = FindKnown(mode.pixelFormat);
    return known && DescribeCameraFormat(SVideoFormat{*known->subtype, mode.width, mode.height, mode.perFrame, false},
                                         type, sampleSize);
}

bool CameraOpenOptions(const CMediaType& type, std::map<std::string, std::string>& options)
{
    // The format block is read as a VIDEOINFOHEADER below, so its kind and length are checked
    // before the cast.
    if (!IsEqualGUID(type.majortype, MEDIATYPE_Video) || !IsEqualGUID(type.formattype, FORMAT_VideoInfo) ||
        type.cbFormat < sizeof(VIDEOINFOHEADER))
        return false;
    const SKnownFormat* known = nullptr;
    for (const SKnownFormat& row : kKnownFormats) {
        if (!known && IsEqualGUID(*row.subtype, type.subtype))
            known = &row;
    }
    const auto* header = reinterpret_cast<const VIDEOINFOHEADER*>(type.pbFormat);
    if (!known || header->AvgTimePerFrame <= 0)
        return false;
    // Cleared only after the checks, so a refused type leaves the caller's options as they were.
    options.clear();
    options["input_format"] = known->ffmpegName;
    // The height is negative in a top-down picture, but FFmpeg wants the plain size: 640 and -480
    // give "640x480".
    options["video_size"] =
        std::to_string(header->bmiHeader.biWidth) + "x" + std::to_string(std::abs(header->bmiHeader.biHeight));
    // The rate is passed as an exact fraction, such as 10000000/333333, so no rounding is added.
    options["framerate"] = std::to_string(UNITS) + "/" + std::to_string(header->AvgTimePerFrame);
    return true;
}

} // namespace dshow
