#pragma once

#include <libribbon/IDisableMfcControl.h>
#include <libribbon/MFCTooltipControl.h>

#include <mfc/ribbon_check_box.h>

namespace libribbon {

/// The check box's element: it keeps its own check mark, which a click flips
/// before the command goes out and the update pass only shows; its enabled
/// state changes only when the frame has an update handler for the command.
class CMFCRibbonCheckBoxEx : public CMFCRibbonCheckBox, public IDisableMfcControl, public CMFCTooltipControl {
    DECLARE_DYNCREATE(CMFCRibbonCheckBoxEx)
public:
    CMFCRibbonCheckBoxEx();
    CMFCRibbonCheckBoxEx(UINT id, LPCWSTR text);

    BOOL IsChecked() const override { return checked_; }
    /// No repaint: the mark shows at the next paint or update pass.
    void SetChecked(bool checked) { checked_ = checked ? 1 : 0; }
    void Disable(bool disable) override;
    bool IsDisabled() const override { return m_bIsDisabled != FALSE; }

    void OnClick(CPoint point) override;
    void OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL disableIfNoHandler) override;

private:
    int checked_ = 0;
};

} // namespace libribbon
