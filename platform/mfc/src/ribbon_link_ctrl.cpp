/*
 * Draws a ribbon button as an underlined hyperlink whose colour follows the disabled and
 * highlighted states.
 */
#include <mfc/ribbon_link_ctrl.h>

#include <mfc/dc.h>

IMPLEMENT_DYNCREATE(CMFCRibbonLinkCtrl, CMFCRibbonButton)

namespace {
constexpr int kRowHeight = 22;
constexpr COLORREF kLink = RGB(0, 102, 204);
constexpr COLORREF kLinkHot = RGB(0, 51, 153);
} // namespace

CMFCRibbonLinkCtrl::CMFCRibbonLinkCtrl() = default;

CMFCRibbonLinkCtrl::CMFCRibbonLinkCtrl(UINT id, LPCWSTR text, LPCWSTR link) : CMFCRibbonButton(id, text)
{
    SetLink(link);
}

CSize CMFCRibbonLinkCtrl::GetRegularSize(CDC* dc)
{
    const CSize text = dc ? dc->GetTextExtent(m_strText.GetString(), m_strText.GetLength()) : CSize();
    return CSize(text.cx + 8, kRowHeight);
}

void CMFCRibbonLinkCtrl::OnDraw(CDC* dc)
{
    // Disabled is tested first, so a disabled link keeps its grey even while highlighted.
    const COLORREF colour = m_bIsDisabled ? RGB(141, 141, 141) : m_bIsHighlighted ? kLinkHot : kLink;
    CRect text = m_rect;
    text.DeflateRect(4, 0);
    dc->SetBkMode(TRANSPARENT);
    DrawRibbonText(dc, m_strText, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE, colour);
    const CSize extent = dc->GetTextExtent(m_strText.GetString(), m_strText.GetLength());
    // The line sits half a text height below the middle. In a row from 0 to 22 with text 16 high,
    // it is drawn at 11 + 8 = 19.
    const int underline = m_rect.CenterPoint().y + extent.cy / 2;
    dc->FillSolidRect(text.left, underline, extent.cx, 1, colour);
}
