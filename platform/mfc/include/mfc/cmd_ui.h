#pragma once

// The state of one user-interface item (a menu entry, a ribbon element, a
// status-bar pane, a child control) as ON_UPDATE_COMMAND_UI handlers set it.
// The base class applies the state to m_pOther when it names a window and
// records it in any case, so that an item without a window reads it back.

#include <mfc/string.h>

class CCmdTarget;
class CWnd;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CWnd* m_pOther = nullptr;
    /// Set by the handler to let the command go on to the next target.
    BOOL m_bContinueRouting = FALSE;
    /// Whether any handler called Enable.
    BOOL m_bEnableChanged = FALSE;

    virtual void Enable(BOOL on = TRUE);
    /// 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
    virtual void SetText(LPCWSTR text);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    /// Asks `target` for an update handler; without one, and with
    /// `disableIfNoHandler`, the item is disabled unless a command handler exists.
    /// Returns TRUE when a handler answered.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    // What the handlers set, for items without a window of their own.
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    CString m_strText;
    BOOL m_bTextChanged = FALSE;
};
