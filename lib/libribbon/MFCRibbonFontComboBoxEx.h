#pragma once

#include <libribbon/IDisableMfcControl.h>
#include <libribbon/MFCRibbonComboBoxImpl.h>
#include <libribbon/MFCTooltipControl.h>

#include <mfc/ribbon_font_combo_box.h>

namespace libribbon {

/// The font combo box's element: the TrueType fonts, without the vertical
/// writing ("@") fonts at the front of the list, each name drawn in its own
/// face in the open list.
class CMFCRibbonFontComboBoxEx : public CMFCRibbonComboBoxImpl<CMFCRibbonFontComboBox>,
                                 public IDisableMfcControl,
                                 public CMFCTooltipControl {
    DECLARE_DYNCREATE(CMFCRibbonFontComboBoxEx)
public:
    CMFCRibbonFontComboBoxEx();
    explicit CMFCRibbonFontComboBoxEx(UINT id);

    void Disable(bool disable) override { SetDisabledAndRedraw(disable); }
    bool IsDisabled() const override { return m_bIsDisabled != FALSE; }
};

} // namespace libribbon
