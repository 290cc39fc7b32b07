#pragma once

// A text in a panel or in a drop-down list. A multi-line label takes a column
// of its own and wraps its text there. It has no command and takes no click.

#include <mfc/ribbon_base_element.h>

class CMFCRibbonLabel : public CMFCRibbonBaseElement {
    DECLARE_DYNCREATE(CMFCRibbonLabel)
public:
    static constexpr int kMultiLineWidth = 100;

    CMFCRibbonLabel();
    explicit CMFCRibbonLabel(LPCWSTR text, BOOL multiLine = FALSE);

    BOOL IsMultiLine() const { return m_bIsMultiLine; }
    BOOL HasLargeMode() const override { return m_bIsMultiLine; }
    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    void OnClick(CPoint) override {}

protected:
    BOOL m_bIsMultiLine = FALSE;
};
