#pragma once

#include <libtamberly/IRecordController.h>
#include <libtamberly/IViewable.h>
#include <libtamberly/MediaCaptureListener.h>
#include <libtamberly/Timer.h>

#include <win32/geometry.h>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

namespace libtamberly {

class CMediaRecorderImpl;
class IRecordContext;

/// The editor's one entry to recording: it owns the current recorder and the
/// capture initializer (which owns the capture engine), keeps the recording's
/// stopwatch, places the camera preview and fans the capture's reports out to
/// its capture listeners (the recorder among them).
class CRecordController : public CMediaCaptureListener<IRecordController>, public IViewable {
public:
    /// Makes and runs the capture engine of one recording or preview.
    class ICaptureInitializer {
    public:
        virtual ~ICaptureInitializer() = default;
        virtual std::wstring GetOutputPath() const = 0;
        /// Each is false when the engine failed; GetFailure then tells why.
        virtual bool StartCapture() = 0;
        virtual bool StartPreview() = 0;
        virtual bool PauseCapture() = 0;
        virtual bool StopCapture() = 0;
        virtual boost::shared_ptr<recorder::IMediaCapture> GetCapture() const = 0;
        /// The message of the last failure; empty when the last call succeeded.
        virtual std::wstring GetFailure() const = 0;
    };

    /// The context outlives the controller.
    explicit CRecordController(IRecordContext& context);
    /// The controller owns the context.
    explicit CRecordController(std::unique_ptr<IRecordContext> context);
    ~CRecordController() override;
    CRecordController(const CRecordController&) = delete;
    CRecordController& operator=(const CRecordController&) = delete;

    void Start(int type, std::uint32_t startTime) override;
    void Resume() override;
    void Pause() override;
    void Stop(ITracksRecordComplete* sink) override;
    void StartVideoPreview() override;
    void Cancel() override;
    bool HasPreviewWindow() const override { return previewWindow_ != nullptr; }
    IMediaRecorder* GetRecorder(int type) override;
    /// Removes the recorder from the listeners and deletes it and the initializer.
    void ReleaseRecording() override;

    void SetVideoWindow(HWND window) override;
    void SetVideoRect(int left, int top, int width, int height) override;

    const CTimer& GetStopwatch() const { return stopwatch_; }

private:
    void PrepareCapture();

    std::unique_ptr<IRecordContext> ownedContext_;
    IRecordContext& context_;
    int recordType_ = kRecordNone;
    CTimer stopwatch_;
    std::unique_ptr<CMediaRecorderImpl> recorder_;
    std::unique_ptr<ICaptureInitializer> initializer_;
    HWND previewWindow_ = nullptr;
    RECT previewRect_{0, 0, 0, 0};
};

} // namespace libtamberly
