/*
 * Builds a ribbon button with a small image only, passing -1 as the large image index.
 */
#include <mfc/ribbon_main_panel_button.h>

IMPLEMENT_DYNCREATE(CMFCRibbonMainPanelButton, CMFCRibbonButton)

CMFCRibbonMainPanelButton::CMFCRibbonMainPanelButton() = default;

CMFCRibbonMainPanelButton::CMFCRibbonMainPanelButton(UINT id, LPCWSTR text, int smallImageIndex)
    : CMFCRibbonButton(id, text, smallImageIndex, -1)
{
}
