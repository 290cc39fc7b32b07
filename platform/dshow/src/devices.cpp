#include "enumerators.h"
#include "graph_objects.h"
#include "sound_output.h"

#include <com/object.h>
#include <com/task_memory.h>
#include <dshow/devices.h>
#include <dshow/source.h>
#include <win32/clock.h>
#include <win32/event.h>
#include <win32/handle.h>
#include <win32/wait.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
}

namespace dshow {

namespace testing {
namespace {

std::mutex devicesMutex;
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

BYTE PatternLuma(int index, LONG x, LONG y)
{
    return static_cast<BYTE>((x + y + index * 4) & 0xFF);
}

SHORT ToneSample(double toneHz, DWORD rate, long long frame)
{
    const double t = static_cast<double>(frame) / static_cast<double>(rate);
    return static_cast<SHORT>(std::lround(8192.0 * std::sin(2.0 * 3.14159265358979323846 * toneHz * t)));
}

} // namespace testing

namespace {

using testing::SAudioFormat;
using testing::SCamera;
using testing::SMicrophone;
using testing::SVideoFormat;

const CLSID CLSID_SimulatedCamera = com::MakeGuid("5D7E3A10-6B2C-4E91-8F3D-0A1B2C3D4E5F");
const CLSID CLSID_SimulatedMicrophone = com::MakeGuid("5D7E3A11-6B2C-4E91-8F3D-0A1B2C3D4E5F");

// The devices of this process: simulated ones when a test or the
// environment asks for them. Devices of the machine would be listed here too.
bool SimulatedDevicesSet()
{
    std::lock_guard<std::mutex> lock(testing::devicesMutex);
    if (testing::simulatedCameras)
        return true;
    const char* simulated = std::getenv("DSHOW_SIMULATED_DEVICES");
    return simulated && std::strcmp(simulated, "1") == 0;
}

void CurrentDevices(std::vector<SCamera>& cameras, std::vector<SMicrophone>& microphones)
{
    std::lock_guard<std::mutex> lock(testing::devicesMutex);
    if (testing::simulatedCameras) {
        cameras = *testing::simulatedCameras;
        microphones = *testing::simulatedMicrophones;
        return;
    }
    const char* simulated = std::getenv("DSHOW_SIMULATED_DEVICES");
    if (simulated && std::strcmp(simulated, "1") == 0) {
        cameras = {SCamera{}};
        microphones = {SMicrophone{}};
    }
}

LONG RowBytes(const SVideoFormat& format)
{
    if (IsEqualGUID(format.subtype, MEDIASUBTYPE_RGB32))
        return format.width * 4;
    if (IsEqualGUID(format.subtype, MEDIASUBTYPE_RGB24))
        return (format.width * 3 + 3) / 4 * 4;
    if (IsEqualGUID(format.subtype, MEDIASUBTYPE_YUY2) || IsEqualGUID(format.subtype, MEDIASUBTYPE_UYVY))
        return format.width * 2;
    return format.width;
}

LONG PictureBytes(const SVideoFormat& format)
{
    const LONG rows = RowBytes(format) * format.height;
    const bool planar = IsEqualGUID(format.subtype, MEDIASUBTYPE_I420) ||
                        IsEqualGUID(format.subtype, MEDIASUBTYPE_IYUV) ||
                        IsEqualGUID(format.subtype, MEDIASUBTYPE_NV12);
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
    header.bmiHeader.biHeight = rgb && !format.bottomUp ? -format.height : format.height;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = static_cast<WORD>(PictureBytes(format) * 8 / (format.width * format.height));
    header.bmiHeader.biCompression = rgb ? 0 : format.subtype.Data1;
    header.bmiHeader.biSizeImage = static_cast<DWORD>(PictureBytes(format));
    type.SetFormat(reinterpret_cast<BYTE*>(&header), sizeof(header));
    type.SetSampleSize(header.bmiHeader.biSizeImage);
    return type;
}

CMediaType AudioType(const SAudioFormat& format, bool pcm = true)
{
    CMediaType type(&MEDIATYPE_Audio);
    type.SetSubtype(pcm ? &MEDIASUBTYPE_PCM : &MEDIASUBTYPE_IEEE_FLOAT);
    type.SetFormatType(&FORMAT_WaveFormatEx);
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = format.channels;
    wave.nSamplesPerSec = format.rate;
    wave.wBitsPerSample = format.bits;
    wave.nBlockAlign = static_cast<WORD>(format.channels * format.bits / 8);
    wave.nAvgBytesPerSec = wave.nBlockAlign * format.rate;
    type.SetFormat(reinterpret_cast<BYTE*>(&wave), sizeof(wave));
    type.SetSampleSize(wave.nBlockAlign);
    return type;
}

class CDeviceFilter;

// A device's capture pin: its formats (IAMStreamConfig), its buffers
// (IAMBufferNegotiation) and its category (IKsPropertySet). FillBuffer waits
// on the streaming thread until the next sample is due and the graph runs;
// a stop ends the wait.
class CCapturePin : public CSourceStream, public IAMStreamConfig, public IAMBufferNegotiation, public IKsPropertySet {
public:
    CCapturePin(CDeviceFilter* filter, std::vector<CMediaType> formats, bool failSetFormat);

    DECLARE_IUNKNOWN
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (IsEqualGUID(iid, IID_IAMStreamConfig))
            return GetInterface(static_cast<IAMStreamConfig*>(this), object);
        if (IsEqualGUID(iid, IID_IAMBufferNegotiation))
            return GetInterface(static_cast<IAMBufferNegotiation*>(this), object);
        if (IsEqualGUID(iid, IID_IKsPropertySet))
            return GetInterface(static_cast<IKsPropertySet*>(this), object);
        return CSourceStream::NonDelegatingQueryInterface(iid, object);
    }

    HRESULT GetMediaType(int position, CMediaType* type) override
    {
        CAutoLock lock(m_pLock);
        if (position < 0)
            return E_INVALIDARG;
        if (chosen_) {
            if (position > 0)
                return VFW_S_NO_MORE_ITEMS;
            *type = *chosen_;
            return S_OK;
        }
        if (position >= static_cast<int>(formats_.size()))
            return VFW_S_NO_MORE_ITEMS;
        *type = formats_[static_cast<size_t>(position)];
        return S_OK;
    }
    HRESULT CheckMediaType(const CMediaType* type) override
    {
        CAutoLock lock(m_pLock);
        if (chosen_)
            return *type == *chosen_ ? S_OK : S_FALSE;
        for (const CMediaType& format : formats_) {
            if (*type == format)
                return S_OK;
        }
        return S_FALSE;
    }

    HRESULT SetFormat(AM_MEDIA_TYPE* type) override
    {
        CAutoLock lock(m_pLock);
        if (failSetFormat_)
            return E_FAIL;
        if (!IsStopped())
            return VFW_E_NOT_STOPPED;
        if (!type) {
            chosen_.reset();
            return S_OK;
        }
        const CMediaType wanted(*type);
        for (const CMediaType& format : formats_) {
            if (wanted == format) {
                chosen_ = std::make_unique<CMediaType>(wanted);
                return S_OK;
            }
        }
        return VFW_E_INVALIDMEDIATYPE;
    }
    HRESULT GetFormat(AM_MEDIA_TYPE** type) override
    {
        if (!type)
            return E_POINTER;
        CAutoLock lock(m_pLock);
        const CMediaType& current = IsConnected() ? m_mt : chosen_ ? *chosen_ : formats_.front();
        *type = CreateMediaType(&current);
        return *type ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT GetNumberOfCapabilities(int* count, int* size) override
    {
        if (!count || !size)
            return E_POINTER;
        *count = static_cast<int>(formats_.size());
        *size = IsEqualGUID(formats_.front().majortype, MEDIATYPE_Video) ? sizeof(VIDEO_STREAM_CONFIG_CAPS)
                                                                         : sizeof(AUDIO_STREAM_CONFIG_CAPS);
        return S_OK;
    }
    HRESULT GetStreamCaps(int index, AM_MEDIA_TYPE** type, BYTE* caps) override
    {
        if (!type || !caps)
            return E_POINTER;
        if (index < 0 || index >= static_cast<int>(formats_.size()))
            return S_FALSE;
        const CMediaType& format = formats_[static_cast<size_t>(index)];
        *type = CreateMediaType(&format);
        if (!*type)
            return E_OUTOFMEMORY;
        if (IsEqualGUID(format.majortype, MEDIATYPE_Video)) {
            VIDEO_STREAM_CONFIG_CAPS video{};
            video.guid = FORMAT_VideoInfo;
            const auto* header = reinterpret_cast<const VIDEOINFOHEADER*>(format.pbFormat);
            video.InputSize = {header->bmiHeader.biWidth, std::abs(header->bmiHeader.biHeight)};
            video.MinOutputSize = video.MaxOutputSize = video.InputSize;
            video.MinFrameInterval = video.MaxFrameInterval = header->AvgTimePerFrame;
            std::memcpy(caps, &video, sizeof(video));
        } else {
            AUDIO_STREAM_CONFIG_CAPS audio{};
            audio.guid = MEDIATYPE_Audio;
            const auto* wave = reinterpret_cast<const WAVEFORMATEX*>(format.pbFormat);
            audio.MinimumChannels = audio.MaximumChannels = wave->nChannels;
            audio.MinimumBitsPerSample = audio.MaximumBitsPerSample = wave->wBitsPerSample;
            audio.MinimumSampleFrequency = audio.MaximumSampleFrequency = wave->nSamplesPerSec;
            std::memcpy(caps, &audio, sizeof(audio));
        }
        return S_OK;
    }

    HRESULT SuggestAllocatorProperties(const ALLOCATOR_PROPERTIES* properties) override
    {
        if (!properties)
            return E_POINTER;
        CAutoLock lock(m_pLock);
        if (IsConnected())
            return VFW_E_ALREADY_CONNECTED;
        suggested_ = *properties;
        return S_OK;
    }
    HRESULT GetAllocatorProperties(ALLOCATOR_PROPERTIES* properties) override
    {
        if (!properties)
            return E_POINTER;
        if (!m_pAllocator)
            return VFW_E_NO_ALLOCATOR;
        return m_pAllocator->GetProperties(properties);
    }

    HRESULT Set(REFGUID, DWORD, LPVOID, DWORD, LPVOID, DWORD) override { return E_NOTIMPL; }
    HRESULT Get(REFGUID set, DWORD id, LPVOID, DWORD, LPVOID data, DWORD size, DWORD* returned) override
    {
        return GetPinCategory(PIN_CATEGORY_CAPTURE, set, id, data, size, returned);
    }
    HRESULT QuerySupported(REFGUID set, DWORD id, DWORD* support) override
    {
        return QueryPinCategory(set, id, support);
    }

protected:
    HRESULT OnThreadStartPlay() override
    {
        count_ = 0;
        return S_OK;
    }
    /// Waits until stream time `due` while the graph runs; false when stopping.
    bool WaitUntil(REFERENCE_TIME due);

    CDeviceFilter* device_;
    std::vector<CMediaType> formats_;
    std::unique_ptr<CMediaType> chosen_;
    bool failSetFormat_;
    ALLOCATOR_PROPERTIES suggested_{-1, -1, -1, -1};
    long long count_ = 0;
};

// A simulated device: one capture pin. Stop and state changes wake the pin's wait.
class CDeviceFilter : public CSource {
public:
    explicit CDeviceFilter(REFCLSID clsid)
        : CSource(L"device", nullptr, clsid), wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr))
    {
    }
    ~CDeviceFilter() override
    {
        while (!m_paStreams.empty())
            delete m_paStreams.back();
        CloseHandle(wake_);
    }
    HRESULT Stop() override
    {
        stopping_ = true;
        SetEvent(wake_);
        return CSource::Stop();
    }
    HRESULT Pause() override
    {
        stopping_ = false;
        running_ = false;
        SetEvent(wake_);
        return CSource::Pause();
    }
    HRESULT Run(REFERENCE_TIME start) override
    {
        const HRESULT hr = CSource::Run(start);
        runStart_ = start;
        running_ = true;
        SetEvent(wake_);
        return hr;
    }

    HANDLE wake_;
    std::atomic<bool> stopping_{true};
    std::atomic<bool> running_{false};
    std::atomic<REFERENCE_TIME> runStart_{0};
};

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
        ULONGLONG deadline = win32::kWaitForever;
        if (device_->running_) {
            IReferenceClock* clock = nullptr;
            device_->GetSyncSource(&clock);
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
            deadline = base + static_cast<ULONGLONG>(at - now);
        }
        win32::WaitForSingleObjectUntil(device_->wake_, deadline);
    }
}

class CCameraPin : public CCapturePin {
public:
    CCameraPin(CDeviceFilter* filter, const SCamera& camera)
        : CCapturePin(filter, Types(camera), camera.failSetFormat), camera_(camera)
    {
    }

    HRESULT DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request) override
    {
        request->cBuffers = std::max<LONG>(request->cBuffers, 4);
        request->cbBuffer = std::max<LONG>(request->cbBuffer, static_cast<LONG>(m_mt.lSampleSize));
        request->cbAlign = std::max<LONG>(request->cbAlign, 1);
        ALLOCATOR_PROPERTIES actual{};
        return allocator->SetProperties(request, &actual);
    }

    HRESULT FillBuffer(IMediaSample* sample) override
    {
        if (camera_.pictures >= 0 && count_ >= camera_.pictures)
            return S_FALSE;
        const SVideoFormat format = Current();
        REFERENCE_TIME start = count_ * format.perFrame, stop = start + format.perFrame;
        if (!WaitUntil(start))
            return S_FALSE;
        BYTE* data = nullptr;
        sample->GetPointer(&data);
        const LONG size = PictureBytes(format);
        if (sample->GetSize() < size)
            return E_FAIL;
        Draw(format, static_cast<int>(count_), data);
        sample->SetActualDataLength(size);
        sample->SetTime(&start, &stop);
        sample->SetSyncPoint(TRUE);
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
            std::memset(data, 0, static_cast<size_t>(row) * h);
            for (LONG y = 0; y < h; ++y) {
                BYTE* line = data + static_cast<size_t>(format.bottomUp ? h - 1 - y : y) * row;
                for (LONG x = 0; x < w; ++x) {
                    BYTE* pixel = line + x * bytes;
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
        std::memset(data + static_cast<size_t>(w) * h, 128, static_cast<size_t>(PictureBytes(format) - w * h));
    }

    SCamera camera_;
};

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
        if (microphone_.frames >= 0)
            frames = std::min(frames, microphone_.frames - count_);
        if (frames <= 0)
            return S_FALSE;
        REFERENCE_TIME start = count_ * UNITS / wave->nSamplesPerSec;
        REFERENCE_TIME stop = (count_ + frames) * UNITS / wave->nSamplesPerSec;
        // Sound is there once it has been heard: at the end of the buffer.
        if (!WaitUntil(stop))
            return S_FALSE;
        BYTE* data = nullptr;
        sample->GetPointer(&data);
        for (long long frame = 0; frame < frames; ++frame) {
            const SHORT value = testing::ToneSample(microphone_.toneHz, wave->nSamplesPerSec, count_ + frame);
            for (WORD channel = 0; channel < wave->nChannels; ++channel) {
                if (wave->wBitsPerSample == 8) {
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

// A copy of `text` in task memory, which the receiver frees.
HRESULT TaskString(const std::wstring& text, LPOLESTR* copy)
{
    *copy = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
    if (!*copy)
        return E_OUTOFMEMORY;
    std::wmemcpy(*copy, text.c_str(), text.size() + 1);
    return S_OK;
}

// The storage of a device's moniker: its name and the identifier the
// settings keep (a camera's device path, a microphone's wave-in number).
CComPtr<IPropertyBag> DeviceProperties(const std::wstring& name, bool video, const std::wstring& devicePath,
                                       LONG waveInId)
{
    CComPtr<IPropertyBag> bag = com::MakePropertyBag();
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(name.c_str());
    bag->Write(L"FriendlyName", &value);
    VariantClear(&value);
    if (video) {
        value.vt = VT_BSTR;
        value.bstrVal = SysAllocString(devicePath.c_str());
        bag->Write(L"DevicePath", &value);
        VariantClear(&value);
    } else {
        value.vt = VT_I4;
        value.lVal = waveInId;
        bag->Write(L"WaveInID", &value);
    }
    return bag;
}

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
        CComPtr<IBaseFilter> hold(static_cast<IBaseFilter*>(filter));
        if (video_ && !camera_.noCapturePin)
            new CCameraPin(filter, camera_);
        else if (!video_ && !microphone_.noCapturePin)
            new CMicrophonePin(filter, microphone_);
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
        const std::wstring text = video_ ? L"@device:sim:" + camera_.devicePath
                                         : L"@device:sim:wavein:" + std::to_wstring(microphone_.waveInId);
        return TaskString(text, name);
    }

private:
    SCamera camera_;
    SMicrophone microphone_;
    bool video_;
};

// Devices of the machine, through FFmpeg's device formats: V4L2 cameras,
// PulseAudio and ALSA microphones.
struct SRealDevice {
    bool video;
    std::string format;
    std::string url;
    std::wstring name;
    LONG waveInId;
};

std::wstring Widen(const char* text)
{
    std::wstring wide;
    for (const char* c = text ? text : ""; *c; ++c)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    return wide;
}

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
            SRealDevice device{video, name, info->device_name ? info->device_name : "",
                               Widen(info->device_description ? info->device_description : info->device_name),
                               static_cast<LONG>(devices.size())};
            devices.push_back(device);
        }
        avdevice_free_list_devices(&list);
        if (!video && !devices.empty())
            break; // one sound system is enough: PulseAudio lists the ALSA cards too
    }
    return devices;
}

// A device opened with FFmpeg: its one stream's format as a media type, and
// its packets as samples, stamped with the stream time at which they arrive.
class CRealPin : public CCapturePin {
public:
    CRealPin(CDeviceFilter* filter, AVFormatContext* input, std::vector<CMediaType> formats, LONG sampleSize)
        : CCapturePin(filter, std::move(formats), false), input_(input), sampleSize_(sampleSize)
    {
        input_->interrupt_callback.callback = [](void* self) {
            return static_cast<CRealPin*>(self)->device_->stopping_ ? 1 : 0;
        };
        input_->interrupt_callback.opaque = this;
    }
    ~CRealPin() override { avformat_close_input(&input_); }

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
        AVPacket* packet = av_packet_alloc();
        if (!packet)
            return E_OUTOFMEMORY;
        for (;;) {
            if (device_->stopping_) {
                av_packet_free(&packet);
                return S_FALSE;
            }
            const int read = av_read_frame(input_, packet);
            if (read == AVERROR(EAGAIN))
                continue;
            if (read < 0) {
                av_packet_free(&packet);
                return device_->stopping_ ? S_FALSE : E_FAIL;
            }
            // Only what arrives while the graph runs is captured.
            if (!device_->running_) {
                av_packet_unref(packet);
                continue;
            }
            break;
        }
        BYTE* data = nullptr;
        sample->GetPointer(&data);
        const LONG size = std::min<LONG>(packet->size, sample->GetSize());
        std::memcpy(data, packet->data, static_cast<size_t>(size));
        sample->SetActualDataLength(size);
        av_packet_free(&packet);
        CRefTime now;
        if (SUCCEEDED(device_->StreamTime(now))) {
            REFERENCE_TIME start = now.m_time, stop = now.m_time + 1;
            sample->SetTime(&start, &stop);
        }
        return S_OK;
    }

private:
    AVFormatContext* input_;
    LONG sampleSize_;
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
    if (IsEqualGUID(format.subtype, MEDIASUBTYPE_MJPG)) {
        type = VideoType(SVideoFormat{MEDIASUBTYPE_YUY2, format.width, format.height, format.perFrame, false});
        type.SetSubtype(&MEDIASUBTYPE_MJPG);
        auto* header = reinterpret_cast<VIDEOINFOHEADER*>(type.Format());
        header->bmiHeader.biCompression = MEDIASUBTYPE_MJPG.Data1;
        sampleSize = format.width * format.height * 3;
        header->bmiHeader.biSizeImage = static_cast<DWORD>(sampleSize);
        type.SetSampleSize(static_cast<ULONG>(sampleSize));
        type.SetTemporalCompression(FALSE);
        return true;
    }
    type = VideoType(format);
    sampleSize = static_cast<LONG>(type.lSampleSize);
    return true;
}

class CRealDeviceMoniker : public com::Object<IMoniker> {
public:
    explicit CRealDeviceMoniker(SRealDevice device) : device_(std::move(device)) {}

    HRESULT BindToObject(IBindCtx*, IMoniker*, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        const AVInputFormat* format = av_find_input_format(device_.format.c_str());
        AVFormatContext* input = nullptr;
        if (!format || avformat_open_input(&input, device_.url.c_str(), format, nullptr) < 0)
            return E_FAIL;
        CMediaType type;
        LONG sampleSize = 0;
        if (avformat_find_stream_info(input, nullptr) < 0 || input->nb_streams < 1 ||
            !DescribeRealStream(*input->streams[0], type, sampleSize)) {
            avformat_close_input(&input);
            return E_FAIL;
        }
        auto* filter = new CDeviceFilter(device_.video ? CLSID_SimulatedCamera : CLSID_SimulatedMicrophone);
        CComPtr<IBaseFilter> hold(static_cast<IBaseFilter*>(filter));
        new CRealPin(filter, input, {type}, sampleSize);
        return hold->QueryInterface(iid, object);
    }
    HRESULT BindToStorage(IBindCtx*, IMoniker*, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        return DeviceProperties(device_.name, device_.video, Widen(device_.url.c_str()), device_.waveInId)
            ->QueryInterface(iid, object);
    }
    HRESULT GetDisplayName(IBindCtx*, IMoniker*, LPOLESTR* name) override
    {
        if (!name)
            return E_POINTER;
        const std::wstring text = L"@device:" + Widen(device_.format.c_str()) + L":" + Widen(device_.url.c_str());
        return TaskString(text, name);
    }

private:
    SRealDevice device_;
};

class CDeviceEnumerator : public com::Object<ICreateDevEnum> {
public:
    HRESULT CreateClassEnumerator(REFCLSID category, IEnumMoniker** monikers, DWORD) override
    {
        if (!monikers)
            return E_POINTER;
        *monikers = nullptr;
        std::vector<SCamera> cameras;
        std::vector<SMicrophone> microphones;
        CurrentDevices(cameras, microphones);
        std::vector<CComPtr<IMoniker>> list;
        const bool video = IsEqualGUID(category, CLSID_VideoInputDeviceCategory);
        const bool audio = IsEqualGUID(category, CLSID_AudioInputDeviceCategory);
        if (video) {
            for (const SCamera& camera : cameras)
                list.emplace_back(new CDeviceMoniker(camera));
        } else if (audio) {
            for (const SMicrophone& microphone : microphones)
                list.emplace_back(new CDeviceMoniker(microphone));
        }
        if ((video || audio) && !SimulatedDevicesSet()) {
            for (const SRealDevice& device : ListRealDevices(video))
                list.emplace_back(new CRealDeviceMoniker(device));
        }
        if (list.empty())
            return S_FALSE;
        *monikers = MakeMonikerEnumerator(std::move(list)).Detach();
        return S_OK;
    }
};

} // namespace

CComPtr<IUnknown> MakeDeviceEnumerator()
{
    return CComPtr<IUnknown>(static_cast<IUnknown*>(new CDeviceEnumerator));
}

} // namespace dshow
