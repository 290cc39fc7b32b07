#pragma once

#include <libtamberly/CaptureWriter.h>
#include <libtamberly/IMediaCapture.h>

#include <com/com_ptr.h>
#include <dshow/interfaces.h>
#include <libmedia/FfmpegInitializer.h>
#include <libmedia/IFrameListener.h>
#include <libmedia/MediaTypes.h>
#include <win32/types.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace libmedia {
class CGraphDecoderVideo;
class CGraphFilterAudio;
class CGraphFilterVideo;
class IGraphFilter;
} // namespace libmedia

namespace libtamberly::recorder {

class CAudioDevice;
class CVideoDevice;

/// The capture engine over a DirectShow capture graph: the camera is shown
/// through a renderer and, while capturing, its pictures and the microphone's
/// sound go through the media engine's encoders into a Matroska file (a WAV
/// file without a camera).
///
/// Threads: the interface runs on the application thread. The grabbers call
/// the frame listeners on the streaming threads; each callback holds the frame
/// lock for its whole run, so the encoders and the listener see one frame at a
/// time. Stop stops the graph before it drops the nodes.
class CMediaCapture : public IMediaCapture {
public:
    enum EState { kStopped = 0, kPaused = 1, kPreviewing = 2, kCapturing = 3 };

    CMediaCapture();
    ~CMediaCapture() override;
    CMediaCapture(const CMediaCapture&) = delete;
    CMediaCapture& operator=(const CMediaCapture&) = delete;

    void SetOutputPath(const std::wstring& path) override;
    void SetPreviewWindow(HWND window) override;
    void SetPreviewRect(int left, int top, int width, int height) override;
    void StartPreview() override;
    void StartCapture() override;
    void Pause() override;
    void Stop() override;
    void SetVideoDevice(const boost::shared_ptr<IVideoDevice>& device) override;
    void SetAudioDevice(const boost::shared_ptr<IAudioDevice>& device) override;
    void SetListener(IListener* listener) override;
    void SetWriteFailureHandler(std::function<void(const std::wstring& message)> handler) override;

    int GetState() const { return state_; }
    /// Where the preview picture stands in the preview window; empty without a preview.
    RECT GetVideoPosition() const;
    /// The message of the first failure to write the file while capturing,
    /// empty while none happened. After it nothing more is written; what was
    /// written is finished by Stop.
    std::wstring GetWriteFailure() const;

private:
    class CFrameListener : public libmedia::IFrameListener {
    public:
        explicit CFrameListener(CMediaCapture& capture) : capture_(capture) {}
        void OnEnd() override {}

    protected:
        CMediaCapture& capture_;
    };
    class CVideoFrameListener : public CFrameListener {
    public:
        using CFrameListener::CFrameListener;
        void OnFrame(const libmedia::SFrameInfo& frame) override { capture_.OnVideoFrame(frame); }
    };
    class CAudioFrameListener : public CFrameListener {
    public:
        using CFrameListener::CFrameListener;
        void OnFrame(const libmedia::SFrameInfo& frame) override { capture_.OnAudioFrame(frame); }
    };
    class CAudioFrameListenerSamples : public CFrameListener {
    public:
        using CFrameListener::CFrameListener;
        void OnFrame(const libmedia::SFrameInfo& frame) override { capture_.HandOverSamples(frame); }
    };
    class CVideoFrameListenerSamples : public CFrameListener {
    public:
        using CFrameListener::CFrameListener;
        void OnFrame(const libmedia::SFrameInfo& frame) override { capture_.HandOverPicture(frame); }
    };

    void BuildGraph();
    CComPtr<IBaseFilter> AddDeviceFilter(IMoniker* moniker, const wchar_t* name, const wchar_t* failure);
    void AddVideoGrabber();
    void AddAudioGrabber();
    void SetCaptureFormat(const AM_MEDIA_TYPE* type);
    void RenderPreview();
    void ConnectVideoGrabber();
    void TryCameraFormats(bool capture);
    void RemoveUnkeptFilters();
    void GetVideoWindow();
    void ApplyPreviewWindow();
    void LayoutVideoWindow();
    void BuildVideoChain();
    void ConnectAudio();
    void BuildAudioChain();
    void ReleaseGraph();
    void EndNodes();

    void OnVideoFrame(const libmedia::SFrameInfo& frame);
    void OnAudioFrame(const libmedia::SFrameInfo& frame);
    void HandOverSamples(const libmedia::SFrameInfo& frame);
    void HandOverPicture(const libmedia::SFrameInfo& frame);
    void TellPicture(const libmedia::SFrameInfo& frame);
    /// Runs a listener call; its failure is dropped.
    template <class TCall>
    void Tell(TCall call);
    /// Runs a push into the file; a failure is kept and ends writing.
    template <class TPush>
    void Write(TPush push);

    std::unique_ptr<CCaptureWriter> writer_;
    std::unique_ptr<libmedia::CGraphFilterAudio> sampleConverter_;
    std::unique_ptr<libmedia::CGraphFilterVideo> pictureConverter_;
    std::unique_ptr<libmedia::CGraphDecoderVideo> pictureDecoder_;
    /// Hand the converters' output to the sample and picture listeners.
    std::unique_ptr<libmedia::IGraphFilter> samplesSink_;
    std::unique_ptr<libmedia::IGraphFilter> picturesSink_;
    std::atomic<int> state_{kStopped};
    std::wstring outputPath_;
    boost::shared_ptr<CVideoDevice> videoDevice_;
    boost::shared_ptr<CAudioDevice> audioDevice_;
    HWND previewWindow_ = nullptr;
    CComPtr<IVideoWindow> videoWindow_;
    RECT previewRect_{0, 0, 0, 0};
    CComPtr<IGraphBuilder> graph_;
    CComPtr<ICaptureGraphBuilder2> builder_;
    CComPtr<IMediaControl> control_;
    CComPtr<IBaseFilter> videoSource_;
    CComPtr<IBaseFilter> videoGrabber_;
    CComPtr<IBaseFilter> audioSource_;
    CComPtr<IBaseFilter> audioGrabber_;
    libmedia::CVideoParameters videoParameters_;
    libmedia::CAudioParameters audioParameters_;
    CVideoFrameListener videoFrameListener_{*this};
    CAudioFrameListener audioFrameListener_{*this};
    CAudioFrameListenerSamples audioFrameListenerSamples_{*this};
    CVideoFrameListenerSamples videoFrameListenerSamples_{*this};
    mutable std::mutex frameLock_;
    IListener* listener_ = nullptr;
    libmedia::CFfmpegInitializer ffmpeg_;
    bool videoCompressed_ = false;
    /// The filters that survive a failed format attempt.
    std::set<IBaseFilter*> keptFilters_;
    /// Guarded by the frame lock.
    std::wstring writeFailure_;
    std::function<void(const std::wstring&)> writeFailureHandler_;
};

} // namespace libtamberly::recorder
