/*
 * Turns plain video and audio format descriptions into DirectShow media types, and holds the wait
 * that paces a capture pin's samples. The sizes build on each other: RowBytes feeds PictureBytes,
 * and VideoType takes bit depth, image size and sample size from PictureBytes, so a change to one
 * changes the declared format as well. WaitUntil reads the atomics and wake event of the pin's
 * CDeviceFilter, which change when the graph pauses, runs or stops.
 */
#include "capture_device.h"

#include <win32/clock.h>
#include <win32/wait.h>

namespace dshow {

using testing::SAudioFormat;
using testing::SCamera;
using testing::SMicrophone;
using testing::SVideoFormat;

LONG RowBytes(const SVideoFormat& format)
{
    if (IsEqualGUID(format.subtype, MEDIASUBTYPE_RGB32))
        return format.width * 4;
    // Rounds each row up to a multiple of four bytes: a width of 5 needs 15 bytes, and (15 + 3) /
    // 4 * 4 gives 16.
    if (IsEqualGUID(format.subtype, MEDIASUBTYPE_RGB24))
        return (format.width * 3 + 3) / 4 * 4;
    if (IsEqualGUID(format.subtype, MEDIASUBTYPE_YUY2) || IsEqualGUID(format.subtype, MEDIASUBTYPE_UYVY))
        return format.width * 2;
    // For the planar formats this is the luma row alone, one byte per pixel; PictureBytes adds the
    // chroma.
    return format.width;
}

LONG PictureBytes(const SVideoFormat& format)
{
    // Room for one Motion-JPEG image, as a camera reserves it.
    if (IsEqualGUID(format.subtype, MEDIASUBTYPE_MJPG))
        return format.width * format.height * 3;
    const LONG rows = RowBytes(format) * format.height;
    const bool planar = IsEqualGUID(format.subtype, MEDIASUBTYPE_I420) ||
                        IsEqualGUID(format.subtype, MEDIASUBTYPE_IYUV) ||
                        IsEqualGUID(format.subtype, MEDIASUBTYPE_NV12);
    // Chroma has half the width and height, rounded up, twice over: a 5 by 3 picture takes 15 + 2
    // * 3 * 2 = 27 bytes.
    return planar ? rows + 2 * ((format.width + 1) / 2) * ((format.height + 1) / 2) : rows;
}

CMediaType VideoType(const SVideoFormat& format)
{
    CMediaType type(&MEDIATYPE_Video);
    type.SetSubtype(&format.subtype);
    type.SetFormatType(&FORMAT_VideoInfo);
    VIDEOINFOHEADER header{};
    header.AvgTimePerFrame = format.perFrame;
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = format.width;
    const bool rgb = IsEqualGUID(format.subtype, MEDIASUBTYPE_RGB32) || IsEqualGUID(format.subtype, MEDIASUBTYPE_RGB24);
    // A negative height marks RGB rows as stored top-down; readers that need the size must take
    // the absolute value.
    header.bmiHeader.biHeight = rgb && !format.bottomUp ? -format.height : format.height;
    header.bmiHeader.biPlanes = 1;
    // Average bits per pixel, so width and height must not be zero. For I420 at 640 by 480, 460800
    // * 8 / 307200 gives 12.
    header.bmiHeader.biBitCount = static_cast<WORD>(PictureBytes(format) * 8 / (format.width * format.height));
    // Zero is BI_RGB; for the other subtypes the first GUID field carries the FOURCC.
    header.bmiHeader.biCompression = rgb ? 0 : format.subtype.Data1;
    header.bmiHeader.biSizeImage = static_cast<DWORD>(PictureBytes(format));
    type.SetFormat(reinterpret_cast<BYTE*>(&header), sizeof(header));
    type.SetSampleSize(header.bmiHeader.biSizeImage);
    return type;
}

CMediaType AudioType(const SAudioFormat& format, bool pcm)
{
    CMediaType type(&MEDIATYPE_Audio);
    type.SetSubtype(pcm ? &MEDIASUBTYPE_PCM : &MEDIASUBTYPE_IEEE_FLOAT);
    type.SetFormatType(&FORMAT_WaveFormatEx);
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = format.channels;
    wave.nSamplesPerSec = format.rate;
    wave.wBitsPerSample = format.bits;
    // Bytes of one sample across the channels: 16-bit stereo gives 2 * 16 / 8 = 4, hence 192000
    // bytes per second at 48000 Hz.
    wave.nBlockAlign = static_cast<WORD>(format.channels * format.bits / 8);
    wave.nAvgBytesPerSec = wave.nBlockAlign * format.rate;
    type.SetFormat(reinterpret_cast<BYTE*>(&wave), sizeof(wave));
    type.SetSampleSize(wave.nBlockAlign);
    return type;
}

CCapturePin::CCapturePin(CDeviceFilter* filter, std::vector<CMediaType> formats, bool failSetFormat)
    : CSourceStream(L"capture pin", nullptr, filter, L"Capture"), device_(filter), formats_(std::move(formats)),
      failSetFormat_(failSetFormat)
{
}

bool CCapturePin::WaitUntil(REFERENCE_TIME due)
{
    for (;;) {
        if (device_->stopping_)
            return false;
        // Until the graph runs there is no due time to compute, so only a signal on wake_ ends the
        // wait.
        ULONGLONG deadline = win32::kWaitForever;
        if (device_->running_) {
            IReferenceClock* clock = nullptr;
            device_->GetSyncSource(&clock);
            // Without a clock there is nothing to pace against, so the sample counts as due at
            // once.
            if (!clock)
                return true;
            // Read before the graph's clock: the wait may end early, never late.
            const ULONGLONG base = win32::CurrentClock().MonotonicTime();
            REFERENCE_TIME now = 0;
            clock->GetTime(&now);
            clock->Release();
            const REFERENCE_TIME at = device_->runStart_ + due;
            if (now >= at)
                return true;
            // Converts the remaining graph time into a deadline on the monotonic clock: a start of
            // 1000000, a due time of 400000 and a clock at 1100000 leave 300000 to add to base.
            deadline = base + static_cast<ULONGLONG>(at - now);
        }
        // A signal or an elapsed deadline proves nothing by itself; the loop checks stop, run
        // state and clock again.
        win32::WaitForSingleObjectUntil(device_->wake_, deadline);
    }
}

} // namespace dshow
