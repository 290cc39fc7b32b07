#pragma once

#include <libribbon/RibbonPanelControls.h>

namespace libribbon {

class CMFCRibbonCategoryEx;
class CMFCRibbonPanelEx;

/// One panel of a tab: its class-library panel (owned by the category) and
/// the controls made through it.
class CRibbonTabPanel : public IRibbonTabPanelEx {
public:
    /// panel is null when the category could not make it.
    CRibbonTabPanel(IRibbonEx& ribbon, CMFCRibbonCategoryEx& category, const std::wstring& name, int insertAt);
    CRibbonTabPanel(const CRibbonTabPanel&) = delete;
    CRibbonTabPanel& operator=(const CRibbonTabPanel&) = delete;

    bool IsMade() const { return panel_ != nullptr; }
    IRibbonPanelControls* GetControls() override { return &controls_; }
    std::wstring GetName() const override;
    void SetName(const std::wstring& name) override;
    void SetCenterColumnVert(BOOL center) override;
    void SetJustifyColumns(BOOL justify) override;
    bool AddMfcElement(CMFCRibbonBaseElement* element) override;
    bool RemoveMfcElement(CMFCRibbonBaseElement* element) override;
    IRibbonEx* GetRibbon() const override { return &ribbon_; }
    CMFCRibbonPanelEx* GetMfcPanel() const { return panel_; }

private:
    IRibbonEx& ribbon_;
    CRibbonPanelControls controls_;
    CMFCRibbonPanelEx* panel_;
};

} // namespace libribbon
