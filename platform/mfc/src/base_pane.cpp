#include <mfc/base_pane.h>

#include <mfc/frame_wnd_ex.h>
#include <mfc/msg_map.h>

IMPLEMENT_DYNAMIC(CBasePane, CWnd)

BEGIN_MESSAGE_MAP(CBasePane, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CBasePane::CBasePane() = default;

CBasePane::~CBasePane() = default;

CDockingManager* CBasePane::GetDockingManager() const
{
    auto* frame = dynamic_cast<CFrameWndEx*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    return frame ? frame->GetDockingManager() : nullptr;
}

BOOL CBasePane::IsPaneVisible() const
{
    return (GetStyle() & WS_VISIBLE) != 0;
}

void CBasePane::ShowPane(BOOL show, BOOL delay, BOOL activate)
{
    ShowWindow(show ? (activate ? SW_SHOW : SW_SHOWNOACTIVATE) : SW_HIDE);
    if (delay)
        return;
    if (CFrameWnd* frame = GetParentFrame())
        frame->RecalcLayout();
}

LRESULT CBasePane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A size set by anyone but the docking manager is the extent the pane keeps.
    if (message == WM_SIZE && wParam != SIZE_MINIMIZED) {
        CDockingManager* manager = GetDockingManager();
        if (manager && !manager->IsLayingOut()) {
            CRect rect;
            GetWindowRect(&rect);
            const DWORD alignment = GetCurrentAlignment();
            m_nDockedExtent =
                (alignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) ? rect.Width() : rect.Height() + GetExtraExtent();
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CBasePane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    CWnd* owner = GetOwner();
    return owner && owner->SendMessage(WM_COMMAND, wParam, lParam);
}

BOOL CBasePane::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (CWnd::OnNotify(wParam, lParam, result))
        return TRUE;
    CWnd* owner = GetOwner();
    if (!owner)
        return FALSE;
    *result = owner->SendMessage(WM_NOTIFY, wParam, lParam);
    return TRUE;
}

int CBasePane::OnCreate(LPCREATESTRUCTW create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    m_dwStyle |= static_cast<DWORD>(create->style) & CBRS_ALIGN_ANY;
    const bool horizontal = (m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
    if (!m_nDockedExtent)
        m_nDockedExtent = horizontal ? create->cx : create->cy;
    return 0;
}

void CBasePane::OnDestroy()
{
    if (CDockingManager* manager = GetDockingManager())
        manager->RemovePane(this);
    CWnd::OnDestroy();
}
