/*
 * Draws a separator as a dark line with a light one right beside it, both ending two pixels short
 * of the element's rectangle.
 */
#include <mfc/ribbon_separator.h>

#include <mfc/dc.h>

IMPLEMENT_DYNCREATE(CMFCRibbonSeparator, CMFCRibbonBaseElement)

namespace {
constexpr COLORREF kLine = RGB(164, 194, 232);
constexpr COLORREF kLight = RGB(245, 249, 255);
} // namespace

CMFCRibbonSeparator::CMFCRibbonSeparator(BOOL horizontal) : m_bIsHorizontal(horizontal) {}

CSize CMFCRibbonSeparator::GetRegularSize(CDC*)
{
    // A horizontal line takes the width of its column.
    return m_bIsHorizontal ? CSize(0, 6) : CSize(6, 0);
}

void CMFCRibbonSeparator::OnDraw(CDC* dc)
{
    if (m_bIsHorizontal) {
        const int y = m_rect.CenterPoint().y;
        dc->FillSolidRect(m_rect.left + 2, y, m_rect.Width() - 4, 1, kLine);
        dc->FillSolidRect(m_rect.left + 2, y + 1, m_rect.Width() - 4, 1, kLight);
        return;
    }
    // The dark line sits at the centre and the light one follows it: for a rectangle from 100 to
    // 106 they fall on 103 and 104.
    const int x = m_rect.CenterPoint().x;
    dc->FillSolidRect(x, m_rect.top + 2, 1, m_rect.Height() - 4, kLine);
    dc->FillSolidRect(x + 1, m_rect.top + 2, 1, m_rect.Height() - 4, kLight);
}
