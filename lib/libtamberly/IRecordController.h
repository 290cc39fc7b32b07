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
    /// Record types: 0 none, 1 video, 2 audio; GetRecorder also takes 3, any.
    static constexpr int kRecordNone = 0;
    static constexpr int kRecordVideo = 1;
    static constexpr int kRecordAudio = 2;
    static constexpr int kRecordAny = 3;

    /// Records `type` (kRecordVideo or kRecordAudio) for a track that starts at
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
    /// The current recorder when it is of `type` (kRecordAny for either); null otherwise.
    virtual IMediaRecorder* GetRecorder(int type) = 0;
    /// Lets go of the recorder and its capture.
    virtual void ReleaseRecording() = 0;
};

} // namespace libtamberly
