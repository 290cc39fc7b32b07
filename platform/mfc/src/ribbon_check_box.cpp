#include <mfc/ribbon_check_box.h>

#include <mfc/dc.h>
#include <mfc/ribbon_panel.h>
#include <mfc/visual_manager.h>

IMPLEMENT_DYNCREATE(CMFCRibbonCheckBox, CMFCRibbonButton)

namespace {
constexpr int kRowHeight = 22;
constexpr COLORREF kBorder = RGB(142, 143, 143);
constexpr COLORREF kMark = RGB(33, 66, 133);
} // namespace

CMFCRibbonCheckBox::CMFCRibbonCheckBox() = default;

CMFCRibbonCheckBox::CMFCRibbonCheckBox(UINT id, LPCWSTR text) : CMFCRibbonButton(id, text) {}

CSize CMFCRibbonCheckBox::GetRegularSize(CDC* dc)
{
    const CSize text = dc ? dc->GetTextExtent(m_strText.GetString(), m_strText.GetLength()) : CSize();
    return CSize(4 + kBoxSize + 5 + text.cx + 6, kRowHeight);
}

void CMFCRibbonCheckBox::OnDraw(CDC* dc)
{
    const CRect box(m_rect.left + 4, m_rect.top + (m_rect.Height() - kBoxSize) / 2, m_rect.left + 4 + kBoxSize,
                    m_rect.top + (m_rect.Height() - kBoxSize) / 2 + kBoxSize);
    const BOOL hot = m_bIsHighlighted && !m_bIsDisabled;
    dc->FillSolidRect(&box, m_bIsDisabled ? RGB(236, 236, 236) : hot ? RGB(255, 240, 200) : RGB(255, 255, 255));
    dc->Draw3dRect(&box, kBorder, kBorder);
    if (IsChecked()) {
        // A tick of two strokes, three pixels thick.
        const COLORREF mark = m_bIsDisabled ? RGB(160, 160, 160) : kMark;
        for (int x = 0; x < 3; ++x)
            dc->FillSolidRect(box.left + 3 + x, box.top + 5 + x, 1, 3, mark);
        for (int x = 0; x < 4; ++x)
            dc->FillSolidRect(box.left + 6 + x, box.top + 6 - x, 1, 3, mark);
    }
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(m_bIsDisabled ? RGB(141, 141, 141)
                                   : CMFCVisualManager::GetInstance()->GetRibbonPanelTextColor(m_pParentPanel));
    CRect text(box.right + 5, m_rect.top, m_rect.right, m_rect.bottom);
    dc->DrawText(m_strText.GetString(), m_strText.GetLength(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}
