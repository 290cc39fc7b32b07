#pragma once

#include <mfc/visual_manager.h>

namespace libribbon {

/// The application's visual manager: ribbon panels are painted with their
/// fading highlight instead of switching between plain and highlighted.
class CMFCVisualManagerOffice2007Ex : public CMFCVisualManager {
    DECLARE_DYNCREATE(CMFCVisualManagerOffice2007Ex)
public:
    COLORREF OnDrawRibbonPanel(CDC* dc, CMFCRibbonPanel* panel, CRect rect, CRect caption) override;
};

} // namespace libribbon
