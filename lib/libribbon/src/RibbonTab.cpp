/*
 * Presents one MFC ribbon category as a tab and owns the wrappers of its panels. The category is
 * held by reference, so it must outlive the tab.
 */
#include <libribbon/RibbonTab.h>

#include <libribbon/MFCRibbonCategoryEx.h>

namespace libribbon {

CRibbonTab::CRibbonTab(IRibbonEx& ribbon, CMFCRibbonCategoryEx& category) : ribbon_(ribbon), category_(category) {}

std::wstring CRibbonTab::GetName() const
{
    return category_.GetName().GetString();
}

void CRibbonTab::SetName(const std::wstring& name)
{
    category_.SetName(name.c_str());
}

CMFCRibbonCategory* CRibbonTab::GetMfcCategory() const
{
    return &category_;
}

IRibbonTabPanel* CRibbonTab::AddPanel(const std::wstring& name, int, int insertAt)
{
    auto panel = std::make_unique<CRibbonTabPanel>(ribbon_, category_, name, insertAt);
    // A panel whose MFC part was not made is dropped here, so panels_ and the count hold usable
    // panels only.
    if (!panel->IsMade())
        return nullptr;
    panels_.push_back(std::move(panel));
    return panels_.back().get();
}

IRibbonTabPanel* CRibbonTab::GetPanel(unsigned index) const
{
    return index < panels_.size() ? panels_[index].get() : nullptr;
}

unsigned CRibbonTab::GetCount() const
{
    return static_cast<unsigned>(panels_.size());
}

} // namespace libribbon
