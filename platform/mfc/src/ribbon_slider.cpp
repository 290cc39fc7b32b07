/*
 * Lets the user choose an integer in a range by moving a thumb along a track. PosFromPoint turns a
 * mouse position into a value and OnDraw does the reverse, both over GetTrackRect, so the thumb
 * follows the pointer. Pressing and dragging only move the thumb; the command is sent from
 * OnClick.
 */
#include <mfc/ribbon_slider.h>

#include <mfc/dc.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMFCRibbonSlider, CMFCRibbonBaseElement)

namespace {
constexpr int kRowHeight = 22;
constexpr int kThumbWidth = 8;
constexpr COLORREF kTrack = RGB(140, 160, 190);
} // namespace

CMFCRibbonSlider::CMFCRibbonSlider() = default;

CMFCRibbonSlider::CMFCRibbonSlider(UINT id, int width) : m_nWidth(width)
{
    m_nID = id;
}

void CMFCRibbonSlider::SetRange(int minimum, int maximum)
{
    m_nMin = minimum;
    // A maximum below the minimum is raised to it, since std::clamp needs ordered bounds.
    m_nMax = std::max(minimum, maximum);
    m_nPos = std::clamp(m_nPos, m_nMin, m_nMax);
}

void CMFCRibbonSlider::SetPos(int pos, BOOL redraw)
{
    m_nPos = std::clamp(pos, m_nMin, m_nMax);
    if (redraw)
        Redraw();
}

CRect CMFCRibbonSlider::GetTrackRect() const
{
    const int y = m_rect.CenterPoint().y;
    // Half a thumb is kept free at each end, so that the thumb stays 4 pixels inside the element
    // even at the limits.
    return CRect(m_rect.left + 4 + kThumbWidth / 2, y - 1, m_rect.right - 4 - kThumbWidth / 2, y + 2);
}

int CMFCRibbonSlider::PosFromPoint(int x) const
{
    const CRect track = GetTrackRect();
    // Guards the division below against a track without width.
    if (track.Width() <= 0 || m_nMax == m_nMin)
        return m_nMin;
    const double fraction = std::clamp(static_cast<double>(x - track.left) / track.Width(), 0.0, 1.0);
    // Adding 0.5 rounds the offset to the nearest step. With range 0 to 100 and a track 92 wide,
    // 23 pixels in gives 0.25, then 25.5, cut to 25.
    return m_nMin + static_cast<int>(fraction * (m_nMax - m_nMin) + 0.5);
}

CSize CMFCRibbonSlider::GetRegularSize(CDC*)
{
    return CSize(m_nWidth + 8, kRowHeight);
}

void CMFCRibbonSlider::OnDraw(CDC* dc)
{
    const CRect track = GetTrackRect();
    dc->FillSolidRect(&track, m_bIsDisabled ? RGB(190, 190, 190) : kTrack);
    const int span = m_nMax - m_nMin;
    const int x = track.left + (span > 0 ? (m_nPos - m_nMin) * track.Width() / span : 0);
    const CRect thumb(x - kThumbWidth / 2, m_rect.top + 4, x + kThumbWidth / 2, m_rect.bottom - 4);
    dc->FillSolidRect(&thumb, m_bIsPressed       ? RGB(255, 206, 120)
                              : m_bIsHighlighted ? RGB(255, 231, 162)
                                                 : RGB(245, 248, 252));
    dc->Draw3dRect(&thumb, RGB(120, 140, 170), RGB(80, 100, 130));
}

void CMFCRibbonSlider::OnLButtonDown(CPoint point)
{
    SetPos(PosFromPoint(point.x));
}

void CMFCRibbonSlider::OnMouseMove(CPoint point)
{
    if (m_bIsPressed)
        SetPos(PosFromPoint(point.x));
}

void CMFCRibbonSlider::OnClick(CPoint point)
{
    SetPos(PosFromPoint(point.x));
    NotifyCommand();
}
