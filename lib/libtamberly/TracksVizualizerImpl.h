#pragma once

#include <libtamberly/IScrollable.h>
#include <libtamberly/ITracksVizualizer.h>
#include <libtamberly/TamberlyState.h>
#include <libtamberly/TrackDragMode.h>

#include <win32/user_types.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace libtamberly {

class CAmplitudeThreadsPool;
class CTimelineTooltipHolder;
class CTrackRecordVizualizer;
class CTracksBitmapsCollection;
class CTracksVizualizerUtils;
class ITrackVizualizer;

/// The common track row: selection (click, Ctrl-click, Shift range), the
/// drags with snapping and without overlap, pinned shifts, cursors and
/// painting. The selected painters are kept at the front of the row, so the
/// number of selected painters is the index of the first unselected one.
/// Interface thread only.
class CTracksVizualizerImpl : public ITracksVizualizer, public IScrollListener, public CTamberlyState::CListenerHelper {
public:
    /// Registers with the scrollable window for the row's lifetime. The
    /// window's objects outlive the row; the tooltip may be null.
    CTracksVizualizerImpl(IScrollable& scrollable, CTracksBitmapsCollection& bitmaps, CTracksVizualizerUtils& utils,
                          CAmplitudeThreadsPool& amplitudes, CTimelineTooltipHolder* tooltip);
    ~CTracksVizualizerImpl() override;
    CTracksVizualizerImpl(const CTracksVizualizerImpl&) = delete;
    CTracksVizualizerImpl& operator=(const CTracksVizualizerImpl&) = delete;

    // IInputListener
    void OnMouseLeave() override;
    bool OnSetCursor(const POINT& clientPoint) override;
    void ClearSelection() override;
    void OnKillFocus() override;
    void OnLocalMouseMove(UINT flags, const POINT& rowPoint) override;
    bool OnLocalLButtonDown(UINT flags, const POINT& rowPoint) override;
    bool OnLocalLButtonUp(UINT flags, const POINT& rowPoint) override;

    // ITracksVizualizer
    bool Draw(CDC& dc, const RECT& rect) override;
    void UpdateOverlaps() override;
    void BeginPinnedShift(std::uint32_t time, int delta) override;
    int LimitPinnedShift(std::uint32_t time, int delta) override;
    void CommitPinnedShift() override;
    void DrawTrimStartDrag(ITrackVizualizer& painter, CDC& dc, const RECT& rect) override;
    void DrawTrimEndDrag(ITrackVizualizer& painter, CDC& dc, const RECT& rect) override;
    void CommitPan(std::uint32_t press, std::uint32_t current) override;
    void CommitTrimEnd(std::uint32_t press, std::uint32_t current) override;
    void CommitTrimStart(std::uint32_t press, std::uint32_t current) override;
    void CommitMove(std::uint32_t press, std::uint32_t current) override;
    void EndVolumeDrag(bool cancel) override;
    void DragTrimEnd(ITrackVizualizer& painter) override;
    void DragTrimStart(ITrackVizualizer& painter) override;
    void ScrollToTime(std::uint32_t time) override;
    bool IsModeAllowed(std::uint32_t mode) const override { return (disabledModes_ & mode) == 0; }
    bool IsCurrentModeAllowed() const override { return IsModeAllowed(dragMode_); }
    void SetDisabledModes(std::uint32_t mask) override;
    void Reset() override;
    void Update() override;
    void RefreshVolumes() override;
    std::size_t GetSelectedCount() const override;
    std::vector<libpresentation::media::IMediaTrack*> GetSelectedTracks() const override;
    std::uint32_t GetDragMode() const override { return dragMode_; }
    void CancelDrag() override;

    // IScrollListener
    void OnScroll(int step, const POINT& pointerInClient) override;

    // CTamberlyState::CListenerHelper
    void OnStateChanged(unsigned int state) override;

    using Painters = std::deque<boost::shared_ptr<ITrackVizualizer>>;
    const Painters& GetPainters() const { return painters_; }
    /// The time the press was at and where the pointer is, while a drag runs.
    std::uint32_t GetPressTime() const { return pressTime_; }
    std::uint32_t GetCurrentTime() const { return currentTime_; }

protected:
    /// The open presentation's tracks of the row's kind, in list order
    /// (empty while none is open).
    virtual std::vector<libpresentation::media::IMediaTrack*> GetRowTracks() const = 0;
    /// The tracks of a list, in its order; none for an empty pointer.
    template <class Tracks>
    static std::vector<libpresentation::media::IMediaTrack*> ListTracks(const boost::shared_ptr<Tracks>& tracks)
    {
        std::vector<libpresentation::media::IMediaTrack*> result;
        if (tracks)
            for (unsigned int i = 0; i < tracks->GetCount(); ++i)
                result.push_back(tracks->GetTrack(i));
        return result;
    }
    /// A painter over the track with its view port and the row's track objects.
    virtual boost::shared_ptr<ITrackVizualizer> MakePainter(libpresentation::media::IMediaTrack& track) = 0;
    /// Paints the segment being recorded; false when nothing was drawn.
    virtual bool DrawRecording(CDC& dc, const RECT& rect);
    /// Called first in Draw.
    virtual void BeforeDraw(const RECT& /*rect*/) {}
    /// The bottom of the row's track rectangles in row pixels.
    virtual int GetRowBottom() const = 0;

    void SetRecordVizualizer(std::unique_ptr<CTrackRecordVizualizer> recorder);
    /// Drops every painter and the recording painter (before what they use goes).
    void DropPainters();
    CTrackRecordVizualizer* GetRecordVizualizer() const { return recorder_.get(); }
    IScrollable& GetScrollable() const { return *scrollable_; }
    CTracksBitmapsCollection& GetBitmaps() const { return *bitmaps_; }
    CTracksVizualizerUtils& GetUtils() const { return *utils_; }
    CAmplitudeThreadsPool& GetAmplitudes() const { return *amplitudes_; }
    CTimelineTooltipHolder* GetTooltip() const { return tooltip_; }

private:
    RECT RowRect() const;
    /// The active painter when it is one of this row's.
    ITrackVizualizer* GetActive() const;
    std::uint32_t TimeAt(int x) const;
    std::uint32_t HitTest(ITrackVizualizer& painter, UINT flags, const POINT& point) const;
    void ToggleSelection(ITrackVizualizer& painter, bool exclusive);
    void SelectOnly(ITrackVizualizer& painter);
    void KeepSelectedFirst();
    void SelectRange(std::uint32_t from, std::uint32_t to);
    void UpdateHover(const POINT& point);
    void UpdateHoverMark(ITrackVizualizer& painter, const POINT& point);
    void UpdateCursor(UINT flags, const POINT& point);
    ITrackVizualizer* FindPainterAtPoint(const POINT& point) const;
    ITrackVizualizer* FindPainterAtTime(std::uint32_t time) const;
    bool HasPainter(const ITrackVizualizer* painter) const;
    bool IsTrackAtOrAfter(const ITrackVizualizer& painter) const;
    /// The correction subtracted from the current time so that a dragged
    /// edge meets a nearby boundary.
    int ComputeSnap(std::uint32_t press, std::uint32_t current) const;
    /// Corrections of the drag's offset that keep the row free of overlaps.
    int ResolveMoveCollisions(std::int64_t offset) const;
    int ResolveTrimStartCollisions(std::int64_t offset) const;
    int ResolveTrimEndCollisions(std::int64_t offset) const;
    /// The snapped and collision-free current time of the running drag.
    std::uint32_t GetCorrectedTime() const;
    /// The display geometry of every painter for the running drag.
    void ApplyDrag();
    void RefreshGeometries();
    /// One undo step for the selected painters that moved.
    void CommitMoveOfSelection();
    void DrawDragged(ITrackVizualizer& painter, CDC& dc, const RECT& rect);
    void ShowTrackingTime(const ITrackVizualizer& painter, std::uint32_t time);
    void AddPainter(libpresentation::media::IMediaTrack& track);
    void RemovePainterAt(std::size_t index);
    void EndDrag();
    void SwitchKeyTipsOn();
    void RefreshTooltip();

    std::uint32_t pressTime_ = 0;
    std::uint32_t currentTime_ = 0;
    ITrackVizualizer* rangeAnchor_ = nullptr;
    std::uint32_t dragMode_ = TRACK_DRAG_NONE;
    std::uint32_t disabledModes_ = 0;
    IScrollable* scrollable_;
    CTracksVizualizerUtils* utils_;
    Painters painters_;
    CAmplitudeThreadsPool* amplitudes_;
    CTracksBitmapsCollection* bitmaps_;
    CTimelineTooltipHolder* tooltip_;
    bool pendingDeselect_ = false;
    std::unique_ptr<CTrackRecordVizualizer> recorder_;
    // The painter the running drag acts on; it stays until the release even
    // when the pointer leaves its track.
    ITrackVizualizer* dragged_ = nullptr;
    // In track-list (pointer) order, as the window deletes selected tracks.
    std::map<const libpresentation::media::IMediaTrack*, ITrackVizualizer*> byTrack_;
    // Set while a pan drag holds the ribbon's key tips off.
    bool keyTipsOff_ = false;
    // The last current time ScrollToTime saw; -1 before the first call.
    std::int64_t lastScrollTime_ = -1;
    HCURSOR cursor_ = nullptr;
    int rowTop_ = 2;
    int rowBottom_ = 0;
};

} // namespace libtamberly
