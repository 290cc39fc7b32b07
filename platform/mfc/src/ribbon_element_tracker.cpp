#include <mfc/ribbon_element_tracker.h>

#include <mfc/wnd.h>

BOOL CMFCRibbonElementTracker::Press(CWnd* owner, CMFCRibbonBaseElement* element, CPoint point)
{
    // A press whose release never came (the button went up elsewhere) ends first.
    Cancel();
    if (!element || element->IsDisabled())
        return FALSE;
    m_pPressed = element;
    m_hOwner = owner ? owner->GetSafeHwnd() : nullptr;
    if (m_hOwner)
        ::SetCapture(m_hOwner);
    m_pPressed->SetPressed(TRUE);
    m_pPressed->OnLButtonDown(point);
    m_pPressed->Redraw();
    return TRUE;
}

void CMFCRibbonElementTracker::Move(CPoint point)
{
    if (m_pPressed)
        m_pPressed->OnMouseMove(point);
}

void CMFCRibbonElementTracker::Release(CMFCRibbonBaseElement* under, CPoint point)
{
    CMFCRibbonBaseElement* pressed = m_pPressed;
    const HWND owner = m_hOwner;
    m_pPressed = nullptr;
    m_hOwner = nullptr;
    if (!pressed)
        return;
    // Let go of the mouse before the click: the click may open a popup that wants it.
    if (owner && ::GetCapture() == owner)
        ::ReleaseCapture();
    pressed->SetPressed(FALSE);
    pressed->Redraw();
    if (under == pressed)
        pressed->OnClick(point);
}

void CMFCRibbonElementTracker::OnCaptureChanged(CWnd* window)
{
    if (!m_hOwner || (window && window->GetSafeHwnd() == m_hOwner))
        return;
    Cancel();
}
