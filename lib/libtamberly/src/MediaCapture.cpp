/*
 * Previews and records a camera and a microphone through a DirectShow graph. Both start methods
 * tear down the previous run with Stop, build a new graph, connect the devices and run it; only a
 * paused capture is resumed as it stands. During capture, frames arrive in OnVideoFrame and
 * OnAudioFrame, which under one lock offer them to the listener, converted where needed, and then
 * push them to the writer. A write failure is remembered and stops further writing until Stop,
 * which finishes the file only if no write failed.
 */
#include <libtamberly/MediaCapture.h>

#include <libtamberly/AudioDevice.h>
#include <libtamberly/MediaRecorderException.h>
#include <libtamberly/VideoDevice.h>

#include <com/combase.h>
#include <dshow/media_type.h>
#include <libmedia/DirectShowFilters.h>
#include <libmedia/EncoderOptions.h>
#include <libmedia/GraphDecoderVideo.h>
#include <libmedia/GraphFilterAudio.h>
#include <libmedia/GraphFilterVideo.h>
#include <libmedia/GraphParameters.h>
#include <win32/window.h>

#include <algorithm>
#include <exception>
#include <vector>

namespace libtamberly::recorder {

namespace {

using libmedia::SFrameInfo;

// The end of a converter chain: hands each converted frame to a listener.
class CListenerSink : public libmedia::IGraphFilter {
public:
    explicit CListenerSink(libmedia::IFrameListener& listener) : listener_(listener) {}
    // The untyped item is taken to be a frame, so only a node that puts out SFrameInfo may be
    // connected to this sink.
    void Push(const void* item, std::int32_t) override { listener_.OnFrame(*static_cast<const SFrameInfo*>(item)); }
    void End(std::int32_t) override {}
    void Connect(IGraphFilter*, std::int32_t, std::int32_t) override {}
    void Configure(const IParameters&, std::int32_t) override {}

private:
    libmedia::IFrameListener& listener_;
};

// Returns null on failure and leaves the error to the caller. COM must be initialised on the
// calling thread.
template <class T>
CComPtr<T> CreateObject(REFCLSID clsid)
{
    CComPtr<T> made;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(T), reinterpret_cast<void**>(&made))))
        made = nullptr;
    return made;
}

} // namespace

boost::shared_ptr<IMediaCapture> CreateMediaCapture()
{
    return boost::shared_ptr<IMediaCapture>(new CMediaCapture);
}

CMediaCapture::CMediaCapture() = default;

CMediaCapture::~CMediaCapture()
{
    try {
        Stop();
    } catch (...) {
        // A destructor cannot report; Stop has released everything regardless.
    }
    keptFilters_.clear();
}

void CMediaCapture::SetOutputPath(const std::wstring& path)
{
    // A change during preview is allowed, since the path is read only when a capture starts.
    if (state_ == kCapturing || state_ == kPaused)
        throw CMediaRecorderException(L"can't change path while capture");
    outputPath_ = path;
}

void CMediaCapture::SetPreviewWindow(HWND window)
{
    // The window is remembered even when there is no video window yet; the start methods apply it
    // once the graph has one.
    previewWindow_ = window;
    if (videoWindow_)
        ApplyPreviewWindow();
}

void CMediaCapture::SetPreviewRect(int left, int top, int width, int height)
{
    previewRect_ = RECT{left, top, left + width, top + height};
    LayoutVideoWindow();
}

void CMediaCapture::SetVideoDevice(const boost::shared_ptr<IVideoDevice>& device)
{
    if (state_ != kStopped)
        throw CMediaRecorderException(L"can't change video while active");
    if (!device) {
        videoDevice_.reset();
        return;
    }
    // Only the library's own device class is accepted, because building the graph needs the
    // moniker it provides. A null device has already been handled above as a deselection.
    auto own = boost::dynamic_pointer_cast<CVideoDevice>(device);
    if (!own)
        throw CMediaRecorderException(L"incompatible video device");
    videoDevice_ = own;
}

void CMediaCapture::SetAudioDevice(const boost::shared_ptr<IAudioDevice>& device)
{
    if (state_ != kStopped)
        throw CMediaRecorderException(L"can't change audio while active");
    if (!device) {
        audioDevice_.reset();
        return;
    }
    auto own = boost::dynamic_pointer_cast<CAudioDevice>(device);
    if (!own)
        throw CMediaRecorderException(L"incompatible audio device");
    audioDevice_ = own;
}

// The listener is not owned and must outlive its use. Set it before StartCapture: the format calls
// and the converters are arranged there, and only if a listener is present.
void CMediaCapture::SetListener(IListener* listener)
{
    listener_ = listener;
}

// The handler is called from a frame callback while frameLock_ is held. It must not call
// GetWriteFailure, which would lock the same mutex again.
void CMediaCapture::SetWriteFailureHandler(std::function<void(const std::wstring& message)> handler)
{
    writeFailureHandler_ = std::move(handler);
}

std::wstring CMediaCapture::GetWriteFailure() const
{
    // The text is written by frame callbacks, so reading it needs their lock.
    std::lock_guard<std::mutex> lock(frameLock_);
    return writeFailure_;
}

RECT CMediaCapture::GetVideoPosition() const
{
    LONG left = 0, top = 0, width = 0, height = 0;
    if (!videoWindow_ || FAILED(videoWindow_->GetWindowPosition(&left, &top, &width, &height)))
        return RECT{0, 0, 0, 0};
    return RECT{left, top, left + width, top + height};
}

void CMediaCapture::BuildGraph()
{
    graph_ = CreateObject<IGraphBuilder>(CLSID_FilterGraph);
    if (!graph_)
        throw CMediaRecorderException(L"create filter graph");
    builder_ = CreateObject<ICaptureGraphBuilder2>(CLSID_CaptureGraphBuilder2);
    if (!builder_)
        throw CMediaRecorderException(L"create capture builder");
    // The builder has to know the graph before it is asked to find pins or render streams.
    if (FAILED(builder_->SetFiltergraph(graph_)))
        throw CMediaRecorderException(L"set filter graph to capture builder");
}

CComPtr<IBaseFilter> CMediaCapture::AddDeviceFilter(IMoniker* moniker, const wchar_t* name, const wchar_t* failure)
{
    CComPtr<IBaseFilter> filter;
    if (FAILED(BindMoniker(moniker, 0, IID_IBaseFilter, reinterpret_cast<void**>(&filter))) || !filter)
        throw CMediaRecorderException(L"create filter from moniker");
    if (FAILED(graph_->AddFilter(filter, name)))
        throw CMediaRecorderException(failure);
    return filter;
}

void CMediaCapture::AddVideoGrabber()
{
    // The grabber is given the addresses of the parameters and the compressed flag.
    // BuildVideoChain reads them, and therefore runs after the grabber is connected.
    videoGrabber_ = libmedia::CreateVideoGrabberDirectShow(&videoFrameListener_, &videoParameters_, &videoCompressed_);
    if (FAILED(graph_->AddFilter(videoGrabber_, L"video grabber")))
        throw CMediaRecorderException(L"add video grabber to graph");
    // Kept, so that cleaning up after a refused camera format leaves the grabber in the graph for
    // the next attempt.
    keptFilters_.insert(videoGrabber_);
}

// Unlike the video grabber, this one is not put among the kept filters: it is added after the
// camera attempts are over, when nothing is cleaned out of the graph any more.
void CMediaCapture::AddAudioGrabber()
{
    audioGrabber_ = libmedia::CreateAudioGrabberDirectShow(&audioFrameListener_, &audioParameters_);
    if (FAILED(graph_->AddFilter(audioGrabber_, L"audio grabber")))
        throw CMediaRecorderException(L"add audio grabber to graph");
}

// A null type asks the pin for its default format. Without a capture pin or a configuration
// interface nothing is set, and rendering goes on with whatever the device offers.
void CMediaCapture::SetCaptureFormat(const AM_MEDIA_TYPE* type)
{
    CComPtr<IPin> pin;
    if (FAILED(
            builder_->FindPin(videoSource_, PINDIR_OUTPUT, &PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, FALSE, 0, &pin)) ||
        !pin)
        return;
    CComPtr<IAMStreamConfig> config;
    if (FAILED(pin->QueryInterface(&config)) || !config)
        return;
    // A refused format is found out when the attempt renders.
    config->SetFormat(const_cast<AM_MEDIA_TYPE*>(type));
}

void CMediaCapture::RenderPreview()
{
    // The newer mixing renderer is preferred, then the older one. If neither can be used, the null
    // renderer lets the capture builder pick the default.
    CComPtr<IBaseFilter> renderer = CreateObject<IBaseFilter>(CLSID_VideoMixingRenderer9);
    if (!renderer)
        renderer = CreateObject<IBaseFilter>(CLSID_VideoMixingRenderer);
    if (renderer && FAILED(graph_->AddFilter(renderer, L"renderer")))
        renderer = nullptr;
    if (FAILED(builder_->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Video, videoSource_, nullptr, renderer)))
        throw CMediaRecorderException(L"render video");
}

void CMediaCapture::ConnectVideoGrabber()
{
    if (FAILED(builder_->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, videoSource_, nullptr, videoGrabber_)))
        throw CMediaRecorderException(L"connect video to video grabber");
}

void CMediaCapture::TryCameraFormats(bool capture)
{
    // The selected format's media types in turn, then the device's default.
    const int count = videoDevice_->GetSelectedMediaTypeCount();
    // The loop makes one round more than there are media types: with two types, attempts 0 and 1
    // use them and attempt 2 passes null. With none, only the default is tried.
    for (int attempt = 0; attempt <= count; ++attempt) {
        SetCaptureFormat(attempt < count ? &videoDevice_->GetSelectedMediaType(attempt) : nullptr);
        try {
            RenderPreview();
            if (capture)
                ConnectVideoGrabber();
            return;
        } catch (const CMediaRecorderException&) {
            if (attempt == count)
                throw CMediaRecorderException(capture ? L"render camera" : L"preview camera");
            // Without this the next attempt would meet the renderer and the helper filters left by
            // the failed one.
            RemoveUnkeptFilters();
        }
    }
}

void CMediaCapture::RemoveUnkeptFilters()
{
    // The builder inserts filters of its own while connecting, so the graph is asked what it
    // holds. The filters are collected first because removing one puts a running enumeration out
    // of step with the graph.
    std::vector<CComPtr<IBaseFilter>> filters;
    CComPtr<IEnumFilters> list;
    if (FAILED(graph_->EnumFilters(&list)) || !list)
        return;
    for (;;) {
        CComPtr<IBaseFilter> filter;
        if (list->Next(1, &filter, nullptr) != S_OK || !filter)
            break;
        filters.push_back(filter);
    }
    for (const CComPtr<IBaseFilter>& filter : filters) {
        if (!keptFilters_.count(filter))
            graph_->RemoveFilter(filter);
    }
}

void CMediaCapture::GetVideoWindow()
{
    if (FAILED(graph_->QueryInterface(&videoWindow_)) || !videoWindow_)
        throw CMediaRecorderException(L"get video window");
}

void CMediaCapture::ApplyPreviewWindow()
{
    videoWindow_->put_Owner(reinterpret_cast<OAHWND>(previewWindow_));
    // With an owner the video is a child inside it; without one it gets a top-level window with
    // its own frame.
    videoWindow_->put_WindowStyle(static_cast<LONG>(previewWindow_ ? WS_CHILD : WS_OVERLAPPEDWINDOW));
}

void CMediaCapture::LayoutVideoWindow()
{
    const LONG rw = previewRect_.right - previewRect_.left, rh = previewRect_.bottom - previewRect_.top;
    // An empty area leaves the video window where it is, and also keeps the scale below above
    // zero.
    if (!videoWindow_ || rw <= 0 || rh <= 0)
        return;
    LONG left = previewRect_.left, top = previewRect_.top, width = rw, height = rh;
    CComPtr<IBasicVideo> video;
    LONG w = 0, h = 0;
    // If the picture's size cannot be found out, the video simply fills the whole area.
    if (SUCCEEDED(graph_->QueryInterface(&video)) && video && SUCCEEDED(video->GetVideoSize(&w, &h)) && w >= 1 &&
        h >= 1) {
        // Letterboxed: the whole picture, as large as fits, centred.
        const double scale = std::min(static_cast<double>(rw) / w, static_cast<double>(rh) / h);
        // A 640 by 480 picture in an 800 by 400 area gets the scale min(1.25, 0.833), so it
        // becomes 533 by 400 and starts 133 from the left.
        width = static_cast<LONG>(w * scale + 0.5);
        height = static_cast<LONG>(h * scale + 0.5);
        left = previewRect_.left + (rw - width) / 2;
        top = previewRect_.top + (rh - height) / 2;
    }
    videoWindow_->SetWindowPosition(left, top, width, height);
}

void CMediaCapture::StartPreview()
{
    // Stop also clears what an earlier start left behind when it threw halfway, so each attempt
    // begins without an old graph or writer.
    Stop();
    if (!videoDevice_)
        throw CMediaRecorderException(L"need video device for preview");
    BuildGraph();
    GetVideoWindow();
    if (FAILED(graph_->QueryInterface(&control_)) || !control_)
        throw CMediaRecorderException(L"get media control");
    videoSource_ = AddDeviceFilter(videoDevice_->GetMoniker(), L"video source", L"add video to graph");
    // Marked as kept before the formats are tried, or the first refused format would take the
    // camera out of the graph.
    keptFilters_.insert(videoSource_);
    TryCameraFormats(false);
    ApplyPreviewWindow();
    LayoutVideoWindow();
    if (FAILED(control_->Run()))
        throw CMediaRecorderException(L"run graph");
    state_ = kPreviewing;
}

void CMediaCapture::StartCapture()
{
    // Resuming reuses the paused graph and the open writer, so the recording continues in the same
    // file.
    if (state_ == kPaused) {
        if (FAILED(control_->Run()))
            throw CMediaRecorderException(L"run graph");
        state_ = kCapturing;
        return;
    }
    Stop();
    if (!videoDevice_ && !audioDevice_)
        throw CMediaRecorderException(L"need video or audio device for capture");
    if (outputPath_.empty())
        throw CMediaRecorderException(L"output path must be specified");
    BuildGraph();
    if (FAILED(graph_->QueryInterface(&control_)) || !control_)
        throw CMediaRecorderException(L"get media control");
    writer_ = std::make_unique<CCaptureWriter>(outputPath_, videoDevice_ != nullptr);
    if (videoDevice_) {
        videoSource_ = AddDeviceFilter(videoDevice_->GetMoniker(), L"video source", L"add video to graph");
        keptFilters_.insert(videoSource_);
        // The grabber must be in the graph before the formats are tried, because each capture
        // attempt connects the camera to it.
        AddVideoGrabber();
        TryCameraFormats(true);
        GetVideoWindow();
        ApplyPreviewWindow();
        LayoutVideoWindow();
        BuildVideoChain();
    }
    if (audioDevice_) {
        audioSource_ = AddDeviceFilter(audioDevice_->GetMoniker(), L"audio source", L"add audio to graph");
        AddAudioGrabber();
        ConnectAudio();
        BuildAudioChain();
    }
    // Run comes last: frames can arrive as soon as the graph runs, and they need the writer and
    // the converter chains complete.
    if (FAILED(control_->Run()))
        throw CMediaRecorderException(L"run graph");
    state_ = kCapturing;
}

void CMediaCapture::BuildVideoChain()
{
    using namespace libmedia;
    const CGraphParameters<CVideoParameters> parameters(videoParameters_);
    // The writer gets the camera's own format, compressed or not, and is set up before the
    // listener check, so a recording needs no listener.
    writer_->AddVideo(videoParameters_, videoCompressed_);
    if (!listener_)
        return;
    // The numerator is converted first to keep the fraction: 30000 / 1001 gives about 29.97, where
    // integer division would give 29.
    listener_->OnVideoFormat(videoParameters_.width, videoParameters_.height,
                             static_cast<double>(videoParameters_.frameRateNum) / videoParameters_.frameRateDen);
    picturesSink_ = std::make_unique<CListenerSink>(videoFrameListenerSamples_);
    if (videoCompressed_) {
        // The decoder scales straight into the listener's 24-bit pictures.
        CVideoParametersCoded coded;
        // Copies only the base part, so size and rate come from the camera while pixel format and
        // codec are set separately.
        static_cast<CVideoParameters&>(coded) = videoParameters_;
        coded.pixelFormat = kPixelFormatBgr24;
        coded.codecId = kCodecIdMjpeg;
        pictureDecoder_ = std::make_unique<CGraphDecoderVideo>(CTime());
        pictureDecoder_->Configure(CGraphParameters<CVideoParametersCoded>(coded), 0);
        pictureDecoder_->Connect(picturesSink_.get(), 0, 0);
    } else if (videoParameters_.pixelFormat != kPixelFormatBgr24) {
        pictureConverter_ =
            std::make_unique<CGraphFilterVideo>(videoParameters_.width, videoParameters_.height, kPixelFormatBgr24);
        pictureConverter_->Configure(parameters, 0);
        pictureConverter_->Connect(picturesSink_.get(), 0, 0);
    }
}

void CMediaCapture::ConnectAudio()
{
    CComPtr<IPin> pin;
    // TRUE restricts the search to a pin that is not connected yet.
    if (FAILED(
            builder_->FindPin(audioSource_, PINDIR_OUTPUT, &PIN_CATEGORY_CAPTURE, &MEDIATYPE_Audio, TRUE, 0, &pin)) ||
        !pin)
        throw CMediaRecorderException(L"find audio capture pin");
    CComPtr<IAMBufferNegotiation> negotiation;
    CComPtr<IAMStreamConfig> config;
    pin->QueryInterface(&negotiation);
    pin->QueryInterface(&config);
    if (negotiation && config) {
        // The first PCM format the pin takes, with buffers of a tenth of a second.
        CComPtr<IEnumMediaTypes> types;
        if (SUCCEEDED(pin->EnumMediaTypes(&types)) && types) {
            AM_MEDIA_TYPE* type = nullptr;
            // Each media type handed out belongs to this loop, which frees it with its format
            // block on every round, before the early return too.
            while (types->Next(1, &type, nullptr) == S_OK && type) {
                bool connected = false;
                if (SUCCEEDED(config->SetFormat(type))) {
                    unsigned int size = 0;
                    // The block is read as a WAVEFORMATEX only if the type says so and it holds at
                    // least that structure's 18 bytes. Otherwise size stays 0 and the type is
                    // passed over.
                    if (IsEqualGUID(type->majortype, MEDIATYPE_Audio) && IsEqualGUID(type->subtype, MEDIASUBTYPE_PCM) &&
                        IsEqualGUID(type->formattype, FORMAT_WaveFormatEx) && type->pbFormat && type->cbFormat >= 18) {
                        const auto* wave = reinterpret_cast<const WAVEFORMATEX*>(type->pbFormat);
                        // Bits per second divided by 8 and by 10 give the bytes of a tenth of a
                        // second: 16 * 2 * 44100 / 80 is 17640.
                        size = static_cast<unsigned int>(wave->wBitsPerSample) * wave->nChannels *
                               wave->nSamplesPerSec / 80;
                    }
                    const ALLOCATOR_PROPERTIES properties{0, static_cast<LONG>(size), 0, 0};
                    // The buffer size has to be suggested before the pin is connected, which the
                    // order of these conditions ensures.
                    connected = size != 0 && SUCCEEDED(negotiation->SuggestAllocatorProperties(&properties)) &&
                                SUCCEEDED(builder_->RenderStream(nullptr, nullptr, pin, nullptr, audioGrabber_));
                }
                DeleteMediaType(type);
                type = nullptr;
                if (connected)
                    return;
            }
        }
        // No format took: an unconnected microphone would record silence
        // without a word, so the plain connection is tried as well.
        config->SetFormat(nullptr);
    }
    if (FAILED(builder_->RenderStream(nullptr, nullptr, pin, nullptr, audioGrabber_)))
        throw CMediaRecorderException(L"connect audio to audio grabber");
}

void CMediaCapture::BuildAudioChain()
{
    using namespace libmedia;
    const CGraphParameters<CAudioParameters> parameters(audioParameters_);
    if (listener_) {
        listener_->OnAudioFormat(audioParameters_.channels, audioParameters_.sampleRate);
        // Samples that are already 16-bit need no converter; OnAudioFrame then hands them over
        // directly.
        if (audioParameters_.sampleFormat != kSampleFormatS16) {
            samplesSink_ = std::make_unique<CListenerSink>(audioFrameListenerSamples_);
            sampleConverter_ = std::make_unique<CGraphFilterAudio>(kSampleFormatS16, audioParameters_.channels,
                                                                   audioParameters_.sampleRate);
            sampleConverter_->Configure(parameters, 0);
            sampleConverter_->Connect(samplesSink_.get(), 0, 0);
        }
    }
    // The writer takes the device's own sample format; the 16-bit conversion serves the listener
    // alone.
    writer_->AddAudio(audioParameters_);
}

void CMediaCapture::Pause()
{
    if (state_ == kPaused)
        return;
    if (state_ != kCapturing)
        throw CMediaRecorderException(L"only capture pause allowed");
    if (FAILED(control_->Pause()))
        throw CMediaRecorderException(L"pause graph");
    state_ = kPaused;
}

void CMediaCapture::Stop()
{
    // The graph is stopped first so that frames cease before the converters and the writer go. A
    // failure is only noted here, because everything must be released before it is thrown.
    const bool stopped = !control_ || SUCCEEDED(control_->Stop());
    ReleaseGraph();
    std::exception_ptr failure;
    try {
        EndNodes();
    } catch (...) {
        failure = std::current_exception();
    }
    // The file is finished (or as finished as it can be) before anything is reported.
    writer_.reset();
    keptFilters_.clear();
    state_ = kStopped;
    // If both stopping and finishing failed, the caller hears of the graph; the other error is
    // dropped.
    if (!stopped)
        throw CMediaRecorderException(L"stop graph");
    if (failure)
        std::rethrow_exception(failure);
}

void CMediaCapture::ReleaseGraph()
{
    videoWindow_ = nullptr;
    graph_ = nullptr;
    builder_ = nullptr;
    control_ = nullptr;
    videoSource_ = nullptr;
    videoGrabber_ = nullptr;
    audioSource_ = nullptr;
    audioGrabber_ = nullptr;
    // The converters go before the sinks, since they were connected to them by plain pointer.
    sampleConverter_.reset();
    pictureConverter_.reset();
    pictureDecoder_.reset();
    samplesSink_.reset();
    picturesSink_.reset();
}

void CMediaCapture::EndNodes()
{
    // After a failed write the file is left as far as it was written.
    const bool writing = writeFailure_.empty();
    // Cleared for the next recording, so a caller who wants the text from GetWriteFailure must
    // fetch it before Stop.
    writeFailure_.clear();
    videoCompressed_ = false;
    if (writer_ && writing)
        writer_->Finish();
}

template <class TPush>
void CMediaCapture::Write(TPush push)
{
    // After the first failure later frames are skipped, so the handler is called at most once per
    // recording. The caller holds frameLock_.
    if (!writeFailure_.empty())
        return;
    try {
        push();
    } catch (const std::exception& failure) {
        writeFailure_ = FailureMessage(failure);
        if (writeFailureHandler_)
            writeFailureHandler_(writeFailure_);
        // Passed on after it is recorded, so whoever delivered the frame learns of the failure as
        // well.
        throw;
    }
}

template <class TCall>
void CMediaCapture::Tell(TCall call)
{
    // What the listener does with a frame never costs the recording.
    try {
        call();
    } catch (const std::exception&) {
    }
}

void CMediaCapture::OnAudioFrame(const SFrameInfo& frame)
{
    // Audio and video share this lock, so the writer and the listener get one frame at a time even
    // if the streams run on different threads.
    std::lock_guard<std::mutex> lock(frameLock_);
    if (listener_) {
        Tell([&] {
            if (sampleConverter_)
                sampleConverter_->Push(&frame, 0);
            else
                HandOverSamples(frame);
        });
    }
    if (writer_)
        Write([&] { writer_->PushAudio(frame); });
}

void CMediaCapture::HandOverSamples(const SFrameInfo& frame)
{
    const std::int32_t rate = audioParameters_.sampleRate, channels = audioParameters_.channels;
    // A rate or channel count of zero would make the calculations below meaningless or divide by
    // zero.
    if (!listener_ || rate <= 0 || channels <= 0)
        return;
    const auto first = static_cast<unsigned int>(frame.time.ToCount(1, rate));
    // Bytes to samples per channel, at two bytes a sample: 17640 bytes of stereo are 4410.
    const auto count = static_cast<unsigned int>(frame.size / channels / 2);
    listener_->OnAudioSamples(first, count, reinterpret_cast<const short*>(frame.data));
}

void CMediaCapture::OnVideoFrame(const SFrameInfo& frame)
{
    std::lock_guard<std::mutex> lock(frameLock_);
    if (listener_) {
        Tell([&] { TellPicture(frame); });
    }
    if (writer_)
        Write([&] { writer_->PushVideo(frame); });
}

void CMediaCapture::TellPicture(const SFrameInfo& frame)
{
    const double time = frame.time.ToSeconds();
    // Asked before any conversion, so a picture the listener does not want costs no decoding.
    if (!listener_->WantsVideoFrame(time))
        return;
    if (pictureDecoder_) {
        libmedia::SPacketInfo packet;
        packet.pts = frame.time;
        packet.data = frame.data;
        packet.size = frame.size;
        // Each Motion JPEG picture is complete in itself, so every packet counts as a key frame.
        packet.key = true;
        pictureDecoder_->Push(&packet, 0);
    } else if (pictureConverter_) {
        pictureConverter_->Push(&frame, 0);
    } else {
        // Without a decoder or converter the frame is already in the 24-bit format the listener
        // expects.
        listener_->OnVideoFrame(time, frame.data);
    }
}

void CMediaCapture::HandOverPicture(const SFrameInfo& frame)
{
    if (listener_)
        listener_->OnVideoFrame(frame.time.ToSeconds(), frame.data);
}

} // namespace libtamberly::recorder
