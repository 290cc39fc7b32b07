/*
 * Shows a gallery's icons in a drop-down grid, with a caption above each named group and the
 * gallery's extra menu items below. RepositionItems places everything and records the caption
 * rectangles that DrawItems paints later. Icons are Cell elements owned by this menu, while the
 * menu items stay with the gallery. Picks and highlights go back to the gallery, which holds the
 * selection.
 */
#include <mfc/ribbon_palette_menu.h>

#include <mfc/dc.h>
#include <mfc/ribbon_bar.h>
#include <mfc/ribbon_gallery.h>

#include <algorithm>

namespace {
constexpr int kMargin = 3;
constexpr int kGap = 2;
constexpr int kItemHeight = 22;
constexpr int kCaptionHeight = 18;
} // namespace

/// One icon of the palette.
class CMFCRibbonPaletteMenu::Cell : public CMFCRibbonBaseElement {
public:
    Cell(CMFCRibbonGallery& gallery, int index) : m_gallery(gallery), m_index(index) {}
    int GetIndex() const { return m_index; }
    void OnDraw(CDC* dc) override
    {
        // The selected index is read from the gallery at each draw, so a cell stores no selection
        // of its own.
        m_gallery.DrawPaletteIcon(dc, m_rect, m_index, m_index == m_gallery.GetSelectedItem(), m_bIsHighlighted);
    }

private:
    CMFCRibbonGallery& m_gallery;
    int m_index;
};

CMFCRibbonPaletteMenu::CMFCRibbonPaletteMenu(CMFCRibbonGallery* gallery, CMFCRibbonBar* bar)
    : CMFCRibbonPanelMenu(nullptr, bar), m_pGallery(gallery)
{
    for (int i = 0; i < gallery->GetIconCount(); ++i)
        m_arCells.push_back(std::make_unique<Cell>(*gallery, i));
    // Menu items added before the gallery was placed send their commands through the bar.
    for (int i = 0; i < gallery->GetSubItemCount(); ++i)
        gallery->GetSubItem(i)->SetParentWnd(bar);
}

CMFCRibbonPaletteMenu::~CMFCRibbonPaletteMenu() = default;

std::vector<CMFCRibbonBaseElement*> CMFCRibbonPaletteMenu::GetItems() const
{
    // Cells and menu items share this list, which is why the handlers below use dynamic_cast to
    // tell them apart.
    std::vector<CMFCRibbonBaseElement*> items;
    for (const auto& cell : m_arCells)
        items.push_back(cell.get());
    for (int i = 0; i < m_pGallery->GetSubItemCount(); ++i)
        items.push_back(m_pGallery->GetSubItem(i));
    return items;
}

CSize CMFCRibbonPaletteMenu::RepositionItems(CDC* dc)
{
    const CSize icon = m_pGallery->GetIconSize();
    // At least one column is needed, as the value is used as a divisor below.
    const int columns = std::max(1, m_pGallery->GetIconsInRow());
    const int width = std::max(kMargin * 2 + columns * (icon.cx + kGap), 120);
    int y = kMargin;
    m_arCaptions.clear();
    size_t cell = 0;
    // Each group starts a row of its own under its caption; icons of no group come last.
    const int groups = m_pGallery->GetPaletteGroupCount();
    // The extra pass at group == groups collects the icons left over after the last group. The
    // cell index runs on from group to group, so the group sizes must follow the order of the
    // gallery's icons.
    for (int group = 0; group <= groups && cell < m_arCells.size(); ++group) {
        const int size =
            group < groups ? m_pGallery->GetPaletteGroupSize(group) : static_cast<int>(m_arCells.size() - cell);
        const CString name = group < groups ? m_pGallery->GetPaletteGroupName(group) : CString();
        if (!name.IsEmpty()) {
            m_arCaptions.push_back(Caption{name, CRect(kMargin, y, width - kMargin, y + kCaptionHeight)});
            y += kCaptionHeight + kGap;
        }
        for (int i = 0; i < size && cell < m_arCells.size(); ++i, ++cell) {
            const int column = i % columns;
            // A new row begins at each multiple of the column count except 0, as the first row
            // already starts at y. With 4 columns, 32-pixel icons and a caption, 6 icons put the
            // first row at 3 + 18 + 2 = 23 and the second at 57.
            if (i > 0 && column == 0)
                y += icon.cy + kGap;
            const int x = kMargin + column * (icon.cx + kGap);
            m_arCells[cell]->SetRect(CRect(x, y, x + icon.cx, y + icon.cy));
        }
        // This moves past the last row of the group, which the loop above leaves open. A group
        // without icons adds no row.
        if (size > 0)
            y += icon.cy + kGap;
    }
    for (int i = 0; i < m_pGallery->GetSubItemCount(); ++i) {
        CMFCRibbonBaseElement* item = m_pGallery->GetSubItem(i);
        const int itemWidth = std::max(width - 2 * kMargin, static_cast<int>(item->GetRegularSize(dc).cx));
        item->SetRect(CRect(kMargin, y, kMargin + itemWidth, y + kItemHeight));
        y += kItemHeight;
    }
    return CSize(width, y + kMargin);
}

void CMFCRibbonPaletteMenu::DrawItems(CDC* dc, const CRect& client)
{
    dc->FillSolidRect(&client, RGB(250, 250, 250));
    dc->Draw3dRect(&client, RGB(134, 134, 134), RGB(134, 134, 134));
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(21, 66, 139));
    for (Caption& caption : m_arCaptions) {
        dc->FillSolidRect(&caption.rect, RGB(221, 231, 238));
        CRect text = caption.rect;
        text.left += 4;
        dc->DrawText(caption.text.GetString(), caption.text.GetLength(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    for (CMFCRibbonBaseElement* item : GetItems())
        item->OnDraw(dc);
}

void CMFCRibbonPaletteMenu::OnHighlightItem(CMFCRibbonBaseElement* element)
{
    const auto* cell = dynamic_cast<Cell*>(element);
    // A menu item or a null element gives a null cell, which clears the gallery's icon highlight
    // with -1.
    m_pGallery->NotifyHighlightListItem(cell ? cell->GetIndex() : -1);
    Invalidate();
}

void CMFCRibbonPaletteMenu::OnPickItem(CMFCRibbonBaseElement* element, CPoint point)
{
    if (const auto* cell = dynamic_cast<Cell*>(element)) {
        // OnClickPaletteIcon resets the popup flag itself, so this path needs no DismissPopup.
        m_pGallery->OnClickPaletteIcon(cell->GetIndex());
        return;
    }
    // The popup is dismissed before the click is passed on, so the item's command runs with the
    // gallery's popup state already cleared.
    m_pGallery->DismissPopup();
    element->OnClick(point);
}

void CMFCRibbonPaletteMenu::OnDismissed()
{
    // Without this the gallery would not be told that the last highlighted icon is no longer under
    // the pointer.
    m_pGallery->NotifyHighlightListItem(-1);
    m_pGallery->DismissPopup();
}
