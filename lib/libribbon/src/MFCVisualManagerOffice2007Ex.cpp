/*
 * Draws ribbon panels with a gradual highlight and takes the grey of the menu images from the
 * style XML.
 */
#include <libribbon/MFCVisualManagerOffice2007Ex.h>

#include <libribbon/MFCRibbonPanelEx.h>

#include <mfc/menu_images.h>
#include <mfc/tag_manager.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCVisualManagerOffice2007Ex, CMFCVisualManager)

void CMFCVisualManagerOffice2007Ex::OnUpdateSystemColors()
{
    CMFCVisualManager::OnUpdateSystemColors();
    COLORREF grey = RGB(183, 183, 183);
    CString style, menu, colors;
    COLORREF read = 0;
    // The tags are nested, so each step searches the text found by the one before. If any is
    // missing, the chain stops and the default grey stays.
    if (CTagManager(LoadStyleXml()).ExtractTag(L"STYLE", style) && CTagManager(style).ExtractTag(L"MENU", menu) &&
        CTagManager(menu).ExtractTag(L"COLORS", colors) && CTagManager(colors).ReadColor(L"LtGray", read))
        grey = read;
    CMFCMenuImages::SetColor(CMFCMenuImages::ImageGray, grey);
}

COLORREF CMFCVisualManagerOffice2007Ex::OnDrawRibbonPanel(CDC* dc, CMFCRibbonPanel* panel, CRect rect, CRect caption)
{
    int alpha = panel->IsHighlighted() ? 255 : 0;
    // A panel that can fade supplies an alpha from 0 to 255 in place of the plain on or off value.
    if (auto* faded = dynamic_cast<CMFCRibbonPanelEx*>(panel))
        alpha = faded->GetHighlightAlpha();
    DrawPanelBackground(dc, rect, caption, alpha, panel->IsCollapsed());
    return GetRibbonPanelTextColor(panel);
}

} // namespace libribbon
