/*
 * Shows ribbon tooltips whose hot element brings its own picture. With the picture beside the
 * text, or in a balloon, the base class does the layout and painting, and the overrides here
 * supply the icon and the description. With the picture on top, OnShow measures and places the
 * window, and OnPaint later fills it. Those two must agree on margins and order, or the text will
 * not fit the window.
 */
#include <libribbon/MFCRibbonTooltip.h>

#include <libribbon/MFCTooltipControl.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>
#include <mfc/ribbon_base_element.h>
#include <mfc/wnd_dc.h>

#include <win32/icon.h>
#include <win32/input.h>
#include <win32/metrics.h>
#include <win32/monitor.h>

#include <algorithm>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonTooltip, CMFCToolTipCtrl)

BEGIN_MESSAGE_MAP(CMFCRibbonTooltip, CMFCToolTipCtrl)
ON_NOTIFY_REFLECT(TTN_SHOW, &CMFCRibbonTooltip::OnShow)
ON_WM_PAINT()
END_MESSAGE_MAP()

CMFCTooltipControl* CMFCRibbonTooltip::Extras() const
{
    // Null when no element is hot or when the element has no tooltip extras, so callers have to
    // test the result.
    return dynamic_cast<CMFCTooltipControl*>(GetHotRibbonElement());
}

bool CMFCRibbonTooltip::PictureOnTop() const
{
    const CMFCTooltipControl* extras = Extras();
    return extras && extras->GetPlacement() == CMFCTooltipControl::PlacementTop;
}

CSize CMFCRibbonTooltip::PictureSize() const
{
    const CMFCTooltipControl* extras = Extras();
    // Zero when icons are switched off, which drops the picture from both measuring and painting.
    return extras && extras->HasImage() && m_Params.m_bDrawIcon ? extras->GetImageSize() : CSize(0, 0);
}

CSize CMFCRibbonTooltip::GetIconSize()
{
    const CMFCTooltipControl* extras = Extras();
    return extras && extras->HasImage() ? extras->GetImageSize() : CMFCToolTipCtrl::GetIconSize();
}

BOOL CMFCRibbonTooltip::OnDrawIcon(CDC* dc, CRect rect)
{
    const CMFCTooltipControl* extras = Extras();
    if (!extras || !extras->HasImage())
        return CMFCToolTipCtrl::OnDrawIcon(dc, rect);
    const CSize size = extras->GetImageSize();
    HBITMAP mask = ::CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
    // CreateIconIndirect copies both bitmaps, so the mask can be deleted afterwards and the
    // element keeps its picture.
    ICONINFO info{TRUE, 0, 0, mask, extras->GetImage()};
    HICON icon = ::CreateIconIndirect(&info);
    if (icon) {
        ::DrawIconEx(dc->m_hDC, rect.left, rect.top, icon, rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
        ::DestroyIcon(icon);
    }
    if (mask)
        ::DeleteObject(mask);
    return TRUE;
}

CSize CMFCRibbonTooltip::OnDrawDescription(CDC* dc, CRect rect, BOOL calcOnly)
{
    if (m_strDescription.IsEmpty() || !m_Params.m_bDrawDescription)
        return CSize(0, 0);
    const CSize picture = PictureSize();
    // With a maximum of 200, a picture 16 wide at the side and a margin of 4 leave 180 for the
    // text. A picture 100 wide on top narrows the text to 100, while at the side it leaves the
    // full 200.
    int width = m_Params.m_nMaxDescrWidth;
    if (width <= 0 || picture.cx > 32)
        width = PictureOnTop() ? picture.cx : m_Params.m_nMaxDescrWidth;
    else if (picture.cx > 0 && !PictureOnTop())
        width -= picture.cx + HorizontalMargin();
    // The width stays at least 1, even when there is neither a limit nor a picture.
    return DrawDescriptionText(dc, rect, calcOnly, std::max(width, 1));
}

void CMFCRibbonTooltip::OnShow(NMHDR* header, LRESULT* result)
{
    if (!PictureOnTop() || m_Params.m_bBalloonTooltip) {
        CMFCToolTipCtrl::OnShow(header, result);
        return;
    }
    CClientDC dc(this);
    const CSize picture = PictureSize();
    const int hm = HorizontalMargin(), vm = VerticalMargin();
    // A very large area lets the texts be measured without its edges cutting them.
    const CRect area(0, 0, 10000, 10000);
    m_sizeLabel = OnDrawLabel(&dc, area, TRUE);
    int width = std::max<int>(m_sizeLabel.cx, picture.cx), height = m_sizeLabel.cy;
    m_sizeDescription = OnDrawDescription(&dc, area, TRUE);
    if (m_sizeDescription.cy) {
        width = std::max<int>(width, m_sizeDescription.cx);
        // With vm at 4 this reserves 8 pixels; OnPaint puts 6 of them between label and
        // description, and 2 stay spare.
        height += m_sizeDescription.cy + 2 * vm;
    }
    if (picture.cy)
        height += picture.cy + vm;
    width += 2 * hm;
    height += 2 * vm;

    CRect window;
    GetWindowRect(&window);
    CPoint at = window.TopLeft();
    bool moved = false;
    // When both coordinates are negative, no location was asked for and the window's present
    // corner is the starting point.
    if (m_ptLocation.x >= 0 || m_ptLocation.y >= 0) {
        at = m_ptLocation;
        moved = true;
    }
    RECT work{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // The limits are those of the monitor nearest to that corner; if the query fails, the primary
    // monitor's work area is used.
    if (::GetMonitorInfoW(::MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor))
        work = monitor.rcWork;
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    const int cursorBottom = cursor.y + ::GetSystemMetrics(SM_CYCURSOR);
    // The height cancels out in the first test, which asks whether the cursor's lower edge is more
    // than 2 pixels below the window's top. If a window under the cursor would also leave the work
    // area, it goes above instead: cursor.y 1000 and height 80 give a top of 919.
    if (cursorBottom + height > at.y + height + 2 && cursorBottom + height > work.bottom) {
        at.y = cursor.y - height - 1;
        moved = true;
    }
    if (at.x + width + 2 > work.right) {
        // A window that has already been moved goes to the left of the cursor; one still in place
        // is only pushed back from the right edge.
        at.x = moved ? cursor.x - width - 1 : work.right - width - 1;
        moved = true;
    }
    // The move is skipped unless a new place was chosen above. The TRUE result tells the tooltip
    // control not to apply its own position.
    SetWindowPos(nullptr, at.x, at.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (moved ? 0 : SWP_NOMOVE));
    *result = TRUE;
}

void CMFCRibbonTooltip::OnPaint()
{
    if (!PictureOnTop() || m_Params.m_bBalloonTooltip) {
        CMFCToolTipCtrl::OnPaint();
        return;
    }
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    COLORREF textColor = 0, borderColor = 0;
    OnFillBackground(&dc, client, textColor, borderColor);
    OnDrawBorder(&dc, client, borderColor);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(textColor);
    const int hm = HorizontalMargin(), vm = VerticalMargin();
    CRect inside = client;
    inside.DeflateRect(hm, vm);
    const CSize picture = PictureSize();
    int y = inside.top;
    if (picture.cy) {
        OnDrawIcon(&dc, CRect(inside.left, y, inside.left + picture.cx, y + picture.cy));
        y += picture.cy + vm;
    }
    const CSize label = OnDrawLabel(&dc, CRect(inside.left, y, inside.right, inside.bottom), FALSE);
    // Leaving here also skips the separator, so no line is drawn with nothing under it.
    if (m_strDescription.IsEmpty() || !m_Params.m_bDrawDescription)
        return;
    // The separator lies a full margin below the label and half a margin above the description.
    const int top = y + label.cy + vm + vm / 2;
    if (m_Params.m_bDrawSeparator)
        OnDrawSeparator(&dc, inside.left, inside.right, top - vm / 2);
    OnDrawDescription(&dc, CRect(inside.left, top, inside.right, inside.bottom), FALSE);
}

} // namespace libribbon
