#pragma once

#include <libribbon/IDisableMfcControl.h>
#include <libribbon/MFCTooltipControl.h>

#include <mfc/ribbon_button.h>

namespace libribbon {

/// The element of the ribbon's buttons: it keeps the enabled and check states
/// the application gives it across the update passes, and a checkable button
/// toggles on a click before its command is sent.
class CMFCRibbonButtonEx : public CMFCRibbonButton, public IDisableMfcControl, public CMFCTooltipControl {
    DECLARE_DYNCREATE(CMFCRibbonButtonEx)
public:
    CMFCRibbonButtonEx();
    CMFCRibbonButtonEx(UINT id, LPCWSTR text, int smallImageIndex = -1, int largeImageIndex = -1);

    void Disable(bool disable) override;
    bool IsDisabled() const override { return m_bIsDisabled != FALSE; }

    int GetChecked() const { return checked_; }
    int GetCheckable() const { return checkable_; }
    /// The check becomes the value only for a checkable button.
    virtual void OnCheck(BOOL check);
    void SetCheckable(BOOL checkable);

    /// 1 while the button belongs to a buttons group.
    int GetGroupMode() const { return groupMode_; }
    void SetGroupMode(int groupMode) { groupMode_ = groupMode; }
    /// The text a buttons group keeps before it draws its buttons.
    void SetSavedText(const CString& text) { savedText_ = text; }

    /// A copy on the quick access toolbar toggles the button it was made from.
    void OnClick(CPoint point) override;
    /// A grouped button is drawn with its text although the group clears it.
    void OnDraw(CDC* dc) override;
    /// Copies show the same tooltip, enabled and check state as their source.
    void CopyFrom(const CMFCRibbonBaseElement& source) override;
    /// The displayed check follows the button; the enabled state changes only
    /// when the frame has an update handler for the command.
    void OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL disableIfNoHandler) override;

private:
    int checked_ = 0;
    int checkable_ = 0;
    CString savedText_;
    int groupMode_ = 0;
};

} // namespace libribbon
