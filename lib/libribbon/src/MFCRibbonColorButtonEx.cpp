#include <libribbon/MFCRibbonColorButtonEx.h>

#include <mfc/ribbon_cmd_ui.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonColorButtonEx, CMFCRibbonColorButton)

CMFCRibbonColorButtonEx::CMFCRibbonColorButtonEx() : appliedColor_(GetAutomaticColor()) {}

CMFCRibbonColorButtonEx::CMFCRibbonColorButtonEx(UINT id, LPCWSTR text, int smallImageIndex, COLORREF colour)
    : CMFCRibbonControlImpl<CMFCRibbonColorButton>(id, text, smallImageIndex, colour),
      appliedColor_(GetAutomaticColor())
{
}

void CMFCRibbonColorButtonEx::Disable(bool disable)
{
    m_bIsDisabled = disable;
    Redraw();
}

void CMFCRibbonColorButtonEx::NotifyHighlightListItem(int index)
{
    const COLORREF colour = GetColorByIndex(index);
    if (colour == m_ColorHighlighted)
        return;
    highlightNotification_ = 1;
    m_ColorHighlighted = colour;
    NotifyCommand(FALSE);
    highlightNotification_ = 0;
}

void CMFCRibbonColorButtonEx::OnClickPaletteIcon(int index)
{
    const COLORREF colour = GetColorByIndex(index);
    if (colour != CLR_INVALID)
        appliedColor_ = colour;
    CMFCRibbonColorButton::OnClickPaletteIcon(index);
}

void CMFCRibbonColorButtonEx::OnClick(CPoint point)
{
    if (!GetArrowRect().PtInRect(point))
        m_Color = appliedColor_;
    CMFCRibbonColorButton::OnClick(point);
}

void CMFCRibbonColorButtonEx::DrawImage(CDC* dc, const CRect& rect, BOOL large)
{
    const COLORREF current = m_Color;
    m_Color = appliedColor_;
    CMFCRibbonColorButton::DrawImage(dc, rect, large);
    m_Color = current;
}

void CMFCRibbonColorButtonEx::OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL)
{
    if (!cmdUI)
        return;
    cmdUI->m_pUpdated = nullptr;
    CMFCRibbonColorButton::OnUpdateCmdUI(cmdUI, target, FALSE);
}

} // namespace libribbon
