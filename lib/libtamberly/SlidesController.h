#pragma once

#include <libtamberly/ControlsStateDispatcherImpl.h>
#include <libtamberly/IControlsStateDispatcher.h>
#include <libtamberly/IInputListener.h>
#include <libtamberly/IScrollable.h>
#include <libtamberly/SlidesDragState.h>
#include <libtamberly/TimelineUtils.h>

#include <libpresentation/Forward.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace libtamberly {

class CTimelineTooltipHolder;
class ITimelineViewInfo;
class ITracksVizualizer;

/// The input of the timeline's slides row: dragging a slide's end, an
/// animation step's start or a transition's end (Shift rolls the boundary
/// between its neighbours), previewed while the button is held and applied
/// as one undoable command on release; with the PinTracks option the tracks
/// behind a moved boundary move with it. It also sets the next animation step
/// or the next slide at the presentation cursor, and is the control-state
/// dispatcher of those two commands. Application thread only.
class CSlidesController
    : public IInputListenerImpl,
      public IScrollListener,
      public CControlsStateDispatcherImpl<boost::shared_ptr<IControlStateListener>, IControlsStateDispatcher> {
public:
    /// Results of HitTest.
    enum : int {
        kHitNone = 0,
        /// Inside a slide, on no boundary.
        kHitSlide = 1,
        kHitStepStart = 2,
        kHitTransitionEnd = 3,
        kHitSlideEnd = 4,
    };
    /// Sides of HitTest where boundaries lie close together: 0 alone, 1 the
    /// earlier of two, 2 the later.
    enum : int { kSideAlone = 0, kSideFirst = 1, kSideSecond = 2 };

    static constexpr unsigned int kNextAnimationControlId = 32771;
    static constexpr unsigned int kNextSlideControlId = 32773;
    /// Pixels, turned into ms by the view's scale.
    static constexpr std::uint32_t kBoundaryWidth = 7;
    static constexpr std::uint32_t kSlideEndTolerance = 3;

    /// None is owned; the track rows may be null. Registers itself as a
    /// scroll listener of `scrollable` for its lifetime.
    CSlidesController(ITimelineViewInfo* view, ITracksVizualizer* audioRows, ITracksVizualizer* videoRows,
                      IScrollable* scrollable);
    ~CSlidesController() override;
    CSlidesController(const CSlidesController&) = delete;
    CSlidesController& operator=(const CSlidesController&) = delete;

    void OnMouseLeave() override;
    bool OnSetCursor(const POINT& clientPoint) override;
    void ClearSelection() override;
    /// Cancels a drag: nothing is applied.
    void OnKillFocus() override;
    void OnLocalMouseMove(UINT flags, const POINT& rowPoint) override;
    bool OnLocalLButtonDown(UINT flags, const POINT& rowPoint) override;
    bool OnLocalLButtonUp(UINT flags, const POINT& rowPoint) override;

    /// The held boundary follows the pointer's new time.
    void OnScroll(int step, const POINT& pointerInClient) override;

    /// The open presentation's slides, or null; drops a running drag.
    void SetSlides(libpresentation::ISlides* slides);
    libpresentation::ISlides* GetSlides() const { return slides_; }
    void SetTooltip(CTimelineTooltipHolder* tooltip) { tooltip_ = tooltip; }
    const SSlidesDragState& GetDragState() const { return drag_; }
    bool IsDragging() const { return drag_.dragging; }

    /// What lies at `time`: one of the kHit results, with the slide, the step
    /// (kHitStepStart) and the side.
    int HitTest(std::uint32_t time, libpresentation::ISlide*& slide, libpresentation::ISlideAnimationStep*& step,
                int& side) const;

    /// Enables the two commands' controls by what the cursor allows.
    void UpdateControlsState(bool enable);
    /// The step at the cursor ends there and the next one starts there.
    void SetNextAnimation();
    bool CanSetNextAnimation() const;
    /// The slide at the cursor ends there: the steps from the cursor's one on
    /// share the time up to it.
    void SetNextSlide();
    bool CanSetNextSlide() const;

private:
    void ResetDrag() { drag_.Reset(); }
    void UpdateHitState(const POINT& point);
    void TakeTimingsSnapshot();
    void DragTo(const POINT& point);
    void ShiftTimings(std::int64_t delta, std::uint32_t slideIndex, std::uint32_t firstStep);
    std::int64_t MoveBoundary(std::int64_t delta, std::uint32_t slideIndex, int stepIndex);
    /// Record `index` from the model.
    void RefreshTimings(std::uint32_t index);
    void RelayoutTimings();
    void ApplyDrag();
    /// Drops a drag without applying it.
    void CancelDrag();
    /// The model changed under a running drag (an undo, a state change).
    void OnModelChanged();
    std::uint32_t TimeAtX(int x) const;
    /// The last slide whose [start, end] holds the time (the later one at a
    /// boundary); -1 when none.
    int FindSlideAt(std::uint32_t time) const;
    /// The cursor's time, the slide there and its step that holds the time;
    /// false when there is none or the time lies in the slide's transition.
    bool FindCursorStep(std::uint32_t& time, libpresentation::ISlide*& slide, unsigned int& stepIndex) const;
    std::uint32_t Scaled(std::uint32_t pixels) const;

    int lastHoverResult_ = kHitNone;
    ITimelineViewInfo* view_;
    CTimelineUtils utils_;
    libpresentation::ISlides* slides_ = nullptr;
    IScrollable* scrollable_;
    SSlidesDragState drag_;
    CTimelineTooltipHolder* tooltip_ = nullptr;
    ITracksVizualizer* audioRows_;
    ITracksVizualizer* videoRows_;
    std::uint32_t timelineCookie_ = 0;
    std::uint32_t stateCookie_ = 0;
    bool applying_ = false;
};

} // namespace libtamberly
