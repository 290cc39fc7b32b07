#pragma once

#include <libribbon/MFCTooltipControl.h>

#include <mfc/ribbon_application_button.h>

namespace libribbon {

/// The class-library application button with the tooltip extras.
class CMFCRibbonApplicationButtonEx : public CMFCRibbonApplicationButton, public CMFCTooltipControl {
public:
    BOOL HasImage() const override { return m_hIcon != nullptr || m_Image.GetCount() > 0; }
};

} // namespace libribbon
