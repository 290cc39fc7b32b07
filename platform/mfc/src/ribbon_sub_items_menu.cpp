/*
 * Opens a ribbon button's sub-items as a popup, using the base menu without a panel and the
 * panel's static column helpers for layout and drawing.
 */
#include <mfc/ribbon_sub_items_menu.h>

#include <mfc/ribbon_button.h>
#include <mfc/ribbon_panel.h>

CMFCRibbonSubItemsMenu::CMFCRibbonSubItemsMenu(CMFCRibbonButton* button, CMFCRibbonBar* bar)
    : CMFCRibbonPanelMenu(nullptr, bar), m_pButton(button)
{
}

std::vector<CMFCRibbonBaseElement*> CMFCRibbonSubItemsMenu::GetItems() const
{
    std::vector<CMFCRibbonBaseElement*> items;
    // Hidden sub-items are left out here, so they take no space and cannot be hit or reached by
    // keys.
    for (int i = 0; i < m_pButton->GetSubItemCount(); ++i)
        if (CMFCRibbonBaseElement* item = m_pButton->GetSubItem(i); item->IsVisible())
            items.push_back(item);
    return items;
}

CSize CMFCRibbonSubItemsMenu::RepositionItems(CDC* dc)
{
    return CMFCRibbonPanel::RepositionColumn(dc, GetItems());
}

void CMFCRibbonSubItemsMenu::DrawItems(CDC* dc, const CRect& client)
{
    CMFCRibbonPanel::DrawColumn(dc, client, GetItems());
}
