/*
 * Stands in for capture hardware with cameras that draw a moving pattern and microphones that play
 * a sine tone. The device lists come from SetSimulatedDevices or, failing that, from an
 * environment variable, and one mutex guards them. A moniker made from a list entry builds a new
 * filter on each bind and gives it a pin holding a copy of the device's description. The pins
 * number their pictures or sound frames with a running count, and both the content and the time
 * stamps follow from that count, so the output is repeatable.
 */
#include "simulated_devices.h"

#include "capture_device.h"
#include "device_monikers.h"
#include "packet.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

namespace dshow {

namespace testing {
namespace {

// Guards both lists below, which are set and cleared together.
std::mutex devicesMutex;
// An empty optional means that nothing was set; an optional holding an empty list means that a
// machine without cameras was asked for.
std::optional<std::vector<SCamera>> simulatedCameras;
std::optional<std::vector<SMicrophone>> simulatedMicrophones;

} // namespace

void SetSimulatedDevices(std::vector<SCamera> cameras, std::vector<SMicrophone> microphones)
{
    std::lock_guard<std::mutex> lock(devicesMutex);
    simulatedCameras = std::move(cameras);
    simulatedMicrophones = std::move(microphones);
}

void ClearSimulatedDevices()
{
    std::lock_guard<std::mutex> lock(devicesMutex);
    simulatedCameras.reset();
    simulatedMicrophones.reset();
}

// Brightness grows by one per pixel to the right or down and by four per picture, wrapping at 256.
// Picture 3 has 10 + 5 + 12 = 27 at x 10, y 5, and picture 64 looks the same as picture 0.
BYTE PatternLuma(int index, LONG x, LONG y)
{
    return static_cast<BYTE>((x + y + index * 4) & 0xFF);
}

// The peak is 8192, a quarter of the 16-bit range. At 48000 frames a second, frame 12 of a 1000 Hz
// tone is a quarter of a period in and yields 8192.
SHORT ToneSample(double toneHz, DWORD rate, long long frame)
{
    const double t = static_cast<double>(frame) / static_cast<double>(rate);
    return static_cast<SHORT>(std::lround(8192.0 * std::sin(2.0 * 3.14159265358979323846 * toneHz * t)));
}

} // namespace testing

using testing::SAudioFormat;
using testing::SCamera;
using testing::SMicrophone;
using testing::SVideoFormat;

// The devices of this process: simulated ones when a test or the
// environment asks for them. Devices of the machine would be listed here too.
bool SimulatedDevicesSet()
{
    std::lock_guard<std::mutex> lock(testing::devicesMutex);
    // Lists that were set count even when they are empty, and they take precedence over the
    // environment.
    if (testing::simulatedCameras)
        return true;
    const char* simulated = std::getenv("DSHOW_SIMULATED_DEVICES");
    return simulated && std::strcmp(simulated, "1") == 0;
}

// The output vectors are assigned only when simulated devices are in force; otherwise they keep
// what the caller had in them.
void CurrentDevices(std::vector<SCamera>& cameras, std::vector<SMicrophone>& microphones)
{
    std::lock_guard<std::mutex> lock(testing::devicesMutex);
    if (testing::simulatedCameras) {
        cameras = *testing::simulatedCameras;
        // Needs no check of its own, since the microphones are always set along with the cameras.
        microphones = *testing::simulatedMicrophones;
        return;
    }
    const char* simulated = std::getenv("DSHOW_SIMULATED_DEVICES");
    if (simulated && std::strcmp(simulated, "1") == 0) {
        cameras = {SCamera{}};
        microphones = {SMicrophone{}};
    }
}

namespace {

// Compresses the test pattern as a Motion-JPEG camera does.
class CJpegEncoder {
public:
    // A constructor cannot return an error, so a missing codec or a failed open leaves context_
    // null, and Encode then returns -1. The size, pixel format and time base must be in place
    // before avcodec_open2.
    CJpegEncoder(int width, int height) : width_(width), height_(height)
    {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
        context_ = codec ? avcodec_alloc_context3(codec) : nullptr;
        if (!context_)
            return;
        context_->width = width;
        context_->height = height;
        context_->pix_fmt = AV_PIX_FMT_YUVJ420P;
        context_->time_base = AVRational{1, 30};
        if (avcodec_open2(context_, codec, nullptr) < 0)
            avcodec_free_context(&context_);
    }
    ~CJpegEncoder() { avcodec_free_context(&context_); }
    CJpegEncoder(const CJpegEncoder&) = delete;
    CJpegEncoder& operator=(const CJpegEncoder&) = delete;

    /// Encodes planar 4:2:0 `picture` into `out`; the size written, or -1.
    LONG Encode(const BYTE* picture, BYTE* out, LONG room)
    {
        AVFrame* frame = av_frame_alloc();
        PacketPtr packet = NewPacket();
        LONG written = -1;
        if (context_ && frame && packet) {
            // Chroma planes are half size, rounded up: a width of 5 needs 3 chroma bytes a row.
            // For 640x480 the second plane starts at byte 307200 and the third at 307200 + 76800 =
            // 384000.
            const int chroma = (width_ + 1) / 2;
            frame->format = AV_PIX_FMT_YUVJ420P;
            frame->width = width_;
            frame->height = height_;
            // The frame borrows the caller's memory. No buffer reference is attached to it, so
            // av_frame_free leaves the picture alone; the cast is needed because the field is not
            // const, not because the picture is written.
            frame->data[0] = const_cast<BYTE*>(picture);
            frame->data[1] = frame->data[0] + static_cast<size_t>(width_) * height_;
            frame->data[2] = frame->data[1] + static_cast<size_t>(chroma) * ((height_ + 1) / 2);
            frame->linesize[0] = width_;
            frame->linesize[1] = frame->linesize[2] = chroma;
            frame->pts = pts_++;
            // An image larger than the room given is dropped with -1 rather than cut short, as a
            // truncated JPEG would be of no use downstream.
            if (avcodec_send_frame(context_, frame) == 0 && avcodec_receive_packet(context_, packet.get()) == 0 &&
                packet->size <= room) {
                std::memcpy(out, packet->data, static_cast<size_t>(packet->size));
                written = packet->size;
            }
        }
        av_frame_free(&frame);
        return written;
    }

private:
    int width_;
    int height_;
    AVCodecContext* context_ = nullptr;
    std::int64_t pts_ = 0;
};

// Delivers the pattern in whichever of the camera's formats is connected, paced by WaitUntil.
class CCameraPin : public CCapturePin {
public:
    CCameraPin(CDeviceFilter* filter, const SCamera& camera)
        : CCapturePin(filter, Types(camera), camera.failSetFormat), camera_(camera)
    {
    }

    // Raises the caller's request where it is too small and never lowers it. The sample size of
    // the connected type is the least that holds a whole uncompressed picture.
    HRESULT DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request) override
    {
        request->cBuffers = std::max<LONG>(request->cBuffers, 4);
        request->cbBuffer = std::max<LONG>(request->cbBuffer, static_cast<LONG>(m_mt.lSampleSize));
        request->cbAlign = std::max<LONG>(request->cbAlign, 1);
        ALLOCATOR_PROPERTIES actual{};
        return allocator->SetProperties(request, &actual);
    }

    // S_FALSE tells the streaming loop that the stream is over; a failure code is an error. A
    // negative `pictures` sets no limit.
    HRESULT FillBuffer(IMediaSample* sample) override
    {
        if (camera_.pictures >= 0 && count_ >= camera_.pictures)
            return S_FALSE;
        const SVideoFormat format = Current();
        // Pictures follow each other without gaps: with 333,333 units per frame, picture 3 runs
        // from 999,999 to 1,333,332.
        REFERENCE_TIME start = count_ * format.perFrame, stop = start + format.perFrame;
        if (!WaitUntil(start))
            return S_FALSE;
        BYTE* data = nullptr;
        sample->GetPointer(&data);
        LONG size = PictureBytes(format);
        if (sample->GetSize() < size)
            return E_FAIL;
        if (IsEqualGUID(format.subtype, MEDIASUBTYPE_MJPG)) {
            // For Motion-JPEG the picture size serves only as the room available, and `size`
            // becomes the length of the compressed image, which is what the sample must report.
            size = Compress(format, static_cast<int>(count_), data, size);
            if (size < 0)
                return E_FAIL;
        } else {
            Draw(format, static_cast<int>(count_), data);
        }
        sample->SetActualDataLength(size);
        sample->SetTime(&start, &stop);
        sample->SetSyncPoint(TRUE);
        // Counted only once the sample is complete, so a failed attempt uses up no picture number.
        ++count_;
        return S_OK;
    }

private:
    static std::vector<CMediaType> Types(const SCamera& camera)
    {
        std::vector<CMediaType> types;
        for (const SVideoFormat& format : camera.formats)
            types.push_back(VideoType(format));
        return types;
    }

    // The pattern as a Motion-JPEG image; its size, or -1.
    LONG Compress(const SVideoFormat& format, int index, BYTE* data, LONG room)
    {
        // The encoder takes planar input, so the pattern is first drawn as I420 into picture_, a
        // scratch buffer kept between pictures to save allocations.
        SVideoFormat planar = format;
        planar.subtype = MEDIASUBTYPE_I420;
        picture_.resize(static_cast<size_t>(PictureBytes(planar)));
        Draw(planar, index, picture_.data());
        if (!jpeg_)
            jpeg_ = std::make_unique<CJpegEncoder>(format.width, format.height);
        return jpeg_->Encode(picture_.data(), data, room);
    }

    // Finds the connected type's position in formats_ and uses it as an index into
    // camera_.formats, so both lists must keep the same order. With no match the first format is
    // used, which requires at least one.
    SVideoFormat Current() const
    {
        for (size_t i = 0; i < formats_.size(); ++i) {
            if (formats_[i] == m_mt)
                return camera_.formats[i];
        }
        return camera_.formats.front();
    }

    static void Draw(const SVideoFormat& format, int index, BYTE* data)
    {
        const LONG w = format.width, h = format.height, row = RowBytes(format);
        const bool rgb32 = IsEqualGUID(format.subtype, MEDIASUBTYPE_RGB32);
        if (rgb32 || IsEqualGUID(format.subtype, MEDIASUBTYPE_RGB24)) {
            const int bytes = rgb32 ? 4 : 3;
            // Clears the padding at the end of each row too, which the pixel loop does not touch.
            std::memset(data, 0, static_cast<size_t>(row) * h);
            for (LONG y = 0; y < h; ++y) {
                BYTE* line = data + static_cast<size_t>(format.bottomUp ? h - 1 - y : y) * row;
                for (LONG x = 0; x < w; ++x) {
                    BYTE* pixel = line + x * bytes;
                    // Bytes are in blue, green, red order. Green carries the pattern, while blue
                    // and red grow with x and y, so a swapped channel or flipped picture shows up.
                    pixel[0] = static_cast<BYTE>(x * 4);
                    pixel[1] = testing::PatternLuma(index, x, y);
                    pixel[2] = static_cast<BYTE>(y * 4);
                    if (rgb32)
                        pixel[3] = 255;
                }
            }
            return;
        }
        const bool yuy2 = IsEqualGUID(format.subtype, MEDIASUBTYPE_YUY2);
        if (yuy2 || IsEqualGUID(format.subtype, MEDIASUBTYPE_UYVY)) {
            for (LONG y = 0; y < h; ++y) {
                for (LONG x = 0; x < w; ++x) {
                    // Two pixels share four bytes. For x = 3 the pair starts at byte 4 of the row:
                    // YUY2 puts luma at byte 6 and chroma at 7, UYVY the other way round.
                    BYTE* pair = data + static_cast<size_t>(y) * row + (x / 2) * 4;
                    pair[yuy2 ? (x % 2) * 2 : 1 + (x % 2) * 2] = testing::PatternLuma(index, x, y);
                    pair[yuy2 ? 1 + (x % 2) * 2 : (x % 2) * 2] = 128;
                }
            }
            return;
        }
        for (LONG y = 0; y < h; ++y) {
            for (LONG x = 0; x < w; ++x)
                data[static_cast<size_t>(y) * w + x] = testing::PatternLuma(index, x, y);
        }
        // Everything after the luma plane is chroma, and 128 is its neutral value, so the order of
        // the chroma planes makes no difference.
        std::memset(data + static_cast<size_t>(w) * h, 128, static_cast<size_t>(PictureBytes(format) - w * h));
    }

    SCamera camera_;
    std::vector<BYTE> picture_;
    std::unique_ptr<CJpegEncoder> jpeg_;
};

// Delivers the tone in buffers cut to whole sample frames, each handed over only when its last
// frame is due.
class CMicrophonePin : public CCapturePin {
public:
    CMicrophonePin(CDeviceFilter* filter, const SMicrophone& microphone)
        : CCapturePin(filter, Types(microphone), false), microphone_(microphone)
    {
    }

    HRESULT DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request) override
    {
        const auto* wave = reinterpret_cast<const WAVEFORMATEX*>(m_mt.pbFormat);
        LONG size = static_cast<LONG>(wave->nAvgBytesPerSec / 10);
        if (suggested_.cbBuffer > 0)
            size = suggested_.cbBuffer;
        // Rounds down to whole blocks but keeps at least one: with 4-byte blocks, a suggested 1001
        // bytes becomes 1000 and a suggested 3 becomes 4. With no suggestion the buffer holds a
        // tenth of a second, 17640 bytes for 16-bit stereo at 44100 Hz.
        size = std::max<LONG>(size / wave->nBlockAlign * wave->nBlockAlign, wave->nBlockAlign);
        request->cBuffers = std::max<LONG>({request->cBuffers, suggested_.cBuffers, LONG{4}});
        request->cbBuffer = size;
        request->cbAlign = std::max<LONG>(request->cbAlign, 1);
        ALLOCATOR_PROPERTIES actual{};
        return allocator->SetProperties(request, &actual);
    }

    HRESULT FillBuffer(IMediaSample* sample) override
    {
        const auto* wave = reinterpret_cast<const WAVEFORMATEX*>(m_mt.pbFormat);
        const WORD align = wave->nBlockAlign;
        long long frames = sample->GetSize() / align;
        // A negative `frames` plays without end. Otherwise the last buffer is shortened to what is
        // left, and the next call finds nothing and ends the stream.
        if (microphone_.frames >= 0)
            frames = std::min(frames, microphone_.frames - count_);
        if (frames <= 0)
            return S_FALSE;
        // Both times come from the total count rather than from adding up durations, so rounding
        // errors do not build up and each stop equals the next start. At 44100 Hz, frame 4410
        // falls at 1,000,000.
        REFERENCE_TIME start = count_ * UNITS / wave->nSamplesPerSec;
        REFERENCE_TIME stop = (count_ + frames) * UNITS / wave->nSamplesPerSec;
        // Sound is there once it has been heard: at the end of the buffer.
        if (!WaitUntil(stop))
            return S_FALSE;
        BYTE* data = nullptr;
        sample->GetPointer(&data);
        for (long long frame = 0; frame < frames; ++frame) {
            // Counting from the start of the stream keeps the wave continuous across buffers.
            const SHORT value = testing::ToneSample(microphone_.toneHz, wave->nSamplesPerSec, count_ + frame);
            for (WORD channel = 0; channel < wave->nChannels; ++channel) {
                if (wave->wBitsPerSample == 8) {
                    // 8-bit sound is unsigned around 128, so the peaks of 8192 and -8192 become
                    // 160 and 96.
                    data[frame * align + channel] = static_cast<BYTE>(128 + value / 256);
                } else {
                    std::memcpy(data + frame * align + channel * 2, &value, 2);
                }
            }
        }
        sample->SetActualDataLength(static_cast<LONG>(frames * align));
        sample->SetTime(&start, &stop);
        count_ += frames;
        return S_OK;
    }

private:
    static std::vector<CMediaType> Types(const SMicrophone& microphone)
    {
        std::vector<CMediaType> types;
        for (const SAudioFormat& format : microphone.formats)
            types.push_back(AudioType(format, !microphone.noPcm));
        return types;
    }

    SMicrophone microphone_;
};

// Names one device: binds to a new filter for it, and to its properties.
class CDeviceMoniker : public com::Object<IMoniker> {
public:
    explicit CDeviceMoniker(SCamera camera) : camera_(std::move(camera)), video_(true) {}
    explicit CDeviceMoniker(SMicrophone microphone) : microphone_(std::move(microphone)), video_(false) {}

    HRESULT BindToObject(IBindCtx*, IMoniker*, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (video_ ? camera_.failBind : microphone_.failBind)
            return E_FAIL;
        auto* filter = new CDeviceFilter(video_ ? CLSID_SimulatedCamera : CLSID_SimulatedMicrophone);
        // Holds a reference while the filter is set up and drops it on return, by which time a
        // successful QueryInterface has given the caller its own.
        CComPtr<IBaseFilter> hold(static_cast<IBaseFilter*>(filter));
        // With noCapturePin the bind still succeeds, but the filter comes without this pin.
        if (video_ && !camera_.noCapturePin)
            new CCameraPin(filter, camera_);
        else if (!video_ && !microphone_.noCapturePin)
            new CMicrophonePin(filter, microphone_);
        filter->failStop_ = !video_ && microphone_.failStop;
        return hold->QueryInterface(iid, object);
    }
    HRESULT BindToStorage(IBindCtx*, IMoniker*, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        return DeviceProperties(video_ ? camera_.name : microphone_.name, video_, camera_.devicePath,
                                microphone_.waveInId)
            ->QueryInterface(iid, object);
    }
    HRESULT GetDisplayName(IBindCtx*, IMoniker*, LPOLESTR* name) override
    {
        if (!name)
            return E_POINTER;
        // A camera is told apart by its device path and a microphone by its number: waveInId 2
        // gives "@device:sim:wavein:2".
        const std::wstring text = video_ ? L"@device:sim:" + camera_.devicePath
                                         : L"@device:sim:wavein:" + std::to_wstring(microphone_.waveInId);
        return TaskString(text, name);
    }

private:
    SCamera camera_;
    SMicrophone microphone_;
    // Chooses which of the two descriptions applies; the other keeps its default values.
    bool video_;
};

} // namespace

CComPtr<IMoniker> MakeDeviceMoniker(SCamera camera)
{
    return CComPtr<IMoniker>(new CDeviceMoniker(std::move(camera)));
}

CComPtr<IMoniker> MakeDeviceMoniker(SMicrophone microphone)
{
    return CComPtr<IMoniker>(new CDeviceMoniker(std::move(microphone)));
}

} // namespace dshow
