#pragma once

// The feature pack's tooltip: a label (bold when the parameters say so) and,
// below it, a description that wraps at the parameters' maximum width. It
// sizes itself when it is about to show (TTN_SHOW, reflected to it) and draws
// itself; subclasses change the parts by overriding the OnDraw operations.

#include <mfc/string.h>
#include <mfc/tooltip_ctrl.h>
#include <mfc/tooltip_info.h>

class CDC;
class CMFCRibbonBaseElement;

class CMFCToolTipCtrl : public CToolTipCtrl {
    DECLARE_DYNCREATE(CMFCToolTipCtrl)
public:
    explicit CMFCToolTipCtrl(CMFCToolTipInfo* params = nullptr);
    ~CMFCToolTipCtrl() override;

    void SetParams(CMFCToolTipInfo* params);
    const CMFCToolTipInfo& GetParams() const { return m_Params; }
    virtual void SetDescription(const CString& description);
    const CString& GetDescription() const { return m_strDescription; }
    /// A fixed screen position for the tip instead of the pointer's.
    void SetLocation(CPoint point) { m_ptLocation = point; }
    /// The ribbon element the tip is shown for (its bar sets it while the tip is up).
    void SetHotRibbonElement(CMFCRibbonBaseElement* element) { m_pHotElement = element; }
    CMFCRibbonBaseElement* GetHotRibbonElement() const { return m_pHotElement; }

    virtual CSize GetIconSize() { return CSize(0, 0); }
    virtual void OnFillBackground(CDC* dc, CRect rect, COLORREF& textColor, COLORREF& borderColor);
    virtual void OnDrawBorder(CDC* dc, CRect rect, COLORREF borderColor);
    virtual BOOL OnDrawIcon(CDC* dc, CRect rect);
    /// Draws, or with `calcOnly` measures, the label at the top left of `rect`.
    virtual CSize OnDrawLabel(CDC* dc, CRect rect, BOOL calcOnly);
    virtual CSize OnDrawDescription(CDC* dc, CRect rect, BOOL calcOnly);
    virtual void OnDrawSeparator(CDC* dc, int x1, int x2, int y);

    void OnShow(NMHDR* header, LRESULT* result);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);

protected:
    /// Draws, or measures, the description word-wrapped at `width` pixels.
    CSize DrawDescriptionText(CDC* dc, CRect rect, BOOL calcOnly, int width);
    /// The size the tip needs for its label, description and icon.
    CSize CalculateSize(CDC* dc);
    int HorizontalMargin() const { return m_Params.m_bRoundedCorners ? 6 : 4; }
    int VerticalMargin() const { return m_Params.m_bRoundedCorners ? 4 : 2; }

    CMFCToolTipInfo m_Params;
    CString m_strDescription;
    CPoint m_ptLocation{-1, -1};
    CMFCRibbonBaseElement* m_pHotElement = nullptr;
    CSize m_sizeLabel;
    CSize m_sizeDescription;

    DECLARE_MESSAGE_MAP()
};
