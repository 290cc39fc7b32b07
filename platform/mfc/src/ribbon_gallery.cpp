/*
 * Lets the user choose one icon from grouped images, either directly in the panel or from a
 * drop-down palette. The groups share one image list, so an icon index runs on across them.
 * OnClick sends a hit on a panel icon to OnClickPaletteIcon and otherwise opens a
 * CMFCRibbonPaletteMenu, which reports its pick to the same method. That method stores the
 * selection and sends the command.
 */
#include <mfc/ribbon_gallery.h>

#include <mfc/dc.h>
#include <mfc/ribbon_bar.h>
#include <mfc/ribbon_palette_menu.h>
#include <mfc/visual_manager.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMFCRibbonGallery, CMFCRibbonButton)

namespace {
constexpr int kMoreWidth = 14;
constexpr int kGap = 2;
constexpr COLORREF kBorder = RGB(164, 194, 232);
} // namespace

CMFCRibbonGallery::CMFCRibbonGallery() = default;

CMFCRibbonGallery::CMFCRibbonGallery(UINT id, LPCWSTR text, int smallImageIndex, int largeImageIndex)
    : CMFCRibbonButton(id, text, smallImageIndex, largeImageIndex)
{
}

CMFCRibbonGallery::~CMFCRibbonGallery() = default;

void CMFCRibbonGallery::AddGroup(LPCWSTR name, const CMFCToolBarImages& images)
{
    // The group starts at the current icon count, so it must be recorded before images are added.
    // After a group of 5 icons, the next one starts at index 5.
    Group group{name ? name : L"", GetIconCount(), 0};
    if (m_images.GetCount() == 0)
        m_images.SetImageSize(images.GetImageSize());
    // Only images that were really added are counted, which keeps the group sizes in step with the
    // shared list.
    for (int i = 0; i < images.GetCount(); ++i)
        if (m_images.AddImage(images, i) >= 0)
            ++group.count;
    m_arGroups.push_back(group);
}

CString CMFCRibbonGallery::GetGroupName(int group) const
{
    return group >= 0 && group < GetGroupCount() ? m_arGroups[static_cast<size_t>(group)].name : CString();
}

int CMFCRibbonGallery::GetPaletteGroupSize(int group) const
{
    return group >= 0 && group < GetGroupCount() ? m_arGroups[static_cast<size_t>(group)].count : 0;
}

void CMFCRibbonGallery::Clear()
{
    m_arGroups.clear();
    m_images.Clear();
    // GetIconSize falls back to the default size until a new group sets one.
    m_images.SetImageSize(CSize());
    m_mapToolTips.clear();
    m_nSelected = -1;
}

void CMFCRibbonGallery::CopyFrom(const CMFCRibbonBaseElement& source)
{
    CMFCRibbonButton::CopyFrom(source);
    const auto* gallery = dynamic_cast<const CMFCRibbonGallery*>(&source);
    if (!gallery)
        return;
    // Dropping the old icons first keeps the copied group starts and tooltip indices valid for the
    // new list.
    Clear();
    m_images.SetImageSize(gallery->m_images.GetImageSize());
    for (int i = 0; i < gallery->m_images.GetCount(); ++i)
        m_images.AddImage(gallery->m_images, i);
    m_arGroups = gallery->m_arGroups;
    m_mapToolTips = gallery->m_mapToolTips;
    m_nSelected = gallery->m_nSelected;
    m_bIsButtonMode = gallery->m_bIsButtonMode;
    m_nIconsInRow = gallery->m_nIconsInRow;
    m_nPanelColumns = gallery->m_nPanelColumns;
}

CSize CMFCRibbonGallery::GetIconSize() const
{
    const CSize size = m_images.GetImageSize();
    return size.cx > 0 && size.cy > 0 ? size : CSize(kDefaultIconSize, kDefaultIconSize);
}

void CMFCRibbonGallery::DrawPaletteIcon(CDC* dc, const CRect& rect, int index, BOOL selected, BOOL highlighted)
{
    m_images.Draw(dc, rect.left, rect.top, index, m_bIsDisabled);
    if (selected || highlighted)
        dc->Draw3dRect(&rect, RGB(255, 183, 0), RGB(255, 183, 0));
}

void CMFCRibbonGallery::SelectItem(int index)
{
    // An index out of range clears the selection. Unlike OnClickPaletteIcon, this sends no
    // command.
    m_nSelected = index >= 0 && index < GetIconCount() ? index : -1;
    Redraw();
}

void CMFCRibbonGallery::SetItemToolTip(int index, LPCWSTR text)
{
    m_mapToolTips[index] = text ? text : L"";
}

CString CMFCRibbonGallery::GetItemToolTip(int index) const
{
    const auto found = m_mapToolTips.find(index);
    return found == m_mapToolTips.end() ? CString() : found->second;
}

void CMFCRibbonGallery::AddSubItem(CMFCRibbonBaseElement* item, int index, BOOL onTop)
{
    if (!item)
        return;
    // The items above the palette come first in the list.
    const int first = onTop ? 0 : m_nTopItems;
    const int count = onTop ? m_nTopItems : GetSubItemCount() - m_nTopItems;
    // The index counts within its own part of the list. With 2 top items out of 5, a lower item at
    // index 1 goes to position 2 + 1 = 3, and index -1 appends at 2 + 3 = 5.
    CMFCRibbonButton::AddSubItem(item, index < 0 || index >= count ? first + count : first + index);
    if (onTop)
        ++m_nTopItems;
}

void CMFCRibbonGallery::OnShowPopupMenu()
{
    m_bPopupShown = TRUE;
}

void CMFCRibbonGallery::OpenPalette()
{
    OnShowPopupMenu();
    // The popup flag is set before the menu opens, so a failed ShowDropDown has to be undone with
    // DismissPopup.
    if (auto* bar = dynamic_cast<CMFCRibbonBar*>(m_pParentWnd))
        if (!bar->ShowDropDown(*this, new CMFCRibbonPaletteMenu(this, bar)))
            DismissPopup();
}

void CMFCRibbonGallery::OnClickPaletteIcon(int index)
{
    // The popup counts as closed even if the index turns out to be invalid.
    m_bPopupShown = FALSE;
    if (index < 0 || index >= GetIconCount())
        return;
    m_nSelected = index;
    Redraw();
    NotifyCommand();
}

int CMFCRibbonGallery::PanelIconCount() const
{
    // Button mode shows no icons in the panel, so HitTestIcon finds nothing there and a click
    // opens the palette.
    return m_bIsButtonMode ? 0 : std::min(GetIconCount(), m_nPanelColumns);
}

CRect CMFCRibbonGallery::GetIconRect(int index) const
{
    const CSize icon = GetIconSize();
    // With icons 32 wide, icon 2 starts 3 + 2 * 34 = 71 pixels from the left edge. Drawing and hit
    // testing both use this rectangle and so agree.
    const int left = m_rect.left + 3 + index * (icon.cx + kGap);
    const int top = m_rect.top + (m_rect.Height() - icon.cy) / 2;
    return CRect(left, top, left + icon.cx, top + icon.cy);
}

int CMFCRibbonGallery::HitTestIcon(CPoint point) const
{
    for (int i = 0; i < PanelIconCount(); ++i)
        if (GetIconRect(i).PtInRect(point))
            return i;
    return -1;
}

CSize CMFCRibbonGallery::GetRegularSize(CDC* dc)
{
    if (m_bIsButtonMode)
        return CMFCRibbonButton::GetRegularSize(dc);
    const CSize icon = GetIconSize();
    // An empty gallery still reserves room for one icon. Four icons of 32 by 32 give 3 + 4 * 34 +
    // 14 + 2 = 155 by 40.
    const int shown = std::max(PanelIconCount(), 1);
    return CSize(3 + shown * (icon.cx + kGap) + kMoreWidth + 2, icon.cy + 8);
}

void CMFCRibbonGallery::OnDraw(CDC* dc)
{
    if (m_bIsButtonMode) {
        CMFCRibbonButton::OnDraw(dc);
        return;
    }
    CRect body = m_rect;
    body.DeflateRect(0, 2);
    dc->FillSolidRect(&body, m_bIsDisabled ? RGB(236, 239, 244) : RGB(250, 252, 255));
    dc->Draw3dRect(&body, kBorder, kBorder);
    for (int i = 0; i < PanelIconCount(); ++i)
        DrawPaletteIcon(dc, GetIconRect(i), i, i == m_nSelected, FALSE);
    const CRect more(body.right - kMoreWidth, body.top, body.right, body.bottom);
    dc->FillSolidRect(&more, m_bIsHighlighted && !m_bIsDisabled ? RGB(255, 231, 162) : RGB(225, 236, 250));
    dc->Draw3dRect(&more, kBorder, kBorder);
    const COLORREF arrow = m_bIsDisabled ? RGB(160, 160, 160) : RGB(60, 70, 90);
    const int x = more.CenterPoint().x, y = more.bottom - 10;
    // Rows 5, 3 and 1 pixels wide form a downward arrow.
    for (int row = 0; row < 3; ++row)
        dc->FillSolidRect(x - 2 + row, y + row, 5 - 2 * row, 1, arrow);
}

void CMFCRibbonGallery::OnClick(CPoint point)
{
    if (m_bIsDisabled)
        return;
    const int icon = HitTestIcon(point);
    if (icon >= 0) {
        OnClickPaletteIcon(icon);
        return;
    }
    OpenPalette();
}
