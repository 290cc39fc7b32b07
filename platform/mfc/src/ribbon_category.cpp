#include <mfc/ribbon_category.h>

#include <mfc/dc.h>
#include <mfc/ribbon_bar.h>
#include <mfc/visual_manager.h>

#include <numeric>

IMPLEMENT_DYNCREATE(CMFCRibbonCategory, CObject)

namespace {
constexpr int kPanelGap = 3;
} // namespace

CMFCRibbonCategory::CMFCRibbonCategory() = default;

CMFCRibbonCategory::~CMFCRibbonCategory() = default;

void CMFCRibbonCategory::SetName(LPCWSTR name)
{
    const CString text(name);
    const int feed = text.Find(L'\n');
    m_strName = feed < 0 ? text : text.Left(feed);
    m_strKeys = feed < 0 ? CString() : text.Mid(feed + 1);
}

CWnd* CMFCRibbonCategory::GetParentWnd() const
{
    return m_pParentRibbonBar;
}

void CMFCRibbonCategory::SetImageSizes(CSize small, CSize large)
{
    m_sizeSmall = small;
    m_sizeLarge = large;
    m_SmallImages.SetImageSize(small);
    m_LargeImages.SetImageSize(large);
}

CMFCRibbonPanel* CMFCRibbonCategory::AddPanel(LPCWSTR name, HICON, CRuntimeClass* panelClass)
{
    if (!panelClass)
        panelClass = RUNTIME_CLASS(CMFCRibbonPanel);
    std::unique_ptr<CObject> made(panelClass->CreateObject());
    auto* panel = dynamic_cast<CMFCRibbonPanel*>(made.get());
    if (!panel)
        return nullptr;
    made.release();
    m_arPanels.emplace_back(panel);
    panel->SetParentCategory(this);
    panel->SetName(name);
    return panel;
}

CMFCRibbonPanel* CMFCRibbonCategory::GetPanel(int index) const
{
    return index >= 0 && index < GetPanelCount() ? m_arPanels[static_cast<size_t>(index)].get() : nullptr;
}

int CMFCRibbonCategory::GetPanelIndex(const CMFCRibbonPanel* panel) const
{
    for (int i = 0; i < GetPanelCount(); ++i)
        if (m_arPanels[static_cast<size_t>(i)].get() == panel)
            return i;
    return -1;
}

BOOL CMFCRibbonCategory::RemovePanel(int index, BOOL destroy)
{
    if (index < 0 || index >= GetPanelCount())
        return FALSE;
    auto it = m_arPanels.begin() + index;
    if (!destroy)
        it->release();
    m_arPanels.erase(it);
    m_pHighlighted = nullptr;
    return TRUE;
}

void CMFCRibbonCategory::UpdateTabElement()
{
    if (m_pParentRibbonBar)
        m_pParentRibbonBar->RecalcLayout();
}

void CMFCRibbonCategory::RecalcLayout(CDC* dc, const CRect& rect)
{
    m_rect = rect;
    // Each panel's width at every shrink level, the last entry collapsed.
    constexpr int kCollapsed = CMFCRibbonPanel::kShrinkLevels;
    std::vector<std::vector<int>> widths;
    for (const auto& panel : m_arPanels) {
        std::vector<int> width;
        for (int level = 0; level < CMFCRibbonPanel::kShrinkLevels; ++level) {
            panel->SetShrinkLevel(level);
            width.push_back(panel->CalcFullWidth(dc));
        }
        width.push_back(panel->CalcCollapsedWidth(dc));
        widths.push_back(std::move(width));
    }
    std::vector<int> state(m_arPanels.size(), 0);
    const int available = rect.Width() - 2 * kPanelGap;
    auto total = [&] {
        int width = 0;
        for (size_t i = 0; i < widths.size(); ++i)
            width += widths[i][static_cast<size_t>(state[i])] + kPanelGap;
        return width;
    };
    // From the right: a panel shrinks step by step, then collapses, before the next one is touched.
    for (size_t i = m_arPanels.size(); i-- > 0;)
        while (total() > available && state[i] < kCollapsed)
            ++state[i];
    int left = rect.left + kPanelGap;
    for (size_t i = 0; i < m_arPanels.size(); ++i) {
        const bool collapsed = state[i] == kCollapsed;
        m_arPanels[i]->SetShrinkLevel(collapsed ? 0 : state[i]);
        const int width = widths[i][static_cast<size_t>(state[i])];
        m_arPanels[i]->Reposition(dc, CRect(left, rect.top + kPanelGap, left + width, rect.bottom - kPanelGap),
                                  collapsed);
        left += width + kPanelGap;
    }
}

CMFCRibbonPanel* CMFCRibbonCategory::HitTestPanel(CPoint point) const
{
    for (const auto& panel : m_arPanels)
        if (panel->GetRect().PtInRect(point))
            return panel.get();
    return nullptr;
}

CMFCRibbonBaseElement* CMFCRibbonCategory::HitTestElement(CPoint point) const
{
    CMFCRibbonPanel* panel = HitTestPanel(point);
    return panel ? panel->HitTest(point) : nullptr;
}

void CMFCRibbonCategory::OnCancelMode()
{
    if (m_pHighlighted) {
        m_pHighlighted->SetHighlighted(FALSE);
        m_pHighlighted->SetPressed(FALSE);
        m_pHighlighted = nullptr;
    }
    for (const auto& panel : m_arPanels)
        panel->OnCancelMode();
}

void CMFCRibbonCategory::OnDraw(CDC* dc)
{
    if (m_bElementsHidden)
        return;
    CMFCVisualManager::GetInstance()->OnDrawRibbonCategory(dc, this, m_rect);
    for (const auto& panel : m_arPanels)
        panel->OnDraw(dc);
}
