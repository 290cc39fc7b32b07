#pragma once

#include <win32/button.h>
#include <win32/common_controls.h>
#include <win32/gdi.h>
#include <win32/message.h>

#include <libribbon/CustomButton.h>
#include <libribbon/CustomButtonEx.h>

#include <mfc/wnd.h>

namespace libtamberly {

/// Whether a WM_COMMAND is a click of a button control: a double click counts
/// as a click, as the panes' buttons take fast presses.
inline bool IsButtonClick(WPARAM wParam, LPARAM lParam)
{
    const UINT code = HIWORD(wParam);
    return lParam != 0 && (code == BN_CLICKED || code == BN_DOUBLECLICKED);
}

/// Shows or hides a control once it exists.
inline void ShowControl(CWnd& window, bool show)
{
    if (window.GetSafeHwnd())
        window.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

inline void ShowControl(CCustomButton& button, bool show)
{
    if (button.m_hWnd)
        button.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

/// Creates an image button in its normal picture's size with its top left corner at `origin`.
inline bool CreateImageButton(CCustomButtonEx& button, HWND parent, UINT id, POINT origin)
{
    const SIZE size = button.GetImageSize();
    return button.Create(parent, id, RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy}) != nullptr;
}

/// Answers an image button's WM_DRAWITEM: its owner fills the button with its
/// own background, which the button's picture is then drawn over, so that the
/// picture's transparent edges show the owner's colour. False for any other message.
inline bool FillImageButtonBackground(UINT message, LPARAM lParam, COLORREF colour)
{
    if (message != WM_DRAWITEM || !lParam)
        return false;
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item->CtlType != ODT_BUTTON || !item->hDC)
        return false;
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(item->hDC, &item->rcItem, brush);
    ::DeleteObject(brush);
    return true;
}

} // namespace libtamberly
