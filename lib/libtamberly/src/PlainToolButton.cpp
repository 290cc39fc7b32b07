/*
 * A push button whose tooltip text and pressed look can be set before its window exists. The
 * setters store the value and apply it at once if there is a window; otherwise Create applies it.
 */
#include <libtamberly/PlainToolButton.h>

#include <mfc/tooltip_ctrl.h>

#include <win32/button.h>

#include <utility>

namespace libtamberly {

CPlainToolButton::CPlainToolButton(std::wstring caption, SIZE size) : caption_(std::move(caption)), size_(size) {}

CPlainToolButton::~CPlainToolButton()
{
    if (tooltip_ && tooltip_->GetSafeHwnd())
        tooltip_->DestroyWindow();
}

BOOL CPlainToolButton::Create(CWnd* parent, UINT id, const RECT* rect)
{
    // Without a rectangle the button sits at the parent's origin in its own size.
    const RECT place = rect ? *rect : RECT{0, 0, size_.cx, size_.cy};
    if (!CWnd::Create(L"BUTTON", caption_.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, place, parent, id))
        return FALSE;
    if (pressed_)
        SendMessage(BM_SETSTATE, TRUE);
    if (!tip_.empty())
        SetToolTipText(tip_);
    return TRUE;
}

void CPlainToolButton::SetToolTipText(const std::wstring& text)
{
    tip_ = text;
    if (!GetSafeHwnd())
        return;
    // The tooltip window is made for the first text set while the button has a window; later texts
    // only replace the old one.
    if (!tooltip_) {
        tooltip_ = std::make_unique<CToolTipCtrl>();
        if (!tooltip_->Create(this))
            return;
        TTTOOLINFOW info{};
        info.cbSize = sizeof(info);
        // The tool is identified by the button's window handle, and subclassing lets the tooltip
        // see the mouse messages without a relay.
        info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        info.hwnd = m_hWnd;
        info.uId = reinterpret_cast<UINT_PTR>(m_hWnd);
        info.lpszText = const_cast<LPWSTR>(tip_.c_str());
        tooltip_->AddTool(info);
        tooltip_->Activate(TRUE);
        return;
    }
    tooltip_->UpdateTipText(tip_.c_str(), this, reinterpret_cast<UINT_PTR>(m_hWnd));
}

void CPlainToolButton::SetPressed(bool pressed)
{
    pressed_ = pressed;
    if (GetSafeHwnd()) {
        // BM_SETSTATE changes the highlight only and does not send a click to the parent.
        SendMessage(BM_SETSTATE, pressed ? TRUE : FALSE);
        Invalidate();
    }
}

} // namespace libtamberly
