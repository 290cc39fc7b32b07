#pragma once

// The open palette of a gallery or a colour picker: its icons in rows, each
// group under its caption, then
// the gallery's menu items. The icon under the pointer is reported to the
// gallery as it moves (-1 when the pointer is over no icon and when the
// palette closes); a pick of an icon selects it and sends the gallery's
// command, a pick of a menu item runs that item's click.

#include <mfc/ribbon_panel_menu.h>

#include <memory>

class CMFCRibbonGallery;

class CMFCRibbonPaletteMenu : public CMFCRibbonPanelMenu {
public:
    CMFCRibbonPaletteMenu(CMFCRibbonGallery* gallery, CMFCRibbonBar* bar);
    ~CMFCRibbonPaletteMenu() override;

protected:
    std::vector<CMFCRibbonBaseElement*> GetItems() const override;
    CSize RepositionItems(CDC* dc) override;
    void DrawItems(CDC* dc, const CRect& client) override;
    void OnHighlightItem(CMFCRibbonBaseElement* element) override;
    void OnPickItem(CMFCRibbonBaseElement* element, CPoint point) override;
    void OnDismissed() override;

private:
    class Cell;
    CMFCRibbonGallery* m_pGallery;
    std::vector<std::unique_ptr<Cell>> m_arCells;
    struct Caption {
        CString text;
        CRect rect;
    };
    std::vector<Caption> m_arCaptions;
};
