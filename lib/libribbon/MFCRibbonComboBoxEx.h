#pragma once

#include <libribbon/IDisableMfcControl.h>
#include <libribbon/MFCRibbonComboBoxImpl.h>
#include <libribbon/MFCTooltipControl.h>

namespace libribbon {

/// The combo box's element; a disabled one draws its own texts greyed.
class CMFCRibbonComboBoxEx : public CMFCRibbonComboBoxImpl<CMFCRibbonComboBox>,
                             public IDisableMfcControl,
                             public CMFCTooltipControl {
    DECLARE_DYNCREATE(CMFCRibbonComboBoxEx)
public:
    CMFCRibbonComboBoxEx();
    CMFCRibbonComboBoxEx(UINT id, BOOL hasEditBox, int width, LPCWSTR label, int imageIndex);

    void Disable(bool disable) override { SetDisabledAndRedraw(disable); }
    bool IsDisabled() const override { return m_bIsDisabled != FALSE; }
    void DrawRibbonText(CDC* dc, const CString& text, CRect rect, UINT format, COLORREF colour) override;
    /// A copy shows the tooltip extras and the enabled state of its source.
    void CopyFrom(const CMFCRibbonBaseElement& source) override;
};

} // namespace libribbon
