#pragma once

// The docking pane at the bottom of the main window: the timeline header on
// the left, the timeline window on the right. Its height follows the rows shown.

#include <libtamberly/PresentationTimelineHeader.h>
#include <libtamberly/PresentationTimelineWnd.h>

#include <mfc/dockable_pane.h>

namespace libtamberly {

class ICursorMover;
class ITimelineViewInfo;

class CPresentationTimelinePane : public CDockablePane {
public:
    static constexpr int kHeaderWidth = 144;

    /// `cursorMover` (not owned) moves the presentation cursor for the timeline.
    explicit CPresentationTimelinePane(ICursorMover* cursorMover);
    ~CPresentationTimelinePane() override;

    /// A scroll bar, the ruler and the slides row, and the audio and video
    /// rows that the settings show.
    static int GetNeededHeight();

    /// Resizes the pane to the rows shown, lays the children out and repaints.
    virtual void UpdateHeight();
    /// Redraws the pane and the timeline at once.
    virtual void Repaint();
    /// Null without a window.
    virtual ITimelineViewInfo* GetTimelineInfo();

    void LoadPresentation();
    void RefreshDuration();
    /// The record strips of the header follow the editor state.
    void RefreshRecordHeaders() { header_.RefreshRecordHeaders(); }
    bool HasSelectedTracks() const;
    void DeleteSelectedClips();
    CPresentationTimelineWnd& GetTimelineWnd() { return timeline_; }
    CPresentationTimelineHeader& GetHeader() { return header_; }
    CSlidesController& GetSlidesController() { return timeline_.GetSlidesController(); }

    int OnCreate(LPCREATESTRUCTW create);
    void OnSize(UINT type, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnPaint();
    void OnSetFocus(CWnd* oldWnd);
    /// A recording or a sync run changed the tracks behind the timeline's back.
    LRESULT OnTracksChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void LayoutChildren();

    CPresentationTimelineWnd timeline_;
    CPresentationTimelineHeader header_;
};

} // namespace libtamberly
