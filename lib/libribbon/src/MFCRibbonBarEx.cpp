#include <libribbon/MFCRibbonBarEx.h>

#include <mfc/frame_wnd.h>

namespace libribbon {

IMPLEMENT_DYNAMIC(CMFCRibbonBarEx, CMFCRibbonBar)

UINT RelayoutMessage()
{
    static const UINT message = RegisterWindowMessageW(L"AFX_WM_POSTRECALCLAYOUT_EX");
    return message;
}

CMFCRibbonBarEx::CMFCRibbonBarEx() : CMFCRibbonBar(TRUE)
{
    RelayoutMessage();
}

void CMFCRibbonBarEx::PostRecalcLayout()
{
    if (relayoutPending_)
        return;
    relayoutPending_ = true;
    PostMessageW(m_hWnd, RelayoutMessage(), 0, 0);
}

void CMFCRibbonBarEx::RecalcLayoutNow()
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent()))
        frame->RecalcLayout();
}

bool CMFCRibbonBarEx::IsMinimizedState() const
{
    return GetHideFlags() == AFX_RIBBONBAR_HIDE_ELEMENTS;
}

LRESULT CMFCRibbonBarEx::OnPostRecalcLayout(WPARAM, LPARAM)
{
    relayoutPending_ = false;
    ForceRecalcLayout();
    return 0;
}

void CMFCRibbonBarEx::ShowCategory(int index, BOOL show)
{
    CMFCRibbonCategory* active = GetActiveCategory();
    CMFCRibbonBar::ShowCategory(index, show);
    CMFCRibbonCategory* chosen = active && active->IsVisible() ? active : nullptr;
    for (int i = 0; !chosen && i < GetCategoryCount(); ++i)
        if (GetCategory(i)->IsVisible())
            chosen = GetCategory(i);
    // No visible category left: nothing is activated.
    if (chosen)
        SetActiveCategory(chosen, TRUE);
    RecalcLayout();
}

LRESULT CMFCRibbonBarEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEWHEEL)
        return 0;
    if (message == RelayoutMessage())
        return OnPostRecalcLayout(wParam, lParam);
    return CMFCRibbonBar::WindowProc(message, wParam, lParam);
}

} // namespace libribbon
