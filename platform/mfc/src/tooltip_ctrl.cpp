#include <mfc/tooltip_ctrl.h>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace {

TTTOOLINFOW Info(CWnd* window, UINT_PTR id)
{
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = window ? window->GetSafeHwnd() : nullptr;
    info.uId = id;
    return info;
}

} // namespace

CToolTipCtrl::CToolTipCtrl() = default;

CToolTipCtrl::~CToolTipCtrl() = default;

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSW, nullptr, WS_POPUP | style, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent ? parent->GetSafeHwnd() : nullptr, nullptr);
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCWSTR text, LPCRECT rect, UINT_PTR id)
{
    if (!window)
        return FALSE;
    TTTOOLINFOW info = Info(window, id);
    info.lpszText = const_cast<LPWSTR>(text);
    if (rect)
        info.rect = *rect;
    else
        window->GetClientRect(&info.rect);
    return AddTool(info);
}

BOOL CToolTipCtrl::AddTool(const TTTOOLINFOW& info)
{
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR id)
{
    TTTOOLINFOW info = Info(window, id);
    SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::SetToolRect(CWnd* window, UINT_PTR id, LPCRECT rect)
{
    TTTOOLINFOW info = Info(window, id);
    if (rect)
        info.rect = *rect;
    SendMessage(TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCWSTR text, CWnd* window, UINT_PTR id)
{
    TTTOOLINFOW info = Info(window, id);
    info.lpszText = const_cast<LPWSTR>(text);
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

BOOL CToolTipCtrl::GetToolInfo(TTTOOLINFOW& info, CWnd* window, UINT_PTR id) const
{
    info = Info(window, id);
    return static_cast<BOOL>(SendMessage(TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)));
}
