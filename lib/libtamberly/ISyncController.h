#pragma once

#include <libtamberly/IEventDispatcher.h>

#include <win32/user_types.h>

namespace libtamberly {

class ISyncButtons;

/// Synchronised recording with the slide show, bound to at most one view of
/// recording buttons. Listeners receive the sync manager's state (0 to 6)
/// after each of its events. Kinds of run: 0 preview, 1 sync, 2 record audio,
/// 3 record video. Application thread only.
class ISyncController : public IEventDispatcher<unsigned int> {
public:
    /// Kinds of a run.
    static constexpr int kKindPreview = 0;
    static constexpr int kKindSync = 1;
    static constexpr int kKindRecordAudio = 2;
    static constexpr int kKindRecordVideo = 3;

    /// Null detaches; the view attached already changes nothing.
    virtual void AttachView(ISyncButtons* view) = 0;
    /// Prepare, then Begin.
    virtual void Start(int kind, int mode) = 0;
    /// Builds the slide show in the host window.
    virtual void Prepare() = 0;
    /// Opens the run; a mode other than 2 makes a recording replace the old
    /// narration up to the slide's end.
    virtual void Begin(int kind, int mode) = 0;
    virtual int GetKind() const = 0;
    /// Ends the run; `cancel` undoes what it added to the history.
    virtual void Stop(bool cancel) = 0;
    virtual void CloseSlideShow() = 0;
    virtual void EndRun(bool cancel) = 0;
    virtual void SetHostWindow(HWND window) = 0;
    virtual bool IsIdle() const = 0;
    virtual bool IsIdleOrPreviewing() const = 0;
    /// Starts, pauses or resumes by the state of the run.
    virtual void Toggle() = 0;
    virtual void StopPass() = 0;
    virtual void GotoSlide(int index) = 0;
    /// Null without a show.
    virtual HWND GetSlideShowWindow() const = 0;
};

} // namespace libtamberly
