#pragma once

#include <libtamberly/IEventDispatcher.h>

#include <win32/user_types.h>

#include <cstdint>

namespace libtamberly {

/// One sync run over the open presentation: the slide show follows the
/// cursor's slide, and passes over the slides preview the narration, time the
/// animation steps (sync) or record narration while the presses time them.
/// Listeners receive the event codes below. Application thread only.
class ISyncManager : public IEventDispatcher<unsigned int> {
public:
    enum EEvent : unsigned int {
        kSlideChanged = 0,
        kStateChanged = 1,
        kStepChanged = 2,
        kTransitionEnded = 3,
        kCurrentSlideOnlyChanged = 4,
    };
    enum EState : int {
        kReady = 0,
        kSyncPass = 1,
        kPreviewPlaying = 2,
        kPreviewPaused = 3,
        kSyncPassPaused = 4,
        kRecording = 5,
        kRecordingPaused = 6,
    };
    /// Record kinds of Begin.
    static constexpr int kRecordNothing = 0;
    static constexpr int kRecordAudio = 1;
    static constexpr int kRecordVideo = 2;

    virtual void StartPreview() = 0;
    virtual void StartSync() = 0;
    /// Ends the running pass; nothing when none runs.
    virtual void StopPass() = 0;
    virtual void NextSlide() = 0;
    virtual void PrevSlide() = 0;
    virtual bool HasNextSlide() const = 0;
    virtual bool HasPrevSlide() const = 0;
    virtual int GetState() const = 0;
    virtual void Pause() = 0;
    virtual void NextStep() = 0;
    virtual bool HasStepsLeft() const = 0;
    virtual void Restart(HWND host, bool replaceToSlideEnd, int recordKind) = 0;
    /// Builds the slide show in `host` for the run.
    virtual void Prepare(HWND host) = 0;
    /// Opens the run; with `replaceToSlideEnd` a recording replaces the old
    /// narration up to the slide's old end.
    virtual void Begin(bool replaceToSlideEnd, int recordKind) = 0;
    virtual void Exit(bool cancel) = 0;
    virtual void CloseSlideShow() = 0;
    /// Closes the run's bookkeeping; `cancel` undoes the commands the run added.
    virtual void EndRun(bool cancel) = 0;
    virtual void Resume() = 0;
    virtual void SetCurrentSlideOnly(bool only) = 0;
    virtual bool IsCurrentSlideOnly() const = 0;
    virtual bool IsTransitionPlaying() const = 0;
    virtual bool IsPowerPoint2010() const = 0;
    virtual void SkipTransition() = 0;
    virtual void StartRecording() = 0;
    virtual void GotoSlide(int index) = 0;
    /// Null without a show.
    virtual HWND GetSlideShowWindow() const = 0;
    virtual void FinishSlideRecording() = 0;
    virtual void StartNextSlideRecording() = 0;
    virtual void RestartDevicePreview() = 0;
    virtual std::uint32_t GetStepsLeft() const = 0;
    /// The zero-based slide the show and the pass are on.
    virtual int GetCurrentSlideIndex() const = 0;
};

} // namespace libtamberly
