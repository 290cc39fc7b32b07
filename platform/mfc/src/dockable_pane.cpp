#include <mfc/dockable_pane.h>

#include "pane_caption.h"

#include <mfc/frame_wnd_ex.h>
#include <mfc/msg_map.h>

#include <win32/cursor.h>

IMPLEMENT_DYNAMIC(CDockablePane, CBasePane)

BEGIN_MESSAGE_MAP(CDockablePane, CBasePane)
ON_WM_SETFOCUS()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CDockablePane::CDockablePane() = default;

CDockablePane::~CDockablePane() = default;

BOOL CDockablePane::Create(LPCWSTR caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id, DWORD style,
                           DWORD, DWORD controlBarStyle)
{
    m_bHasGripper = hasGripper;
    m_dwControlBarStyle = controlBarStyle;
    m_dwStyle = style & CBRS_ALIGN_ANY;
    const bool horizontal = (m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
    m_nDockedExtent = horizontal ? rect.right - rect.left : rect.bottom - rect.top;
    m_bShown = (style & WS_VISIBLE) != 0;
    if (!CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW)), caption ? caption : L"",
                  (style & ~CBRS_ALIGN_ANY) | WS_CHILD, rect, parent, id))
        return FALSE;
    SetOwner(parent);
    if (hasGripper) {
        caption_ = std::make_unique<CPaneCaption>(*this);
        if (!caption_->Create(parent))
            return FALSE;
        if (!m_bShown)
            caption_->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

int CDockablePane::GetExtraExtent() const
{
    return caption_ && (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) ? kCaptionHeight : 0;
}

BOOL CDockablePane::IsPaneVisible() const
{
    return m_bShown && GetSafeHwnd();
}

void CDockablePane::ShowPane(BOOL show, BOOL delay, BOOL activate)
{
    m_bShown = show;
    if (caption_ && caption_->GetSafeHwnd())
        caption_->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
    CBasePane::ShowPane(show, delay, activate);
    if (show && activate)
        SetFocus();
}

CWnd* CDockablePane::GetCaptionWnd() const
{
    return caption_ && caption_->GetSafeHwnd() ? caption_.get() : nullptr;
}

void CDockablePane::OnPressCloseButton()
{
    ShowPane(FALSE, FALSE, FALSE);
}

CRect CDockablePane::GetCloseButtonRect() const
{
    return GetCaptionWnd() ? caption_->CloseButtonRect() : CRect();
}

void CDockablePane::SetWindowText(LPCWSTR text)
{
    CWnd::SetWindowText(text);
    if (CWnd* caption = GetCaptionWnd())
        caption->Invalidate();
}

void CDockablePane::GetMinSize(CSize& size) const
{
    size = CSize(CDockingManager::kMinPaneExtent, CDockingManager::kMinPaneExtent);
}

void CDockablePane::OnSetFocus(CWnd* oldWnd)
{
    // The focus belongs to the pane's first control when it has one.
    if (HWND child = ::GetWindow(m_hWnd, GW_CHILD)) {
        ::SetFocus(child);
        return;
    }
    CBasePane::OnSetFocus(oldWnd);
}

void CDockablePane::OnDestroy()
{
    if (caption_ && caption_->GetSafeHwnd())
        caption_->DestroyWindow();
    CBasePane::OnDestroy();
}
