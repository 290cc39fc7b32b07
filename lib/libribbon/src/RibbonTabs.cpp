/*
 * Adds tabs to the ribbon bar, pairing each new MFC category with a wrapper stored in tabs_.
 */
#include <libribbon/RibbonTabs.h>

#include <libribbon/IRibbon.h>
#include <libribbon/MFCRibbonBarEx.h>
#include <libribbon/MFCRibbonCategoryEx.h>

#include <stdexcept>

namespace libribbon {

CRibbonTabs::CRibbonTabs(IRibbonEx& ribbon) : ribbon_(ribbon) {}

IRibbonTab* CRibbonTabs::AddTab(const std::wstring& name, const std::wstring&, int insertAt, bool activate)
{
    CMFCRibbonBarEx* bar = ribbon_.GetMfcRibbonBarEx();
    auto* category = dynamic_cast<CMFCRibbonCategoryEx*>(bar->AddCategory(
        name.c_str(), 0, 0, CSize(16, 16), CSize(32, 32), insertAt, RUNTIME_CLASS(CMFCRibbonCategoryEx)));
    // A missing category, or one of another class, throws before tabs_ is changed.
    if (!category)
        throw std::runtime_error("Null pointer in 'push_back()'");
    // The count already includes the new category, so 1 means this is the first tab. It becomes
    // active even if activate is false.
    if (bar->GetCategoryCount() == 1 || activate)
        bar->SetActiveCategory(category);
    tabs_.push_back(std::make_unique<CRibbonTab>(ribbon_, *category));
    bar->PostRecalcLayout();
    return tabs_.back().get();
}

IRibbonTab* CRibbonTabs::GetTab(unsigned index) const
{
    return index < tabs_.size() ? tabs_[index].get() : nullptr;
}

unsigned CRibbonTabs::GetCount() const
{
    return static_cast<unsigned>(tabs_.size());
}

} // namespace libribbon
