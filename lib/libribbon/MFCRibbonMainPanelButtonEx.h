#pragma once

#include <libribbon/MFCRibbonControlImpl.h>
#include <mfc/ribbon_main_panel_button.h>

namespace libribbon {

/// The main panel button's element. A click inverts its check whether or not
/// it is checkable; the class library's check mark comes only from the
/// frame's update handlers.
class CMFCRibbonMainPanelButtonEx : public CMFCRibbonControlImpl<CMFCRibbonMainPanelButton> {
    DECLARE_DYNCREATE(CMFCRibbonMainPanelButtonEx)
public:
    CMFCRibbonMainPanelButtonEx();
    CMFCRibbonMainPanelButtonEx(UINT id, LPCWSTR text, int smallImageIndex = -1);

    int GetChecked() const { return checked_; }
    int GetCheckable() const { return checkable_; }
    /// The check becomes the value only for a checkable button.
    void OnCheck(BOOL check) override;
    void SetCheckable(BOOL checkable);
    void OnClick(CPoint point) override;

private:
    int checked_ = 0;
    int checkable_ = 0;
};

} // namespace libribbon
