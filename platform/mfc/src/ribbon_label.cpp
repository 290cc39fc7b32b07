/*
 * Draws static text in a ribbon panel, either on one line or wrapped over several, in the panel's
 * text colour.
 */
#include <mfc/ribbon_label.h>

#include <mfc/dc.h>
#include <mfc/ribbon_panel.h>
#include <mfc/visual_manager.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMFCRibbonLabel, CMFCRibbonBaseElement)

namespace {
constexpr int kRowHeight = 22;
} // namespace

CMFCRibbonLabel::CMFCRibbonLabel() = default;

CMFCRibbonLabel::CMFCRibbonLabel(LPCWSTR text, BOOL multiLine) : m_bIsMultiLine(multiLine)
{
    m_strText = text ? text : L"";
}

CSize CMFCRibbonLabel::GetRegularSize(CDC* dc)
{
    const CSize text = dc ? dc->GetTextExtent(m_strText.GetString(), m_strText.GetLength()) : CSize();
    // Wrapped text is no wider than kMultiLineWidth, and its height is reported as 0. The extra 8
    // pixels in both forms cover the 4 that OnDraw takes off on either side.
    if (m_bIsMultiLine)
        return CSize(std::min(static_cast<int>(text.cx), kMultiLineWidth) + 8, 0);
    return CSize(text.cx + 8, kRowHeight);
}

void CMFCRibbonLabel::OnDraw(CDC* dc)
{
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(CMFCVisualManager::GetInstance()->GetRibbonPanelTextColor(m_pParentPanel));
    CRect text = m_rect;
    text.DeflateRect(4, 2);
    dc->DrawText(m_strText.GetString(), m_strText.GetLength(), &text,
                 m_bIsMultiLine ? DT_LEFT | DT_TOP | DT_WORDBREAK : DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}
