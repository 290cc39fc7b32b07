#pragma once

#include <libribbon/IDisableMfcControl.h>

#include <mfc/ribbon_edit.h>

namespace libribbon {

/// The edit box's element: the application's enabled state reaches it as for
/// the other kinds; the class library's next update pass applies it.
class CMFCRibbonEditEx : public CMFCRibbonEdit, public IDisableMfcControl {
    DECLARE_DYNCREATE(CMFCRibbonEditEx)
public:
    CMFCRibbonEditEx();
    CMFCRibbonEditEx(UINT id, int width, LPCWSTR label, int imageIndex);

    /// No repaint: the flag shows at the next paint or update pass.
    void Disable(bool disable) override { m_bIsDisabled = disable; }
    bool IsDisabled() const override { return m_bIsDisabled != FALSE; }
};

} // namespace libribbon
