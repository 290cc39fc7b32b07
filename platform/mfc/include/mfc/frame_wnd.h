#pragma once

// Frame windows. LoadFrame takes the frame's title from the program's string
// resource of the id (the text up to the first '\n'), its icon from the icon
// resource and its keys from the accelerator table of the same id, and makes
// the view that the creation context names as the child AFX_IDW_PANE_FIRST.
// RecalcLayout gives the view the client area (CFrameWndEx leaves it what the
// docking panes do not take). Commands go to the active view first, then to
// the frame, then to the application.
//
// Closing (WM_CLOSE, OnClose): the active document is asked CanCloseFrame;
// nothing asks whether to save. The application's main frame then closes all
// documents, which destroys it; another frame destroys itself. A frame
// deletes itself when its window is gone (allocate frames with new).

#include <mfc/doc_view_types.h>
#include <mfc/wnd.h>

#include <win32/accelerator.h>

class CDocument;
class CView;

/// The frame's title is "document - title" rather than the title alone.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault;

    virtual BOOL LoadFrame(UINT idResource, DWORD defaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* parent = nullptr, CCreateContext* context = nullptr);
    using CWnd::Create;
    BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCWSTR menuName = nullptr, DWORD exStyle = 0,
                CCreateContext* context = nullptr);
    BOOL PreCreateWindow(CREATESTRUCTW& create) override;

    /// Lays out bars, panes and the view; `notify` is accepted for the callers' sake.
    virtual void RecalcLayout(BOOL notify = TRUE);
    /// The accelerator table PreTranslateMessage uses; null turns the keys off.
    virtual HACCEL GetDefaultAccelerator();
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    void PostNcDestroy() override;

    virtual CView* GetActiveView() const { return m_pViewActive; }
    virtual void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual CDocument* GetActiveDocument();
    virtual void ActivateFrame(int command = -1);
    /// Sends WM_INITIALUPDATE to the views, makes the first view active and shows the frame.
    virtual void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    void SetTitle(LPCWSTR title) { m_strTitle = title; }
    CString GetTitle() const { return m_strTitle; }
    CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);

    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDHelp = 0;

    int OnCreate(LPCREATESTRUCTW create);
    void OnClose();
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnSetFocus(CWnd* oldWnd);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCTW create, CCreateContext* context);
    /// F6 and Shift+F6: the focus goes to the next (previous) pane.
    virtual void OnNextPaneCmd(UINT id);

    CView* m_pViewActive = nullptr;
    CString m_strTitle;

    DECLARE_MESSAGE_MAP()
};
