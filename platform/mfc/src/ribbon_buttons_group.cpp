#include <mfc/ribbon_buttons_group.h>

#include <mfc/dc.h>
#include <mfc/ribbon_button.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMFCRibbonButtonsGroup, CMFCRibbonBaseElement)

namespace {
constexpr COLORREF kFrame = RGB(164, 194, 232);
} // namespace

CMFCRibbonButtonsGroup::CMFCRibbonButtonsGroup() = default;

CMFCRibbonButtonsGroup::~CMFCRibbonButtonsGroup() = default;

void CMFCRibbonButtonsGroup::AddButton(CMFCRibbonBaseElement* button)
{
    if (!button)
        return;
    button->SetParentPanel(m_pParentPanel);
    button->SetParentWnd(m_pParentWnd);
    m_arButtons.emplace_back(button);
}

CMFCRibbonBaseElement* CMFCRibbonButtonsGroup::GetButton(int index) const
{
    return index >= 0 && index < GetCount() ? m_arButtons[static_cast<size_t>(index)].get() : nullptr;
}

CSize CMFCRibbonButtonsGroup::GetRegularSize(CDC* dc)
{
    m_arWidths.clear();
    int width = 2, height = 22;
    for (auto& button : m_arButtons) {
        button->SetLargeMode(FALSE);
        const CSize size = button->GetRegularSize(dc);
        m_arWidths.push_back(size.cx);
        width += size.cx;
        height = std::max(height, static_cast<int>(size.cy));
    }
    return CSize(width, height);
}

void CMFCRibbonButtonsGroup::SetRect(const CRect& rect)
{
    CMFCRibbonBaseElement::SetRect(rect);
    int left = rect.left + 1;
    for (size_t i = 0; i < m_arButtons.size(); ++i) {
        CMFCRibbonBaseElement* button = m_arButtons[i].get();
        button->SetParentPanel(m_pParentPanel);
        button->SetParentWnd(m_pParentWnd);
        const int width = i < m_arWidths.size() && !rect.IsRectEmpty() ? m_arWidths[i] : 0;
        button->SetRect(width > 0 ? CRect(left, rect.top, left + width, rect.bottom) : CRect());
        left += width;
    }
}

void CMFCRibbonButtonsGroup::OnDraw(CDC* dc)
{
    if (m_rect.IsRectEmpty())
        return;
    dc->FillSolidRect(&m_rect, RGB(238, 244, 252));
    for (auto& button : m_arButtons) {
        // Grouped buttons that have a small image show the image alone.
        auto* withImage = dynamic_cast<CMFCRibbonButton*>(button.get());
        const BOOL imageOnly = withImage && withImage->GetImageSize(FALSE).cx > 0;
        const CString text = button->GetText();
        if (imageOnly)
            button->SetText(L"");
        button->OnDraw(dc);
        if (imageOnly)
            button->SetText(text);
    }
    dc->Draw3dRect(&m_rect, kFrame, kFrame);
}

CMFCRibbonBaseElement* CMFCRibbonButtonsGroup::HitTest(CPoint point)
{
    for (auto& button : m_arButtons)
        if (CMFCRibbonBaseElement* hit = button->HitTest(point))
            return hit;
    return nullptr;
}

void CMFCRibbonButtonsGroup::OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL disableIfNoHandler)
{
    for (auto& button : m_arButtons)
        button->OnUpdateCmdUI(cmdUI, target, disableIfNoHandler);
}
