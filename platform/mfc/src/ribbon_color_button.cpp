#include <mfc/ribbon_color_button.h>

#include <mfc/dc.h>

#include <iterator>

IMPLEMENT_DYNCREATE(CMFCRibbonColorButton, CMFCRibbonGallery)

namespace {
constexpr int kArrowWidth = 11;
constexpr COLORREF kSwatchBorder = RGB(110, 110, 110);
} // namespace

CMFCRibbonColorButton::CMFCRibbonColorButton() = default;

CMFCRibbonColorButton::CMFCRibbonColorButton(UINT id, LPCWSTR text, int smallImageIndex, COLORREF colour)
    : CMFCRibbonGallery(id, text, smallImageIndex, -1), m_Color(colour)
{
    m_bIsButtonMode = TRUE;
}

void CMFCRibbonColorButton::SetColor(COLORREF colour)
{
    m_Color = colour;
    Redraw();
}

COLORREF CMFCRibbonColorButton::GetColorByIndex(int index) const
{
    if (index < 0)
        return CLR_INVALID;
    for (const ColorsGroup& group : m_arGroups) {
        if (index < static_cast<int>(group.colours.size()))
            return group.colours[static_cast<size_t>(index)];
        index -= static_cast<int>(group.colours.size());
    }
    if (index < static_cast<int>(m_lstDocColors.size()))
        return *std::next(m_lstDocColors.begin(), index);
    return CLR_INVALID;
}

void CMFCRibbonColorButton::AddColorsGroup(LPCWSTR name, const std::list<COLORREF>& colours, BOOL contiguousColumns)
{
    m_arGroups.push_back(ColorsGroup{name ? name : L"", {colours.begin(), colours.end()}, contiguousColumns});
}

CString CMFCRibbonColorButton::GetColorsGroupName(int group) const
{
    return group >= 0 && group < GetColorsGroupCount() ? m_arGroups[static_cast<size_t>(group)].name : CString();
}

void CMFCRibbonColorButton::EnableOtherButton(LPCWSTR label, LPCWSTR toolTip)
{
    m_bHasOtherButton = TRUE;
    m_strOtherText = label ? label : L"";
    m_strOtherToolTip = toolTip ? toolTip : m_strOtherText.GetString();
}

int CMFCRibbonColorButton::GetPaletteGroupCount() const
{
    return GetColorsGroupCount() + (m_lstDocColors.empty() ? 0 : 1);
}

int CMFCRibbonColorButton::GetPaletteGroupSize(int group) const
{
    if (group >= 0 && group < GetColorsGroupCount())
        return static_cast<int>(m_arGroups[static_cast<size_t>(group)].colours.size());
    return group == GetColorsGroupCount() ? static_cast<int>(m_lstDocColors.size()) : 0;
}

int CMFCRibbonColorButton::GetIconCount() const
{
    int count = static_cast<int>(m_lstDocColors.size());
    for (const ColorsGroup& group : m_arGroups)
        count += static_cast<int>(group.colours.size());
    return count;
}

void CMFCRibbonColorButton::DrawPaletteIcon(CDC* dc, const CRect& rect, int index, BOOL selected, BOOL highlighted)
{
    CRect cell = rect;
    cell.DeflateRect(1, 1);
    dc->FillSolidRect(&cell, GetColorByIndex(index));
    dc->Draw3dRect(&cell, kSwatchBorder, kSwatchBorder);
    CMFCRibbonGallery::DrawPaletteIcon(dc, rect, index, selected, highlighted);
}

void CMFCRibbonColorButton::NotifyHighlightListItem(int index)
{
    m_ColorHighlighted = GetColorByIndex(index);
}

void CMFCRibbonColorButton::OnClickPaletteIcon(int index)
{
    const COLORREF colour = GetColorByIndex(index);
    if (colour == CLR_INVALID) {
        m_bPopupShown = FALSE;
        return;
    }
    m_Color = colour;
    CMFCRibbonGallery::OnClickPaletteIcon(index);
}

CSize CMFCRibbonColorButton::GetImageSize(BOOL large) const
{
    return large ? CSize() : CSize(kSmallImage, kSmallImage);
}

CSize CMFCRibbonColorButton::GetRegularSize(CDC* dc)
{
    const CSize size = CMFCRibbonButton::GetRegularSize(dc);
    return CSize(size.cx + kArrowWidth, size.cy);
}

CRect CMFCRibbonColorButton::GetArrowRect() const
{
    return CRect(m_rect.right - kArrowWidth - 2, m_rect.top, m_rect.right, m_rect.bottom);
}

void CMFCRibbonColorButton::OnDraw(CDC* dc)
{
    CMFCRibbonButton::OnDraw(dc);
    const CRect arrow = GetArrowRect();
    const COLORREF colour = m_bIsDisabled ? RGB(160, 160, 160) : RGB(60, 70, 90);
    const int x = arrow.CenterPoint().x, y = arrow.CenterPoint().y - 1;
    for (int row = 0; row < 3; ++row)
        dc->FillSolidRect(x - 2 + row, y + row, 5 - 2 * row, 1, colour);
}

void CMFCRibbonColorButton::DrawImage(CDC* dc, const CRect& rect, BOOL)
{
    const COLORREF shown = m_Color == CLR_INVALID ? m_ColorAutomatic : m_Color;
    CRect swatch = rect;
    swatch.DeflateRect(1, 1);
    dc->FillSolidRect(&swatch, m_bIsDisabled ? RGB(200, 200, 200) : shown);
    dc->Draw3dRect(&swatch, kSwatchBorder, kSwatchBorder);
}

void CMFCRibbonColorButton::OnClick(CPoint point)
{
    if (m_bIsDisabled)
        return;
    if (GetArrowRect().PtInRect(point)) {
        OpenPalette();
        return;
    }
    CMFCRibbonButton::OnClick(point);
}
