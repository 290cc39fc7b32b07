#include <mfc/ribbon_cmd_ui.h>

#include <mfc/ribbon_base_element.h>

void CMFCRibbonCmdUI::Enable(BOOL on)
{
    CCmdUI::Enable(on);
    if (m_pUpdated && m_pUpdated->m_bIsDisabled == on) {
        m_pUpdated->m_bIsDisabled = !on;
        m_pUpdated->Redraw();
    }
}

void CMFCRibbonCmdUI::SetCheck(int check)
{
    CCmdUI::SetCheck(check);
    if (m_pUpdated && (m_pUpdated->m_bIsChecked != 0) != (check != 0)) {
        m_pUpdated->OnCheck(check != 0);
        m_pUpdated->Redraw();
    }
}
