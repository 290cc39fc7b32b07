#pragma once

#include <libribbon/MFCTooltipControl.h>
#include <mfc/ribbon_buttons_group.h>

namespace libribbon {

/// The buttons group's element: before the group draws, each of the
/// program's buttons keeps its text, so that it is drawn with it.
class CMFCRibbonButtonsGroupEx : public CMFCRibbonButtonsGroup, public CMFCTooltipControl {
    DECLARE_DYNCREATE(CMFCRibbonButtonsGroupEx)
public:
    CMFCRibbonButtonsGroupEx();

    void OnDraw(CDC* dc) override;
};

} // namespace libribbon
