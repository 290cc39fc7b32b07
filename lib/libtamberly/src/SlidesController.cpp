/*
 * Lets the user drag slide ends, step starts and transition ends on the timeline, and sets step
 * timings from the cursor position. A hit test picks the boundary under the pointer, and each move
 * recomputes drag_.preview from the unchanged model. Only releasing the button writes the preview
 * back as timeline commands; cancelling reloads it from the model. Dragging normally moves
 * everything later along, with pinned tracks following, whereas with Shift held the neighbours
 * across the boundary make up for the change.
 */
#include <libtamberly/Editor.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/ITimelineViewInfo.h>
#include <libtamberly/ITracksVizualizer.h>
#include <libtamberly/ProgramCursor.h>
#include <libtamberly/SlidesController.h>
#include <libtamberly/TimelineTooltipHolder.h>
#include <libtamberly/TrackDragMode.h>

#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>

#include <libi18n/Translate.h>

#include <win32/cursor.h>
#include <win32/input.h>

#include <algorithm>
#include <cstdlib>

namespace libtamberly {

namespace {

/// The least duration of an animation step; the model raises shorter ones.
constexpr std::uint32_t kMinStepDuration = 1;
constexpr WORD kSingleBarCursor = 315;
constexpr WORD kDoubleBarCursor = 424;

using libpresentation::ISlide;
using libpresentation::ISlideAnimationStep;
using libpresentation::ISlideAnimationSteps;

// The cursors are loaded on the first call and kept in statics. The double bar marks the second of
// two boundaries that lie close together.
HCURSOR BoundaryCursor(bool doubleBar)
{
    static const HCURSOR single = LoadProgramCursor(kSingleBarCursor, IDC_SIZEWE);
    static const HCURSOR twin = LoadProgramCursor(kDoubleBarCursor, IDC_SIZEWE);
    return doubleBar ? twin : single;
}

bool IsNear(std::int64_t centre, std::int64_t tolerance, std::int64_t value)
{
    // Both ends count. The signed 64-bit values let the lower limit go below zero: centre 2 with
    // tolerance 5 covers -3 to 7.
    return centre - tolerance <= value && value <= centre + tolerance;
}

/// The step of the slide whose [start, start + duration) holds the time; -1 when none.
int FindStepAtTime(const ISlide& slide, std::uint32_t time)
{
    const ISlideAnimationSteps& steps = slide.GetAnimationSteps();
    for (unsigned int i = 0; i < steps.GetCount(); ++i) {
        const ISlideAnimationStep& step = steps.GetStep(i);
        // Widened to 64 bits so that start plus duration cannot wrap round.
        const std::uint64_t start = step.GetStartTime();
        if (start <= time && time < start + step.GetDuration())
            return static_cast<int>(i);
    }
    return -1;
}

// The end counts as part of the transition: with start 1000 and duration 500, time 1500 is still
// in it, although the first step starts there. A slide without a transition never matches.
bool IsInTransition(const ISlide& slide, std::uint32_t time)
{
    const std::uint64_t start = slide.GetStartTime();
    return slide.GetTransitionDuration() > 0 && start <= time && time <= start + slide.GetTransitionDuration();
}

controller::CTimelineController& Timeline()
{
    return controller::CEditor::Instance().GetTimelineController();
}

} // namespace

CSlidesController::CSlidesController(ITimelineViewInfo* view, ITracksVizualizer* audioRows,
                                     ITracksVizualizer* videoRows, IScrollable* scrollable)
    : view_(view), utils_(view), scrollable_(scrollable), audioRows_(audioRows), videoRows_(videoRows)
{
    if (scrollable_)
        scrollable_->AddScrollListener(this);
    auto& editor = controller::CEditor::Instance();
    timelineCookie_ = editor.GetTimelineController().AddListener([this](const unsigned int& event) {
        if (event == controller::TIMELINE_EVENT_TIMINGS_CHANGED)
            OnModelChanged();
    });
    // Any change of the editor state ends a drag, whereas from the timeline only the timings event
    // does.
    stateCookie_ = editor.GetState().AddListener([this](const unsigned int&) { OnModelChanged(); });
}

CSlidesController::~CSlidesController()
{
    if (scrollable_)
        scrollable_->RemoveScrollListener(this);
    auto& editor = controller::CEditor::Instance();
    editor.GetTimelineController().RemoveListener(timelineCookie_);
    editor.GetState().RemoveListener(stateCookie_);
}

void CSlidesController::OnMouseLeave()
{
    ResetDrag();
}

void CSlidesController::ClearSelection()
{
    ResetDrag();
}

void CSlidesController::OnKillFocus()
{
    CancelDrag();
}

void CSlidesController::CancelDrag()
{
    // The model has not been touched during the drag, so reading it again is enough to undo the
    // preview.
    if (slides_ && drag_.kind != SSlidesDragState::kNone)
        TakeTimingsSnapshot();
    ResetDrag();
    if (scrollable_)
        scrollable_->StopAutoScroll();
}

void CSlidesController::OnModelChanged()
{
    // applying_ is set while ApplyDrag sends its own commands; without this test the first of them
    // would cancel the drag that is being written.
    if (applying_ || drag_.kind == SSlidesDragState::kNone)
        return;
    // Read before CancelDrag, which resets the drag state.
    const bool pinned = drag_.dragging && !drag_.notMoved;
    CancelDrag();
    if (!pinned)
        return;
    // The rows show the tracks shifted with the boundary: they go back too.
    for (ITracksVizualizer* rows : {audioRows_, videoRows_})
        if (rows && rows->GetDragMode() == TRACK_DRAG_PINNED_SHIFT)
            rows->CancelDrag();
}

bool CSlidesController::OnSetCursor(const POINT& clientPoint)
{
    if (!IsEnabled())
        return false;
    ISlide* slide = nullptr;
    ISlideAnimationStep* step = nullptr;
    int side = kSideAlone;
    // Uses the same hit test as a press, so the cursor shows exactly the boundary that a press
    // would take hold of.
    const int hit = HitTest(TimeAtX(clientPoint.x), slide, step, side);
    if (hit != kHitStepStart && hit != kHitTransitionEnd && hit != kHitSlideEnd)
        return false;
    SetCursor(BoundaryCursor(side == kSideSecond));
    return true;
}

void CSlidesController::OnLocalMouseMove(UINT flags, const POINT& rowPoint)
{
    if (!slides_)
        return;
    if (!drag_.dragging) {
        // The drag starts with the first move while the button is down and a boundary is held.
        // From then on the hit state is not updated, so the held boundary stays the same even when
        // the pointer crosses others.
        if ((flags & MK_LBUTTON) != 0 && drag_.kind != SSlidesDragState::kNone) {
            drag_.dragging = true;
            drag_.notMoved = false;
        }
        if (!drag_.dragging)
            UpdateHitState(rowPoint);
    }
    if (drag_.dragging) {
        // Forgetting the last hover makes the first boundary or slide hovered after the drag count
        // as new, so its tooltip is refreshed.
        lastHoverResult_ = kHitNone;
        DragTo(rowPoint);
    }
}

bool CSlidesController::OnLocalLButtonDown(UINT flags, const POINT& rowPoint)
{
    if (!slides_)
        return false;
    UpdateHitState(rowPoint);
    if (drag_.kind != SSlidesDragState::kNone)
        TakeTimingsSnapshot();
    // Set after UpdateHitState, which resets the drag. Shift is read only here, so pressing or
    // releasing it later does not change the mode.
    drag_.rollMode = (flags & MK_SHIFT) != 0 ? 1 : 0;
    DragTo(rowPoint);
    return drag_.kind != SSlidesDragState::kNone;
}

bool CSlidesController::OnLocalLButtonUp(UINT, const POINT&)
{
    if (!slides_)
        return false;
    ApplyDrag();
    return IsDragStarted();
}

void CSlidesController::OnScroll(int, const POINT& pointerInClient)
{
    // Scrolling changes the time under a pointer that stands still, so the boundary is moved
    // again. The point arrives in client coordinates and is turned into row coordinates first.
    DragTo(POINT{pointerInClient.x, pointerInClient.y - GetTop()});
}

void CSlidesController::SetSlides(libpresentation::ISlides* slides)
{
    // The held slide and step point into the old slides and must be dropped before those are
    // replaced. Null is allowed and leaves the preview empty.
    ResetDrag();
    slides_ = slides;
    TakeTimingsSnapshot();
}

std::uint32_t CSlidesController::TimeAtX(int x) const
{
    return static_cast<std::uint32_t>(utils_.TimeAtX(x));
}

// Turns a width on the screen into a span of time, so the grab zones keep their pixel size at
// every zoom: 5 pixels at scale 20 give 100.
std::uint32_t CSlidesController::Scaled(std::uint32_t pixels) const
{
    return pixels * view_->GetScale();
}

// Searches from the end and counts both limits, so on a shared boundary the later slide wins: with
// slides 0 to 1000 and 1000 to 2000, time 1000 gives index 1. The result is -1 between or past the
// slides and when there are none.
int CSlidesController::FindSlideAt(std::uint32_t time) const
{
    if (!slides_)
        return -1;
    for (unsigned int i = slides_->GetCount(); i-- > 0;) {
        const ISlide& slide = slides_->GetSlide(i);
        if (slide.GetStartTime() <= time && time <= slide.GetEndTime())
            return static_cast<int>(i);
    }
    return -1;
}

// Several boundaries can be near the same time, so they are ranked: a slide end at or after the
// time, a step start, a transition end, a slide end already passed, and last the slide itself. A
// passed end ranks low so that boundaries at the start of the next slide can still be grabbed.
int CSlidesController::HitTest(std::uint32_t time, ISlide*& slide, ISlideAnimationStep*& step, int& side) const
{
    slide = nullptr;
    step = nullptr;
    side = kSideAlone;
    if (!slides_)
        return kHitNone;
    const std::int64_t t = time;

    // Slide ends near the time; several close together are told apart by a midpoint.
    const std::int64_t endTolerance = Scaled(kSlideEndTolerance);
    ISlide* firstEnd = nullptr;
    ISlide* secondEnd = nullptr;
    for (unsigned int i = 0; i < slides_->GetCount(); ++i) {
        ISlide& candidate = slides_->GetSlide(i);
        // The first match stays in firstEnd and each further one replaces secondEnd, so a group of
        // three or more is reduced to its outermost two. The ends ascend, so the first miss after
        // a match closes the group.
        if (IsNear(candidate.GetEndTime(), endTolerance, t))
            (firstEnd ? secondEnd : firstEnd) = &candidate;
        else if (firstEnd)
            break;
    }
    ISlide* endSlide = firstEnd;
    int endSide = kSideAlone;
    if (secondEnd) {
        const std::int64_t first = firstEnd->GetEndTime();
        // The tolerance is added on the right only, which moves the divide towards the later end.
        // Ends at 1000 and 1040 with tolerance 100 give 1000 + 140 / 2 = 1070; times below that
        // take the first end.
        const std::int64_t middle = first + (std::int64_t{secondEnd->GetEndTime()} + endTolerance - first) / 2;
        endSlide = t < middle ? firstEnd : secondEnd;
        endSide = t < middle ? kSideFirst : kSideSecond;
    }

    const int index = FindSlideAt(time);
    ISlide* atTime = index >= 0 ? &slides_->GetSlide(static_cast<unsigned int>(index)) : nullptr;
    bool transitionHit = false;
    ISlideAnimationStep* stepHit = nullptr;
    int stepSide = kSideAlone;
    if (atTime) {
        const std::int64_t boundary = Scaled(kBoundaryWidth);
        const std::int64_t transitionEnd = std::int64_t{atTime->GetStartTime()} + atTime->GetTransitionDuration();
        // The zone lies wholly before the transition's end, unlike those of slide ends and steps,
        // which reach to both sides.
        transitionHit = atTime->GetTransitionDuration() > 0 && transitionEnd - boundary <= t && t <= transitionEnd;

        // The first step starts at the transition's end: it is never a step boundary.
        const std::int64_t half = boundary / 2;
        ISlideAnimationSteps& steps = atTime->GetAnimationSteps();
        ISlideAnimationStep* firstStep = nullptr;
        ISlideAnimationStep* lastStep = nullptr;
        for (unsigned int i = 1; i < steps.GetCount(); ++i) {
            ISlideAnimationStep& candidate = steps.GetStep(i);
            if (IsNear(candidate.GetStartTime(), half, t))
                (firstStep ? lastStep : firstStep) = &candidate;
            else if (firstStep)
                break;
        }
        stepHit = firstStep;
        if (lastStep) {
            const std::int64_t low = std::int64_t{firstStep->GetStartTime()} - half;
            // Here the divide is the plain midpoint of the two starts: 100 and 104 with half 10
            // give low 90, then 90 + 24 / 2 = 102.
            const std::int64_t middle = low + (std::int64_t{lastStep->GetStartTime()} + half - low) / 2;
            stepHit = t < middle ? firstStep : lastStep;
            stepSide = t < middle ? kSideFirst : kSideSecond;
        }
    } else if (!endSlide) {
        // Past this point there is a slide at the time or a slide end near it, so each hit
        // returned below has a slide.
        return kHitNone;
    }

    if (endSlide && std::int64_t{endSlide->GetEndTime()} >= t) {
        slide = endSlide;
        side = endSide;
        return kHitSlideEnd;
    }
    if (stepHit) {
        slide = atTime;
        step = stepHit;
        side = stepSide;
        return kHitStepStart;
    }
    if (transitionHit) {
        slide = atTime;
        return kHitTransitionEnd;
    }
    if (endSlide) {
        slide = endSlide;
        side = endSide;
        return kHitSlideEnd;
    }
    slide = atTime;
    return kHitSlide;
}

void CSlidesController::UpdateHitState(const POINT& point)
{
    ResetDrag();
    const std::uint32_t time = TimeAtX(point.x);
    ISlide* slide = nullptr;
    ISlideAnimationStep* step = nullptr;
    int side = kSideAlone;
    const int hit = HitTest(time, slide, step, side);
    if (hit != kHitNone && slide) {
        drag_.slide = slide;
        const std::int64_t t = time;
        switch (hit) {
        case kHitStepStart:
            drag_.kind = SSlidesDragState::kStepStart;
            drag_.step = step;
            // The distance from the boundary to the pointer is kept and later subtracted in
            // DragTo, so the boundary does not jump to the pointer: grabbing at 5030 an edge that
            // lies at 5000 keeps 30.
            drag_.grabOffset = static_cast<int>(t - step->GetStartTime());
            break;
        case kHitTransitionEnd:
            drag_.kind = SSlidesDragState::kTransitionEnd;
            drag_.grabOffset =
                static_cast<int>(t - std::int64_t{slide->GetStartTime()} - slide->GetTransitionDuration());
            break;
        case kHitSlideEnd:
            drag_.kind = SSlidesDragState::kSlideEnd;
            drag_.grabOffset = static_cast<int>(t - slide->GetEndTime());
            break;
        default:
            break;
        }
    }
    // A new boundary under the pointer shows the tooltip again with its own text.
    const bool showsOwnTip = hit == kHitSlide || hit == kHitStepStart || hit == kHitSlideEnd;
    if (hit != lastHoverResult_ && lastHoverResult_ != kHitTransitionEnd && showsOwnTip && tooltip_)
        tooltip_->Pop();
    lastHoverResult_ = hit;
}

void CSlidesController::RefreshTimings(std::uint32_t index)
{
    const ISlide& slide = slides_->GetSlide(index);
    SSlideTimings& record = drag_.preview[index];
    record.start = slide.GetStartTime();
    record.duration = slide.GetDuration();
    record.transitionDuration = slide.GetTransitionDuration();
    const ISlideAnimationSteps& steps = slide.GetAnimationSteps();
    // The step count is matched to the model first, so the record can be filled by index. The
    // preview must already have an entry for this slide.
    record.steps.resize(steps.GetCount());
    for (unsigned int i = 0; i < steps.GetCount(); ++i) {
        record.steps[i].start = steps.GetStep(i).GetStartTime();
        record.steps[i].duration = steps.GetStep(i).GetDuration();
    }
}

void CSlidesController::TakeTimingsSnapshot()
{
    drag_.preview.clear();
    if (!slides_)
        return;
    drag_.preview.resize(slides_->GetCount());
    for (unsigned int i = 0; i < slides_->GetCount(); ++i)
        RefreshTimings(i);
}

// Turns the pointer into a new boundary position and updates the preview only. A transition end is
// limited by the slide and shifts what follows; a step start or slide end goes through
// MoveBoundary, with the pinned tracks asked for their limit before and told the outcome after.
void CSlidesController::DragTo(const POINT& point)
{
    if (drag_.notMoved || !drag_.slide || !slides_)
        return;
    const POINT& press = GetPressPoint();
    // Auto-scroll waits until the pointer has left the press point, so a plain click near an edge
    // does not scroll. The press point is in client coordinates and needs the row's top taken off.
    if (drag_.dragging && scrollable_ && (point.x != press.x || point.y != press.y - GetTop()))
        scrollable_->SetAutoScrollForPoint(point.x, point.y,
                                           point.x > press.x ? IScrollable::kRightEdge : IScrollable::kLeftEdge);

    ISlide& slide = *drag_.slide;
    const std::int64_t target = std::int64_t{TimeAtX(point.x)} - drag_.grabOffset;
    const std::uint32_t k = slide.GetIndex();
    // Preview records are found by slide index, so a preview of another length cannot be used.
    if (drag_.preview.size() != slides_->GetCount())
        TakeTimingsSnapshot();

    if (drag_.kind == SSlidesDragState::kTransitionEnd) {
        const std::int64_t wanted = std::max<std::int64_t>(0, target - slide.GetStartTime());
        const std::uint32_t transition =
            slide.ClampTransitionDuration(static_cast<std::uint32_t>(std::min<std::int64_t>(wanted, UINT32_MAX)));
        drag_.preview[k].transitionDuration = transition;
        // The difference is taken against the model, which still has the old duration, so repeated
        // moves do not add up: 500 in the model and 600 wanted always shift by 100.
        ShiftTimings(std::int64_t{transition} - slide.GetTransitionDuration(), k, 0);
        return;
    }

    std::int64_t boundary = 0;
    int stepIndex = -1;
    if (drag_.kind == SSlidesDragState::kStepStart) {
        // The first step starts where the transition ends, so it has no boundary of its own to
        // move.
        if (!drag_.step || drag_.step->GetIndex() == 0)
            return;
        boundary = drag_.step->GetStartTime();
        stepIndex = static_cast<int>(drag_.step->GetIndex());
    } else {
        boundary = slide.GetEndTime();
    }
    std::int64_t delta = target - boundary;

    const bool pin = controller::CEditor::Instance().GetSettings().GetPinTracks() && drag_.rollMode == 0;
    const auto rows = {audioRows_, videoRows_};
    if (pin) {
        for (ITracksVizualizer* row : rows)
            if (row)
                row->UpdateOverlaps();
        const std::uint32_t at = static_cast<std::uint32_t>(boundary);
        // The second row is given what the first one left of the shift, so the limits of both rows
        // are applied.
        for (ITracksVizualizer* row : rows)
            if (row)
                delta = row->LimitPinnedShift(at, static_cast<int>(delta));
    }
    MoveBoundary(delta, k, stepIndex);
    if (pin) {
        // The tracks follow where the boundary really went: the least
        // durations may have stopped it short of the pointer.
        const SSlideTimings& record = drag_.preview[k];
        // The boundary is read back from the preview: the slide's end, or the start of the held
        // step.
        const std::int64_t moved =
            (stepIndex < 0 ? std::int64_t{record.start} + record.duration
                           : std::int64_t{record.steps[static_cast<std::size_t>(stepIndex)].start}) -
            boundary;
        for (ITracksVizualizer* row : rows)
            if (row)
                row->BeginPinnedShift(static_cast<std::uint32_t>(boundary), static_cast<int>(moved));
    }
}

// Moves the given slide's steps from firstStep on, and all later slides, by delta. The slide's own
// start stays and its duration takes the change. Values come from the model and not from the
// preview, so calling it on every move is not cumulative.
void CSlidesController::ShiftTimings(std::int64_t delta, std::uint32_t slideIndex, std::uint32_t firstStep)
{
    const auto shifted = [delta](std::uint32_t value) {
        // Adding in 64 bits and stopping at 0 keeps a negative result from wrapping: 300 shifted
        // by -500 becomes 0.
        return static_cast<std::uint32_t>(std::max<std::int64_t>(0, value + delta));
    };
    const ISlide& slide = slides_->GetSlide(slideIndex);
    SSlideTimings& record = drag_.preview[slideIndex];
    record.duration = shifted(slide.GetDuration());
    const ISlideAnimationSteps& steps = slide.GetAnimationSteps();
    for (unsigned int j = firstStep; j < steps.GetCount() && j < record.steps.size(); ++j)
        record.steps[j].start = shifted(steps.GetStep(j).GetStartTime());
    for (unsigned int i = slideIndex + 1; i < slides_->GetCount(); ++i) {
        const ISlide& later = slides_->GetSlide(i);
        SSlideTimings& laterRecord = drag_.preview[i];
        laterRecord.start = shifted(later.GetStartTime());
        const ISlideAnimationSteps& laterSteps = later.GetAnimationSteps();
        for (unsigned int j = 0; j < laterSteps.GetCount() && j < laterRecord.steps.size(); ++j)
            laterRecord.steps[j].start = shifted(laterSteps.GetStep(j).GetStartTime());
    }
}

// Moves the end of slide k when s is negative, otherwise the start of step s. It changes durations
// only, outwards from the boundary until the distance is used up, and RelayoutTimings then derives
// the starts. The result is the signed total of what the resized items took, which can be less
// than delta when they reach their least durations.
std::int64_t CSlidesController::MoveBoundary(std::int64_t delta, std::uint32_t k, int s)
{
    const std::uint32_t n = static_cast<std::uint32_t>(drag_.preview.size());
    // Every record starts from the model: a roll may have squeezed slides far
    // beyond the boundary on an earlier move of this drag.
    for (std::uint32_t i = 0; i < n; ++i)
        RefreshTimings(i);

    const ISlide& slide = slides_->GetSlide(k);
    const std::int64_t boundary =
        s < 0 ? std::int64_t{slide.GetEndTime()}
              : std::int64_t{slide.GetAnimationSteps().GetStep(static_cast<unsigned int>(s)).GetStartTime()};
    std::int64_t target = std::max<std::int64_t>(0, boundary + delta);
    std::int64_t absorbed = 0;
    const bool roll = drag_.rollMode != 0;

    if (roll && delta > 0) {
        // The items after the boundary shrink, keeping their ends.
        drag_.firstChanged = k;
        drag_.lastChanged = n - 1;
        std::uint32_t firstSlide = s < 0 ? k + 1 : k;
        std::uint32_t firstStep = s < 0 ? 0 : static_cast<std::uint32_t>(s);
        bool done = false;
        for (std::uint32_t i = firstSlide; i < n && !done; ++i) {
            drag_.lastChanged = i;
            SSlideTimings& record = drag_.preview[i];
            const ISlide& current = slides_->GetSlide(i);
            const std::uint32_t startStep = i == firstSlide ? firstStep : 0;
            // The transition comes before the first step, so it is squeezed only when the slide is
            // entered from its beginning, not when the walk starts at a later step.
            if (startStep == 0 && record.transitionDuration > 0) {
                const std::int64_t wanted =
                    std::max<std::int64_t>(0, std::int64_t{record.start} + record.transitionDuration - target);
                const std::uint32_t transition = current.ClampTransitionDuration(static_cast<std::uint32_t>(wanted));
                target += transition;
                absorbed += std::int64_t{record.transitionDuration} - transition;
                record.transitionDuration = transition;
            }
            for (std::uint32_t j = startStep; j < record.steps.size(); ++j) {
                SStepTiming& step = record.steps[j];
                // An item keeps its end and starts at target. With steps 1000 to 1300 and 1300 to
                // 1700 and target 1500, the first would get -200 and is set to 1, target becomes
                // 1501 and the second keeps 199; 299 + 201 = 500 is absorbed.
                std::int64_t duration = std::int64_t{step.start} + step.duration - target;
                if (duration > 0) {
                    done = true;
                } else {
                    duration = kMinStepDuration;
                }
                absorbed += std::int64_t{step.duration} - duration;
                step.duration = static_cast<std::uint32_t>(duration);
                if (done)
                    break;
                target += duration;
            }
        }
        // Nothing after the boundary could take the rest, as when the last slide's end is dragged
        // out. The side before it then grows by the full delta, so the boundary still reaches its
        // place and the later items are pushed on.
        if (!done)
            absorbed = delta;
    } else {
        // The items before the boundary take the change, shrinking down to
        // their least durations and then into the slides before.
        drag_.lastChanged = k;
        bool done = false;
        for (std::int64_t i = k; i >= 0 && !done; --i) {
            const auto index = static_cast<std::uint32_t>(i);
            drag_.firstChanged = index;
            SSlideTimings& record = drag_.preview[index];
            const ISlide& current = slides_->GetSlide(index);
            // In the slide of a held step the walk starts at the step before it; otherwise it
            // starts at the slide's last step.
            std::int64_t j = index == k && s >= 0 ? s - 1 : static_cast<std::int64_t>(record.steps.size()) - 1;
            for (; j >= 0; --j) {
                SStepTiming& step = record.steps[static_cast<std::size_t>(j)];
                // The step keeps its start and ends at target, so a positive delta simply
                // lengthens the nearest one. Going back by 700 from 1500 over steps 600 to 1000
                // and 1000 to 1500, target is 800: the later step shrinks to 1, target becomes 799
                // and the earlier step gets 199.
                std::int64_t duration = target - step.start;
                if (duration > 0)
                    done = true;
                else
                    duration = kMinStepDuration;
                target -= duration;
                absorbed += duration - step.duration;
                step.duration = static_cast<std::uint32_t>(duration);
                if (done)
                    break;
            }
            if (done)
                break;
            if (record.transitionDuration > 0) {
                // Reached only when all steps looked at in this slide are at their least. The
                // transition gives way next, as far as the slide allows, and then the walk goes on
                // to the slide before.
                const std::int64_t wanted = target > record.start ? target - record.start : 0;
                const std::uint32_t transition = current.ClampTransitionDuration(static_cast<std::uint32_t>(wanted));
                target -= transition;
                absorbed += std::int64_t{transition} - record.transitionDuration;
                record.transitionDuration = transition;
            }
        }
    }

    if (roll) {
        // The other side of the boundary takes what this side gave or took.
        const auto grow = [&](std::uint32_t slideIndex, std::size_t stepIndex) {
            SStepTiming& step = drag_.preview[slideIndex].steps[stepIndex];
            // absorbed is negative when the boundary moved back, but the opposite side grows
            // either way, hence the absolute value.
            step.duration = static_cast<std::uint32_t>(step.duration + std::llabs(absorbed));
        };
        if (s < 0 && delta > 0) {
            grow(k, drag_.preview[k].steps.size() - 1);
        } else if (s < 0) {
            // After the last slide there is nothing to grow, so its end just moves back. Otherwise
            // lastChanged is widened, because ApplyDrag writes only the slides in that range.
            if (k + 1 < n) {
                grow(k + 1, 0);
                drag_.lastChanged = k + 1;
            }
        } else if (delta > 0) {
            grow(k, static_cast<std::size_t>(s - 1));
        } else {
            grow(k, static_cast<std::size_t>(s));
        }
    }
    // The starts in the preview are out of date until this has run; DragTo reads the boundary from
    // them.
    RelayoutTimings();
    return absorbed;
}

// Rebuilds starts from durations, from the first changed slide to the end, each slide starting
// where the one before ends. A slide at 1000 with transition 200 and steps of 300 and 500 gets
// step starts 1200 and 1500 and a duration of 1000.
void CSlidesController::RelayoutTimings()
{
    for (std::size_t i = drag_.firstChanged; i < drag_.preview.size(); ++i) {
        SSlideTimings& record = drag_.preview[i];
        if (i == 0) {
            record.start = 0;
        } else {
            const SSlideTimings& previous = drag_.preview[i - 1];
            record.start = previous.start + previous.duration;
        }
        std::uint32_t time = record.start + record.transitionDuration;
        for (SStepTiming& step : record.steps) {
            step.start = time;
            time += step.duration;
        }
        record.duration = time - record.start;
    }
}

void CSlidesController::ApplyDrag()
{
    drag_.dragging = false;
    if (scrollable_)
        scrollable_->StopAutoScroll();
    if (drag_.kind == SSlidesDragState::kNone)
        return;
    // A press without a move, or a preview that no longer fits the slides, changes nothing in the
    // model.
    if (drag_.notMoved || !drag_.slide || drag_.preview.size() != slides_->GetCount()) {
        TakeTimingsSnapshot();
        ResetDrag();
        return;
    }
    // Our own commands change the model: that is no reason to cancel. However
    // the commands end, the preview is the model again and the drag is over.
    applying_ = true;
    // Declared before the operation below, so it is destroyed after it: applying_ stays set until
    // the operation is gone, on the early return and on an exception as well.
    struct SFinish {
        CSlidesController& owner;
        ~SFinish()
        {
            owner.applying_ = false;
            owner.TakeTimingsSnapshot();
            owner.ResetDrag();
        }
    } finish{*this};
    controller::CTimelineController& timeline = Timeline();
    ISlide& held = *drag_.slide;
    if (drag_.kind == SSlidesDragState::kTransitionEnd) {
        // Only the transition itself is written; the shifted starts in the preview are there for
        // display.
        const std::uint32_t transition = drag_.preview[held.GetIndex()].transitionDuration;
        if (transition != held.GetTransitionDuration())
            timeline.SetTransitionDuration(&held, transition);
        return;
    }
    // Puts all timing changes of the drag under one operation with one description.
    controller::CTrackOperation operation(timeline, Translate(L"TQ_CMD_DESCR_CHANGE_SLIDE_TIMINGS"));
    const std::uint32_t last = std::min<std::uint32_t>(drag_.lastChanged, slides_->GetCount() - 1);
    for (std::uint32_t i = drag_.firstChanged; i <= last; ++i) {
        ISlide& slide = slides_->GetSlide(i);
        const SSlideTimings& record = drag_.preview[i];
        // Values equal to the model's send no command. Starts are not written at all, only
        // durations.
        if (record.transitionDuration != slide.GetTransitionDuration())
            timeline.SetTransitionDuration(&slide, record.transitionDuration);
        ISlideAnimationSteps& steps = slide.GetAnimationSteps();
        for (unsigned int j = 0; j < steps.GetCount() && j < record.steps.size(); ++j)
            if (record.steps[j].duration != steps.GetStep(j).GetDuration())
                timeline.SetSlideTimings(&steps.GetStep(j), record.steps[j].duration);
    }
    // The same condition as in DragTo, so shifts are committed only if they were begun there. It
    // happens before End, inside the same operation as the slide timings.
    if (controller::CEditor::Instance().GetSettings().GetPinTracks() && drag_.rollMode == 0)
        for (ITracksVizualizer* rows : {audioRows_, videoRows_})
            if (rows)
                rows->CommitPinnedShift();
    operation.End();
}

// Finds the step under the presentation cursor. It fails outside the slides, during a transition
// including its last moment, and at the very end of the last slide, since steps do not contain
// their end. The time and slide may have been set even when it returns false.
bool CSlidesController::FindCursorStep(std::uint32_t& time, ISlide*& slide, unsigned int& stepIndex) const
{
    time = controller::CEditor::Instance().GetPresentationCursor().GetPosition();
    const int index = FindSlideAt(time);
    if (index < 0)
        return false;
    slide = &slides_->GetSlide(static_cast<unsigned int>(index));
    const int step = IsInTransition(*slide, time) ? -1 : FindStepAtTime(*slide, time);
    if (step < 0)
        return false;
    stepIndex = static_cast<unsigned int>(step);
    return true;
}

void CSlidesController::SetNextAnimation()
{
    std::uint32_t t = 0;
    ISlide* slide = nullptr;
    unsigned int index = 0;
    if (!CanSetNextAnimation() || !FindCursorStep(t, slide, index))
        return;
    ISlideAnimationSteps& steps = slide->GetAnimationSteps();
    ISlideAnimationStep& step = steps.GetStep(index);
    ISlideAnimationStep& next = steps.GetStep(index + 1);
    // What is left of the step after the cursor passes to the next one, so the slide keeps its
    // length. A step from 1000 to 3000 with the cursor at 2200 leaves 800: it shrinks to 1200 and
    // a next step of 500 grows to 1300.
    const std::uint32_t rest = step.GetStartTime() + step.GetDuration() - t;
    {
        controller::CTimelineController& timeline = Timeline();
        // Both durations are worked out before the first command, because that command already
        // changes the model they are read from.
        const std::uint32_t stepDuration = step.GetDuration() - rest;
        const std::uint32_t nextDuration = next.GetDuration() + rest;
        controller::CTrackOperation operation(timeline, Translate(L"TQ_CMD_DESCR_SET_NEXT_ANIM"));
        timeline.SetSlideTimings(&step, stepDuration);
        timeline.SetSlideTimings(&next, nextDuration);
        operation.End();
    }
    UpdateControlsState(true);
}

bool CSlidesController::CanSetNextAnimation() const
{
    std::uint32_t t = 0;
    ISlide* slide = nullptr;
    unsigned int index = 0;
    if (!FindCursorStep(t, slide, index))
        return false;
    const ISlideAnimationSteps& steps = slide->GetAnimationSteps();
    // There must be a following step to start, and at the step's own start the current step would
    // be left with no duration.
    return index + 1 < steps.GetCount() && t != steps.GetStep(index).GetStartTime();
}

// Ends the slide at about the cursor by giving the current step and all later ones an equal share
// of the time that has passed since the current step began.
void CSlidesController::SetNextSlide()
{
    std::uint32_t t = 0;
    ISlide* slide = nullptr;
    unsigned int index = 0;
    if (!CanSetNextSlide() || !FindCursorStep(t, slide, index))
        return;
    ISlideAnimationSteps& steps = slide->GetAnimationSteps();
    // On the very start of a step no time has passed, so there would be nothing to share out; the
    // step before is included to supply it.
    if (t == steps.GetStep(index).GetStartTime() && index > 0)
        --index;
    const std::uint32_t elapsed = t - steps.GetStep(index).GetStartTime();
    const unsigned int count = steps.GetCount() - index;
    // With 900 elapsed and three steps left, each gets 300 and the slide ends at the cursor. The
    // fraction is cut off later, so 1000 gives 333 each and the slide ends 1 early.
    double each = static_cast<double>(elapsed) / count;
    // Shares below the least duration are raised to it, so the slide can end past the cursor: 2
    // elapsed over three steps gives 1 each, 3 in all.
    if (each <= kMinStepDuration)
        each = kMinStepDuration;
    const auto duration = static_cast<std::uint32_t>(each);
    {
        controller::CTimelineController& timeline = Timeline();
        controller::CTrackOperation operation(timeline, Translate(L"TQ_CMD_DESCR_SET_NEXT_SLIDE"));
        for (unsigned int i = index; i < steps.GetCount(); ++i)
            timeline.SetSlideTimings(&steps.GetStep(i), duration);
        operation.End();
    }
    UpdateControlsState(true);
}

bool CSlidesController::CanSetNextSlide() const
{
    std::uint32_t t = 0;
    ISlide* slide = nullptr;
    unsigned int index = 0;
    if (!FindCursorStep(t, slide, index) || t == slide->GetStartTime() || t == slide->GetEndTime())
        return false;
    const ISlideAnimationSteps& steps = slide->GetAnimationSteps();
    // If every step from the cursor on is already at its least duration, there is nothing to
    // shorten.
    for (unsigned int i = index; i < steps.GetCount(); ++i)
        if (steps.GetStep(i).GetDuration() > kMinStepDuration)
            return true;
    return false;
}

void CSlidesController::UpdateControlsState(bool enable)
{
    // Passing false disables both controls without looking at the cursor. The commands above call
    // this after they finish, since the changed timings can alter what is possible at the same
    // cursor position.
    NotifyEnable(kNextAnimationControlId, enable && CanSetNextAnimation());
    NotifyEnable(kNextSlideControlId, enable && CanSetNextSlide());
}

} // namespace libtamberly
