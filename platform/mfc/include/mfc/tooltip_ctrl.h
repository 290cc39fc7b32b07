#pragma once

// The class library's wrapper of the tooltip control (<win32/tooltip.h>).

#include <mfc/wnd.h>

#include <win32/tooltip.h>

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    CToolTipCtrl();
    ~CToolTipCtrl() override;

    using CWnd::Create;
    /// A topmost popup owned by `parent`'s top-level window.
    virtual BOOL Create(CWnd* parent, DWORD style = 0);
    /// A tool over `rect` of `window` (its whole client area for a null rect
    /// with id 0... as the id says), text LPSTR_TEXTCALLBACKW to be asked for.
    BOOL AddTool(CWnd* window, LPCWSTR text = LPSTR_TEXTCALLBACKW, LPCRECT rect = nullptr, UINT_PTR id = 0);
    BOOL AddTool(const TTTOOLINFOW& info);
    void DelTool(CWnd* window, UINT_PTR id = 0);
    void SetToolRect(CWnd* window, UINT_PTR id, LPCRECT rect);
    void UpdateTipText(LPCWSTR text, CWnd* window, UINT_PTR id = 0);
    BOOL GetToolInfo(TTTOOLINFOW& info, CWnd* window, UINT_PTR id = 0) const;
    void SetToolInfo(TTTOOLINFOW* info) { SendMessage(TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(info)); }
    int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
    void RelayEvent(MSG* message) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message)); }
    void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(activate)); }
    void Pop() { SendMessage(TTM_POP); }
    void Popup() { SendMessage(TTM_POPUP); }
    int SetMaxTipWidth(int width) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
    void SetDelayTime(UINT milliseconds) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, milliseconds); }
    void SetDelayTime(DWORD kind, int milliseconds) { SendMessage(TTM_SETDELAYTIME, kind, milliseconds); }
};

/// The pointer and key messages a window passes on to its tooltip (RelayEvent)
/// so that the tip shows, follows and hides as the user acts.
inline bool IsTooltipInput(UINT message)
{
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return true;
    default:
        return false;
    }
}
