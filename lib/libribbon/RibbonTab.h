/*
 * Joins a bar category with the wrappers of its panels. One object plays both roles: it is the
 * tab, and GetPanels hands it out again as the panel list.
 */
#pragma once

#include <libribbon/RibbonTabPanel.h>

#include <memory>
#include <vector>

namespace libribbon {

/// One tab: its category on the bar (owned by the bar) and its panels.
class CRibbonTab : public IRibbonTabEx, private IRibbonTabPanels {
public:
    CRibbonTab(IRibbonEx& ribbon, CMFCRibbonCategoryEx& category);
    CRibbonTab(const CRibbonTab&) = delete;
    CRibbonTab& operator=(const CRibbonTab&) = delete;

    // The base is private, so this conversion works only inside the class; callers reach the panel
    // methods through the returned interface.
    IRibbonTabPanels* GetPanels() override { return this; }
    std::wstring GetName() const override;
    void SetName(const std::wstring& name) override;
    CMFCRibbonCategory* GetMfcCategory() const override;

private:
    IRibbonTabPanel* AddPanel(const std::wstring& name, int unused, int insertAt) override;
    IRibbonTabPanel* GetPanel(unsigned index) const override;
    unsigned GetCount() const override;

    IRibbonEx& ribbon_;
    CMFCRibbonCategoryEx& category_;
    std::vector<std::unique_ptr<CRibbonTabPanel>> panels_;
};

} // namespace libribbon
