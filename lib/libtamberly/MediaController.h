#pragma once

#include <libtamberly/CursorUpdaterImpl.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/TamberlyState.h>

#include <cstdint>
#include <functional>

namespace libtamberly {

/// Where every play, pause, stop and record command arrives: it decides from
/// the editor state what the command means, drives the playback, record and
/// sync controllers, moves the editor state (always after the called
/// controller returned, so a failed start does not enter its state) and
/// advances the cursor from its own clock while playing or recording. It
/// remembers where the cursor stood when an activity started, so that an
/// explicit stop returns there. Nothing is caught here. Application thread only.
class CMediaController : public IMediaController,
                         public CTamberlyState::CListenerHelper,
                         public CCursorUpdaterImpl<CMediaController> {
public:
    /// Editor states.
    enum : unsigned int {
        kIdle = 0,
        kSlideSyncRun = 1,
        kPlaying = 2,
        kPlaybackPaused = 3,
        kRecordingAudio = 4,
        kAudioPaused = 5,
        kRecordingVideo = 6,
        kVideoPaused = 7,
        kSyncRun = 8,
        kRecordRun = 9,
        kRunRecordingAudio = 10,
        kRunAudioPaused = 11,
        kRunRecordingVideo = 12,
        kRunVideoPaused = 13,
    };

    /// Whether a capture device of one kind exists; asked afresh each time.
    using DeviceCheck = std::function<bool()>;

    CMediaController(DeviceCheck hasAudioDevice, DeviceCheck hasVideoDevice);

    void Stop(bool syncArgument) override;
    void Suspend() override;
    void Resume() override;
    void StartSlideSync() override;
    void Play() override;
    void ToggleRecordAudio() override;
    void ToggleRecordVideo() override;
    void Pause() override;
    void PlayPause() override;
    void StartSync() override;
    void StartSyncRecordAudio() override;
    void StartSyncRecordVideo() override;
    std::uint32_t GetStartPosition() const override { return startPosition_; }
    void SetStartPosition(std::uint32_t position) override { startPosition_ = position; }

    /// Playback that reaches the end of the timeline stops there.
    void OnCursorChanged(unsigned int position) override;

private:
    /// The editor states of one kind of recording.
    struct SRecordKind {
        int type;
        unsigned int recording;
        unsigned int paused;
        unsigned int runRecording;
        unsigned int runPaused;
    };

    void ToggleRecord(const SRecordKind& kind, const DeviceCheck& hasDevice);
    void StopInternal(bool restore, bool syncArgument);
    void StartRecording(int recordType);
    void StartSyncSession(int kind, unsigned int state);
    /// False, after asking the main window to refresh its record buttons, when the device is missing.
    bool HasDevice(const DeviceCheck& check);
    /// Makes the timeline follow the cursor.
    void FollowOn();
    unsigned int State() const;
    void SetState(unsigned int state);
    std::uint32_t CursorPosition() const;

    DeviceCheck hasAudioDevice_;
    DeviceCheck hasVideoDevice_;
    std::uint32_t startPosition_ = IMediaController::kNoPosition;
    bool stopping_ = false;
};

} // namespace libtamberly
