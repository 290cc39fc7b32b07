#pragma once

// The drop-down of a ribbon button: its sub-items one below the other.

#include <mfc/ribbon_panel_menu.h>

class CMFCRibbonButton;

class CMFCRibbonSubItemsMenu : public CMFCRibbonPanelMenu {
public:
    CMFCRibbonSubItemsMenu(CMFCRibbonButton* button, CMFCRibbonBar* bar);

protected:
    std::vector<CMFCRibbonBaseElement*> GetItems() const override;
    CSize RepositionItems(CDC* dc) override;
    void DrawItems(CDC* dc, const CRect& client) override;

private:
    CMFCRibbonButton* m_pButton;
};
