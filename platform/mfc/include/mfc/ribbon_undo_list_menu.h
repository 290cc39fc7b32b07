#pragma once

// The drop-down list of an undo button: its actions newest first and, below
// them, the row that says how many are marked. Hovering row i marks rows 0
// to i; a pick sends the button's command with that number, a close without
// one marks nothing.

#include <mfc/ribbon_panel_menu.h>

#include <memory>

class CMFCRibbonUndoButton;

class CMFCRibbonUndoListMenu : public CMFCRibbonPanelMenu {
public:
    CMFCRibbonUndoListMenu(CMFCRibbonUndoButton* button, CMFCRibbonBar* bar);
    ~CMFCRibbonUndoListMenu() override;

protected:
    std::vector<CMFCRibbonBaseElement*> GetItems() const override;
    CSize RepositionItems(CDC* dc) override;
    void DrawItems(CDC* dc, const CRect& client) override;
    void OnHighlightItem(CMFCRibbonBaseElement* element) override;
    void OnPickItem(CMFCRibbonBaseElement* element, CPoint point) override;
    void OnDismissed() override;

private:
    class Row;
    CMFCRibbonUndoButton* m_pButton;
    std::vector<std::unique_ptr<Row>> m_arRows;
    std::unique_ptr<Row> m_pCancelRow;
    int m_nMarked = 0;
};
