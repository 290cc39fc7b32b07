/*
 * Shows the items of a ribbon combo box as a drop-down column, one Row element per item. The
 * constructor builds the rows, RepositionItems stacks them through
 * CMFCRibbonPanel::RepositionColumn, and drawing goes back to the combo. Highlight, pick and
 * dismiss events are also passed to the combo, which keeps the selection and the popup state.
 */
#include <mfc/ribbon_combo_list_menu.h>

#include <mfc/dc.h>
#include <mfc/ribbon_combo_box.h>
#include <mfc/ribbon_panel.h>

#include <algorithm>

namespace {
constexpr int kRowHeight = 20;
} // namespace

/// One item of the list.
class CMFCRibbonComboListMenu::Row : public CMFCRibbonBaseElement {
public:
    // The row stores an index rather than the item itself, so the combo must keep its item order
    // while this menu exists.
    Row(CMFCRibbonComboBox& combo, int index) : m_combo(combo), m_index(index)
    {
        const LPCWSTR text = combo.GetItem(index);
        m_strText = text ? text : L"";
    }
    int GetIndex() const { return m_index; }
    CSize GetRegularSize(CDC* dc) override
    {
        const CSize text = dc->GetTextExtent(m_strText.GetString(), m_strText.GetLength());
        return CSize(text.cx + 16, kRowHeight);
    }
    void OnDraw(CDC* dc) override
    {
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(RGB(0, 0, 0));
        // Drawing through the combo lets a derived combo change the look of a row, as
        // CMFCRibbonFontComboBox does with its typefaces.
        m_combo.OnDrawDropListItem(dc, m_index, m_rect, m_bIsHighlighted);
    }

private:
    CMFCRibbonComboBox& m_combo;
    int m_index;
};

CMFCRibbonComboListMenu::CMFCRibbonComboListMenu(CMFCRibbonComboBox* combo, CMFCRibbonBar* bar)
    : CMFCRibbonPanelMenu(nullptr, bar), m_pCombo(combo)
{
    for (int i = 0; i < combo->GetCount(); ++i)
        m_arRows.push_back(std::make_unique<Row>(*combo, i));
}

CMFCRibbonComboListMenu::~CMFCRibbonComboListMenu() = default;

std::vector<CMFCRibbonBaseElement*> CMFCRibbonComboListMenu::GetItems() const
{
    std::vector<CMFCRibbonBaseElement*> items;
    for (const auto& row : m_arRows)
        items.push_back(row.get());
    return items;
}

CSize CMFCRibbonComboListMenu::RepositionItems(CDC* dc)
{
    // As wide as the combo's field at least.
    const int minWidth = std::max(m_pCombo->GetWidth() + CMFCRibbonComboBox::kDropButtonWidth, 60);
    // With no rows this returns a height of 4, which the line below raises to 22.
    const CSize size = CMFCRibbonPanel::RepositionColumn(dc, GetItems(), minWidth);
    // An empty list still opens one row high.
    return CSize(size.cx, std::max(static_cast<int>(size.cy), kRowHeight + 2));
}

void CMFCRibbonComboListMenu::DrawItems(CDC* dc, const CRect& client)
{
    dc->FillSolidRect(&client, RGB(255, 255, 255));
    dc->Draw3dRect(&client, RGB(134, 134, 134), RGB(134, 134, 134));
    for (const auto& row : m_arRows)
        row->OnDraw(dc);
}

void CMFCRibbonComboListMenu::OnHighlightItem(CMFCRibbonBaseElement* element)
{
    // GetItems hands out nothing but Row objects, so the static cast holds. A null element means
    // no row is highlighted and is reported as -1.
    m_pCombo->NotifyHighlightListItem(element ? static_cast<Row*>(element)->GetIndex() : -1);
    Invalidate();
}

void CMFCRibbonComboListMenu::OnPickItem(CMFCRibbonBaseElement* element, CPoint)
{
    m_pCombo->PickItem(static_cast<Row*>(element)->GetIndex());
}

void CMFCRibbonComboListMenu::OnDismissed()
{
    m_pCombo->DismissPopup();
}
