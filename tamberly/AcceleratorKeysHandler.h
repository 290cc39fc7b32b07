#pragma once

// The main window's frame class for the keys: the commands of the accelerator
// table 128, which navigation keys work in which editor state, and moving the
// presentation cursor by key. The window commands are virtual operations the
// main window implements.

#include <libtamberly/LazyPresentationCursorMover.h>

#include <mfc/frame_wnd_ex.h>

#include <map>
#include <set>

namespace libtamberly {

class IMediaController;
class ISyncController;
class ITimelineViewInfo;
class CTamberlyState;

/// Command ids of the keys (accelerator table 128).
enum : UINT {
    ID_NEXT_ANIMATION = 32771,
    ID_NEXT_SLIDE = 32773,
    ID_CURSOR_LEFT = 32774,
    ID_CURSOR_RIGHT = 32775,
    ID_NEXT_SLIDE_START = 32777,
    ID_HALF_STEP_BACK = 32778,
    ID_HALF_STEP_FORWARD = 32779,
    ID_PREVIOUS_SLIDE_START = 32781,
    ID_TIMELINE_START = 32783,
    ID_TIMELINE_END = 32784,
    ID_PREVIOUS_TRACK_EDGE = 32785,
    ID_NEXT_TRACK_EDGE = 32786,
    ID_DELETE_TRACKS = 32787,
    ID_NEXT_STEP = 32789,
    ID_PREVIOUS_STEP = 32790,
    ID_STOP = 32794,
    ID_PLAY_PAUSE = 32796,
    ID_SAVE_AND_CLOSE = 32797,
    ID_OPEN_PRESENTATION = 32798,
    ID_HELP_KEY = 32818,
    /// The ribbon's help button.
    ID_HELP_BUTTON = 103,
};

class CAcceleratorKeysHandler : public CFrameWndEx {
public:
    static constexpr UINT kAcceleratorTable = 128;
    /// Pixels the cursor moves with Left and Right.
    static constexpr int kCursorStepPixels = 3;

    CAcceleratorKeysHandler();

    virtual void OnPlayPause();
    virtual void OnStop();
    virtual void OnOpenPresentation() {}
    virtual void OnSaveAndClose() {}
    virtual void OnNextAnimation() {}
    virtual void OnNextSlide() {}
    virtual void OnDelete() {}
    virtual void OnHelp() {}
    /// The main window's timeline view; this class has none and throws std::logic_error.
    virtual ITimelineViewInfo* GetTimelineInfo();

    /// The keys only while the settings allow them (not while typing notes).
    HACCEL GetDefaultAccelerator() override;
    /// Whether the navigation command works in the editor state.
    bool IsNavigationAllowed(unsigned int state, UINT command) const;
    CLazyPresentationCursorMover& GetCursorMover() { return mover_; }

protected:
    BOOL OnNavigate(UINT command);
    DECLARE_MESSAGE_MAP()

private:
    void PlayPauseCommand() { OnPlayPause(); }
    void StopCommand() { OnStop(); }
    void DeleteCommand() { OnDelete(); }
    void OpenCommand() { OnOpenPresentation(); }
    void SaveAndCloseCommand() { OnSaveAndClose(); }
    void NextAnimationCommand() { OnNextAnimation(); }
    void NextSlideCommand() { OnNextSlide(); }
    void HelpCommand() { OnHelp(); }
    /// Moves a synchronised run by `delta` slides from the one at the cursor.
    void StepSession(int delta);

    CLazyPresentationCursorMover mover_;
    IMediaController* media_;
    ISyncController* sync_;
    CTamberlyState* state_;
    std::map<unsigned int, std::set<UINT>> navigation_;
};

/// The states of a synchronised run: 1 and 8 to 13.
bool IsSyncState(unsigned int state);

} // namespace libtamberly
