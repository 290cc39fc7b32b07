#include <mfc/ribbon_base_element.h>

#include <mfc/dc.h>
#include <mfc/frame_wnd.h>
#include <mfc/ribbon_cmd_ui.h>
#include <mfc/wnd.h>

IMPLEMENT_DYNAMIC(CMFCRibbonBaseElement, CCmdTarget)

CMFCRibbonBaseElement::CMFCRibbonBaseElement() = default;

CMFCRibbonBaseElement::~CMFCRibbonBaseElement() = default;

void CMFCRibbonBaseElement::SetText(LPCWSTR text)
{
    const CString full(text ? text : L"");
    const int feed = full.Find(L'\n');
    if (feed < 0) {
        m_strText = full;
        return;
    }
    m_strText = full.Left(feed);
    m_strKeys = full.Mid(feed + 1);
}

CSize CMFCRibbonBaseElement::GetRegularSize(CDC* dc)
{
    const CSize text = dc ? dc->GetTextExtent(m_strText.GetString(), m_strText.GetLength()) : CSize();
    return CSize(text.cx + 8, text.cy + 4);
}

void CMFCRibbonBaseElement::OnDraw(CDC*) {}

void CMFCRibbonBaseElement::DrawRibbonText(CDC* dc, const CString& text, CRect rect, UINT format, COLORREF colour)
{
    const COLORREF old = colour == CLR_INVALID ? CLR_INVALID : dc->SetTextColor(colour);
    dc->DrawText(text.GetString(), text.GetLength(), &rect, format);
    if (old != CLR_INVALID)
        dc->SetTextColor(old);
}

void CMFCRibbonBaseElement::Redraw()
{
    if (m_pParentWnd && m_pParentWnd->GetSafeHwnd())
        m_pParentWnd->RedrawWindow(&m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

CMFCRibbonBaseElement* CMFCRibbonBaseElement::HitTest(CPoint point)
{
    return m_rect.PtInRect(point) ? this : nullptr;
}

void CMFCRibbonBaseElement::OnClick(CPoint)
{
    NotifyCommand();
}

BOOL CMFCRibbonBaseElement::NotifyCommand(BOOL)
{
    if (m_nID == 0 || m_bIsDisabled || !m_pParentWnd || !m_pParentWnd->GetSafeHwnd())
        return FALSE;
    CWnd* owner = m_pParentWnd->GetOwner();
    HWND target = owner && owner->GetSafeHwnd() ? owner->GetSafeHwnd() : m_pParentWnd->GetSafeHwnd();
    ::SendMessageW(target, WM_COMMAND, MAKEWPARAM(m_nID, 0), 0);
    return TRUE;
}

void CMFCRibbonBaseElement::OnUpdateCmdUI(CMFCRibbonCmdUI* cmdUI, CFrameWnd* target, BOOL disableIfNoHandler)
{
    if (!cmdUI || m_nID == 0)
        return;
    cmdUI->m_pUpdated = this;
    cmdUI->m_nID = m_nID;
    cmdUI->DoUpdate(target, disableIfNoHandler);
    cmdUI->m_pUpdated = nullptr;
}

void CMFCRibbonBaseElement::CopyFrom(const CMFCRibbonBaseElement& source)
{
    m_nID = source.m_nID;
    m_strText = source.m_strText;
    m_strToolTip = source.m_strToolTip;
    m_strDescription = source.m_strDescription;
    m_strKeys = source.m_strKeys;
    m_bIsVisible = source.m_bIsVisible;
    m_bIsChecked = source.m_bIsChecked;
    m_bIsDisabled = source.m_bIsDisabled;
}
