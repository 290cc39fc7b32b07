#pragma once

// A line between the elements of a panel: a vertical one fills a column of its
// own, a horizontal one takes a thin row among the small elements. It has no
// command and takes no click.

#include <mfc/ribbon_base_element.h>

class CMFCRibbonSeparator : public CMFCRibbonBaseElement {
    DECLARE_DYNCREATE(CMFCRibbonSeparator)
public:
    explicit CMFCRibbonSeparator(BOOL horizontal = FALSE);

    BOOL IsHorizontal() const { return m_bIsHorizontal; }
    BOOL HasLargeMode() const override { return !m_bIsHorizontal; }
    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    void OnClick(CPoint) override {}
    BOOL IsTabStop() const override { return FALSE; }

protected:
    BOOL m_bIsHorizontal = FALSE;
};
