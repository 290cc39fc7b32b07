/*
 * Runs one timeline row of media tracks, with one painter per track, from mouse input through
 * drawing to the commands that change the tracks. A press picks a drag mode and stores the press
 * time; later moves and scrolls change just the current time. Each paint calls ApplyDrag, which
 * works out the displayed times again from those two, and the release commits the result after the
 * drag state is cleared. Selected painters are kept at the front of painters_, and the snap and
 * collision searches stop at the first unselected one. The active painter is held outside this
 * class, so it is checked against this row before use.
 */
#include <libtamberly/TracksVizualizerImpl.h>

#include <libtamberly/Editor.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/ITrackVizualizer.h>
#include <libtamberly/MainWindowLink.h>
#include <libtamberly/ProgramCursor.h>
#include <libtamberly/TimelineTooltipHolder.h>
#include <libtamberly/TrackRecordVizualizer.h>
#include <libtamberly/TracksVizualizerUtils.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>

#include <libi18n/Translate.h>

#include <dvkutils/format_time.h>

#include <win32/cursor.h>
#include <win32/input.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace libtamberly {

namespace {

constexpr UINT kPanCursor = 105;
constexpr UINT kResizeCursor = 425;
constexpr std::uint32_t kTrimModes = TRACK_DRAG_TRIM_START | TRACK_DRAG_TRIM_END;
// A pass of the collision search moves the group past at least one track;
// more passes than that only happen on a fault.
constexpr int kMostCollisionPasses = 10000;

bool IsKeyDown(int key)
{
    // The high bit of the returned SHORT is set while the key is down, which makes the value
    // negative; the low toggle bit has no effect here.
    return GetKeyState(key) < 0;
}

std::uint32_t ToTime(std::int64_t time)
{
    // Sums are made in 64 bits and saturate here: -50 becomes 0 instead of wrapping to a huge
    // unsigned time.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(time, 0, UINT32_MAX));
}

// Cursors are loaded once and kept for the process.
HCURSOR PanCursor()
{
    static const HCURSOR cursor = LoadProgramCursor(kPanCursor, IDC_SIZEALL);
    return cursor;
}

HCURSOR ResizeCursor()
{
    static const HCURSOR cursor = LoadProgramCursor(kResizeCursor, IDC_SIZEWE);
    return cursor;
}

HCURSOR SystemCursor(LPCWSTR name)
{
    return LoadCursorW(nullptr, name);
}

/// The correction of `edge` toward `candidate` when it is nearer than the
/// tolerance and than the best so far (an equal one keeps the earlier).
void Consider(std::int64_t edge, std::int64_t candidate, std::int64_t tolerance, std::int64_t& best, bool& found)
{
    // Positive when the edge lies past the candidate, so the caller subtracts it. An edge at 1040
    // with a candidate at 1000 and a tolerance of 50 gives 40; a distance of exactly 50 is already
    // too far.
    const std::int64_t difference = edge - candidate;
    if (std::llabs(difference) >= tolerance)
        return;
    if (!found || std::llabs(difference) < std::llabs(best)) {
        best = difference;
        found = true;
    }
}

controller::CTimelineController& Timeline()
{
    return controller::CEditor::Instance().GetTimelineController();
}

// Returns the bits of the drag modes to disable. States 0 and 3 disable nothing, state 2 leaves
// just the volume drag, and any other value disables every mode.
std::uint32_t MaskOfState(unsigned int state)
{
    if (state == 0 || state == 3)
        return 0;
    if (state == 2)
        return TRACK_DRAG_ALL & ~static_cast<std::uint32_t>(TRACK_DRAG_VOLUME);
    return TRACK_DRAG_ALL;
}

bool IsRecordingState(unsigned int state)
{
    return (state >= 4 && state <= 7) || (state >= 10 && state <= 13);
}

} // namespace

// The mask is taken from the editor's present state, so the modes are right before the first
// OnStateChanged arrives. The scroll listener set here is taken back by the destructor.
CTracksVizualizerImpl::CTracksVizualizerImpl(IScrollable& scrollable, CTracksBitmapsCollection& bitmaps,
                                             CTracksVizualizerUtils& utils, CAmplitudeThreadsPool& amplitudes,
                                             CTimelineTooltipHolder* tooltip)
    : disabledModes_(MaskOfState(controller::CEditor::Instance().GetState().Get())), scrollable_(&scrollable),
      utils_(&utils), amplitudes_(&amplitudes), bitmaps_(&bitmaps), tooltip_(tooltip)
{
    scrollable_->AddScrollListener(this);
}

// The key tips come back on in case a pan is still running. The active painter is cleared only if
// it is one of this row's, since it may belong to another row.
CTracksVizualizerImpl::~CTracksVizualizerImpl()
{
    scrollable_->RemoveScrollListener(this);
    SwitchKeyTipsOn();
    if (HasPainter(GetActiveTrackVizualizer()))
        SetActiveTrackVizualizer(nullptr);
}

void CTracksVizualizerImpl::SetRecordVizualizer(std::unique_ptr<CTrackRecordVizualizer> recorder)
{
    recorder_ = std::move(recorder);
}

// Draw stores the top and bottom of the row it painted. Until it has stored a height above zero,
// GetRowBottom gives the bottom.
RECT CTracksVizualizerImpl::RowRect() const
{
    // Only the row's top and bottom count: track rectangles lie by their times.
    return RECT{0, rowTop_, 0x3FFFFFFF, rowBottom_ > rowTop_ ? rowBottom_ : GetRowBottom()};
}

ITrackVizualizer* CTracksVizualizerImpl::GetActive() const
{
    ITrackVizualizer* active = GetActiveTrackVizualizer();
    return HasPainter(active) ? active : nullptr;
}

// Compares addresses and does not dereference the argument, so it can also be asked about a
// pointer whose painter may be gone.
bool CTracksVizualizerImpl::HasPainter(const ITrackVizualizer* painter) const
{
    if (!painter)
        return false;
    return std::any_of(painters_.begin(), painters_.end(),
                       [painter](const auto& item) { return item.get() == painter; });
}

// --- Input -----------------------------------------------------------------

void CTracksVizualizerImpl::OnMouseLeave()
{
    // A drag goes on when the pointer leaves the row, so its painter stays active and its cursor
    // stays set.
    if (dragMode_ != TRACK_DRAG_NONE)
        return;
    if (ITrackVizualizer* active = GetActive()) {
        active->UpdateHover(POINT{-1, -1}, RowRect(), false);
        active->SetActive(false);
    }
    cursor_ = nullptr;
}

bool CTracksVizualizerImpl::OnSetCursor(const POINT&)
{
    if (!cursor_)
        return false;
    SetCursor(cursor_);
    return true;
}

// Deselects by selecting an empty range. The anchor is dropped too, so a caller that needs it
// afterwards saves it first or sets it again, as the Shift press and SelectOnly do.
void CTracksVizualizerImpl::ClearSelection()
{
    SelectRange(0, 0);
    rangeAnchor_ = nullptr;
}

void CTracksVizualizerImpl::OnKillFocus()
{
    CancelDrag();
}

// The painter and the kind of drag are copied first because EndDrag clears both. ApplyDrag then
// runs without a mode, so it refreshes the geometry and moves no painter, which takes back the
// dragged positions.
void CTracksVizualizerImpl::CancelDrag()
{
    if (dragMode_ == TRACK_DRAG_NONE)
        return;
    ITrackVizualizer* dragged = dragged_;
    const bool volume = dragMode_ == TRACK_DRAG_VOLUME;
    EndDrag();
    ApplyDrag();
    if (volume && dragged)
        dragged->EndVolumeDrag(true);
    RefreshVolumes();
    RefreshTooltip();
}

// Clears the mode and the painter but leaves the press and current times. GetCorrectedTime depends
// on the mode, so a caller that needs the corrected time must ask for it before this call.
void CTracksVizualizerImpl::EndDrag()
{
    dragMode_ = TRACK_DRAG_NONE;
    dragged_ = nullptr;
    scrollable_->StopAutoScroll();
    SwitchKeyTipsOn();
    if (tooltip_)
        tooltip_->SetMode(CTimelineTooltipHolder::kModeHover);
}

// The flag makes repeated calls harmless and means the tips are switched on again only if a pan
// here switched them off.
void CTracksVizualizerImpl::SwitchKeyTipsOn()
{
    if (!keyTipsOff_)
        return;
    keyTipsOff_ = false;
    if (IMainWindowLink* link = GetMainWindowLink())
        link->EnableRibbonKeyTips(true);
}

std::uint32_t CTracksVizualizerImpl::TimeAt(int x) const
{
    // Clamped before the cast, since a negative time would turn into a very large unsigned one.
    return static_cast<std::uint32_t>(std::max(0, utils_->TimeAtX(x)));
}

// Works on the active painter, which an earlier mouse move has set through UpdateHover. Without
// one in this row, the press clears the selection and returns false.
bool CTracksVizualizerImpl::OnLocalLButtonDown(UINT flags, const POINT& point)
{
    pressTime_ = currentTime_ = TimeAt(static_cast<int>(point.x));
    // A negative value means that no scroll time is known yet; ScrollToTime fills it on its first
    // call of the drag.
    lastScrollTime_ = -1;
    // The tracks may have changed since the last paint (an undo).
    if (dragMode_ == TRACK_DRAG_NONE)
        RefreshGeometries();
    // An exact comparison: with Ctrl held as well, the press is not a range selection and goes on
    // below.
    if (flags == (MK_LBUTTON | MK_SHIFT)) {
        // The anchor survives the clearing, so that the range has its start.
        ITrackVizualizer* anchor = HasPainter(rangeAnchor_) ? rangeAnchor_ : nullptr;
        ClearSelection();
        rangeAnchor_ = anchor;
        if (anchor) {
            // The range runs from the middle of the anchor, so the anchor is inside it on
            // whichever side the press lies. An anchor from 1000 to 3000 gives 2000: a press at
            // 5000 selects 2000 to 5000, one at 500 selects 500 to 2000. Adding half the length to
            // the start avoids overflowing the sum of both ends.
            const std::uint32_t middle =
                anchor->GetDisplayStart() + (anchor->GetDisplayEnd() - anchor->GetDisplayStart()) / 2;
            SelectRange(std::min(middle, pressTime_), std::max(middle, pressTime_));
        }
        return true;
    }
    ITrackVizualizer* active = GetActive();
    if (!active) {
        ClearSelection();
        return false;
    }
    pendingDeselect_ = false;
    if (flags == MK_LBUTTON && !active->IsSelected())
        ToggleSelection(*active, true);
    else if (flags == (MK_LBUTTON | MK_CONTROL)) {
        // A Ctrl press on a selected track may be the start of dragging the whole selection, so
        // the deselection waits for the release and happens only if the pointer's time has not
        // changed.
        if (active->IsSelected())
            pendingDeselect_ = true;
        else
            ToggleSelection(*active, false);
    }
    std::uint32_t mode = HitTest(*active, flags, point);
    UpdateOverlaps();
    // These modes act on one painter, so the selection shrinks to it. A move keeps the whole
    // selection, as it shifts the group together.
    if (mode == TRACK_DRAG_TRIM_END || mode == TRACK_DRAG_TRIM_START || mode == TRACK_DRAG_PAN ||
        mode == TRACK_DRAG_VOLUME)
        SelectOnly(*active);
    if (!IsModeAllowed(mode))
        mode = TRACK_DRAG_NONE;
    dragMode_ = mode;
    dragged_ = mode != TRACK_DRAG_NONE ? active : nullptr;
    if (mode == TRACK_DRAG_VOLUME)
        active->BeginVolumeDrag();
    if (mode == TRACK_DRAG_PAN) {
        // The held Alt key must not show the ribbon's key tips.
        if (IMainWindowLink* link = GetMainWindowLink()) {
            link->EnableRibbonKeyTips(false);
            keyTipsOff_ = true;
        }
    }
    return true;
}

void CTracksVizualizerImpl::OnLocalMouseMove(UINT flags, const POINT& point)
{
    if (!IsCurrentModeAllowed())
        return;
    currentTime_ = TimeAt(static_cast<int>(point.x));
    if (dragMode_ == TRACK_DRAG_NONE)
        for (const auto& painter : painters_)
            painter->RefreshGeometry(false);
    // Hover comes first because it may change the active painter, and UpdateCursor picks the
    // cursor from that painter's rectangles.
    UpdateHover(point);
    UpdateCursor(flags, point);
    switch (dragMode_) {
    case TRACK_DRAG_MOVE:
        scrollable_->AutoScrollAtCursor();
        break;
    case TRACK_DRAG_TRIM_END:
        if (dragged_)
            DragTrimEnd(*dragged_);
        break;
    case TRACK_DRAG_TRIM_START:
        if (dragged_)
            DragTrimStart(*dragged_);
        break;
    // Volume, pan, pinned shift and plain hovering do not scroll the view, so a scroll still
    // running is stopped.
    default:
        scrollable_->StopAutoScroll();
        break;
    }
}

bool CTracksVizualizerImpl::OnLocalLButtonUp(UINT flags, const POINT& point)
{
    if (!IsCurrentModeAllowed())
        return false;
    currentTime_ = TimeAt(static_cast<int>(point.x));
    // Equal press and release times count as a click. The clicked painter is looked up by time,
    // not by the rectangle under the pointer.
    if (ITrackVizualizer* clicked = pressTime_ == currentTime_ ? FindPainterAtTime(currentTime_) : nullptr;
        clicked && clicked->IsSelected()) {
        // MK_RBUTTON is 2, so a value below it is 0 or MK_LBUTTON: no modifier key is held. A
        // plain click on one of several selected tracks leaves just that one selected.
        if (flags < MK_RBUTTON) {
            SelectOnly(*clicked);
        } else if (flags == MK_CONTROL && pendingDeselect_) {
            clicked->SetSelected(false);
            KeepSelectedFirst();
        }
    }
    pendingDeselect_ = false;
    const std::uint32_t mode = dragMode_;
    // A volume drag counts as taken even if the drag has not started by IsDragStarted; the other
    // modes need that start.
    const bool taken = (IsDragStarted() && mode != TRACK_DRAG_NONE) || mode == TRACK_DRAG_VOLUME;
    // The drag's painters and times are taken before the drag ends, and the
    // drag ends before any command runs, so that a failing one leaves no
    // drag behind.
    ApplyDrag();
    // Must come before EndDrag: without the mode, GetCorrectedTime would leave out the collision
    // step.
    const std::uint32_t corrected = GetCorrectedTime();
    const std::uint32_t press = pressTime_;
    ITrackVizualizer* dragged = dragged_;
    EndDrag();
    RefreshTooltip();
    switch (mode) {
    // The commit reads the display starts that ApplyDrag left in the painters, so the geometry
    // must not be refreshed between the two. That is why RefreshGeometries comes after the switch.
    case TRACK_DRAG_MOVE:
        CommitMoveOfSelection();
        break;
    case TRACK_DRAG_TRIM_END:
        if (dragged && corrected != press)
            dragged->CommitTrimEnd(press, corrected);
        break;
    case TRACK_DRAG_TRIM_START:
        if (dragged && corrected != press)
            dragged->CommitTrimStart(press, corrected);
        break;
    case TRACK_DRAG_VOLUME:
        if (dragged)
            dragged->EndVolumeDrag(false);
        break;
    // A pan takes the pointer's own time, without snapping or collisions.
    case TRACK_DRAG_PAN:
        if (dragged && currentTime_ != press)
            dragged->CommitPan(press, currentTime_);
        break;
    default:
        break;
    }
    RefreshGeometries();
    return taken;
}

// The order of the tests settles overlaps: the start handle wins over the end handle, both win
// over the volume band, and the band wins over the body. On a track so short that its handles
// overlap, a press in the shared part trims the start. On the body, the Alt key decides between
// pan and move.
std::uint32_t CTracksVizualizerImpl::HitTest(ITrackVizualizer& painter, UINT, const POINT& point) const
{
    const RECT row = RowRect();
    RECT track{0, 0, 0, 0};
    painter.GetRect(track, row);
    RECT left{0, 0, 0, 0};
    RECT right{0, 0, 0, 0};
    painter.GetLeftHandleRect(left, track);
    painter.GetRightHandleRect(right, track);
    if (CTimelineUtils::PtInRectX(left, point, true))
        return TRACK_DRAG_TRIM_START;
    if (CTimelineUtils::PtInRectX(right, point, true))
        return TRACK_DRAG_TRIM_END;
    const RECT band = painter.GetVolumeRect(row);
    if (!painter.IsVolumeLocked() && PtInRect(&band, point))
        return TRACK_DRAG_VOLUME;
    if (CTimelineUtils::PtInRectX(track, point, true))
        return IsKeyDown(VK_MENU) ? TRACK_DRAG_PAN : TRACK_DRAG_MOVE;
    return TRACK_DRAG_NONE;
}

// --- Selection -------------------------------------------------------------

void CTracksVizualizerImpl::ToggleSelection(ITrackVizualizer& painter, bool exclusive)
{
    // After the clearing the painter is unselected, so the toggle below selects it. Without
    // exclusive, the toggle can also deselect; the anchor then stays where it was.
    if (exclusive)
        ClearSelection();
    painter.SetSelected(!painter.IsSelected());
    if (painter.IsSelected())
        rangeAnchor_ = &painter;
    KeepSelectedFirst();
}

// The anchor is set after ClearSelection, which would otherwise erase it.
void CTracksVizualizerImpl::SelectOnly(ITrackVizualizer& painter)
{
    ClearSelection();
    painter.SetSelected(true);
    rangeAnchor_ = &painter;
    KeepSelectedFirst();
}

// Must follow each change of selection, because ComputeSnap and the collision searches break at
// the first unselected painter and would miss selected ones behind it. The order also decides what
// lies on top: Draw runs from the back of the list, and the searches for a painter run from its
// front. With B and D selected, A B C D becomes B D A C.
void CTracksVizualizerImpl::KeepSelectedFirst()
{
    // A stable partition: selected painters first, each group in its order.
    std::stable_partition(painters_.begin(), painters_.end(), [](const auto& item) { return item->IsSelected(); });
}

void CTracksVizualizerImpl::SelectRange(std::uint32_t from, std::uint32_t to)
{
    for (const auto& painter : painters_)
        painter->SelectIfIntersects(from, to);
    KeepSelectedFirst();
}

std::size_t CTracksVizualizerImpl::GetSelectedCount() const
{
    return static_cast<std::size_t>(
        std::count_if(painters_.begin(), painters_.end(), [](const auto& item) { return item->IsSelected(); }));
}

std::vector<libpresentation::media::IMediaTrack*> CTracksVizualizerImpl::GetSelectedTracks() const
{
    std::vector<libpresentation::media::IMediaTrack*> tracks;
    // The order of the result comes from byTrack_, not from the selected-first order of painters_.
    for (const auto& [track, painter] : byTrack_)
        if (painter->IsSelected())
            tracks.push_back(painter->GetTrack());
    return tracks;
}

// --- Hover and cursor -------------------------------------------------------

ITrackVizualizer* CTracksVizualizerImpl::FindPainterAtPoint(const POINT& point) const
{
    const RECT row = RowRect();
    for (const auto& painter : painters_) {
        RECT visible{0, 0, 0, 0};
        painter->GetVisibleRect(visible, row);
        // An empty visible rectangle is passed over. The first match wins, so a selected painter
        // is found before an unselected one at the same point.
        if (visible.right > visible.left && CTimelineUtils::PtInRectX(visible, point, true))
            return painter.get();
    }
    return nullptr;
}

ITrackVizualizer* CTracksVizualizerImpl::FindPainterAtTime(std::uint32_t time) const
{
    for (const auto& painter : painters_)
        if (painter->ContainsTime(time))
            return painter.get();
    return nullptr;
}

void CTracksVizualizerImpl::UpdateHoverMark(ITrackVizualizer& painter, const POINT& point)
{
    bool allowed = dragMode_ == TRACK_DRAG_NONE;
    // With both trims enabled, the hover mark gives way to the edge handles. If either trim is
    // disabled, this test is skipped and the mark may show up to the edges.
    if (allowed && (disabledModes_ & kTrimModes) == 0) {
        RECT track{0, 0, 0, 0};
        painter.GetRect(track, RowRect());
        RECT left{0, 0, 0, 0};
        RECT right{0, 0, 0, 0};
        painter.GetLeftHandleRect(left, track);
        painter.GetRightHandleRect(right, track);
        allowed = !CTimelineUtils::PtInRectX(left, point, true) && !CTimelineUtils::PtInRectX(right, point, true);
    }
    painter.UpdateHover(point, RowRect(), allowed);
}

void CTracksVizualizerImpl::UpdateHover(const POINT& point)
{
    ITrackVizualizer* active = GetActive();
    // The active painter is updated even if the pointer has left it, so that it can drop its hover
    // mark before another one takes over.
    if (active)
        UpdateHoverMark(*active, point);
    // A running drag keeps its painter until the release.
    if (dragMode_ != TRACK_DRAG_NONE)
        return;
    ITrackVizualizer* under = FindPainterAtPoint(point);
    if (!under) {
        if (active)
            active->SetActive(false);
        return;
    }
    // Read before UpdateHoverMark, which may change it. Comparing both values pops the tip when
    // the pointer enters or leaves the volume handle; the isNew test covers a painter whose handle
    // was already hot when it became active.
    const bool wasHot = under->IsVolumeHandleHot();
    const bool isNew = under != active;
    under->SetActive(true);
    UpdateHoverMark(*under, point);
    const bool hot = under->IsVolumeHandleHot();
    if (!under->IsVolumeLocked() && (hot != wasHot || (isNew && hot)) && tooltip_)
        tooltip_->Pop();
}

void CTracksVizualizerImpl::UpdateCursor(UINT, const POINT& point)
{
    HCURSOR cursor = nullptr;
    switch (dragMode_) {
    case TRACK_DRAG_NONE:
        if (ITrackVizualizer* active = GetActive()) {
            const RECT row = RowRect();
            RECT track{0, 0, 0, 0};
            active->GetRect(track, row);
            RECT left{0, 0, 0, 0};
            RECT right{0, 0, 0, 0};
            active->GetLeftHandleRect(left, track);
            active->GetRightHandleRect(right, track);
            const RECT band = active->GetVolumeRect(row);
            const bool overTrack = CTimelineUtils::PtInRectX(track, point, true);
            // A mode that is not allowed falls through to the next test, so with the trims
            // disabled a point on a handle can still get the volume or the arrow cursor.
            if (overTrack && IsKeyDown(VK_MENU) && IsModeAllowed(TRACK_DRAG_PAN))
                cursor = PanCursor();
            else if ((CTimelineUtils::PtInRectX(left, point, true) && IsModeAllowed(TRACK_DRAG_TRIM_START)) ||
                     (CTimelineUtils::PtInRectX(right, point, true) && IsModeAllowed(TRACK_DRAG_TRIM_END)))
                cursor = ResizeCursor();
            else if (!active->IsVolumeLocked() && PtInRect(&band, point))
                cursor = SystemCursor(IDC_SIZENS);
            else if (overTrack)
                cursor = SystemCursor(IDC_ARROW);
        }
        break;
    case TRACK_DRAG_MOVE:
        cursor = SystemCursor(IDC_ARROW);
        break;
    case TRACK_DRAG_TRIM_END:
    case TRACK_DRAG_TRIM_START:
        cursor = ResizeCursor();
        break;
    case TRACK_DRAG_VOLUME:
        cursor = SystemCursor(IDC_SIZENS);
        break;
    case TRACK_DRAG_PAN:
        cursor = PanCursor();
        break;
    default:
        break;
    }
    cursor_ = cursor;
    // The window holding the capture gets no WM_SETCURSOR while dragging.
    if (cursor && dragMode_ != TRACK_DRAG_NONE)
        SetCursor(cursor);
}

// --- Drags ------------------------------------------------------------------

void CTracksVizualizerImpl::DragTrimEnd(ITrackVizualizer& painter)
{
    // The view follows the end the track would get after snapping and collisions, not the pointer.
    // DragTrimStart follows the pointer's time instead.
    ScrollToTime(painter.GetTrimEndTarget(pressTime_, GetCorrectedTime()));
}

void CTracksVizualizerImpl::DragTrimStart(ITrackVizualizer&)
{
    ScrollToTime(currentTime_);
}

void CTracksVizualizerImpl::ScrollToTime(std::uint32_t time)
{
    const int x = utils_->XAtTime(static_cast<int>(time));
    // The first call of a drag takes the current time as its reference, so no edge flag is set
    // until the time changes.
    if (lastScrollTime_ < 0)
        lastScrollTime_ = currentTime_;
    unsigned int flags = 0;
    if (currentTime_ != lastScrollTime_) {
        // While the target is in view, only the edge in the direction of travel may scroll: from
        // 2000 to 2100 that is the right one. With the target out of view, both edges may.
        if (utils_->IsTimeVisible(static_cast<int>(time)))
            flags = currentTime_ > lastScrollTime_ ? IScrollable::kRightEdge : IScrollable::kLeftEdge;
        else
            flags = IScrollable::kRightEdge | IScrollable::kLeftEdge;
        lastScrollTime_ = currentTime_;
    }
    scrollable_->SetAutoScrollForPoint(x, 0, flags);
}

void CTracksVizualizerImpl::OnScroll(int, const POINT& pointerInClient)
{
    // When the view scrolls under a resting pointer, the pointer lies over another time, so the
    // current time is read again below. A pinned shift is left out because its current time comes
    // from a delta, not from the pointer.
    if (dragMode_ == TRACK_DRAG_NONE || dragMode_ == TRACK_DRAG_PINNED_SHIFT)
        return;
    currentTime_ = TimeAt(static_cast<int>(pointerInClient.x));
    if (dragMode_ == TRACK_DRAG_TRIM_END && dragged_)
        DragTrimEnd(*dragged_);
    else if (dragMode_ == TRACK_DRAG_TRIM_START && dragged_)
        DragTrimStart(*dragged_);
}

void CTracksVizualizerImpl::SetDisabledModes(std::uint32_t mask)
{
    disabledModes_ = mask;
    // A new mask that still allows the current mode leaves drag and selection alone. Otherwise the
    // drag is cancelled before the selection is cleared.
    if (IsCurrentModeAllowed())
        return;
    CancelDrag();
    ClearSelection();
}

void CTracksVizualizerImpl::OnStateChanged(unsigned int state)
{
    SetDisabledModes(MaskOfState(state));
}

// Returns how far the nearest edge of the selection lies past its snap target; GetCorrectedTime
// subtracts it. For a track from 1000 to 3000 dragged from 1500 to 1960, the end comes to 3460.
// With a target at 3500 and a tolerance of 100 the result is -40, the corrected time is 2000, and
// the end lands on 3500. Holding Ctrl, or a snap distance of 0, turns snapping off.
int CTracksVizualizerImpl::ComputeSnap(std::uint32_t press, std::uint32_t current) const
{
    if (IsKeyDown(VK_CONTROL) || !IsDragStarted())
        return 0;
    auto& editor = controller::CEditor::Instance();
    const int distance = editor.GetSettings().GetSnapDistance();
    const auto presentation = editor.GetPresentation();
    if (distance == 0 || !presentation)
        return 0;
    // The setting is in pixels, so the tolerance in time follows the zoom: 10 pixels at 20 time
    // units each give 200.
    const std::int64_t tolerance = static_cast<std::int64_t>(distance) * utils_->DurationOfPixels(1);
    const std::int64_t delta = std::int64_t{current} - press;

    std::vector<std::int64_t> candidates;
    // Selected tracks are no targets, since they move with the drag and would attract their own
    // edges.
    for (const auto& painter : painters_)
        if (!painter->IsSelected()) {
            candidates.push_back(painter->GetDisplayStart());
            candidates.push_back(painter->GetDisplayEnd());
        }
    candidates.push_back(editor.GetPresentationCursor().GetPosition());
    if (const libpresentation::ISlides* slides = presentation->GetSlides())
        for (unsigned int i = 0; i < slides->GetCount(); ++i) {
            const libpresentation::ISlide& slide = slides->GetSlide(i);
            candidates.push_back(slide.GetStartTime());
            candidates.push_back(slide.GetEndTime());
            candidates.push_back(std::int64_t{slide.GetStartTime()} + slide.GetTransitionDuration());
            const auto& steps = slide.GetAnimationSteps();
            for (unsigned int s = 0; s < steps.GetCount(); ++s)
                candidates.push_back(steps.GetStep(s).GetStartTime());
        }

    std::int64_t result = 0;
    bool resultFound = false;
    for (const auto& painter : painters_) {
        if (!painter->IsSelected())
            break;
        std::int64_t start = std::int64_t{painter->GetTrackStart()} + delta;
        std::int64_t end = std::int64_t{painter->GetVisibleEnd()} + delta;
        // In a trim only the dragged edge may snap. Giving both variables the same value makes the
        // loop below test that edge alone.
        if (dragMode_ == TRACK_DRAG_TRIM_END)
            start = end;
        else if (dragMode_ == TRACK_DRAG_TRIM_START)
            end = start;
        std::int64_t best = 0;
        bool found = false;
        for (const std::int64_t candidate : candidates) {
            Consider(start, candidate, tolerance, best, found);
            Consider(end, candidate, tolerance, best, found);
        }
        // Each painter offers its best correction and the smallest wins, so the whole group gets
        // one shift. On a tie the earlier painter's stays.
        if (found && (!resultFound || std::llabs(best) < std::llabs(result))) {
            result = best;
            resultFound = true;
        }
    }
    return static_cast<int>(result);
}

// Finds the smallest extra shift that frees the whole group from the unselected tracks, trying
// left and right side by side. A track from 1000 to 2000 with an offset of 1500 comes to 2500 to
// 3500. Against a track from 3000 to 5000, left needs -500 and right needs 2500, so -500 is
// returned. One push may lead into the next track, hence the repeated passes.
int CTracksVizualizerImpl::ResolveMoveCollisions(std::int64_t offset) const
{
    std::int64_t leftward = 0;
    std::int64_t rightward = 0;
    bool leftForbidden = false;
    for (int pass = 0; pass < kMostCollisionPasses; ++pass) {
        std::int64_t leftPush = 0;
        std::int64_t rightPush = 0;
        for (const auto& selected : painters_) {
            if (!selected->IsSelected())
                break;
            const std::int64_t start = selected->GetTrackStart();
            const std::int64_t end = selected->GetVisibleEnd();
            const std::int64_t leftStart = start + offset + leftward;
            const std::int64_t leftEnd = end + offset + leftward;
            const std::int64_t rightStart = start + offset + rightward;
            const std::int64_t rightEnd = end + offset + rightward;
            // A group that would start before time 0 cannot go left. The flag stays set for the
            // remaining passes, and any left push already found in this pass is dropped below.
            if (leftStart < 0)
                leftForbidden = true;
            if (rightStart < 0 && (rightPush == 0 || -rightStart < rightPush))
                rightPush = -rightStart;
            for (const auto& other : painters_) {
                if (other->IsSelected())
                    continue;
                const std::int64_t otherStart = other->GetDisplayStart();
                const std::int64_t otherEnd = other->GetVisibleEnd();
                // Strict comparisons let tracks touch: an end equal to the next start is no
                // collision. Of several pushes the shortest is taken, so that no gap is jumped
                // over; 0 stands for no push found.
                if (!leftForbidden && leftEnd > otherStart && leftStart < otherEnd) {
                    const std::int64_t push = otherStart - leftEnd;
                    if (push != 0 && (leftPush == 0 || push > leftPush))
                        leftPush = push;
                }
                if (rightEnd > otherStart && rightStart < otherEnd) {
                    const std::int64_t push = otherEnd - rightStart;
                    if (push != 0 && (rightPush == 0 || push < rightPush))
                        rightPush = push;
                }
            }
        }
        if (leftForbidden)
            leftPush = 0;
        if (leftPush == 0 && rightPush == 0)
            break;
        leftward += leftPush;
        rightward += rightPush;
    }
    // On equal distances the group goes right.
    if (leftForbidden || std::llabs(leftward) >= std::llabs(rightward))
        return static_cast<int>(rightward);
    return static_cast<int>(leftward);
}

// Returns a correction of 0 or more that moves the start out of the earlier tracks. With an
// earlier track ending at 2000 and a start of 2500 dragged by -800, the start comes to 1700 and is
// pushed by 300, back to 2000.
int CTracksVizualizerImpl::ResolveTrimStartCollisions(std::int64_t offset) const
{
    std::int64_t correction = 0;
    for (int pass = 0; pass < kMostCollisionPasses; ++pass) {
        std::int64_t push = 0;
        for (const auto& selected : painters_) {
            if (!selected->IsSelected())
                break;
            const std::int64_t proposed = std::int64_t{selected->GetTrackStart()} + offset + correction;
            // Earlier is judged by the stored track starts, not the proposed one, so the set of
            // blocking tracks does not change while the start is dragged.
            for (const auto& other : painters_) {
                // Only the tracks before this one stop its start.
                if (other->IsSelected() || other->GetTrackStart() >= selected->GetTrackStart())
                    continue;
                const std::int64_t otherEnd = other->GetVisibleEnd();
                if (proposed < otherEnd && (push == 0 || otherEnd - proposed < push))
                    push = otherEnd - proposed;
            }
        }
        if (push == 0)
            break;
        correction += push;
    }
    return static_cast<int>(correction);
}

// The mirror of the start search, returning 0 or less. An end of 3000 dragged by 900 comes to
// 3900; if the next track begins at 3500, the pull is -400 and the end stops there. Pulls are
// negative, so the greater one is the shorter.
int CTracksVizualizerImpl::ResolveTrimEndCollisions(std::int64_t offset) const
{
    std::int64_t correction = 0;
    for (int pass = 0; pass < kMostCollisionPasses; ++pass) {
        std::int64_t pull = 0;
        for (const auto& selected : painters_) {
            if (!selected->IsSelected())
                break;
            const std::int64_t proposed = std::int64_t{selected->GetDisplayEnd()} + offset + correction;
            for (const auto& other : painters_) {
                // Only the tracks after this one stop its end.
                if (other->IsSelected() || other->GetTrackStart() <= selected->GetTrackStart())
                    continue;
                const std::int64_t otherStart = other->GetDisplayStart();
                if (proposed > otherStart && (pull == 0 || otherStart - proposed > pull))
                    pull = otherStart - proposed;
            }
        }
        if (pull == 0)
            break;
        correction += pull;
    }
    return static_cast<int>(correction);
}

// Snapping comes first and collisions second, so a snap target inside another track cannot leave a
// move or trim overlapping it. Modes without a collision search get the snap alone. The result is
// a pointer time, not a track time: callers use its distance from pressTime_.
std::uint32_t CTracksVizualizerImpl::GetCorrectedTime() const
{
    const std::int64_t snapped = std::int64_t{currentTime_} - ComputeSnap(pressTime_, currentTime_);
    std::int64_t offset = snapped - pressTime_;
    switch (dragMode_) {
    case TRACK_DRAG_MOVE:
        offset += ResolveMoveCollisions(offset);
        break;
    case TRACK_DRAG_TRIM_START:
        offset += ResolveTrimStartCollisions(offset);
        break;
    case TRACK_DRAG_TRIM_END:
        offset += ResolveTrimEndCollisions(offset);
        break;
    default:
        break;
    }
    return ToTime(std::int64_t{pressTime_} + offset);
}

void CTracksVizualizerImpl::ApplyDrag()
{
    const bool dragging = dragMode_ != TRACK_DRAG_NONE;
    // Only the move and the start trim read the corrected time below, so the other modes are
    // spared the searches over all painters.
    const std::uint32_t corrected =
        dragMode_ == TRACK_DRAG_MOVE || dragMode_ == TRACK_DRAG_TRIM_START ? GetCorrectedTime() : currentTime_;
    const std::int64_t shift = std::int64_t{currentTime_} - pressTime_;
    for (const auto& painter : painters_) {
        painter->RefreshGeometry(!dragging);
        if (dragMode_ == TRACK_DRAG_PINNED_SHIFT) {
            if (IsTrackAtOrAfter(*painter)) {
                // The shift is added to the display time, which relies on RefreshGeometry above
                // having put that back to the track's own. Otherwise each paint would add the
                // shift once more.
                painter->SetDisplayStart(ToTime(painter->GetDisplayStart() + shift));
                painter->SetDisplayEnd(ToTime(painter->GetDisplayEnd() + shift));
            }
            continue;
        }
        if (!painter->IsSelected())
            continue;
        if (dragMode_ == TRACK_DRAG_MOVE) {
            // Worked out in 64 bits because a move to the left may pass zero: a start of 4000 with
            // a press at 1500 and a corrected time of 900 gives 3400. The end is then built from
            // the clamped start, so the track keeps its length.
            const std::uint32_t start = ToTime(std::int64_t{painter->GetTrackStart()} + corrected - pressTime_);
            painter->SetDisplayStart(start);
            painter->SetDisplayEnd(ToTime(std::int64_t{start} + painter->GetPlayedDuration()));
        } else if (dragMode_ == TRACK_DRAG_TRIM_START && painter.get() == dragged_) {
            std::uint32_t start = 0;
            std::uint32_t trimStart = 0;
            painter->GetTrimStartTarget(pressTime_, corrected, start, trimStart);
            painter->SetDisplayStart(start);
        }
    }
    // Where two tracks overlap, the earlier one ends where the later begins.
    for (const auto& first : painters_)
        for (const auto& second : painters_)
            if (first != second && first->GetDisplayStart() < second->GetDisplayStart() &&
                second->GetDisplayStart() < first->GetDisplayEnd())
                first->SetDisplayEnd(second->GetDisplayStart());
}

// Uses the track's own start, not the displayed one, so a track stays in the shifted group while
// it is drawn elsewhere.
bool CTracksVizualizerImpl::IsTrackAtOrAfter(const ITrackVizualizer& painter) const
{
    return painter.GetTrackStart() >= pressTime_;
}

void CTracksVizualizerImpl::RefreshGeometries()
{
    for (const auto& painter : painters_)
        painter->RefreshGeometry(false);
    UpdateOverlaps();
}

void CTracksVizualizerImpl::UpdateOverlaps()
{
    // The tails are cleared first because the loop below only ever raises them. A track from 0 to
    // 5000 with later ones starting at 4000 and 3000 gets tails of 1000 and then 2000, and keeps
    // 2000.
    for (const auto& painter : painters_)
        painter->SetHiddenTail(0);
    // A track may be covered by several later ones: the largest cover counts.
    for (const auto& first : painters_)
        for (const auto& second : painters_) {
            if (first == second)
                continue;
            const std::uint32_t start = second->GetTrackStart();
            if (first->GetTrackStart() < start && start < first->GetTrackEnd())
                first->SetHiddenTail(std::max(first->GetHiddenTail(), first->GetTrackEnd() - start));
        }
}

// --- Commits ----------------------------------------------------------------

void CTracksVizualizerImpl::CommitMoveOfSelection()
{
    // Relies on ApplyDrag having set the display starts: a painter has moved if that differs from
    // its track's start. The list is complete before the first command runs, so no command runs
    // inside a walk over painters_. If nothing moved, no operation is opened.
    std::vector<ITrackVizualizer*> moved;
    for (const auto& painter : painters_)
        if (painter->IsSelected() && painter->GetDisplayStart() != painter->GetTrackStart())
            moved.push_back(painter.get());
    if (moved.empty())
        return;
    const std::size_t count = GetSelectedCount();
    controller::CTrackOperation operation(
        Timeline(), Translate(count < 2 ? L"TQ_CMD_DESCR_MOVE_TRACK" : L"TQ_CMD_DESCR_MOVE_TRACKS"));
    for (ITrackVizualizer* painter : moved)
        painter->CommitMove();
    // Reached only when each commit has returned without throwing.
    operation.End();
}

// Commits a move from given times without a mouse drag. The mode is borrowed so that ApplyDrag
// computes the move, and is put back before any command runs; the two times stay as passed.
void CTracksVizualizerImpl::CommitMove(std::uint32_t press, std::uint32_t current)
{
    pressTime_ = press;
    currentTime_ = current;
    const std::uint32_t mode = dragMode_;
    dragMode_ = TRACK_DRAG_MOVE;
    ApplyDrag();
    dragMode_ = mode;
    CommitMoveOfSelection();
}

void CTracksVizualizerImpl::CommitTrimStart(std::uint32_t press, std::uint32_t current)
{
    // Outside a drag the active painter is used; if this row has none, the call does nothing. The
    // next three methods choose their painter in the same way.
    if (ITrackVizualizer* painter = dragged_ ? dragged_ : GetActive())
        painter->CommitTrimStart(press, current);
}

void CTracksVizualizerImpl::CommitTrimEnd(std::uint32_t press, std::uint32_t current)
{
    if (ITrackVizualizer* painter = dragged_ ? dragged_ : GetActive())
        painter->CommitTrimEnd(press, current);
}

void CTracksVizualizerImpl::CommitPan(std::uint32_t press, std::uint32_t current)
{
    if (ITrackVizualizer* painter = dragged_ ? dragged_ : GetActive())
        painter->CommitPan(press, current);
}

void CTracksVizualizerImpl::EndVolumeDrag(bool cancel)
{
    if (ITrackVizualizer* painter = dragged_ ? dragged_ : GetActive())
        painter->EndVolumeDrag(cancel);
}

// Stores the pinned time as the press time and the limited target as the current time, so
// ApplyDrag gets the shift from their difference. Nothing is written to the tracks until
// CommitPinnedShift.
void CTracksVizualizerImpl::BeginPinnedShift(std::uint32_t time, int delta)
{
    dragMode_ = TRACK_DRAG_PINNED_SHIFT;
    dragged_ = nullptr;
    pressTime_ = time;
    currentTime_ = ToTime(std::int64_t{time} + LimitPinnedShift(time, delta));
}

// A shift to the right is not limited. To the left, the first shifted track may go back only to
// the end of the tracks before it: with that end at 2000 and a start of 2600, a delta of -1000
// becomes -600.
int CTracksVizualizerImpl::LimitPinnedShift(std::uint32_t time, int delta)
{
    if (delta >= 0)
        return delta;
    bool any = false;
    std::uint32_t earliest = UINT32_MAX;
    for (const auto& painter : painters_)
        if (painter->GetTrackStart() >= time) {
            earliest = std::min(earliest, painter->GetTrackStart());
            any = true;
        }
    if (!any)
        return delta;
    // No earlier track: the shifted tracks stop at the timeline's start.
    std::uint32_t latest = 0;
    for (const auto& painter : painters_)
        if (painter->GetVisibleEnd() <= earliest && painter->GetTrackStart() < time)
            latest = std::max(latest, painter->GetVisibleEnd());
    return static_cast<int>(std::max<std::int64_t>(delta, std::int64_t{latest} - earliest));
}

void CTracksVizualizerImpl::CommitPinnedShift()
{
    if (dragMode_ != TRACK_DRAG_PINNED_SHIFT)
        return;
    ApplyDrag();
    // Gathered while pressTime_ still holds the pinned time and the display starts still hold the
    // shift. The mode is cleared before the commands run, so a failing one leaves no shift behind.
    std::vector<ITrackVizualizer*> moved;
    for (const auto& painter : painters_)
        if (IsTrackAtOrAfter(*painter) && painter->GetDisplayStart() != painter->GetTrackStart())
            moved.push_back(painter.get());
    dragMode_ = TRACK_DRAG_NONE;
    for (ITrackVizualizer* painter : moved)
        painter->CommitMove();
    RefreshGeometries();
}

// --- Painters ---------------------------------------------------------------

void CTracksVizualizerImpl::AddPainter(libpresentation::media::IMediaTrack& track)
{
    boost::shared_ptr<ITrackVizualizer> painter = MakePainter(track);
    // painters_ owns the painter and byTrack_ holds a plain pointer to it, so the two must change
    // together. Appending keeps selected painters first as long as a new one starts unselected.
    painters_.push_back(painter);
    byTrack_[&track] = painter.get();
}

// Drops the plain pointers to the painter before it is destroyed. The active painter is not
// handled here: the callers in this class deactivate it first. An index out of range throws.
void CTracksVizualizerImpl::RemovePainterAt(std::size_t index)
{
    ITrackVizualizer* painter = painters_.at(index).get();
    if (painter == dragged_) {
        // Its track is gone (an undo, a delete): the drag has nothing left to commit.
        dragMode_ = TRACK_DRAG_NONE;
        dragged_ = nullptr;
        scrollable_->StopAutoScroll();
        SwitchKeyTipsOn();
    }
    if (painter == rangeAnchor_)
        rangeAnchor_ = nullptr;
    byTrack_.erase(painter->GetTrack());
    painters_.erase(painters_.begin() + static_cast<std::ptrdiff_t>(index));
}

void CTracksVizualizerImpl::DropPainters()
{
    if (ITrackVizualizer* active = GetActive())
        active->SetActive(false);
    while (!painters_.empty())
        RemovePainterAt(painters_.size() - 1);
    recorder_.reset();
}

void CTracksVizualizerImpl::Reset()
{
    if (ITrackVizualizer* active = GetActive())
        active->SetActive(false);
    while (!painters_.empty())
        RemovePainterAt(painters_.size() - 1);
    // Removing the dragged painter has already ended its drag. This covers a drag without a
    // painter, such as a pinned shift, and does nothing if no drag is left.
    CancelDrag();
    for (libpresentation::media::IMediaTrack* track : GetRowTracks())
        AddPainter(*track);
    UpdateOverlaps();
}

// Unlike Reset, keeps the painters whose tracks are still in the row, so a drag on one of them can
// go on.
void CTracksVizualizerImpl::Update()
{
    const std::vector<libpresentation::media::IMediaTrack*> tracks = GetRowTracks();
    if (ITrackVizualizer* active = GetActive())
        active->SetActive(false);
    // Walks backwards so that a removal does not shift the indexes still to be visited.
    for (std::size_t i = painters_.size(); i-- > 0;)
        if (std::find(tracks.begin(), tracks.end(), painters_[i]->GetTrack()) == tracks.end())
            RemovePainterAt(i);
    for (libpresentation::media::IMediaTrack* track : tracks)
        if (byTrack_.find(track) == byTrack_.end())
            AddPainter(*track);
    // During a drag the next paint refreshes the geometry through ApplyDrag, so only the overlaps
    // are brought up to date here.
    if (dragMode_ == TRACK_DRAG_NONE)
        RefreshGeometries();
    else
        UpdateOverlaps();
}

void CTracksVizualizerImpl::RefreshVolumes()
{
    for (const auto& painter : painters_)
        painter->RefreshVolume();
}

void CTracksVizualizerImpl::RefreshTooltip()
{
    if (tooltip_)
        tooltip_->Pop();
}

// --- Painting ---------------------------------------------------------------

bool CTracksVizualizerImpl::Draw(CDC& dc, const RECT& rect)
{
    BeforeDraw(rect);
    // Kept for RowRect, which hit tests and hover use between paints.
    rowTop_ = static_cast<int>(rect.top);
    rowBottom_ = static_cast<int>(rect.bottom);
    ApplyDrag();
    bool complete = true;
    ITrackVizualizer* active = GetActive();
    const bool dragging = dragMode_ != TRACK_DRAG_NONE;
    // Runs from back to front, so the selected painters at the front are drawn over the others.
    // The active one is left for last, unless it is part of the drag.
    for (std::size_t i = painters_.size(); i-- > 0;) {
        ITrackVizualizer& painter = *painters_[i];
        if (dragging && painter.IsSelected()) {
            DrawDragged(painter, dc, rect);
        } else if (&painter != active) {
            RECT visible{0, 0, 0, 0};
            painter.GetVisibleRect(visible, rect);
            if (visible.right <= visible.left)
                continue;
            painter.Draw(dc, rect);
            painter.UpdateTooltipRect(visible);
        } else {
            continue;
        }
        // One dirty painter is enough to make the result false.
        complete = complete && !painter.IsDirty();
    }
    if (active && !(dragging && active->IsSelected())) {
        RECT visible{0, 0, 0, 0};
        active->GetVisibleRect(visible, rect);
        if (visible.right > visible.left) {
            // Without the trims there are no edge handles to show.
            if (!IsModeAllowed(TRACK_DRAG_TRIM_START) && !IsModeAllowed(TRACK_DRAG_TRIM_END)) {
                // The active painter is taken away for this one call, so that the painter does not
                // find itself active while drawing, and is then restored for input.
                SetActiveTrackVizualizer(nullptr);
                active->Draw(dc, rect);
                SetActiveTrackVizualizer(active);
            } else {
                active->Draw(dc, rect);
            }
            active->UpdateTooltipRect(visible);
            complete = complete && !active->IsDirty();
        }
    }
    // The recording is drawn over the tracks. recorder_ is tested first because DrawRecording
    // dereferences it unchecked.
    if (recorder_ && IsRecordingState(controller::CEditor::Instance().GetState().Get()) && DrawRecording(dc, rect))
        complete = false;
    return complete;
}

bool CTracksVizualizerImpl::DrawRecording(CDC& dc, const RECT& rect)
{
    return recorder_->Draw(dc, rect);
}

void CTracksVizualizerImpl::DrawDragged(ITrackVizualizer& painter, CDC& dc, const RECT& rect)
{
    switch (dragMode_) {
    case TRACK_DRAG_MOVE:
        painter.Draw(dc, rect);
        ShowTrackingTime(painter, painter.GetDisplayStart());
        break;
    case TRACK_DRAG_PINNED_SHIFT:
        painter.Draw(dc, rect);
        break;
    case TRACK_DRAG_TRIM_END:
        DrawTrimEndDrag(painter, dc, rect);
        break;
    case TRACK_DRAG_TRIM_START:
        DrawTrimStartDrag(painter, dc, rect);
        break;
    case TRACK_DRAG_VOLUME: {
        // The stored points are turned into row coordinates: a y of 130 in a row whose top is 100
        // becomes 30.
        const POINT press{GetPressPoint().x, GetPressPoint().y - GetTop()};
        const POINT current{GetLastPoint().x, GetLastPoint().y - GetTop()};
        painter.DrawVolumeDrag(dc, rect, press, current);
        break;
    }
    case TRACK_DRAG_PAN:
        painter.DrawPan(dc, rect, pressTime_, currentTime_);
        break;
    // Draw comes here only during a drag, so a mode not listed above is a programming error.
    default:
        throw std::logic_error("draw this operation is not implemented");
    }
}

void CTracksVizualizerImpl::DrawTrimStartDrag(ITrackVizualizer& painter, CDC& dc, const RECT& rect)
{
    const std::uint32_t corrected = GetCorrectedTime();
    painter.DrawTrimStart(dc, rect, pressTime_, corrected);
    std::uint32_t start = 0;
    std::uint32_t trimStart = 0;
    // The tip shows the start the track would get, which the painter works out from the corrected
    // time, and not the time under the pointer.
    painter.GetTrimStartTarget(pressTime_, corrected, start, trimStart);
    ShowTrackingTime(painter, start);
}

void CTracksVizualizerImpl::DrawTrimEndDrag(ITrackVizualizer& painter, CDC& dc, const RECT& rect)
{
    const std::uint32_t corrected = GetCorrectedTime();
    painter.DrawTrimEnd(dc, rect, pressTime_, corrected);
    ShowTrackingTime(painter, painter.GetTrimEndTarget(pressTime_, corrected));
}

void CTracksVizualizerImpl::ShowTrackingTime(const ITrackVizualizer& painter, std::uint32_t time)
{
    // A group move draws several painters that each come here; only the one under the press may
    // set the tip. EndDrag puts the tip back into hover mode.
    if (!tooltip_ || &painter != dragged_)
        return;
    tooltip_->SetMode(CTimelineTooltipHolder::kModeTracking);
    tooltip_->ShowTrackingTip(FormatTime(time, true), std::wstring());
}

} // namespace libtamberly
