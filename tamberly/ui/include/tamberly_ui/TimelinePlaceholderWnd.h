#pragma once

// Stands where the timeline window goes until it is built: it keeps the
// view's zoom and scroll state over the open presentation and draws the
// slides and the tracks as plain strips, with the cursor. It has the
// operations the main window and the sync manager call on the timeline.

#include <libtamberly/CursorListenerImpl.h>
#include <libtamberly/TimelineViewState.h>

#include <mfc/wnd.h>

namespace libtamberly {

class CTimelinePlaceholderWnd : public CWnd,
                                public CTimelineViewState,
                                public CCursorListenerImpl<CTimelinePlaceholderWnd> {
public:
    /// Row heights: ruler, slides, audio, video.
    static constexpr int kRulerHeight = 30;
    static constexpr int kSlidesHeight = 35;
    static constexpr int kAudioHeight = 40;
    static constexpr int kVideoHeight = 110;

    ITimelineViewInfo* GetTimelineViewInfo() { return this; }
    /// A fresh view over the open presentation's timeline.
    void LoadPresentation();
    /// The duration follows the presentation and its tracks; the view keeps its scale.
    void RefreshDuration();
    /// The rows follow the settings' ShowAudio and ShowVideo.
    void ResetTracks() { Invalidate(); }
    bool HasSelectedTracks() const { return false; }
    void DeleteSelectedClips() {}

    void Invalidate() override;
    void OnCursorChanged(unsigned int position) override;

    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnSize(UINT type, int cx, int cy);
    /// The sync manager's word that a track list gained or lost tracks.
    LRESULT OnTracksChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

protected:
    int GetViewWidth() const override;
    std::uint32_t GetCursorTime() const override;
    bool GetPointerX(int& x) const override;
    void SwitchFollowOff() override;
    void UpdateScrollBar() override {}
    void OnZoomChanged() override { Invalidate(); }
    void RefreshZoomDisplay() override {}
    bool GetSlideRange(int slideIndex, std::uint32_t& start, std::uint32_t& end) const override;

private:
    int TimeToX(std::uint32_t time) const;
};

} // namespace libtamberly
