#pragma once

#include <libribbon/IDisableMfcControl.h>
#include <libribbon/MFCRibbonControlImpl.h>

#include <mfc/ribbon_color_button.h>

namespace libribbon {

/// The colour picker's element. It tells live preview apart from a choice:
/// while the pointer moves over the open palette it sends its command at once
/// with the highlight notification set, once per change of the colour under
/// the pointer. Its face shows the colour last picked (the applied colour),
/// whatever SetColor set; a click on the button applies that colour again.
class CMFCRibbonColorButtonEx : public CMFCRibbonControlImpl<CMFCRibbonColorButton>, public IDisableMfcControl {
    DECLARE_DYNCREATE(CMFCRibbonColorButtonEx)
public:
    CMFCRibbonColorButtonEx();
    CMFCRibbonColorButtonEx(UINT id, LPCWSTR text, int smallImageIndex, COLORREF colour);

    bool IsHighlightNotification() const { return highlightNotification_ == 1; }
    COLORREF GetAppliedColor() const { return appliedColor_; }
    void Disable(bool disable) override;
    bool IsDisabled() const override { return m_bIsDisabled != FALSE; }

    void NotifyHighlightListItem(int index) override;
    void OnClickPaletteIcon(int index) override;
    void OnClick(CPoint point) override;
    void DrawImage(CDC* dc, const CRect& rect, BOOL large) override;
    void OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL disableIfNoHandler) override;

private:
    int highlightNotification_ = 0;
    COLORREF appliedColor_;
};

} // namespace libribbon
