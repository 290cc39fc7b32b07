#include "real_devices.h"

#include "camera_modes.h"
#include "capture_device.h"
#include "device_monikers.h"
#include "packet.h"
#include "sound_output.h"

#include <win32/text.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
}

namespace dshow {

using testing::SAudioFormat;
using testing::SCamera;
using testing::SMicrophone;
using testing::SVideoFormat;

std::vector<SRealDevice> ListRealDevices(bool video)
{
    RegisterDeviceFormats();
    std::vector<SRealDevice> devices;
    const char* const formats[] = {"video4linux2", "pulse", "alsa"};
    for (const char* name : formats) {
        const AVInputFormat* format = av_find_input_format(name);
        if (!format || (std::strcmp(name, "video4linux2") == 0) != video)
            continue;
        AVDeviceInfoList* list = nullptr;
        if (avdevice_list_input_sources(format, nullptr, nullptr, &list) < 0 || !list) {
            avdevice_free_list_devices(&list);
            continue;
        }
        for (int i = 0; i < list->nb_devices; ++i) {
            const AVDeviceInfo* info = list->devices[i];
            // FFmpeg reports UTF-8: a microphone's name may be in any language.
            const char* description = info->device_description ? info->device_description : info->device_name;
            SRealDevice device{video, name, info->device_name ? info->device_name : "",
                               win32::Utf8ToWide(description ? description : ""), static_cast<LONG>(devices.size())};
            devices.push_back(device);
        }
        avdevice_free_list_devices(&list);
        if (!video && !devices.empty())
            break; // one sound system is enough: PulseAudio lists the ALSA cards too
    }
    return devices;
}

namespace {

// A device opened with FFmpeg: its stream's format as a media type, and its
// packets as samples, stamped with the stream time at which they arrive.
class CRealPin : public CCapturePin {
public:
    CRealPin(CDeviceFilter* filter, AVFormatContext* input, std::vector<CMediaType> formats, LONG sampleSize)
        : CCapturePin(filter, std::move(formats), false)
    {
        Reopen(input, sampleSize);
    }
    ~CRealPin() override { avformat_close_input(&input_); }

    /// Reads from `input` from now on (null: nothing until the next), closing the last.
    void Reopen(AVFormatContext* input, LONG sampleSize = 0)
    {
        if (input_)
            avformat_close_input(&input_);
        input_ = input;
        if (!input_)
            return;
        sampleSize_ = sampleSize;
        input_->interrupt_callback.callback = [](void* self) {
            return static_cast<CRealPin*>(self)->device_->stopping_ ? 1 : 0;
        };
        input_->interrupt_callback.opaque = this;
    }

    HRESULT DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request) override
    {
        request->cBuffers = std::max<LONG>(request->cBuffers, 4);
        request->cbBuffer = std::max<LONG>({request->cbBuffer, sampleSize_, suggested_.cbBuffer});
        request->cbAlign = std::max<LONG>(request->cbAlign, 1);
        ALLOCATOR_PROPERTIES actual{};
        return allocator->SetProperties(request, &actual);
    }

    HRESULT FillBuffer(IMediaSample* sample) override
    {
        const PacketPtr packet = NewPacket();
        if (!packet)
            return E_OUTOFMEMORY;
        for (;;) {
            if (device_->stopping_)
                return S_FALSE;
            if (!input_)
                return E_FAIL;
            const int read = av_read_frame(input_, packet.get());
            if (read == AVERROR(EAGAIN))
                continue;
            if (read < 0)
                return device_->stopping_ ? S_FALSE : E_FAIL;
            // Only what arrives while the graph runs is captured.
            if (!device_->running_) {
                av_packet_unref(packet.get());
                continue;
            }
            break;
        }
        BYTE* data = nullptr;
        sample->GetPointer(&data);
        const LONG size = std::min<LONG>(packet->size, sample->GetSize());
        std::memcpy(data, packet->data, static_cast<size_t>(size));
        sample->SetActualDataLength(size);
        CRefTime now;
        if (SUCCEEDED(device_->StreamTime(now))) {
            REFERENCE_TIME start = now.m_time, stop = now.m_time + 1;
            sample->SetTime(&start, &stop);
        }
        return S_OK;
    }

private:
    AVFormatContext* input_ = nullptr;
    LONG sampleSize_ = 0;
};

// The media type of an opened device's stream; false for one the system cannot take.
bool DescribeRealStream(const AVStream& stream, CMediaType& type, LONG& sampleSize)
{
    const AVCodecParameters& codec = *stream.codecpar;
    if (codec.codec_type == AVMEDIA_TYPE_AUDIO) {
        if (codec.codec_id != AV_CODEC_ID_PCM_S16LE && codec.codec_id != AV_CODEC_ID_PCM_U8)
            return false;
        SAudioFormat format;
        format.channels = static_cast<WORD>(codec.ch_layout.nb_channels);
        format.rate = static_cast<DWORD>(codec.sample_rate);
        format.bits = codec.codec_id == AV_CODEC_ID_PCM_U8 ? 8 : 16;
        type = AudioType(format);
        sampleSize = static_cast<LONG>(format.rate * format.channels * format.bits / 8 / 10);
        return true;
    }
    if (codec.codec_type != AVMEDIA_TYPE_VIDEO)
        return false;
    SVideoFormat format;
    format.width = codec.width;
    format.height = codec.height;
    format.bottomUp = false;
    const AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
    format.perFrame = rate.num > 0 ? av_rescale(UNITS, rate.den, rate.num) : 333333;
    if (codec.codec_id == AV_CODEC_ID_MJPEG) {
        format.subtype = MEDIASUBTYPE_MJPG;
    } else if (codec.codec_id == AV_CODEC_ID_RAWVIDEO) {
        const struct {
            AVPixelFormat pixel;
            const GUID* subtype;
        } known[] = {{AV_PIX_FMT_YUYV422, &MEDIASUBTYPE_YUY2}, {AV_PIX_FMT_UYVY422, &MEDIASUBTYPE_UYVY},
                     {AV_PIX_FMT_YUV420P, &MEDIASUBTYPE_I420}, {AV_PIX_FMT_NV12, &MEDIASUBTYPE_NV12},
                     {AV_PIX_FMT_BGR24, &MEDIASUBTYPE_RGB24},  {AV_PIX_FMT_BGRA, &MEDIASUBTYPE_RGB32}};
        const GUID* subtype = nullptr;
        for (const auto& row : known) {
            if (row.pixel == codec.format)
                subtype = row.subtype;
        }
        if (!subtype)
            return false;
        format.subtype = *subtype;
    } else {
        return false;
    }
    return DescribeCameraFormat(format, type, sampleSize);
}

// Opens the device in the format of `options` (none: its default) and
// describes its stream; null when it cannot be opened so or gives no stream
// the system can take.
AVFormatContext* OpenRealDevice(const SRealDevice& device, const std::map<std::string, std::string>& options,
                                CMediaType& type, LONG& sampleSize)
{
    const AVInputFormat* format = av_find_input_format(device.format.c_str());
    if (!format)
        return nullptr;
    AVDictionary* dictionary = nullptr;
    for (const auto& option : options)
        av_dict_set(&dictionary, option.first.c_str(), option.second.c_str(), 0);
    AVFormatContext* input = nullptr;
    const int opened = avformat_open_input(&input, device.url.c_str(), format, &dictionary);
    av_dict_free(&dictionary);
    if (opened < 0)
        return nullptr;
    if (avformat_find_stream_info(input, nullptr) < 0 || input->nb_streams < 1 ||
        !DescribeRealStream(*input->streams[0], type, sampleSize)) {
        avformat_close_input(&input);
        return nullptr;
    }
    return input;
}

// The formats a camera lists besides the one it opened with, which comes first.
std::vector<CMediaType> CameraFormats(const SRealDevice& device, const CMediaType& opened)
{
    std::vector<CMediaType> formats{opened};
    const int descriptor = ::open(device.url.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return formats;
    const auto modes = ListCameraModes([descriptor](unsigned long request, void* argument) {
        int result;
        do
            result = ::ioctl(descriptor, request, argument);
        while (result < 0 && errno == EINTR);
        return result;
    });
    ::close(descriptor);
    for (const SCameraMode& mode : modes) {
        CMediaType type;
        LONG sampleSize = 0;
        if (DescribeCameraMode(mode, type, sampleSize) &&
            std::none_of(formats.begin(), formats.end(), [&](const CMediaType& known) { return known == type; }))
            formats.push_back(type);
    }
    return formats;
}

bool SamePictures(const CMediaType& a, const CMediaType& b)
{
    if (!IsEqualGUID(a.subtype, b.subtype) || a.cbFormat < sizeof(VIDEOINFOHEADER) ||
        b.cbFormat < sizeof(VIDEOINFOHEADER))
        return false;
    const auto& first = reinterpret_cast<const VIDEOINFOHEADER*>(a.pbFormat)->bmiHeader;
    const auto& second = reinterpret_cast<const VIDEOINFOHEADER*>(b.pbFormat)->bmiHeader;
    return first.biWidth == second.biWidth && first.biHeight == second.biHeight;
}

// A camera offers every format it lists: choosing one opens the device again in it.
class CRealCameraPin : public CRealPin {
public:
    CRealCameraPin(CDeviceFilter* filter, SRealDevice device, AVFormatContext* input, std::vector<CMediaType> formats,
                   LONG sampleSize)
        : CRealPin(filter, input, std::move(formats), sampleSize), device_(std::move(device)), opened_(formats_.front())
    {
    }

    HRESULT SetFormat(AM_MEDIA_TYPE* type) override
    {
        CAutoLock lock(m_pLock);
        const HRESULT chosen = CCapturePin::SetFormat(type);
        if (FAILED(chosen))
            return chosen;
        const CMediaType& wanted = chosen_ ? *chosen_ : formats_.front();
        if (wanted == opened_)
            return S_OK;
        std::map<std::string, std::string> options;
        CMediaType reopened;
        LONG sampleSize = 0;
        AVFormatContext* input = nullptr;
        if (CameraOpenOptions(wanted, options)) {
            // The device is held by one open at a time.
            Reopen(nullptr);
            input = OpenRealDevice(device_, options, reopened, sampleSize);
        }
        // The rate the device reports may be rounded otherwise than its list.
        if (input && SamePictures(reopened, wanted)) {
            Reopen(input, sampleSize);
            opened_ = wanted;
            return S_OK;
        }
        if (input)
            avformat_close_input(&input);
        // What the device would not give: back to where it was.
        chosen_.reset();
        Reopen(OpenRealDevice(device_, {}, reopened, sampleSize), sampleSize);
        opened_ = reopened;
        return VFW_E_INVALIDMEDIATYPE;
    }

private:
    SRealDevice device_;
    CMediaType opened_;
};

class CRealDeviceMoniker : public com::Object<IMoniker> {
public:
    explicit CRealDeviceMoniker(SRealDevice device) : device_(std::move(device)) {}

    HRESULT BindToObject(IBindCtx*, IMoniker*, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        CMediaType type;
        LONG sampleSize = 0;
        AVFormatContext* input = OpenRealDevice(device_, {}, type, sampleSize);
        if (!input)
            return E_FAIL;
        auto* filter = new CDeviceFilter(device_.video ? CLSID_SimulatedCamera : CLSID_SimulatedMicrophone);
        CComPtr<IBaseFilter> hold(static_cast<IBaseFilter*>(filter));
        if (device_.video)
            new CRealCameraPin(filter, device_, input, CameraFormats(device_, type), sampleSize);
        else
            new CRealPin(filter, input, {type}, sampleSize);
        return hold->QueryInterface(iid, object);
    }
    HRESULT BindToStorage(IBindCtx*, IMoniker*, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        return DeviceProperties(device_.name, device_.video, win32::Utf8ToWide(device_.url), device_.waveInId)
            ->QueryInterface(iid, object);
    }
    HRESULT GetDisplayName(IBindCtx*, IMoniker*, LPOLESTR* name) override
    {
        if (!name)
            return E_POINTER;
        const std::wstring text =
            L"@device:" + win32::Utf8ToWide(device_.format) + L":" + win32::Utf8ToWide(device_.url);
        return TaskString(text, name);
    }

private:
    SRealDevice device_;
};

} // namespace

CComPtr<IMoniker> MakeRealDeviceMoniker(SRealDevice device)
{
    return CComPtr<IMoniker>(new CRealDeviceMoniker(std::move(device)));
}

} // namespace dshow
