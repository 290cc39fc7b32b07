#pragma once

#include <libtamberly/IMediaCapture.h>

#include <cstdint>

namespace libtamberly {

class IMediaRecorder;
class ITracksRecordComplete;

/// A capture listener that hands everything on to listeners of its own.
class IMediaCaptureListener : public recorder::IMediaCapture::IListener {
public:
    /// The listener is not owned; adding it twice keeps it once.
    virtual void AddCaptureListener(recorder::IMediaCapture::IListener* listener) = 0;
    /// Once this returns, the listener is not called again.
    virtual void RemoveCaptureListener(recorder::IMediaCapture::IListener* listener) = 0;
};

/// The editor's recording of narration from the capture devices: one audio or
/// video recording at a time, or the camera's preview. Used on the
/// application thread.
class IRecordController : public IMediaCaptureListener {
public:
    enum ERecordType { kNone = 0, kVideo = 1, kAudio = 2, kAny = 3 };

    /// Records `type` (kVideo or kAudio) for a track that starts at
    /// `startTime` ms. Throws std::logic_error "invalid record type" for
    /// another type, and CMediaRecorderException when the capture cannot
    /// start (nothing is then recording).
    virtual void Start(int type, std::uint32_t startTime) = 0;
    /// Throws as Start when the capture cannot go on; the recording is then released.
    virtual void Resume() = 0;
    virtual void Pause() = 0;
    /// Completes the recording into a track (see IMediaRecorder::Complete);
    /// nothing without a recording.
    virtual void Stop(ITracksRecordComplete* sink) = 0;
    virtual void StartVideoPreview() = 0;
    /// Ends the capture (the preview) without completing anything.
    virtual void Cancel() = 0;
    virtual bool HasPreviewWindow() const = 0;
    /// The running recorder when it is of `type` (kAny for either); null otherwise.
    virtual IMediaRecorder* GetRecorder(int type) const = 0;
};

/// A controller that shows video in a window of a view.
class IViewable {
public:
    virtual void SetVideoWindow(HWND window) = 0;
    virtual void SetVideoRect(int left, int top, int width, int height) = 0;
    virtual ~IViewable() = default;
};

} // namespace libtamberly
