#pragma once

// A horizontal slider of a panel: a track and a thumb over a range of
// positions. Pressing on the track moves the thumb there and dragging moves it
// along; on release the command goes out (when the slider has one).

#include <mfc/ribbon_base_element.h>

class CMFCRibbonSlider : public CMFCRibbonBaseElement {
    DECLARE_DYNCREATE(CMFCRibbonSlider)
public:
    static constexpr int kDefaultWidth = 100;

    CMFCRibbonSlider();
    explicit CMFCRibbonSlider(UINT id, int width = kDefaultWidth);

    void SetRange(int minimum, int maximum);
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    /// Clamped to the range.
    void SetPos(int pos, BOOL redraw = TRUE);
    int GetPos() const { return m_nPos; }
    /// The position under x (of the bar's window), clamped to the range.
    int PosFromPoint(int x) const;

    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    void OnLButtonDown(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    void OnClick(CPoint point) override;

protected:
    CRect GetTrackRect() const;

    int m_nWidth = kDefaultWidth;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
};
