#include <mfc/ribbon_element_tracker.h>

BOOL CMFCRibbonElementTracker::Press(CMFCRibbonBaseElement* element, CPoint point)
{
    m_pPressed = element && !element->IsDisabled() ? element : nullptr;
    if (!m_pPressed)
        return FALSE;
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
    m_pPressed = nullptr;
    if (!pressed)
        return;
    pressed->SetPressed(FALSE);
    pressed->Redraw();
    if (under == pressed)
        pressed->OnClick(point);
}
