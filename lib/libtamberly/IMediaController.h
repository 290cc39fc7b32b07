#pragma once

#include <cstdint>

namespace libtamberly {

/// Play, pause, stop, record and the synchronised runs: every such command of
/// the ribbon, the keys and the buttons comes here; it moves the editor state.
class IMediaController {
public:
    static constexpr std::uint32_t kNoPosition = 0xFFFFFFFF;

    virtual ~IMediaController() = default;
    /// Stops whatever runs and returns the cursor to the start position; the
    /// flag is handed to the sync controller's stop.
    virtual void Stop(bool syncArgument) = 0;
    /// While playing: holds the player and the cursor without leaving state 2.
    virtual void Suspend() = 0;
    /// While playing: lets the player and the cursor run on after Suspend.
    virtual void Resume() = 0;
    /// Opens a slide-sync preview run (state 1).
    virtual void StartSlideSync() = 0;
    /// Starts (from idle) or resumes (from paused) playback.
    virtual void Play() = 0;
    /// Starts, pauses or resumes an audio recording.
    virtual void ToggleRecordAudio() = 0;
    /// Starts, pauses or resumes a video recording.
    virtual void ToggleRecordVideo() = 0;
    virtual void Pause() = 0;
    /// Play when idle or paused, Pause when playing.
    virtual void PlayPause() = 0;
    /// Opens a sync run (state 8).
    virtual void StartSync() = 0;
    /// Open a record run (state 9); nothing without a device of the kind.
    virtual void StartSyncRecordAudio() = 0;
    virtual void StartSyncRecordVideo() = 0;
    /// Where an explicit Stop returns the cursor; kNoPosition when nowhere.
    virtual std::uint32_t GetStartPosition() const = 0;
    virtual void SetStartPosition(std::uint32_t position) = 0;
};

} // namespace libtamberly
