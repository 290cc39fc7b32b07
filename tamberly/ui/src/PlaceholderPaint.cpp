/*
 * Fills a rectangle on the caller's DC and centres one grey line in it, leaving the DC's text
 * colour and background mode changed.
 */
#include "PlaceholderPaint.h"

namespace libtamberly {

void PaintPlaceholder(CDC& dc, const CRect& rect, COLORREF background, const std::wstring& label)
{
    dc.FillSolidRect(&rect, background);
    CRect text = rect;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(128, 128, 128));
    dc.DrawText(label, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace libtamberly
