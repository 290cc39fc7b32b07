#pragma once

#include <win32/button.h>
#include <win32/message.h>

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

} // namespace libtamberly
