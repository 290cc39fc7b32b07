#pragma once

// Views: child windows of a frame that show a document. A view made by the
// frame from its creation context joins its document in WM_CREATE, leaves it
// when destroyed and deletes itself then. Commands it does not handle go on
// to its document.

#include <mfc/wnd.h>

class CDocument;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const { return CWnd::GetParentFrame(); }

    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnInitialUpdate();
    /// Repaints the whole view unless overridden.
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnPrepareDC(CDC*) {}
    BOOL PreCreateWindow(CREATESTRUCTW& create) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCTW create);
    void OnDestroy();
    void OnPaint();
    LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

protected:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;

    DECLARE_MESSAGE_MAP()
};
