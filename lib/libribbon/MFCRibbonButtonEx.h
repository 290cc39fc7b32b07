#pragma once

#include <libribbon/IDisableMfcControl.h>
#include <libribbon/MFCRibbonControlImpl.h>

#include <mfc/ribbon_button.h>

#include <string>

namespace libribbon {

/// The element of the ribbon's buttons: it keeps the enabled and check states
/// the application gives it across the update passes, and a checkable button
/// toggles on a click before its command is sent.
class CMFCRibbonButtonEx : public CMFCRibbonControlImpl<CMFCRibbonButton>, public IDisableMfcControl {
    DECLARE_DYNCREATE(CMFCRibbonButtonEx)
public:
    CMFCRibbonButtonEx();
    CMFCRibbonButtonEx(UINT id, LPCWSTR text, int smallImageIndex = -1, int largeImageIndex = -1);

    void Disable(bool disable) override;
    bool IsDisabled() const override { return m_bIsDisabled != FALSE; }

    int GetChecked() const { return checked_; }
    int GetCheckable() const { return checkable_; }
    /// The check becomes the value only for a checkable button.
    void OnCheck(BOOL check) override;
    void SetCheckable(BOOL checkable);

    /// A copy on the quick access toolbar toggles the button it was made from.
    void OnClick(CPoint point) override;
    /// Copies show the same tooltip, enabled and check state as their source.
    void CopyFrom(const CMFCRibbonBaseElement& source) override;

    /// 1 while the button belongs to a buttons group: it then keeps its text
    /// and shrinks to its intermediate size, never to its picture alone.
    int GetGroupMode() const { return groupMode_; }
    void SetGroupMode(int groupMode) { groupMode_ = groupMode; }
    /// The text a buttons group keeps for the button while it draws it.
    const std::wstring& GetSavedText() const { return savedText_; }
    void SetSavedText(const std::wstring& text) { savedText_ = text; }
    void SetCompactMode(BOOL compact = TRUE) override;
    void OnDraw(CDC* dc) override;
    /// The displayed check follows the button; the enabled state changes only
    /// when the frame has an update handler for the command.
    void OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL disableIfNoHandler) override;

private:
    int checked_ = 0;
    int checkable_ = 0;
    std::wstring savedText_;
    int groupMode_ = 0;
};

} // namespace libribbon
