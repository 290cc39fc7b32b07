#include <mfc/ribbon_base_element.h>

#include <mfc/dc.h>
#include <mfc/wnd.h>

IMPLEMENT_DYNAMIC(CMFCRibbonBaseElement, CCmdTarget)

CMFCRibbonBaseElement::CMFCRibbonBaseElement() = default;

CMFCRibbonBaseElement::~CMFCRibbonBaseElement() = default;

void CMFCRibbonBaseElement::SetText(LPCWSTR text)
{
    m_strText = text;
}

CSize CMFCRibbonBaseElement::GetRegularSize(CDC* dc)
{
    const CSize text = dc ? dc->GetTextExtent(m_strText.GetString(), m_strText.GetLength()) : CSize();
    return CSize(text.cx + 8, text.cy + 4);
}

void CMFCRibbonBaseElement::OnDraw(CDC*) {}

void CMFCRibbonBaseElement::Redraw()
{
    if (m_pParentWnd && m_pParentWnd->GetSafeHwnd())
        m_pParentWnd->RedrawWindow(&m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
