#pragma once

#include <mfc/visual_manager.h>

namespace libribbon {

/// The application's visual manager: ribbon panels are painted with their
/// fading highlight instead of switching between plain and highlighted.
class CMFCVisualManagerOffice2007Ex : public CMFCVisualManager {
    DECLARE_DYNCREATE(CMFCVisualManagerOffice2007Ex)
public:
    /// The grey of disabled menu glyphs follows the style's "LtGray" menu
    /// colour, RGB(183, 183, 183) when the style has none.
    void OnUpdateSystemColors() override;
    COLORREF OnDrawRibbonPanel(CDC* dc, CMFCRibbonPanel* panel, CRect rect, CRect caption) override;
};

} // namespace libribbon
