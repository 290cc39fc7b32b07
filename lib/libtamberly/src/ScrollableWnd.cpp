/*
 * Gives a window a horizontal scroll bar, timed scrolling near its left and right edges, and
 * listeners that hear of scrolling. Scroll bar messages, the timer and calls to ScrollPixels all
 * lead to OnScrollPixels followed by NotifyScrollListeners. scrollPos_ remembers the position last
 * set, and OnHScroll measures its movement from it. The listeners are plain pointers that the
 * window does not own, so they must be removed before they are destroyed.
 */
#include <libtamberly/ScrollableWnd.h>

#include <mfc/msg_map.h>

#include <win32/input.h>

#include <algorithm>

namespace libtamberly {

BEGIN_MESSAGE_MAP(CScrollableWnd, CWnd)
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CScrollableWnd::~CScrollableWnd()
{
    scrollListeners_.clear();
}

int CScrollableWnd::OnCreate(LPCREATESTRUCTW create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    SetScrollPage(100);
    SetScrollRange(0, 100);
    SetScrollPos(0);
    return 0;
}

void CScrollableWnd::AutoScrollAtCursor()
{
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(&point);
    SetAutoScrollForPoint(point.x, point.y, kRightEdge | kLeftEdge);
}

// Inside an edge zone the step is kEdgeZone / 5 pixels per tick; beyond the window it grows with
// the distance, so 30 pixels past the right edge gives (kEdgeZone + 30) / 5. The left test comes
// second and wins where a narrow window makes the zones overlap.
void CScrollableWnd::SetAutoScrollForPoint(int x, int, unsigned flags)
{
    RECT client{};
    GetClientRect(&client);
    const int rightDistance = client.right - client.left - x;
    int step = 0;
    if (rightDistance < kEdgeZone && (flags & kRightEdge))
        step = std::max(kEdgeZone - rightDistance, kEdgeZone);
    if (x < kEdgeZone && (flags & kLeftEdge))
        step = -std::max(kEdgeZone - x, kEdgeZone);
    SetAutoScrollStep(step / 5);
    // Outside the edge zones the timer stays off, so a drag in the middle
    // neither repaints nor scrolls.
    EnableAutoScroll(step / 5 != 0);
}

void CScrollableWnd::AddScrollListener(IScrollListener* listener)
{
    if (listener)
        scrollListeners_.push_back(listener);
}

void CScrollableWnd::RemoveScrollListener(IScrollListener* listener)
{
    const auto found = std::find(scrollListeners_.begin(), scrollListeners_.end(), listener);
    if (listener && found != scrollListeners_.end())
        scrollListeners_.erase(found);
}

void CScrollableWnd::EnableAutoScroll(bool on)
{
    // SetTimer with the same id replaces the running timer, so repeated calls do not pile up.
    if (on)
        SetTimer(kAutoScrollTimer, 10);
    else
        KillTimer(kAutoScrollTimer);
}

void CScrollableWnd::OnTimer(UINT_PTR id)
{
    if (id != kAutoScrollTimer) {
        CWnd::OnTimer(id);
        return;
    }
    OnScrollPixels(autoScrollStep_);
    NotifyScrollListeners();
}

void CScrollableWnd::NotifyScrollListeners()
{
    // A listener may remove itself while it is told: walk a copy.
    const std::deque<IScrollListener*> listeners = scrollListeners_;
    for (IScrollListener* listener : listeners) {
        POINT point{};
        GetCursorPos(&point);
        ScreenToClient(&point);
        listener->OnScroll(autoScrollStep_, point);
    }
}

void CScrollableWnd::ScrollPixels(int pixels)
{
    OnScrollPixels(pixels);
    NotifyScrollListeners();
}

void CScrollableWnd::OnHScroll(UINT code, UINT, CScrollBar*)
{
    SetFocus();
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(SB_HORZ, &info, SIF_ALL);
    // With nMax 1000 and a page of 200, a line is 20, a page step 180 and last 800; a line right
    // from 790 then stops at 800.
    const int line = static_cast<int>(info.nPage * 0.1);
    const int page = static_cast<int>(info.nPage * 0.9);
    const int last = info.nMax - static_cast<int>(info.nPage);
    int pos = info.nPos;
    switch (code) {
    case SB_LINELEFT:
        if (pos > info.nMin)
            pos = std::max(pos - line, info.nMin);
        break;
    case SB_LINERIGHT:
        if (pos < last)
            pos = std::min(pos + line, last);
        break;
    case SB_PAGELEFT:
        pos = std::max(pos - page, info.nMin);
        break;
    case SB_PAGERIGHT:
        pos = std::min(pos + page, last);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // Taken from SCROLLINFO because the message itself carries only 16 bits of the position.
        pos = info.nTrackPos;
        break;
    case SB_LEFT:
        pos = info.nMin;
        break;
    case SB_RIGHT:
        // The last page, not a page past the end.
        pos = std::max(last, info.nMin);
        break;
    default:
        break;
    }
    // Must come before SetScrollPos, which overwrites the old position that this difference needs.
    ScrollPixels(pos - scrollPos_);
    SetScrollPos(pos);
}

void CScrollableWnd::SetScrollPage(UINT page)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(SB_HORZ, &info, SIF_ALL);
    // The mask is narrowed so that only the page is written back.
    info.fMask = SIF_PAGE;
    info.nPage = page;
    SetScrollInfo(SB_HORZ, &info, TRUE);
}

void CScrollableWnd::SetScrollRange(int minPos, int maxPos)
{
    CWnd::SetScrollRange(SB_HORZ, minPos, maxPos, TRUE);
}

void CScrollableWnd::SetScrollPos(int pos)
{
    CWnd::SetScrollPos(SB_HORZ, pos, TRUE);
    scrollPos_ = pos;
}

void CScrollableWnd::UpdateScrollBarEnable(const SCROLLINFO& info)
{
    EnableScrollBar(SB_HORZ, static_cast<int>(info.nPage) < info.nMax ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

} // namespace libtamberly
