#include <libribbon/MFCRibbonCheckBoxEx.h>

#include <mfc/ribbon_cmd_ui.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonCheckBoxEx, CMFCRibbonCheckBox)

CMFCRibbonCheckBoxEx::CMFCRibbonCheckBoxEx() = default;

CMFCRibbonCheckBoxEx::CMFCRibbonCheckBoxEx(UINT id, LPCWSTR text) : CMFCRibbonCheckBox(id, text) {}

void CMFCRibbonCheckBoxEx::Disable(bool disable)
{
    m_bIsDisabled = disable;
    Redraw();
}

void CMFCRibbonCheckBoxEx::OnClick(CPoint point)
{
    checked_ = !checked_;
    CMFCRibbonCheckBox::OnClick(point);
}

void CMFCRibbonCheckBoxEx::OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL)
{
    if (!cmdUI)
        return;
    cmdUI->m_pUpdated = this;
    cmdUI->SetCheck(checked_);
    cmdUI->m_pUpdated = nullptr;
    CMFCRibbonCheckBox::OnUpdateCmdUI(cmdUI, target, FALSE);
}

} // namespace libribbon
