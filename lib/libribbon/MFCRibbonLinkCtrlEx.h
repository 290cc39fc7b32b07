#pragma once

#include <libribbon/IDisableMfcControl.h>
#include <libribbon/MFCRibbonControlImpl.h>

#include <mfc/ribbon_link_ctrl.h>

namespace libribbon {

/// The hyperlink's element: made without a command id, text or target.
class CMFCRibbonLinkCtrlEx : public CMFCRibbonControlImpl<CMFCRibbonLinkCtrl>, public IDisableMfcControl {
    DECLARE_DYNCREATE(CMFCRibbonLinkCtrlEx)
public:
    CMFCRibbonLinkCtrlEx();

    /// No repaint: the flag shows at the next paint.
    void Disable(bool disable) override { m_bIsDisabled = disable; }
    bool IsDisabled() const override { return m_bIsDisabled != FALSE; }
};

} // namespace libribbon
