#pragma once

// The docking pane at the bottom of the main window: the timeline header on
// the left, the timeline window on the right. Its height follows the rows shown.

#include <tamberly_ui/PlaceholderWnd.h>
#include <tamberly_ui/TimelinePlaceholderWnd.h>

#include <mfc/dockable_pane.h>

namespace libtamberly {

class ITimelineViewInfo;

class CPresentationTimelinePane : public CDockablePane {
public:
    static constexpr UINT kHeaderId = 1;
    static constexpr UINT kTimelineId = 2;
    static constexpr int kHeaderWidth = 144;

    CPresentationTimelinePane();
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
    void RefreshRecordHeaders() {}
    bool HasSelectedTracks() const;
    void DeleteSelectedClips();
    CTimelinePlaceholderWnd& GetTimelineWnd() { return timeline_; }

    int OnCreate(LPCREATESTRUCTW create);
    void OnSize(UINT type, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnPaint();
    void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()

private:
    void LayoutChildren();

    CTimelinePlaceholderWnd timeline_;
    CPlaceholderWnd header_{L"Timeline header", RGB(255, 255, 255)};
};

} // namespace libtamberly
