#pragma once

// The drop-down list of a ribbon combo box: one row per item, drawn by the
// combo box. The row under the pointer is reported to the combo box as it
// moves; a pick selects that item and sends the combo's command, a close
// without one changes nothing.

#include <mfc/ribbon_panel_menu.h>

#include <memory>

class CMFCRibbonComboBox;

class CMFCRibbonComboListMenu : public CMFCRibbonPanelMenu {
public:
    CMFCRibbonComboListMenu(CMFCRibbonComboBox* combo, CMFCRibbonBar* bar);
    ~CMFCRibbonComboListMenu() override;

protected:
    std::vector<CMFCRibbonBaseElement*> GetItems() const override;
    CSize RepositionItems(CDC* dc) override;
    void DrawItems(CDC* dc, const CRect& client) override;
    void OnHighlightItem(CMFCRibbonBaseElement* element) override;
    void OnPickItem(CMFCRibbonBaseElement* element, CPoint point) override;
    void OnDismissed() override;

private:
    class Row;
    CMFCRibbonComboBox* m_pCombo;
    std::vector<std::unique_ptr<Row>> m_arRows;
};
