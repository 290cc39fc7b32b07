/*
 * Translates DirectShow media types into the engine's picture and sound parameters. A video type
 * is matched by its GUIDs, then ReadVideoFormat copies out its format header, takes size and line
 * layout from ReadBitmap and the rate from ReadFrameRate. The subtype table supplies the pixel
 * format and the storage rules for uncompressed pictures. The caller's parameters change only when
 * a parser returns true, because the video parsers work on a local copy and ParsePcm writes after
 * its last check.
 */
#include "CaptureFormats.h"

#include "Ffmpeg.h"

#include <com/guid.h>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace libmedia {

const GUID MEDIASUBTYPE_LibmediaVideoParameters = com::MakeGuid("A3C5E0D1-7B2F-4E68-9D14-5F0C8A6B3E27");
const GUID FORMAT_LibmediaVideoParameters = com::MakeGuid("B8E1F4A2-3C6D-4A97-8E25-1D7F9C0B4A63");

const std::array<SCaptureSubtype, 10>& CaptureSubtypes()
{
    // Built on the first call and shared afterwards. The 4:2:2 rows share chroma between two
    // neighbouring pixels, so their width must be even; the 4:2:0 rows also share it between two
    // lines, so their height must be even too.
    static const std::array<SCaptureSubtype, 10> table = {{
        {MEDIASUBTYPE_RGB32, AV_PIX_FMT_BGRA, false, false, true, 4},
        {MEDIASUBTYPE_ARGB32, AV_PIX_FMT_BGRA, false, false, true, 4},
        {MEDIASUBTYPE_RGB24, AV_PIX_FMT_BGR24, false, false, true, 3},
        {MEDIASUBTYPE_RGB555, AV_PIX_FMT_RGB555LE, false, false, true, 2},
        {MEDIASUBTYPE_RGB565, AV_PIX_FMT_RGB565LE, false, false, true, 2},
        {MEDIASUBTYPE_YUY2, AV_PIX_FMT_YUYV422, true, false, false, 0},
        {MEDIASUBTYPE_UYVY, AV_PIX_FMT_UYVY422, true, false, false, 0},
        {MEDIASUBTYPE_IYUV, AV_PIX_FMT_YUV420P, true, true, false, 0},
        {MEDIASUBTYPE_I420, AV_PIX_FMT_YUV420P, true, true, false, 0},
        {MEDIASUBTYPE_NV12, AV_PIX_FMT_NV12, true, true, false, 0},
    }};
    return table;
}

namespace {

// Sets flip and stride only where the row calls for them and never clears them, so the caller must
// pass a fresh layout. A null row, as for Motion-JPEG, skips the evenness and layout rules.
bool ReadBitmap(const BITMAPINFOHEADER& bitmap, const SCaptureSubtype* row, CVideoParameters& parameters,
                SCaptureLayout& layout)
{
    // A negative height is legal and marks a top-down picture; only zero is refused.
    if (bitmap.biWidth <= 0 || bitmap.biHeight == 0)
        return false;
    // A picture whose bytes do not fit a sample's 32-bit length is no device's.
    const std::int64_t height = std::abs(static_cast<std::int64_t>(bitmap.biHeight));
    // Counts four bytes per pixel for every subtype, the widest in the table, in 64 bits so that
    // the product below cannot wrap. For 640x480 that is 2560 * 480 = 1228800.
    const std::int64_t rowBytes = (static_cast<std::int64_t>(bitmap.biWidth) * 4 + 3) / 4 * 4;
    if (rowBytes * height > std::numeric_limits<std::int32_t>::max())
        return false;
    if (row && row->evenWidth && bitmap.biWidth % 2 != 0)
        return false;
    if (row && row->evenHeight && bitmap.biHeight % 2 != 0)
        return false;
    parameters.width = bitmap.biWidth;
    parameters.height = static_cast<std::int32_t>(height);
    if (row && row->bottomUp && bitmap.biHeight > 0)
        layout.flip = true;
    // RGB lines are padded to a multiple of 4 bytes: a 641 pixel wide RGB24 line holds 1923 bytes
    // and gets a stride of 1924.
    if (row && row->bytesPerPixel > 0)
        layout.stride = (bitmap.biWidth * row->bytesPerPixel + 3) / 4 * 4;
    return true;
}

bool ReadFrameRate(REFERENCE_TIME perFrame, CVideoParameters& parameters)
{
    // A zero or negative duration gives no usable rate, so the whole type is refused.
    if (perFrame <= 0)
        return false;
    int num = 0, den = 0;
    // The duration counts 100 ns units, 10000000 to the second: 400000 reduces to 25/1, while
    // 333333 stays 10000000/333333.
    av_reduce(&num, &den, 10000000, perFrame, 2147483647);
    parameters.frameRateNum = num;
    parameters.frameRateDen = den;
    return true;
}

// The VIDEOINFOHEADER or VIDEOINFOHEADER2 of a video type; false for any other format.
bool ReadVideoFormat(const AM_MEDIA_TYPE& type, const SCaptureSubtype* row, CVideoParameters& parameters,
                     SCaptureLayout& layout, bool& known)
{
    // Stays true when a header was recognised but its contents were refused, which lets the caller
    // tell that from a format block it cannot read at all.
    known = true;
    if (IsEqualGUID(type.formattype, FORMAT_VideoInfo) && type.pbFormat && type.cbFormat >= sizeof(VIDEOINFOHEADER)) {
        VIDEOINFOHEADER header;
        // Copied out rather than cast, so the block needs no particular alignment.
        std::memcpy(&header, type.pbFormat, sizeof(header));
        return ReadBitmap(header.bmiHeader, row, parameters, layout) &&
               ReadFrameRate(header.AvgTimePerFrame, parameters);
    }
    if (IsEqualGUID(type.formattype, FORMAT_VideoInfo2) && type.pbFormat && type.cbFormat >= sizeof(VIDEOINFOHEADER2)) {
        VIDEOINFOHEADER2 header;
        std::memcpy(&header, type.pbFormat, sizeof(header));
        if (header.dwControlFlags != 0 || header.dwReserved2 != 0)
            return false;
        if (!ReadBitmap(header.bmiHeader, row, parameters, layout) ||
            !ReadFrameRate(header.AvgTimePerFrame, parameters))
            return false;
        if (header.dwPictAspectRatioX == 0 || header.dwPictAspectRatioY == 0)
            return false;
        // The header gives the shape of the whole picture, the engine wants that of one pixel:
        // 720x576 shown at 4:3 gives 576 * 4 / (3 * 720) = 16/15. ReadBitmap has already refused
        // heights too large for std::abs.
        int num = 0, den = 0;
        av_reduce(&num, &den,
                  static_cast<std::int64_t>(std::abs(header.bmiHeader.biHeight)) * header.dwPictAspectRatioX,
                  static_cast<std::int64_t>(header.dwPictAspectRatioY) * header.bmiHeader.biWidth, 2147483647);
        parameters.aspectNum = num;
        parameters.aspectDen = den;
        return true;
    }
    known = false;
    return false;
}

} // namespace

bool ParseVideoUncompressed(const AM_MEDIA_TYPE& type, CVideoParameters& parameters, SCaptureLayout& layout)
{
    // Cleared before any check, so a failed call also leaves the default layout. The engine's own
    // subtype keeps it: no flip, packed planes.
    layout = SCaptureLayout{};
    if (!IsEqualGUID(type.majortype, MEDIATYPE_Video))
        return false;
    if (IsEqualGUID(type.subtype, MEDIASUBTYPE_LibmediaVideoParameters)) {
        // The block is seven 32-bit fields followed by one flag byte, 29 bytes at least.
        if (!IsEqualGUID(type.formattype, FORMAT_LibmediaVideoParameters) || !type.pbFormat ||
            type.cbFormat < 7 * sizeof(std::int32_t) + 1)
            return false;
        CVideoParameters read;
        std::int32_t fields[7];
        std::memcpy(fields, type.pbFormat, sizeof(fields));
        read.width = fields[0];
        read.height = fields[1];
        read.pixelFormat = fields[2];
        read.frameRateNum = fields[3];
        read.frameRateDen = fields[4];
        read.aspectNum = fields[5];
        read.aspectDen = fields[6];
        read.flag = type.pbFormat[sizeof(fields)] != 0;
        parameters = read;
        return true;
    }
    for (const SCaptureSubtype& row : CaptureSubtypes()) {
        if (!IsEqualGUID(row.subtype, type.subtype))
            continue;
        // Starts from the caller's values, so a field that no header sets, such as flag, survives.
        CVideoParameters read = parameters;
        // Square pixels unless a VIDEOINFOHEADER2 replaces them.
        read.aspectNum = 1;
        read.aspectDen = 1;
        read.pixelFormat = row.pixelFormat;
        bool known = false;
        SCaptureLayout readLayout;
        if (ReadVideoFormat(type, &row, read, readLayout, known)) {
            parameters = read;
            layout = readLayout;
            return true;
        }
        if (known)
            return false;
    }
    return false;
}

bool ParseVideoMotionJpeg(const AM_MEDIA_TYPE& type, CVideoParametersCoded& parameters)
{
    if (!IsEqualGUID(type.majortype, MEDIATYPE_Video) || !IsEqualGUID(type.subtype, MEDIASUBTYPE_MJPG))
        return false;
    CVideoParametersCoded read = parameters;
    read.pixelFormat = AV_PIX_FMT_YUVJ422P;
    read.codecId = AV_CODEC_ID_MJPEG;
    read.aspectNum = 1;
    read.aspectDen = 1;
    // Needed only for the call; a compressed picture has no line layout to report.
    SCaptureLayout layout;
    bool known = false;
    if (!ReadVideoFormat(type, nullptr, read, layout, known))
        return false;
    parameters = read;
    return true;
}

bool ParsePcm(const AM_MEDIA_TYPE& type, CAudioParameters& parameters)
{
    if (!IsEqualGUID(type.majortype, MEDIATYPE_Audio) || !IsEqualGUID(type.subtype, MEDIASUBTYPE_PCM) ||
        !IsEqualGUID(type.formattype, FORMAT_WaveFormatEx) || !type.pbFormat || type.cbFormat < sizeof(WAVEFORMATEX))
        return false;
    WAVEFORMATEX format;
    std::memcpy(&format, type.pbFormat, sizeof(format));
    // A nonzero cbSize announces extra bytes after the structure, which plain PCM does not have.
    if (format.wFormatTag != WAVE_FORMAT_PCM || format.cbSize != 0 || format.nChannels == 0 ||
        format.nSamplesPerSec == 0 || (format.wBitsPerSample != 8 && format.wBitsPerSample != 16))
        return false;
    // The derived fields must agree with the basic ones: 16-bit stereo at 48000 Hz needs a block
    // of 4 bytes and 192000 bytes per second.
    if (format.nBlockAlign != format.wBitsPerSample * format.nChannels / 8 ||
        format.nAvgBytesPerSec != static_cast<DWORD>(format.nBlockAlign) * format.nSamplesPerSec)
        return false;
    parameters.channels = format.nChannels;
    parameters.sampleRate = static_cast<std::int32_t>(format.nSamplesPerSec);
    parameters.sampleFormat = format.wBitsPerSample == 8 ? AV_SAMPLE_FMT_U8 : AV_SAMPLE_FMT_S16;
    return true;
}

std::int32_t PictureSize(std::int32_t pixelFormat, std::int32_t width, std::int32_t height)
{
    // Alignment 1 means no line padding, so 640x480 in YUV420P takes 460800 bytes. FFmpeg reports
    // bad arguments as a negative number, which becomes 0 here.
    const int size = av_image_get_buffer_size(static_cast<AVPixelFormat>(pixelFormat), width, height, 1);
    return size < 0 ? 0 : size;
}

} // namespace libmedia
