#pragma once

// A check box of a panel: a box with a mark when checked and its text beside
// it. The mark shows IsChecked (the update pass's check unless a derived
// element keeps its own); a click sends the command.

#include <mfc/ribbon_button.h>

class CMFCRibbonCheckBox : public CMFCRibbonButton {
    DECLARE_DYNCREATE(CMFCRibbonCheckBox)
public:
    static constexpr int kBoxSize = 13;

    CMFCRibbonCheckBox();
    CMFCRibbonCheckBox(UINT id, LPCWSTR text);

    BOOL HasLargeMode() const override { return FALSE; }
    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
};
