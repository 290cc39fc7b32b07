/*
 * Shows the undo actions as a popup list in which highlighting a row marks it and all rows above
 * it. Each highlight goes to the button, which turns it into a count, and the bottom row shows
 * that count as text. On closing, the base menu calls OnPickItem or OnDismissed, and the button
 * then sends its command or drops the choice.
 */
#include <mfc/ribbon_undo_list_menu.h>

#include <mfc/dc.h>
#include <mfc/ribbon_panel.h>
#include <mfc/ribbon_undo_button.h>

namespace {
constexpr int kRowHeight = 20;
constexpr int kMinWidth = 160;
} // namespace

/// One action of the list (index >= 0) or the count row (-1).
class CMFCRibbonUndoListMenu::Row : public CMFCRibbonBaseElement {
public:
    Row(const CMFCRibbonUndoListMenu& menu, int index) : m_menu(menu), m_index(index)
    {
        // The count row only tells; it is no action to pick.
        m_bIsDisabled = index < 0;
    }
    int GetIndex() const { return m_index; }
    CSize GetRegularSize(CDC* dc) override
    {
        const CSize text = dc->GetTextExtent(m_strText.GetString(), m_strText.GetLength());
        return CSize(text.cx + 16, kRowHeight);
    }
    void OnDraw(CDC* dc) override
    {
        // m_nMarked counts rows from the top: with row 3 highlighted it is 4, and rows 0 to 3 are
        // filled.
        const bool marked = m_index >= 0 && m_index < m_menu.m_nMarked;
        if (marked)
            dc->FillSolidRect(&m_rect, RGB(255, 226, 148));
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(RGB(21, 66, 139));
        CRect text = m_rect;
        if (m_index >= 0)
            text.left += 8;
        dc->DrawText(m_strText.GetString(), m_strText.GetLength(), &text,
                     (m_index < 0 ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

private:
    // The menu owns its rows, so this reference stays valid as long as the row does.
    const CMFCRibbonUndoListMenu& m_menu;
    int m_index;
};

CMFCRibbonUndoListMenu::CMFCRibbonUndoListMenu(CMFCRibbonUndoButton* button, CMFCRibbonBar* bar)
    : CMFCRibbonPanelMenu(nullptr, bar), m_pButton(button)
{
    for (int i = 0; i < button->GetActionCount(); ++i) {
        m_arRows.push_back(std::make_unique<Row>(*this, i));
        m_arRows.back()->SetText(button->GetAction(i));
    }
    m_pCancelRow = std::make_unique<Row>(*this, -1);
    m_pCancelRow->SetText(button->GetCancelRowText());
}

CMFCRibbonUndoListMenu::~CMFCRibbonUndoListMenu() = default;

std::vector<CMFCRibbonBaseElement*> CMFCRibbonUndoListMenu::GetItems() const
{
    std::vector<CMFCRibbonBaseElement*> items;
    for (const auto& row : m_arRows)
        items.push_back(row.get());
    // The count row comes last and so lies at the bottom of the column.
    items.push_back(m_pCancelRow.get());
    return items;
}

CSize CMFCRibbonUndoListMenu::RepositionItems(CDC* dc)
{
    return CMFCRibbonPanel::RepositionColumn(dc, GetItems(), kMinWidth);
}

void CMFCRibbonUndoListMenu::DrawItems(CDC* dc, const CRect& client)
{
    dc->FillSolidRect(&client, RGB(250, 250, 250));
    dc->Draw3dRect(&client, RGB(134, 134, 134), RGB(134, 134, 134));
    const CRect& cancel = m_pCancelRow->GetRect();
    dc->FillSolidRect(cancel.left, cancel.top, cancel.Width(), cancel.Height(), RGB(233, 238, 245));
    for (CMFCRibbonBaseElement* item : GetItems())
        item->OnDraw(dc);
}

void CMFCRibbonUndoListMenu::OnHighlightItem(CMFCRibbonBaseElement* element)
{
    // The cast holds because GetItems returns nothing but rows. Null, meaning no highlight, gives
    // index -1 and clears the marks.
    const auto* row = static_cast<Row*>(element);
    const int index = row && row->GetIndex() >= 0 ? row->GetIndex() : -1;
    // Must come before GetCancelRowText, which reads the number set here.
    m_pButton->NotifyHighlightListItem(index);
    m_nMarked = index + 1;
    m_pCancelRow->SetText(m_pButton->GetCancelRowText());
    // One highlight can change the fill of many rows, so the whole window is repainted.
    Invalidate();
}

void CMFCRibbonUndoListMenu::OnPickItem(CMFCRibbonBaseElement*, CPoint)
{
    // The element isn't needed, as the button already holds the count from the last highlight. Its
    // popup flag is still set because a pick skips OnDismissed.
    m_pButton->PickHighlighted();
}

void CMFCRibbonUndoListMenu::OnDismissed()
{
    m_pButton->DismissPopup();
}
