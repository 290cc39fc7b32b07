#include <libribbon/MFCVisualManagerOffice2007Ex.h>

#include <libribbon/MFCRibbonPanelEx.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCVisualManagerOffice2007Ex, CMFCVisualManager)

COLORREF CMFCVisualManagerOffice2007Ex::OnDrawRibbonPanel(CDC* dc, CMFCRibbonPanel* panel, CRect rect, CRect caption)
{
    int alpha = panel->IsHighlighted() ? 255 : 0;
    if (auto* faded = dynamic_cast<CMFCRibbonPanelEx*>(panel))
        alpha = faded->GetHighlightAlpha();
    DrawPanelBackground(dc, rect, caption, alpha, panel->IsCollapsed());
    return GetRibbonPanelTextColor(panel);
}

} // namespace libribbon
