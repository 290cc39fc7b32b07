/*
 * Draws a vertical time marker with a small filled head on a timeline window. The constructor
 * prepares a pen and a brush for each kind, and drawing picks from them by kind. The Draw without
 * a device context opens one for the client area and passes on to the other.
 */
#include <libtamberly/AutoSelectObject.h>
#include <libtamberly/CursorVizualizer.h>
#include <libtamberly/Editor.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/TimelineUtils.h>

#include <mfc/dc.h>
#include <mfc/wnd.h>
#include <mfc/wnd_dc.h>

namespace libtamberly {

namespace {

// Indexed by kind. A COLORREF is 0x00BBGGRR, so 0x1717DD is red 221, green 23, blue 23.
constexpr COLORREF kColours[CCursorVizualizer::kKindCount] = {0x000000, 0xB4B1E0, 0x1717DD, 0x555555};
constexpr int kLineTop = 3;
constexpr int kLineBottom = 300;

} // namespace

CCursorVizualizer::CCursorVizualizer(CWnd* window, const CTimelineUtils* utils) : window_(window), utils_(utils)
{
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (kind == kRecordStart) {
            // CreatePen takes no custom dash lengths, hence ExtCreatePen with its brush: 6 units
            // drawn, 4 left blank.
            const LOGBRUSH brush{BS_SOLID, kColours[kind], 0};
            const DWORD dashes[] = {6, 4};
            pens_[kind].Attach(ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 1, &brush, 2, dashes));
        } else {
            pens_[kind].CreatePen(PS_SOLID, 1, kColours[kind]);
        }
        brushes_[kind].CreateSolidBrush(kColours[kind]);
    }
}

void CCursorVizualizer::Draw(std::int64_t time, int kind)
{
    if (!window_ || !window_->GetSafeHwnd())
        return;
    CClientDC dc(window_);
    Draw(dc, time, kind);
}

void CCursorVizualizer::Draw(CDC& dc, std::int64_t time, int kind)
{
    if (kind < 0 || kind >= kKindCount)
        return;
    // The marker value is replaced by the cursor's current time before any conversion to x.
    if (time == kCursorPosition)
        time = controller::CEditor::Instance().GetPresentationCursor().GetPosition();
    const int x = utils_->XAtTime(static_cast<int>(time));
    {
        CAutoSelectObject pen(dc, pens_[kind]);
        dc.MoveTo(x, kLineTop);
        dc.LineTo(x, kLineBottom);
    }
    CAutoSelectObject brush(dc, brushes_[kind]);
    // The head has no outline.
    const HGDIOBJ previousPen = ::SelectObject(dc, ::GetStockObject(NULL_PEN));
    const POINT head[] = {{x - 3, 2}, {x + 4, 2}, {x, 5}};
    dc.Polygon(head, 3);
    ::SelectObject(dc, previousPen);
}

} // namespace libtamberly
