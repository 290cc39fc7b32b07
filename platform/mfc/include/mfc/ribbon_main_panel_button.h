#pragma once

// A command button at the bottom of the application menu's main panel.

#include <mfc/ribbon_button.h>

class CMFCRibbonMainPanelButton : public CMFCRibbonButton {
    DECLARE_DYNCREATE(CMFCRibbonMainPanelButton)
public:
    CMFCRibbonMainPanelButton();
    CMFCRibbonMainPanelButton(UINT id, LPCWSTR text, int smallImageIndex = -1);
};
