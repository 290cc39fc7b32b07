#pragma once

#include <libtamberly/IInputListener.h>

#include <libpresentation/Forward.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class CDC;

namespace libtamberly {

class ITrackVizualizer;

/// A track row of the timeline: one painter per track of its list, selection,
/// the drags that move, trim, pan and change the volume of tracks (each an
/// undoable edit through the timeline controller), and the live recording.
/// Interface thread only.
class ITracksVizualizer : public IInputListenerImpl {
public:
    /// Paints the row into `rect` (row pixels, the row's top at y 0). False
    /// when the picture is not complete (data still computing, a recording
    /// running): the window then asks for another paint soon.
    virtual bool Draw(CDC& dc, const RECT& rect) = 0;
    /// Each track's hidden tail: how much of it a later track covers.
    virtual void UpdateOverlaps() = 0;
    /// The tracks that start at or after `time` follow a slide-timing drag by
    /// `delta` ms (limited by LimitPinnedShift).
    virtual void BeginPinnedShift(std::uint32_t time, int delta) = 0;
    /// The delta allowed: a shift to the left stops at the end of the last
    /// track before the first shifted one.
    virtual int LimitPinnedShift(std::uint32_t time, int delta) = 0;
    /// Moves the shifted tracks where they are shown; joins the caller's
    /// open track operation.
    virtual void CommitPinnedShift() = 0;
    virtual void DrawTrimStartDrag(ITrackVizualizer& painter, CDC& dc, const RECT& rect) = 0;
    virtual void DrawTrimEndDrag(ITrackVizualizer& painter, CDC& dc, const RECT& rect) = 0;
    virtual void CommitPan(std::uint32_t press, std::uint32_t current) = 0;
    virtual void CommitTrimEnd(std::uint32_t press, std::uint32_t current) = 0;
    virtual void CommitTrimStart(std::uint32_t press, std::uint32_t current) = 0;
    virtual void CommitMove(std::uint32_t press, std::uint32_t current) = 0;
    virtual void EndVolumeDrag(bool cancel) = 0;
    virtual void DragTrimEnd(ITrackVizualizer& painter) = 0;
    virtual void DragTrimStart(ITrackVizualizer& painter) = 0;
    /// Sets the auto-scroll step toward the time.
    virtual void ScrollToTime(std::uint32_t time) = 0;
    /// Mode 0 is always allowed.
    virtual bool IsModeAllowed(std::uint32_t mode) const = 0;
    virtual bool IsCurrentModeAllowed() const = 0;
    /// The modes the editor state forbids; a running one that becomes
    /// forbidden is cancelled.
    virtual void SetDisabledModes(std::uint32_t mask) = 0;

    /// Drops every painter and makes one per track of the open presentation.
    virtual void Reset() = 0;
    /// Drops the painters of tracks no longer in the list and adds painters
    /// for new ones; a drag whose painter went is cancelled.
    virtual void Update() = 0;
    /// Every painter re-reads its track's volume.
    virtual void RefreshVolumes() = 0;
    virtual std::size_t GetSelectedCount() const = 0;
    /// The tracks of the selected painters (audio or video by their dynamic type).
    virtual std::vector<libpresentation::media::IMediaTrack*> GetSelectedTracks() const = 0;
    /// The running drag, TRACK_DRAG_NONE when none.
    virtual std::uint32_t GetDragMode() const = 0;
    /// Cancels a running drag as one undo-free restore (as a lost focus does).
    virtual void CancelDrag() = 0;
};

} // namespace libtamberly
