/*
 * Renders sound and pictures at the moment the graph's clock says they are due. Samples enter
 * through the input pin's Receive, which waits on the upstream thread in WaitUntilDue and then
 * calls the derived class's Render: the audio renderer writes to a sound output, the video
 * renderer scales into the owner window's surface. State changes and flushes reach the waiting
 * thread through an event that makes it look again at state_, runStart_ and the pin's flushing
 * flag. Those values must therefore be set before the event is signalled.
 */
#include "graph_objects.h"
#include "packet.h"
#include "sound_output.h"

#include <com/object.h>
#include <dshow/pin.h>
#include <win32/clock.h>
#include <win32/event.h>
#include <win32/handle.h>
#include <win32/surface.h>
#include <win32/wait.h>
#include <win32/window.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace dshow {
namespace {

constexpr LONG kWindowStyleDefault = 0x02000000 | 0x00CF0000; // WS_CLIPCHILDREN | WS_OVERLAPPEDWINDOW

// A renderer's common part: one input pin whose Receive waits until the
// sample's start is due on the graph's clock (and, while paused, until the
// graph runs), then renders it on the upstream thread. The end of the stream
// is reported once the last sample's end is due. Stop and flushing end every
// wait at once, so the upstream thread leaves the filter.
class CRendererBase : public CBaseFilter {
public:
    class CPin : public CBaseInputPin {
    public:
        explicit CPin(CRendererBase* renderer)
            : CBaseInputPin(L"renderer input", renderer, &renderer->lock_, nullptr, L"Input"), renderer_(renderer)
        {
        }
        HRESULT CheckMediaType(const CMediaType* type) override { return renderer_->CheckMediaType(*type); }
        HRESULT SetMediaType(const CMediaType* type) override
        {
            // The base class stores the type first, so that the renderer and later
            // CurrentMediaType agree; Planes reads the subtype from there to order the chroma
            // planes.
            const HRESULT hr = CBaseInputPin::SetMediaType(type);
            return FAILED(hr) ? hr : renderer_->SetMediaType(*type);
        }
        HRESULT Receive(IMediaSample* sample) override
        {
            // Held through the wait and the drawing, so an EndOfStream from another thread cannot
            // overtake a sample.
            std::lock_guard<std::mutex> receiving(renderer_->receive_);
            // Fills m_SampleProps, which the rest of this method reads. A result other than S_OK,
            // such as S_FALSE during a flush, goes back upstream without rendering.
            const HRESULT hr = CBaseInputPin::Receive(sample);
            if (hr != S_OK)
                return hr;
            const bool timed = (m_SampleProps.dwSampleFlags & AM_SAMPLE_TIMEVALID) != 0;
            if (!renderer_->WaitUntilDue(timed, m_SampleProps.tStart))
                return S_FALSE;
            // Samples without a time leave lastStop_ alone, so the end of the stream is measured
            // from the last one that had a time.
            if (timed)
                renderer_->lastStop_ = m_SampleProps.tStop;
            renderer_->Render(m_SampleProps.pbBuffer, m_SampleProps.lActual);
            return S_OK;
        }
        HRESULT EndOfStream() override
        {
            std::lock_guard<std::mutex> receiving(renderer_->receive_);
            if (CheckStreaming() != S_OK)
                return S_OK;
            // Blocks the upstream thread until the last sample has had its full length, and while
            // paused until the graph runs. If a stop or flush cuts the wait short, no EC_COMPLETE
            // is sent. With no timed sample in the segment lastStop_ is 0, which is due as soon as
            // the graph's start time is reached.
            if (renderer_->WaitUntilDue(true, renderer_->lastStop_))
                renderer_->NotifyEvent(EC_COMPLETE, S_OK, 0);
            return S_OK;
        }
        HRESULT BeginFlush() override
        {
            // The base class raises the flushing flag before the wake-up; the other way round, the
            // waiting thread could find nothing changed and go back to sleep.
            CBaseInputPin::BeginFlush();
            renderer_->Wake();
            return S_OK;
        }
        HRESULT NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate) override
        {
            // Times start again with a segment, so an end of stream without samples must not wait
            // for the stop time of the segment before.
            renderer_->lastStop_ = 0;
            return CBaseInputPin::NewSegment(start, stop, rate);
        }

    private:
        CRendererBase* renderer_;
    };

    // An auto-reset event, not signalled at first. A signal sent while nobody waits stays until
    // the next wait, so a change that falls between the checks in WaitUntilDue and its wait is not
    // lost.
    CRendererBase(LPCTSTR name, REFCLSID clsid)
        : CBaseFilter(name, nullptr, &lock_, clsid), pin_(this), wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr))
    {
    }
    ~CRendererBase() override { CloseHandle(wake_); }

    int GetPinCount() override { return 1; }
    CBasePin* GetPin(int index) override { return index == 0 ? &pin_ : nullptr; }

    HRESULT Stop() override
    {
        // Set and signalled before the base class stops the pin, so that a thread waiting in
        // Receive is already on its way out.
        state_ = State_Stopped;
        Wake();
        return CBaseFilter::Stop();
    }
    HRESULT Pause() override
    {
        const HRESULT hr = CBaseFilter::Pause();
        state_ = State_Paused;
        // Going from running to paused, this makes a thread that sleeps until a deadline look
        // again and wait for the next Run instead.
        Wake();
        return hr;
    }
    HRESULT Run(REFERENCE_TIME start) override
    {
        const HRESULT hr = CBaseFilter::Run(start);
        // Stored before state_: a thread that sees State_Running must already find the new start
        // time, or it would reckon the due time from the previous run.
        runStart_ = start;
        state_ = State_Running;
        Wake();
        return hr;
    }

protected:
    // S_OK accepts the type; S_FALSE refuses it.
    virtual HRESULT CheckMediaType(const CMediaType& type) = 0;
    virtual HRESULT SetMediaType(const CMediaType&) { return S_OK; }
    // Runs on the upstream thread with receive_ held, after the sample has come due.
    virtual void Render(const BYTE* data, LONG size) = 0;

    CCritSec lock_;
    CPin pin_;

private:
    void Wake() { SetEvent(wake_); }

    // False when the wait ended by a stop or a flush.
    bool WaitUntilDue(bool timed, REFERENCE_TIME start)
    {
        for (;;) {
            // Looked at first on each pass, so a stop or flush wins over a sample that has come
            // due meanwhile.
            if (state_ == State_Stopped || pin_.IsFlushing())
                return false;
            // Stays in force while paused: only Wake ends that wait, even for a sample without a
            // time.
            ULONGLONG deadline = win32::kWaitForever;
            if (state_ == State_Running) {
                IReferenceClock* clock = m_pClock;
                // Without a time or a clock there is nothing to wait for, but only once the graph
                // runs.
                if (!timed || !clock)
                    return true;
                // Read before the graph's clock: the wait may end early, never late.
                const ULONGLONG base = win32::CurrentClock().MonotonicTime();
                REFERENCE_TIME now = 0;
                clock->GetTime(&now);
                // Sample times count from the start of the run. With runStart_ 50000000, start
                // 10000000 and now 58000000, the sample is due at 60000000, and the deadline lies
                // 2000000 units, or 200 ms, after base.
                const REFERENCE_TIME due = runStart_ + start;
                if (now >= due)
                    return true;
                deadline = base + static_cast<ULONGLONG>(due - now);
            }
            // The result is not needed: a timeout and a wake-up both lead back to the checks
            // above, which decide afresh.
            win32::WaitForSingleObjectUntil(wake_, deadline);
        }
    }

    // Keeps Receive and EndOfStream apart, and is held while they wait. Stop, Pause, Run and
    // BeginFlush must not take it: they are what ends such a wait, and would block behind it.
    std::mutex receive_;
    HANDLE wake_;
    // The renderer's own copy of the filter state, atomic because the upstream thread reads it
    // without taking lock_.
    std::atomic<int> state_{State_Stopped};
    std::atomic<REFERENCE_TIME> runStart_{0};
    REFERENCE_TIME lastStop_ = 0;
};

// Sound is consumed at the pace of the clock it provides, and played on the
// machine's sound output when there is one (see CSoundOutput); the clock stays
// the graph's either way, so a slow or missing sound card never changes timing.
class CAudioRenderer : public CRendererBase, public IReferenceClock, public IBasicAudio {
public:
    CAudioRenderer() : CRendererBase(L"audio renderer", CLSID_DSoundRender) {}

    DECLARE_IUNKNOWN
    DECLARE_NO_DISPATCH
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        // The two added interfaces are answered here; everything else, the filter's own interfaces
        // included, goes to the base class.
        if (IsEqualGUID(iid, IID_IReferenceClock))
            return GetInterface(static_cast<IReferenceClock*>(this), object);
        if (IsEqualGUID(iid, IID_IBasicAudio))
            return GetInterface(static_cast<IBasicAudio*>(this), object);
        return CRendererBase::NonDelegatingQueryInterface(iid, object);
    }

    HRESULT GetTime(REFERENCE_TIME* time) override
    {
        if (!time)
            return E_POINTER;
        *time = ClockTime();
        return S_OK;
    }
    // The clock can only be read, not asked for a notice. The wait in WaitUntilDue does without
    // one, since it works out its own deadline.
    HRESULT AdviseTime(REFERENCE_TIME, REFERENCE_TIME, HANDLE, DWORD_PTR*) override { return E_NOTIMPL; }
    HRESULT AdvisePeriodic(REFERENCE_TIME, REFERENCE_TIME, HSEMAPHORE, DWORD_PTR*) override { return E_NOTIMPL; }
    HRESULT Unadvise(DWORD_PTR) override { return E_NOTIMPL; }

    HRESULT put_Volume(LONG volume) override
    {
        // Hundredths of a decibel, from -10000 for silence to 0 for full volume; values outside
        // are refused and leave the stored one unchanged.
        if (volume < -10000 || volume > 0)
            return E_INVALIDARG;
        volume_ = volume;
        return S_OK;
    }
    HRESULT get_Volume(LONG* volume) override
    {
        if (!volume)
            return E_POINTER;
        *volume = volume_;
        return S_OK;
    }
    HRESULT put_Balance(LONG balance) override
    {
        // From -10000 to 10000, with 0 as the centre.
        if (balance < -10000 || balance > 10000)
            return E_INVALIDARG;
        balance_ = balance;
        return S_OK;
    }
    HRESULT get_Balance(LONG* balance) override
    {
        if (!balance)
            return E_POINTER;
        *balance = balance_;
        return S_OK;
    }

protected:
    HRESULT CheckMediaType(const CMediaType& type) override
    {
        // The size is checked before the header is copied out. The copy through memcpy also makes
        // no demand on the alignment of the format block.
        if (!IsEqualGUID(type.majortype, MEDIATYPE_Audio) || !IsEqualGUID(type.formattype, FORMAT_WaveFormatEx) ||
            !type.pbFormat || type.cbFormat < sizeof(WAVEFORMATEX))
            return S_FALSE;
        WAVEFORMATEX format;
        std::memcpy(&format, type.pbFormat, sizeof(format));
        const bool pcm = format.wFormatTag == WAVE_FORMAT_PCM || format.wFormatTag == WAVE_FORMAT_EXTENSIBLE;
        return pcm && format.nChannels > 0 && format.nSamplesPerSec > 0 ? S_OK : S_FALSE;
    }
    HRESULT SetMediaType(const CMediaType& type) override
    {
        WAVEFORMATEX format;
        std::memcpy(&format, type.pbFormat, sizeof(format));
        // The new output is opened before the assignment releases the previous one. The format was
        // already checked by CheckMediaType, so it is copied here without another test.
        output_ = CSoundOutput::Open(format);
        return S_OK;
    }
    void Render(const BYTE* data, LONG size) override
    {
        // Without an output the data is dropped; the pace stays the same, because Receive has
        // already waited.
        if (output_)
            output_->Write(data, size);
    }

private:
    std::unique_ptr<CSoundOutput> output_;
    std::atomic<LONG> volume_{0};
    std::atomic<LONG> balance_{0};
};

// What Render needs to know of the connected type. width is the part of a row that is drawn,
// stride the whole row: a type 720 wide whose source rectangle ends at 704 has width 704 and
// stride 720.
struct SPictureLayout {
    AVPixelFormat format = AV_PIX_FMT_NONE;
    int width = 0;
    int height = 0;
    int stride = 0; // of the first plane, in pixels of the type's biWidth
    bool bottomUp = false;
    REFERENCE_TIME perFrame = 0;
    /// Motion-JPEG images, decoded before they are drawn.
    bool jpeg = false;
};

// Draws each picture, scaled, into the owner window's surface at the video
// window's position (the whole client area until one is set).
class CVideoRenderer : public CRendererBase, public IVideoWindow, public IBasicVideo {
public:
    explicit CVideoRenderer(REFCLSID clsid) : CRendererBase(L"video renderer", clsid) {}
    // These three FFmpeg calls accept null, so a renderer that never drew a picture needs no
    // special case.
    ~CVideoRenderer() override
    {
        sws_freeContext(scaler_);
        avcodec_free_context(&decoder_);
        av_frame_free(&decoded_);
    }

    DECLARE_IUNKNOWN
    DECLARE_NO_DISPATCH
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (IsEqualGUID(iid, IID_IVideoWindow))
            return GetInterface(static_cast<IVideoWindow*>(this), object);
        if (IsEqualGUID(iid, IID_IBasicVideo))
            return GetInterface(static_cast<IBasicVideo*>(this), object);
        return CRendererBase::NonDelegatingQueryInterface(iid, object);
    }

    HRESULT put_Caption(BSTR) override { return S_OK; }
    HRESULT get_Caption(BSTR* caption) override
    {
        if (!caption)
            return E_POINTER;
        *caption = SysAllocString(L"");
        return S_OK;
    }
    HRESULT put_WindowStyle(LONG style) override
    {
        style_ = style;
        return S_OK;
    }
    HRESULT get_WindowStyle(LONG* style) override
    {
        if (!style)
            return E_POINTER;
        *style = style_;
        return S_OK;
    }
    HRESULT put_Visible(LONG visible) override
    {
        visible_ = visible;
        return S_OK;
    }
    HRESULT get_Visible(LONG* visible) override
    {
        if (!visible)
            return E_POINTER;
        *visible = visible_;
        return S_OK;
    }
    HRESULT put_Owner(OAHWND owner) override
    {
        // Render holds the same lock while it draws. Once this returns, no drawing into the
        // previous owner is under way and later pictures go to the new one.
        std::lock_guard<std::mutex> lock(window_);
        owner_ = owner;
        return S_OK;
    }
    HRESULT get_Owner(OAHWND* owner) override
    {
        if (!owner)
            return E_POINTER;
        std::lock_guard<std::mutex> lock(window_);
        *owner = owner_;
        return S_OK;
    }
    HRESULT SetWindowPosition(LONG left, LONG top, LONG width, LONG height) override
    {
        if (width < 0 || height < 0)
            return E_INVALIDARG;
        std::lock_guard<std::mutex> lock(window_);
        // Kept as edges, not as a size: left 10 and width 320 give a right edge of 330. A width or
        // height of 0 is accepted, and then nothing is drawn.
        position_ = {left, top, left + width, top + height};
        positioned_ = true;
        return S_OK;
    }
    HRESULT GetWindowPosition(LONG* left, LONG* top, LONG* width, LONG* height) override
    {
        if (!left || !top || !width || !height)
            return E_POINTER;
        std::lock_guard<std::mutex> lock(window_);
        *left = position_.left;
        *top = position_.top;
        *width = position_.right - position_.left;
        *height = position_.bottom - position_.top;
        return S_OK;
    }

    HRESULT get_AvgTimePerFrame(REFERENCE_TIME* time) override
    {
        if (!time)
            return E_POINTER;
        if (!pin_.IsConnected())
            return VFW_E_NOT_CONNECTED;
        *time = layout_.perFrame;
        return S_OK;
    }
    HRESULT get_SourceWidth(LONG* width) override
    {
        LONG height = 0;
        // GetVideoSize does the checks for both single getters: a null pointer is refused there,
        // and so is an unconnected pin.
        return GetVideoSize(width, &height);
    }
    HRESULT get_SourceHeight(LONG* height) override
    {
        LONG width = 0;
        return GetVideoSize(&width, height);
    }
    HRESULT GetVideoSize(LONG* width, LONG* height) override
    {
        if (!width || !height)
            return E_POINTER;
        if (!pin_.IsConnected())
            return VFW_E_NOT_CONNECTED;
        *width = layout_.width;
        *height = layout_.height;
        return S_OK;
    }

protected:
    static bool Describe(const CMediaType& type, SPictureLayout& layout)
    {
        if (!IsEqualGUID(type.majortype, MEDIATYPE_Video))
            return false;
        REFERENCE_TIME perFrame = 0;
        const BITMAPINFOHEADER* bitmap = PictureHeader(type, &perFrame);
        if (!bitmap)
            return false;
        // RGB32 lies in memory as blue, green, red and a spare byte, hence BGRA. YV12 shares a row
        // format with I420 and IYUV; Planes sorts out their different chroma order.
        const struct {
            const GUID* subtype;
            AVPixelFormat format;
        } known[] = {{&MEDIASUBTYPE_RGB32, AV_PIX_FMT_BGRA},   {&MEDIASUBTYPE_YUY2, AV_PIX_FMT_YUYV422},
                     {&MEDIASUBTYPE_UYVY, AV_PIX_FMT_UYVY422}, {&MEDIASUBTYPE_YV12, AV_PIX_FMT_YUV420P},
                     {&MEDIASUBTYPE_I420, AV_PIX_FMT_YUV420P}, {&MEDIASUBTYPE_IYUV, AV_PIX_FMT_YUV420P},
                     {&MEDIASUBTYPE_NV12, AV_PIX_FMT_NV12}};
        // Clears what an earlier type left behind, such as the jpeg flag.
        layout = SPictureLayout{};
        for (const auto& row : known) {
            if (IsEqualGUID(*row.subtype, type.subtype))
                layout.format = row.format;
        }
        if (IsEqualGUID(type.subtype, MEDIASUBTYPE_MJPG)) {
            // The decoded images' own format is used when they are drawn.
            layout.format = AV_PIX_FMT_YUVJ422P;
            layout.jpeg = true;
        }
        if (layout.format == AV_PIX_FMT_NONE || bitmap->biWidth <= 0 || bitmap->biHeight == 0)
            return false;
        // The picture is the stride wide unless the source rectangle says less.
        layout.stride = bitmap->biWidth;
        layout.width = bitmap->biWidth;
        // A negative biHeight only marks rows stored from the top down, so the picture's height is
        // its absolute value.
        layout.height = bitmap->biHeight < 0 ? -bitmap->biHeight : bitmap->biHeight;
        const auto* common = reinterpret_cast<const VIDEOINFOHEADER*>(type.pbFormat);
        // An empty source rectangle, or one reaching past the row, is ignored and the full width
        // stays.
        if (common->rcSource.right > 0 && common->rcSource.right <= bitmap->biWidth)
            layout.width = common->rcSource.right;
        // Only RGB uses the sign of biHeight for its row order; the YUV formats are top-down
        // whichever sign they carry.
        layout.bottomUp = layout.format == AV_PIX_FMT_BGRA && bitmap->biHeight > 0;
        layout.perFrame = perFrame;
        return true;
    }

    HRESULT CheckMediaType(const CMediaType& type) override
    {
        // Tried on a local layout, so that asking about a type does not disturb the one in use.
        SPictureLayout layout;
        return Describe(type, layout) ? S_OK : S_FALSE;
    }
    HRESULT SetMediaType(const CMediaType& type) override
    {
        // layout_ may change between two pictures but not during one, because Render holds this
        // lock too.
        std::lock_guard<std::mutex> lock(window_);
        if (!Describe(type, layout_))
            return E_FAIL;
        // The source's size may not say the picture's: a playback pin offers
        // its picture size and honours a wider stride.
        return S_OK;
    }

    void Render(const BYTE* data, LONG size) override
    {
        std::lock_guard<std::mutex> lock(window_);
        if (!owner_ || !data)
            return;
        const win32::SurfaceView surface = win32::GetWindowSurface(reinterpret_cast<HWND>(owner_));
        if (!surface.pixels)
            return;
        RECT target = positioned_ ? position_ : RECT{0, 0, surface.width, surface.height};
        // Cut to the surface, since the scaler writes wherever it is pointed: a left edge of -20
        // becomes 0, and a right edge of 700 on a surface 640 wide becomes 640. A window wholly
        // outside leaves no width or height and nothing is drawn.
        target.left = std::max<LONG>(target.left, 0);
        target.top = std::max<LONG>(target.top, 0);
        target.right = std::min<LONG>(target.right, surface.width);
        target.bottom = std::min<LONG>(target.bottom, surface.height);
        const int width = target.right - target.left, height = target.bottom - target.top;
        if (width <= 0 || height <= 0)
            return;
        const BYTE* planes[4] = {};
        int strides[4] = {};
        AVPixelFormat format = layout_.format;
        if (layout_.jpeg) {
            // The scaler is set up with the connected size, so an image of any other size is
            // skipped rather than read beyond its planes.
            if (!Decode(data, size) || decoded_->width != layout_.width || decoded_->height != layout_.height)
                return;
            for (int plane = 0; plane < 4; ++plane) {
                planes[plane] = decoded_->data[plane];
                strides[plane] = decoded_->linesize[plane];
            }
            // The image may be 4:2:0 or 4:2:2 whatever the type said, so the scaler gets the
            // format the decoder reports.
            format = static_cast<AVPixelFormat>(decoded_->format);
        } else if (!Planes(data, size, planes, strides)) {
            return;
        }
        // Returns the same context while sizes and format stay as they were, and otherwise frees
        // it and makes another. The result must therefore replace scaler_ each time.
        scaler_ = sws_getCachedContext(scaler_, layout_.width, layout_.height, format, width, height, AV_PIX_FMT_BGRA,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_)
            return;
        // The surface has 4 bytes a pixel: top 50 and left 100 with a stride of 2560 start at byte
        // 50 * 2560 + 400 = 128400.
        uint8_t* out[4] = {surface.pixels + target.top * surface.stride + target.left * 4};
        int outStrides[4] = {surface.stride};
        sws_scale(scaler_, planes, strides, 0, layout_.height, out, outStrides);
        win32::NotifySurfaceChanged(reinterpret_cast<HWND>(owner_), target);
    }

private:
    // One Motion-JPEG image into decoded_; false when it does not decode.
    bool Decode(const BYTE* data, LONG size)
    {
        // Made at the first image and kept. After a failure decoder_ is null again, so the next
        // image makes a new attempt.
        if (!decoder_) {
            const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
            decoder_ = codec ? avcodec_alloc_context3(codec) : nullptr;
            if (!decoder_ || avcodec_open2(decoder_, codec, nullptr) < 0) {
                avcodec_free_context(&decoder_);
                return false;
            }
        }
        if (!decoded_ && !(decoded_ = av_frame_alloc()))
            return false;
        // A copy, since the decoder reads past the end of what it is given.
        PacketPtr packet = NewPacket();
        if (!packet || size <= 0 || av_new_packet(packet.get(), size) < 0)
            return false;
        std::memcpy(packet->data, data, static_cast<size_t>(size));
        // Each image is complete in itself, so one packet in gives one frame out. The planes in
        // decoded_ hold until the next call, which is long enough for Render.
        return avcodec_send_packet(decoder_, packet.get()) == 0 && avcodec_receive_frame(decoder_, decoded_) == 0;
    }

    // The planes of one sample in the connected layout; false when it is too short.
    bool Planes(const BYTE* data, LONG size, const BYTE* planes[4], int strides[4]) const
    {
        const int s = layout_.stride, h = layout_.height;
        size_t needed = 0;
        switch (layout_.format) {
        case AV_PIX_FMT_BGRA:
            strides[0] = s * 4;
            needed = static_cast<size_t>(strides[0]) * h;
            // A bottom-up picture starts at its last row and steps backwards. For 640 by 480 the
            // stride is 2560, the first row read lies at 479 * 2560 = 1226240, and the step is
            // -2560. `needed` is worked out before the sign changes, since a negative stride would
            // turn into a huge size.
            planes[0] = layout_.bottomUp ? data + static_cast<size_t>(h - 1) * strides[0] : data;
            if (layout_.bottomUp)
                strides[0] = -strides[0];
            break;
        case AV_PIX_FMT_YUYV422:
        case AV_PIX_FMT_UYVY422:
            // Two bytes a pixel, as each pair of pixels shares its chroma: a stride of 640 pixels
            // is 1280 bytes.
            strides[0] = s + (s + 1) / 2 * 2;
            planes[0] = data;
            needed = static_cast<size_t>(strides[0]) * h;
            break;
        case AV_PIX_FMT_YUV420P: {
            // The chroma planes have half the width and height. For 640 by 480 that is 307200
            // bytes of luma and twice 320 * 240 = 76800, together 460800.
            const int chroma = (s + 1) / 2;
            strides[0] = s;
            strides[1] = strides[2] = chroma;
            planes[0] = data;
            const BYTE* first = data + static_cast<size_t>(s) * h;
            const BYTE* second = first + static_cast<size_t>(chroma) * (h / 2);
            // YV12 stores V before U, while I420 and IYUV store U first. The scaler expects U in
            // plane 1, so the pointers are swapped here; otherwise red and blue would change
            // places.
            const bool yv12 = IsEqualGUID(pin_.CurrentMediaType().subtype, MEDIASUBTYPE_YV12);
            planes[1] = yv12 ? second : first; // U
            planes[2] = yv12 ? first : second; // V
            needed = static_cast<size_t>(s) * h + static_cast<size_t>(chroma) * (h / 2) * 2;
            break;
        }
        case AV_PIX_FMT_NV12:
            strides[0] = s;
            // U and V alternate in one plane, so its rows are as long as the luma rows but there
            // are half as many: 640 by 480 needs 307200 + 640 * 240 = 460800 bytes.
            strides[1] = (s + 1) / 2 * 2;
            planes[0] = data;
            planes[1] = data + static_cast<size_t>(s) * h;
            needed = static_cast<size_t>(s) * h + static_cast<size_t>(strides[1]) * (h / 2);
            break;
        default:
            return false;
        }
        // The sign is tested first, because a negative size would become a very large one in the
        // cast. The caller may use the planes only when this is true.
        return size >= 0 && static_cast<size_t>(size) >= needed;
    }

    // Held by Render for a whole picture, so that owner, position and layout do not change while
    // one is drawn.
    std::mutex window_;
    OAHWND owner_ = 0;
    RECT position_{0, 0, 0, 0};
    bool positioned_ = false;
    LONG style_ = kWindowStyleDefault;
    // -1 is the automation value for true, so the window counts as visible from the start.
    LONG visible_ = -1;
    SPictureLayout layout_;
    // This and the two below are created when first needed, and are used only by Render, under
    // window_, and by the destructor.
    SwsContext* scaler_ = nullptr;
    AVCodecContext* decoder_ = nullptr;
    AVFrame* decoded_ = nullptr;
};

} // namespace

// The class id is passed on to the base filter, so one class can serve under more than one id. The
// returned pointer holds the filter's first reference.
CComPtr<IBaseFilter> MakeVideoRenderer(REFCLSID clsid)
{
    return CComPtr<IBaseFilter>(static_cast<IBaseFilter*>(new CVideoRenderer(clsid)));
}

CComPtr<IBaseFilter> MakeAudioRenderer()
{
    return CComPtr<IBaseFilter>(static_cast<IBaseFilter*>(new CAudioRenderer));
}

} // namespace dshow
