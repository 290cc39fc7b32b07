/*
 * Draws a short vertical line down from the bottom edge of a rectangle, at its middle. The
 * constructor adds the DC's viewport origin to the rectangle: x from 10 to 20 with origin 100
 * becomes 110 to 120, and the line stands at 115.
 */
#include <libtamberly/AnimationStepCursor.h>
#include <libtamberly/AutoSelectObject.h>

#include <mfc/dc.h>
#include <mfc/gdi_object.h>

namespace libtamberly {

namespace {
constexpr COLORREF kLineColour = 0xB2AFAE;
}

CAnimationStepCursor::CAnimationStepCursor(CDC& dc, const RECT& rect) : rect_(rect)
{
    const CPoint origin = dc.GetViewportOrg();
    OffsetRect(&rect_, origin.x, origin.y);
}

void CAnimationStepCursor::Draw(CDC& dc)
{
    CPen pen(PS_SOLID, 1, kLineColour);
    // Declared after the pen, so the pen is deselected before it is destroyed.
    CAutoSelectObject select(dc, pen);
    const int x = (rect_.left + rect_.right) / 2;
    dc.MoveTo(x, rect_.bottom);
    dc.LineTo(x, rect_.bottom + kLineLength);
}

} // namespace libtamberly
