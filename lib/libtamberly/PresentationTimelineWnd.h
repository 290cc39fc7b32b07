#pragma once

#include <libtamberly/BackBuffer.h>
#include <libtamberly/CursorListenerImpl.h>
#include <libtamberly/CursorVizualizer.h>
#include <libtamberly/PostPainter.h>
#include <libtamberly/RulerController.h>
#include <libtamberly/RulerVizualizer.h>
#include <libtamberly/ScrollableWnd.h>
#include <libtamberly/SlidesController.h>
#include <libtamberly/SlidesVizualizer.h>
#include <libtamberly/TamberlyState.h>
#include <libtamberly/TimelineTooltipHolder.h>
#include <libtamberly/TimelineViewState.h>
#include <libtamberly/TracksBitmapsCollection.h>
#include <libtamberly/TracksVizualizerUtils.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace libtamberly {

class CAmplitudeThreadsPool;
class ICursorMover;
class ITracksVizualizer;

/// The timeline: one child window that stacks the time ruler, the slides row
/// and the audio and video track rows, paints them through a back buffer,
/// draws the cursor markers, keeps the view (zoom and scroll) and routes the
/// mouse to the row under it. It follows the presentation cursor and the
/// editor state and rebuilds its track rows when tracks change. Application
/// thread only.
class CPresentationTimelineWnd : public CScrollableWnd,
                                 public CTimelineViewState,
                                 public CCursorListenerImpl<CPresentationTimelineWnd>,
                                 public CTamberlyState::CListenerHelper {
public:
    static constexpr UINT kControlId = 4;
    /// Row geometry in client pixels from the top.
    static constexpr int kRulerHeight = 30;
    static constexpr int kSlidesTop = 30;
    static constexpr int kSlidesHeight = 35;
    static constexpr int kTracksTop = 65;
    static constexpr int kAudioHeight = 40;
    static constexpr int kVideoHeight = 110;
    /// The ruler's band for input reaches into the slides row.
    static constexpr int kRulerBandBottom = 35;
    /// A press this close to the cursor line drags the cursor.
    static constexpr int kCursorLineTolerance = 3;

    /// Makes a track row (`video` or audio) for the window; tests give rows of their own.
    using RowFactory = std::function<std::unique_ptr<ITracksVizualizer>(CPresentationTimelineWnd& window, bool video)>;

    /// `cursorMover` (not owned) moves the presentation cursor for the window.
    explicit CPresentationTimelineWnd(ICursorMover* cursorMover, RowFactory makeRow = {});
    ~CPresentationTimelineWnd() override;

    /// A child with id 4 at (0, 0, 100, 100).
    BOOL Create(CWnd* parent, DWORD style);

    /// The view and the rows for the presentation that was opened.
    void LoadPresentation();
    /// The track rows made anew from the presentation, their caches dropped.
    void ResetTracks();
    void RefreshDuration();
    void RefreshDurationAndRepaint();
    void RefreshTrackVolumes();
    void OnAudioTracksChanged();
    void OnVideoTracksChanged();
    bool HasSelectedTracks() const;
    /// The selected audio clips (or, without them, the selected video clips)
    /// deleted as one undo step.
    void DeleteSelectedClips();

    CSlidesController& GetSlidesController() { return slidesController_; }
    ITimelineViewInfo* GetTimelineViewInfo() { return this; }
    const CTracksVizualizerUtils& GetUtils() const { return utils_; }
    CTimelineTooltipHolder& GetTooltipHolder() { return tooltip_; }
    CTracksBitmapsCollection& GetBitmaps() { return bitmaps_; }
    CAmplitudeThreadsPool* GetAmplitudePool() { return amplitudes_.get(); }
    ITracksVizualizer* GetAudioRow() const { return audioRow_.get(); }
    ITracksVizualizer* GetVideoRow() const { return videoRow_.get(); }

    void Invalidate() override { CWnd::Invalidate(TRUE); }
    BOOL PreTranslateMessage(MSG* message) override;
    void OnScrollPixels(int pixels) override;

    int OnCreate(LPCREATESTRUCTW create) override;
    void OnDestroy();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return FALSE; }
    void OnSize(UINT type, int cx, int cy);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnKillFocus(CWnd* newWnd);
    void OnMouseLeave();
    UINT OnGetDlgCode();
    LRESULT OnVideoTracksMessage(WPARAM, LPARAM);
    LRESULT OnAudioTracksMessage(WPARAM, LPARAM);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void OnCursorChanged(unsigned int position) override;
    void OnStateChanged(unsigned int state) override;

protected:
    int GetViewWidth() const override;
    std::uint32_t GetCursorTime() const override;
    bool GetPointerX(int& x) const override;
    void SwitchFollowOff() override;
    void UpdateScrollBar() override;
    void OnZoomChanged() override;
    void RefreshZoomDisplay() override;
    bool GetSlideRange(int slideIndex, std::uint32_t& start, std::uint32_t& end) const override;

    DECLARE_MESSAGE_MAP()

private:
    void FollowCursor(std::uint32_t position);
    void PaintCursors();
    /// Top of the video row: under the audio row while that is shown.
    int GetVideoTop() const;
    IInputListener* ListenerAtPoint(const POINT& point);
    bool IsNearCursorLine(int x) const;
    bool CanMoveCursor() const;
    void MoveCursorToPoint(const POINT& point, bool snap);
    std::uint32_t SnapTime(const POINT& point, std::uint32_t time) const;
    void PublishSelection();
    /// The application repaints the timeline soon.
    void RequestRepaint() const;
    void ClearOtherSelections(IInputListener* pressed);
    void ResyncRows(bool video);

    bool hoverTracking_ = false;
    CBackBuffer backBuffer_;
    CPostPainter postPainter_;
    CRulerVizualizer rulerPainter_;
    CTracksBitmapsCollection bitmaps_;
    CTracksVizualizerUtils utils_;
    CTimelineTooltipHolder tooltip_;
    CSlidesVizualizer slidesPainter_;
    CCursorVizualizer cursorPainter_;
    std::unique_ptr<CAmplitudeThreadsPool> amplitudes_;
    std::unique_ptr<ITracksVizualizer> videoRow_;
    std::unique_ptr<ITracksVizualizer> audioRow_;
    CSlidesController slidesController_;
    CRulerController rulerController_;
    IInputListener* hovered_ = nullptr;
    IInputListener* active_ = nullptr;
    bool cursorDrag_ = false;
    std::uint32_t lastIdleCursor_ = 0;
    POINT lastPointer_{0, 0};
    POINT pressPoint_{0, 0};
    UINT pressFlags_ = 0;
    std::uint32_t timelineCookie_ = 0;
    std::uint32_t moverCookie_ = 0;
    bool moveSeen_ = false;
    UINT lastMoveFlags_ = 0;
    POINT lastMove_{0, 0};
    bool immediate_ = true;
    ICursorMover* cursorMover_;
    /// The hover tooltip's text lives here while the tooltip reads it.
    std::wstring tipText_;
};

} // namespace libtamberly
