#pragma once

#include <mfc/mfc_tooltip_ctrl.h>

namespace libribbon {

class CMFCTooltipControl;

/// The ribbon's tooltip: the element's own picture beside the label, or, for
/// an element whose picture goes on top, a layout of its own with the
/// picture above the label and the description below. Elements without the
/// tooltip extras get the plain tooltip.
class CMFCRibbonTooltip : public CMFCToolTipCtrl {
    DECLARE_DYNCREATE(CMFCRibbonTooltip)
public:
    CSize GetIconSize() override;
    BOOL OnDrawIcon(CDC* dc, CRect rect) override;
    CSize OnDrawDescription(CDC* dc, CRect rect, BOOL calcOnly) override;

    void OnShow(NMHDR* header, LRESULT* result);
    void OnPaint();

private:
    /// The extras of the element under the pointer, null when it has none.
    CMFCTooltipControl* Extras() const;
    bool PictureOnTop() const;
    CSize PictureSize() const;

    DECLARE_MESSAGE_MAP()
};

} // namespace libribbon
