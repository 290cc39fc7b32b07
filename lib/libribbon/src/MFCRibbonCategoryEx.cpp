#include <libribbon/MFCRibbonCategoryEx.h>

#include <libribbon/MFCRibbonPanelEx.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonCategoryEx, CMFCRibbonCategory)

CMFCRibbonPanel* CMFCRibbonCategoryEx::AddPanelAt(int insertAt, LPCWSTR name, HICON icon, CRuntimeClass* panelClass)
{
    const int before = GetPanelCount();
    CMFCRibbonPanel* panel = AddPanel(name, icon, panelClass);
    if (!panel || insertAt < 0 || insertAt >= before)
        return panel;
    auto moved = std::move(m_arPanels.back());
    m_arPanels.pop_back();
    m_arPanels.insert(m_arPanels.begin() + insertAt, std::move(moved));
    UpdateTabElement();
    return panel;
}

void CMFCRibbonCategoryEx::OnCancelMode()
{
    for (int i = 0; i < GetPanelCount(); ++i)
        if (auto* panel = dynamic_cast<CMFCRibbonPanelEx*>(GetPanel(i)))
            panel->FadeOut();
    CMFCRibbonCategory::OnCancelMode();
}

} // namespace libribbon
