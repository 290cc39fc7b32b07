#pragma once

namespace libtamberly {

class IMediaRecorder;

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
};

} // namespace libtamberly
