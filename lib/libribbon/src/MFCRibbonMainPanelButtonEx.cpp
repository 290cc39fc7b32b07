/*
 * Adds a checked state to main panel buttons. OnClick flips it before the base class handles the
 * click, so code run from there sees the new state.
 */
#include <libribbon/MFCRibbonMainPanelButtonEx.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonMainPanelButtonEx, CMFCRibbonMainPanelButton)

CMFCRibbonMainPanelButtonEx::CMFCRibbonMainPanelButtonEx() = default;

CMFCRibbonMainPanelButtonEx::CMFCRibbonMainPanelButtonEx(UINT id, LPCWSTR text, int smallImageIndex)
    : CMFCRibbonControlImpl<CMFCRibbonMainPanelButton>(id, text, smallImageIndex)
{
}

void CMFCRibbonMainPanelButtonEx::OnCheck(BOOL check)
{
    checked_ = checkable_ && check ? 1 : 0;
}

void CMFCRibbonMainPanelButtonEx::SetCheckable(BOOL checkable)
{
    checkable_ = checkable ? 1 : 0;
    // Runs the current state through OnCheck again, so a button that stops being checkable also
    // loses its mark.
    OnCheck(checked_);
}

void CMFCRibbonMainPanelButtonEx::OnClick(CPoint point)
{
    checked_ = checked_ == 0 ? 1 : 0;
    CMFCRibbonMainPanelButton::OnClick(point);
}

} // namespace libribbon
