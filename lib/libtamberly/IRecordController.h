#pragma once

#include <cstdint>

namespace libtamberly {

class IMediaRecorder;
class ITracksRecordComplete;

/// Records audio or video from the capture devices. Its full set of
/// operations comes with the record controller itself.
class IRecordController {
public:
    /// Record types: 0 none, 1 video, 2 audio; GetRecorder also takes 3, any.
    static constexpr int kRecordNone = 0;
    static constexpr int kRecordVideo = 1;
    static constexpr int kRecordAudio = 2;
    static constexpr int kRecordAny = 3;

    virtual ~IRecordController() = default;
    /// The current recorder when it is of that type (or any, for 3); else null.
    virtual IMediaRecorder* GetRecorder(int recordType) = 0;
    /// Lets go of the recorder and its capture.
    virtual void ReleaseRecording() = 0;
    /// Records `type` (kRecordVideo or kRecordAudio) for a track that starts at `startTime` ms.
    virtual void Start(int type, std::uint32_t startTime) = 0;
    virtual void Resume() = 0;
    virtual void Pause() = 0;
    /// Completes the recording into a track, handed to `sink`; nothing without a recording.
    virtual void Stop(ITracksRecordComplete* sink) = 0;
    virtual void StartVideoPreview() = 0;
    /// Ends the capture (the preview) without completing anything.
    virtual void Cancel() = 0;
};

} // namespace libtamberly
