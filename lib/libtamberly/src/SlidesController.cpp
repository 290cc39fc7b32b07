#include <libtamberly/SlidesController.h>

namespace libtamberly {

CSlidesController::CSlidesController(ITimelineViewInfo* view, ITracksVizualizer* audioRows,
                                     ITracksVizualizer* videoRows, IScrollable* scrollable)
    : view_(view), utils_(view), scrollable_(scrollable), audioRows_(audioRows), videoRows_(videoRows)
{
    if (scrollable_)
        scrollable_->AddScrollListener(this);
}

CSlidesController::~CSlidesController() = default;

void CSlidesController::OnMouseLeave()
{
    ResetDrag();
}
bool CSlidesController::OnSetCursor(const POINT&)
{
    return false;
}
void CSlidesController::ClearSelection()
{
    ResetDrag();
}
void CSlidesController::OnKillFocus()
{
    ResetDrag();
}
void CSlidesController::OnLocalMouseMove(UINT, const POINT&) {}
bool CSlidesController::OnLocalLButtonDown(UINT, const POINT&)
{
    return false;
}
bool CSlidesController::OnLocalLButtonUp(UINT, const POINT&)
{
    return false;
}
void CSlidesController::OnScroll(int, const POINT&) {}

void CSlidesController::SetSlides(libpresentation::ISlides* slides)
{
    ResetDrag();
    slides_ = slides;
}

int CSlidesController::HitTest(std::uint32_t, libpresentation::ISlide*& slide,
                               libpresentation::ISlideAnimationStep*& step, int& side) const
{
    slide = nullptr;
    step = nullptr;
    side = kSideAlone;
    return kHitNone;
}

void CSlidesController::UpdateControlsState(bool) {}
void CSlidesController::SetNextAnimation() {}
bool CSlidesController::CanSetNextAnimation() const
{
    return false;
}
void CSlidesController::SetNextSlide() {}
bool CSlidesController::CanSetNextSlide() const
{
    return false;
}

} // namespace libtamberly
