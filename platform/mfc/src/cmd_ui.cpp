#include <mfc/cmd_ui.h>

#include <mfc/cmd_target.h>
#include <mfc/wnd.h>

namespace {
// BM_SETCHECK: the button control's own header is not needed for one number.
constexpr UINT kButtonSetCheck = 0x00F1;
} // namespace

void CCmdUI::Enable(BOOL on)
{
    m_bEnabled = on;
    m_bEnableChanged = TRUE;
    if (m_pOther && m_pOther->GetSafeHwnd())
        m_pOther->EnableWindow(on);
}

void CCmdUI::SetCheck(int check)
{
    m_nCheck = check;
    if (m_pOther && m_pOther->GetSafeHwnd())
        m_pOther->SendMessage(kButtonSetCheck, static_cast<WPARAM>(check), 0);
}

void CCmdUI::SetText(LPCWSTR text)
{
    m_strText = text;
    m_bTextChanged = TRUE;
    if (m_pOther && m_pOther->GetSafeHwnd())
        m_pOther->SetWindowText(text);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (!target)
        return FALSE;
    m_bEnableChanged = FALSE;
    m_bContinueRouting = FALSE;
    const BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (!handled && disableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}
