/*
 * Finds the machine's cameras and microphones through FFmpeg's input devices and wraps one at a
 * time in a moniker that opens it when bound. BindToObject opens the device in its default format,
 * describes the stream as a media type and builds the list of formats to offer. It then hands the
 * open input, with an opener for later format changes, to a CRealPin on a new CDeviceFilter, and
 * from there on the pin owns the input. BindToStorage and GetDisplayName work from the stored
 * description alone.
 */
#include "real_devices.h"

#include "camera_modes.h"
#include "capture_device.h"
#include "device_monikers.h"
#include "microphone_modes.h"
#include "real_pin.h"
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

// A device format that FFmpeg was built without, or that fails to list its sources, is passed
// over, so the result may be empty but there is no error to handle. waveInId is the device's
// position in the returned list, counted from 0. Microphone ids all belong to one sound system,
// because the loop ends at the first that lists a device.
std::vector<SRealDevice> ListRealDevices(bool video)
{
    RegisterDeviceFormats();
    std::vector<SRealDevice> devices;
    const char* const formats[] = {"video4linux2", "pulse", "alsa"};
    for (const char* name : formats) {
        const AVInputFormat* format = av_find_input_format(name);
        // With `video` set only video4linux2 passes this test; without it only pulse and alsa do,
        // tried in that order.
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

// The media type of an opened device's stream; false for one the system cannot take.
bool DescribeRealStream(const AVStream& stream, CMediaType& type, LONG& sampleSize)
{
    const AVCodecParameters& codec = *stream.codecpar;
    if (codec.codec_type == AVMEDIA_TYPE_AUDIO) {
        // Other sample formats, such as float or 32-bit, are refused, which makes OpenRealDevice
        // close the device and return null.
        if (codec.codec_id != AV_CODEC_ID_PCM_S16LE && codec.codec_id != AV_CODEC_ID_PCM_U8)
            return false;
        SAudioFormat format;
        format.channels = static_cast<WORD>(codec.ch_layout.nb_channels);
        format.rate = static_cast<DWORD>(codec.sample_rate);
        format.bits = codec.codec_id == AV_CODEC_ID_PCM_U8 ? 8 : 16;
        type = AudioType(format);
        // A tenth of a second of sound: 44100 Hz, 2 channels and 16 bits give 44100 * 2 * 16 / 8 /
        // 10 = 17640 bytes. The pin uses it as the least size of its buffers.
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
    // The time of one frame in units of 100 ns: a rate of 30000/1001 gives 10000000 * 1001 /
    // 30000, rounded to 333667. A stream that states no rate is taken to run at about 30 frames a
    // second; the test also keeps a zero numerator out of the division.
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
        // A raw pixel format without a row in the table leaves the subtype null, and the stream is
        // refused.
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
    // FFmpeg takes the options it recognises out of the dictionary and leaves the others in it, so
    // the dictionary is freed whether the open succeeds or not. After a failed open there is no
    // context left to close.
    const int opened = avformat_open_input(&input, device.url.c_str(), format, &dictionary);
    av_dict_free(&dictionary);
    if (opened < 0)
        return nullptr;
    // Only the first stream counts. The device is open by now, so a refusal has to close it again,
    // or it would stay held with nobody owning it.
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
    std::vector<CMediaType> types;
    // A second descriptor beside the input that is already open, used only to ask for modes and
    // closed straight after. If it cannot be opened, the camera still offers the format it was
    // opened with.
    const int descriptor = ::open(device.url.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor >= 0) {
        // A signal can interrupt an ioctl before it is done; the request is then repeated, so that
        // EINTR does not look like the end of a list or a missing mode.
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
            if (DescribeCameraMode(mode, type, sampleSize))
                types.push_back(type);
        }
    }
    return OfferedFormats(opened, types);
}

// A microphone lists the usual PCM formats: PulseAudio converts to any of them,
// and what an ALSA card cannot take is refused when chosen.
std::vector<CMediaType> MicrophoneFormats(const CMediaType& opened)
{
    std::vector<CMediaType> types;
    for (const SAudioFormat& mode : ListMicrophoneModes())
        types.push_back(AudioType(mode));
    return OfferedFormats(opened, types);
}

// Holds only the description of a device, not an open handle: each BindToObject opens the device
// anew and builds a new filter for it.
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
        // Opened before the filter is made, so a device that is absent or busy fails the bind with
        // nothing to undo.
        AVFormatContext* input = OpenRealDevice(device_, {}, type, sampleSize);
        if (!input)
            return E_FAIL;
        auto* filter = new CDeviceFilter(device_.video ? CLSID_SimulatedCamera : CLSID_SimulatedMicrophone);
        // Keeps the filter alive until QueryInterface has given the caller a reference of its own.
        // If the interface is not supported, this reference is dropped on return.
        CComPtr<IBaseFilter> hold(static_cast<IBaseFilter*>(filter));
        // A local copy for the lambda to capture. Capturing device_ would capture the moniker's
        // `this`, and the pin may reopen the device long after the moniker is released.
        const SRealDevice device = device_;
        const DeviceOpener opener = [device](const std::map<std::string, std::string>& options, CMediaType& opened,
                                             LONG& openedSize) {
            return OpenRealDevice(device, options, opened, openedSize);
        };
        // The pin relies on the first format being the one `input` is open in, which both list
        // functions ensure through OfferedFormats.
        new CRealPin(filter, opener, input, device_.video ? CameraFormats(device_, type) : MicrophoneFormats(type),
                     sampleSize);
        return hold->QueryInterface(iid, object);
    }
    // Gives the properties without opening the device, so devices can be listed by name while
    // another program uses them.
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
        // Format and address together tell devices apart: format alsa with url hw:0 becomes
        // @device:alsa:hw:0.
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
