#pragma once

// The feature pack's frame: a CFrameWnd whose bars and docking panes the
// docking manager lays out (the centre window, AFX_IDW_PANE_FIRST, gets what
// they leave). Its close tells the application (OnClosingMainFrame) before
// the documents close. F6 and Shift+F6 move the focus through the centre
// window and the visible docked panes.

#include <mfc/docking_manager.h>
#include <mfc/frame_wnd.h>
#include <mfc/win_app.h>

class CDockablePane;

class CFrameWndEx : public CFrameWnd {
    DECLARE_DYNCREATE(CFrameWndEx)
public:
    CFrameWndEx();
    ~CFrameWndEx() override;

    void RecalcLayout(BOOL notify = TRUE) override;
    /// The ribbon bar's key tips see keys and presses before the accelerators.
    BOOL PreTranslateMessage(MSG* message) override;
    CDockingManager* GetDockingManager() { return &m_dockManager; }
    BOOL EnableDocking(DWORD alignment);
    void DockPane(CDockablePane* pane, UINT dockBarId = 0, LPCRECT rect = nullptr);
    void ShowPane(CBasePane* pane, BOOL show, BOOL delay, BOOL activate);
    BOOL IsPaneVisible(const CBasePane* pane) const;

    void OnClose();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnCaptureChanged(CWnd* window);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);

    CFrameImpl m_Impl;

protected:
    void OnNextPaneCmd(UINT id) override;

    CDockingManager m_dockManager;

    DECLARE_MESSAGE_MAP()
};
