#pragma once

// Bars and panes of a frame: the status bar, the ribbon bar and the docking
// panes. A pane made as a child of a CFrameWndEx is known to the frame's
// docking manager, which places it; a pane's own WM_SIZE from anyone else
// (SetWindowPos by its owner) sets the width (left, right) or height (top,
// bottom) it keeps when docked. Commands and notifications that a pane does
// not handle go on to its frame, as from the frame's own controls.

#include <mfc/wnd.h>

constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP;
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;

// Pane styles (the docking pane's "control bar style").
constexpr DWORD AFX_CBRS_FLOAT = 0x1;
constexpr DWORD AFX_CBRS_AUTOHIDE = 0x2;
constexpr DWORD AFX_CBRS_RESIZE = 0x4;
constexpr DWORD AFX_CBRS_CLOSE = 0x8;
constexpr DWORD AFX_DEFAULT_DOCKING_PANE_STYLE = AFX_CBRS_FLOAT | AFX_CBRS_AUTOHIDE | AFX_CBRS_RESIZE | AFX_CBRS_CLOSE;
// Tabbed styles are accepted and not used: panes here never form tabs.
constexpr DWORD AFX_CBRS_REGULAR_TABS = 0x8;
constexpr DWORD AFX_CBRS_OUTLOOK_TABS = 0x10;

class CDockingManager;

class CBasePane : public CWnd {
    DECLARE_DYNAMIC(CBasePane)
public:
    CBasePane();
    ~CBasePane() override;

    /// CBRS_ALIGN_LEFT ... of the pane's style.
    DWORD GetCurrentAlignment() const { return m_dwStyle & CBRS_ALIGN_ANY; }
    DWORD GetPaneStyle() const { return m_dwStyle; }
    void SetPaneStyle(DWORD style) { m_dwStyle = style; }
    DWORD GetControlBarStyle() const { return m_dwControlBarStyle; }
    void SetControlBarStyle(DWORD style) { m_dwControlBarStyle = style; }
    /// Takes part in the frame's layout: visible (shown by ShowPane).
    virtual BOOL IsPaneVisible() const;
    /// Shows or hides the pane; without `delay` the frame lays itself out at once.
    virtual void ShowPane(BOOL show, BOOL delay, BOOL activate);
    /// The width or height the pane keeps along its edge.
    int GetDockedExtent() const { return m_nDockedExtent; }
    void SetDockedExtent(int extent) { m_nDockedExtent = extent; }
    /// What the pane's docked extent holds beyond its own window (a caption strip above it).
    virtual int GetExtraExtent() const { return 0; }
    /// The height or width a bar asks for (status bars, ribbon bars); 0 for a docking pane.
    virtual int CalcFixedExtent() { return 0; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    int OnCreate(LPCREATESTRUCTW create);
    void OnDestroy();

    /// The docking manager of the frame the pane belongs to, or null.
    CDockingManager* GetDockingManager() const;

protected:
    DWORD m_dwStyle = 0;
    DWORD m_dwControlBarStyle = 0;
    int m_nDockedExtent = 0;

    DECLARE_MESSAGE_MAP()
};
