/*
 * Fades a ribbon panel's highlight in and out with timers that belong to no window. A change of
 * highlight sets a direction and starts a timer; each tick finds its panel in a shared map and
 * moves alpha_ by one step, until the limit is passed and the timer is removed.
 */
#include <libribbon/MFCRibbonPanelEx.h>

#include <win32/timer.h>

#include <algorithm>
#include <map>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonPanelEx, CMFCRibbonPanel)

namespace {

/// The panel of each running fade timer, for the timer procedure.
std::map<UINT_PTR, CMFCRibbonPanelEx*>& FadeTimers()
{
    static std::map<UINT_PTR, CMFCRibbonPanelEx*> timers;
    return timers;
}

} // namespace

CMFCRibbonPanelEx::CMFCRibbonPanelEx() = default;

CMFCRibbonPanelEx::~CMFCRibbonPanelEx()
{
    // A timer left running would call FadeStep on a destroyed panel. EndTimer takes the id out of
    // timers_, which is what ends this loop.
    while (!timers_.empty())
        EndTimer(timers_.back());
}

void CMFCRibbonPanelEx::Highlight(BOOL highlight, CPoint point)
{
    // Compared before the base call, which changes the state that IsHighlighted reports.
    if (highlight != IsHighlighted()) {
        direction_ = highlight ? FadingIn : FadingOut;
        StartFade();
    }
    CMFCRibbonPanel::Highlight(highlight, point);
}

void CMFCRibbonPanelEx::FadeOut()
{
    direction_ = FadingOut;
    StartFade();
}

BYTE CMFCRibbonPanelEx::GetHighlightAlpha() const
{
    return static_cast<BYTE>(std::clamp(alpha_, 0, 255));
}

void CMFCRibbonPanelEx::SetName(LPCWSTR name)
{
    const CString text(name ? name : L"");
    // Text after the first line feed becomes the keys: "Font\nFN" gives the name "Font" and the
    // keys "FN".
    const int feed = text.Find(L'\n');
    CMFCRibbonPanel::SetName(feed < 0 ? text : text.Left(feed));
    SetKeys(feed < 0 ? L"" : text.Mid(feed + 1).GetString());
}

void CMFCRibbonPanelEx::StartFade()
{
    const UINT_PTR timer = ::SetTimer(nullptr, 0, kFadeInterval, &CMFCRibbonPanelEx::OnFadeTimer);
    if (timer == 0)
        return;
    FadeTimers()[timer] = this;
    timers_.push_back(timer);
}

void CMFCRibbonPanelEx::OnFadeTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    const auto found = FadeTimers().find(id);
    if (found != FadeTimers().end())
        found->second->FadeStep(id);
}

void CMFCRibbonPanelEx::FadeStep(UINT_PTR timer)
{
    if (direction_ == FadingIn || direction_ == FadingOut) {
        alpha_ += direction_ == FadingIn ? kFadeStep : -kFadeStep;
        const bool over = alpha_ > 255 || alpha_ < 0;
        alpha_ = std::clamp(alpha_, 0, 255);
        RedrawPanel();
        if (over)
            direction_ = None;
    }
    // Several timers may run at once. One that ticks after another has finished the fade finds
    // None here and removes itself.
    if (direction_ == None)
        EndTimer(timer);
}

void CMFCRibbonPanelEx::EndTimer(UINT_PTR timer)
{
    ::KillTimer(nullptr, timer);
    FadeTimers().erase(timer);
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

} // namespace libribbon
