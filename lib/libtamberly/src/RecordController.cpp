/*
 * Runs a capture and the recorder that listens to it. Start builds a CCaptureInitializer, readies
 * its capture, adds a video or audio recorder as listener and goes through Resume to begin; Pause
 * and Resume halt and continue it, and Stop completes the recorder and releases both. stopwatch_
 * is handed to the recorder too, and is started once the capture is known to run. A preview uses
 * the same initializer_ but makes no recorder.
 */
#include <libtamberly/RecordController.h>

#include <libtamberly/AudioRecorder.h>
#include <libtamberly/CaptureInitializer.h>
#include <libtamberly/IRecordContext.h>
#include <libtamberly/MediaRecorderException.h>
#include <libtamberly/VideoRecorder.h>

#include <stdexcept>

namespace libtamberly {

CRecordController::CRecordController(IRecordContext& context) : context_(context) {}

// ownedContext_ must be declared before context_, since members are initialised in declaration
// order and context_ refers to what it holds.
CRecordController::CRecordController(std::unique_ptr<IRecordContext> context)
    : ownedContext_(std::move(context)), context_(*ownedContext_)
{
}

CRecordController::~CRecordController()
{
    try {
        ReleaseRecording();
    } catch (...) {
        // A destructor cannot report; the capture has been stopped regardless.
    }
}

void CRecordController::PrepareCapture()
{
    const auto capture = initializer_->GetCapture();
    // A local reference is captured rather than this, so the handler depends on the context and
    // not on the controller.
    IRecordContext& context = context_;
    capture->SetWriteFailureHandler([&context](const std::wstring& message) { context.OnRecordFailure(message); });
    capture->SetPreviewWindow(previewWindow_);
    capture->SetPreviewRect(previewRect_.left, previewRect_.top, previewRect_.right - previewRect_.left,
                            previewRect_.bottom - previewRect_.top);
}

void CRecordController::Start(int type, std::uint32_t startTime)
{
    recordType_ = type;
    if (type != kRecordVideo && type != kRecordAudio)
        throw std::logic_error("invalid record type");
    // The old initializer goes first: its capture stops before the new one opens the devices.
    initializer_.reset();
    initializer_ = std::make_unique<CCaptureInitializer>(*this, type, context_);
    PrepareCapture();
    if (recorder_) {
        RemoveCaptureListener(recorder_.get());
        recorder_.reset();
    }
    const std::wstring path = initializer_->GetOutputPath();
    if (type == kRecordVideo)
        recorder_ = std::make_unique<CVideoRecorder>(path, stopwatch_, startTime, context_);
    else
        recorder_ = std::make_unique<CAudioRecorder>(path, stopwatch_, startTime, context_);
    AddCaptureListener(recorder_.get());
    Resume();
}

void CRecordController::Resume()
{
    if (!initializer_)
        return;
    if (!initializer_->StartCapture()) {
        // A capture that did not start must not look like a recording.
        const std::wstring failure = initializer_->GetFailure();
        stopwatch_.Reset();
        // Destroys initializer_, which is why the failure text was copied first.
        ReleaseRecording();
        throw recorder::CMediaRecorderException(failure);
    }
    stopwatch_.Start();
}

void CRecordController::Pause()
{
    if (!initializer_)
        return;
    stopwatch_.Stop();
    initializer_->PauseCapture();
}

void CRecordController::Stop(ITracksRecordComplete* sink)
{
    if (!recorder_)
        return;
    stopwatch_.Reset();
    // The capture is told to stop first, so that the recorder completes after the last of its
    // input.
    if (initializer_)
        initializer_->StopCapture();
    try {
        recorder_->Complete(sink);
    } catch (...) {
        // A failed completion must not leave recording wedged.
        ReleaseRecording();
        throw;
    }
    ReleaseRecording();
}

void CRecordController::ReleaseRecording()
{
    // The listener is removed while the recorder still exists, so the capture is not left with a
    // pointer to a deleted one.
    if (recorder_)
        RemoveCaptureListener(recorder_.get());
    recordType_ = kRecordNone;
    recorder_.reset();
    initializer_.reset();
}

void CRecordController::StartVideoPreview()
{
    recordType_ = kRecordVideo;
    initializer_.reset();
    initializer_ = std::make_unique<CCaptureInitializer>(*this, kRecordVideo, context_);
    PrepareCapture();
    initializer_->StartPreview();
}

void CRecordController::Cancel()
{
    if (initializer_) {
        initializer_->StopCapture();
        initializer_.reset();
    }
    recordType_ = kRecordNone;
}

// The controller keeps ownership, and the pointer dies with the next Start, Stop or failed Resume.
// A specific type that differs from recordType_ gives null.
IMediaRecorder* CRecordController::GetRecorder(int type)
{
    if (type == kRecordAny || type == recordType_)
        return recorder_.get();
    return nullptr;
}

void CRecordController::SetVideoWindow(HWND window)
{
    previewWindow_ = window;
    if (initializer_)
        initializer_->GetCapture()->SetPreviewWindow(window);
}

void CRecordController::SetVideoRect(int left, int top, int width, int height)
{
    if (initializer_) {
        initializer_->GetCapture()->SetPreviewRect(left, top, width, height);
        return;
    }
    // Kept as edges: 10, 20, 320, 240 becomes right 330 and bottom 260, from which PrepareCapture
    // gets 320 by 240 back.
    previewRect_ = RECT{left, top, left + width, top + height};
}

} // namespace libtamberly
