/*
 * Stands in for the track rows and the scrolling window by writing the interesting calls as short
 * strings into a vector, so a test can compare a whole sequence at once. The rows also keep a drag
 * mode: beginning a pinned shift sets it, committing or cancelling clears it, and GetDragMode
 * reports it back. The window keeps one listener pointer through which a test can play the
 * scrolling itself. The other overrides do nothing or give a fixed answer.
 */
#pragma once

// Track rows and a scrollable window that record what the slides row asks of
// them, for the slides controller and the header tested without the window.

#include <libtamberly/IScrollable.h>
#include <libtamberly/ITracksVizualizer.h>
#include <libtamberly/TrackDragMode.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace libtamberly::test {

/// A track row that records what the slides controller asks of it.
class CFakeRows : public ITracksVizualizer {
public:
    std::vector<std::string> calls;
    // Stays in force until the test clears it, so later commits throw as well.
    bool failCommit = false;
    std::uint32_t dragMode = TRACK_DRAG_NONE;

    bool Draw(CDC&, const RECT&) override { return true; }
    void UpdateOverlaps() override { calls.push_back("overlaps"); }
    void BeginPinnedShift(std::uint32_t time, int delta) override
    {
        // A shift of -200 at 5000 is logged as "shift 5000 -200".
        calls.push_back("shift " + std::to_string(time) + " " + std::to_string(delta));
        dragMode = TRACK_DRAG_PINNED_SHIFT;
    }
    // Grants the whole delta and logs nothing, so limits never show up in these tests.
    int LimitPinnedShift(std::uint32_t, int delta) override { return delta; }
    void CommitPinnedShift() override
    {
        // The call is logged and the mode cleared before the throw, so even after a failed commit
        // the rows report no drag.
        calls.push_back("commit");
        dragMode = TRACK_DRAG_NONE;
        if (failCommit)
            throw std::runtime_error("commit failed");
    }
    void DrawTrimStartDrag(ITrackVizualizer&, CDC&, const RECT&) override {}
    void DrawTrimEndDrag(ITrackVizualizer&, CDC&, const RECT&) override {}
    void CommitPan(std::uint32_t, std::uint32_t) override {}
    void CommitTrimEnd(std::uint32_t, std::uint32_t) override {}
    void CommitTrimStart(std::uint32_t, std::uint32_t) override {}
    void CommitMove(std::uint32_t, std::uint32_t) override {}
    void EndVolumeDrag(bool) override {}
    void DragTrimEnd(ITrackVizualizer&) override {}
    void DragTrimStart(ITrackVizualizer&) override {}
    void ScrollToTime(std::uint32_t) override {}
    bool IsModeAllowed(std::uint32_t) const override { return true; }
    bool IsCurrentModeAllowed() const override { return true; }
    void SetDisabledModes(std::uint32_t) override {}
    void Reset() override {}
    void Update() override {}
    void RefreshVolumes() override {}
    std::size_t GetSelectedCount() const override { return 0; }
    std::vector<libpresentation::media::IMediaTrack*> GetSelectedTracks() const override { return {}; }
    std::uint32_t GetDragMode() const override { return dragMode; }
    void CancelDrag() override
    {
        calls.push_back("cancel");
        dragMode = TRACK_DRAG_NONE;
    }
    void OnMouseLeave() override {}
    bool OnSetCursor(const POINT&) override { return false; }
    void ClearSelection() override {}
    void OnKillFocus() override {}
    void OnLocalMouseMove(UINT, const POINT&) override {}
    bool OnLocalLButtonDown(UINT, const POINT&) override { return false; }
    bool OnLocalLButtonUp(UINT, const POINT&) override { return false; }
};

class CFakeScrollable : public IScrollable {
public:
    std::vector<std::string> calls;
    // Not owned. Holds just the last listener added, and a removal clears it whichever listener is
    // passed.
    IScrollListener* listener = nullptr;
    void AutoScrollAtCursor() override {}
    void StopAutoScroll() override { calls.push_back("stop"); }
    void SetAutoScrollForPoint(int x, int, unsigned flags) override
    {
        // The y coordinate is left out: the point (120, 7) with flags 1 gives "at 120 1".
        calls.push_back("at " + std::to_string(x) + " " + std::to_string(flags));
    }
    void AddScrollListener(IScrollListener* added) override { listener = added; }
    void RemoveScrollListener(IScrollListener*) override { listener = nullptr; }
};

} // namespace libtamberly::test
