#include <mfc/frame_wnd.h>

#include <mfc/document.h>
#include <mfc/gdi_object.h>
#include <mfc/msg_map.h>
#include <mfc/view.h>
#include <mfc/win_app.h>

#include <win32/cursor.h>
#include <win32/gdi.h>
#include <win32/icon.h>

#include <vector>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_COMMAND_RANGE(ID_NEXT_PANE, ID_PREV_PANE, &CFrameWnd::OnNextPaneCmd)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::LoadFrame(UINT idResource, DWORD defaultStyle, CWnd* parent, CCreateContext* context)
{
    m_nIDHelp = idResource;
    HINSTANCE instance = AfxGetResourceHandle();
    const CString resourceText = AfxLoadString(idResource);
    const int newline = resourceText.Find(L'\n');
    m_strTitle = newline < 0 ? resourceText : resourceText.Left(newline);
    HICON icon = ::LoadIconW(instance, MAKEINTRESOURCEW(idResource));
    LPCWSTR className =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_WINDOW), icon);
    if (!Create(className, m_strTitle, defaultStyle, rectDefault, parent, nullptr, 0, context))
        return FALSE;
    m_hAccelTable = ::LoadAcceleratorsW(instance, MAKEINTRESOURCEW(idResource));
    return TRUE;
}

BOOL CFrameWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, LPCWSTR,
                       DWORD exStyle, CCreateContext* context)
{
    m_strTitle = windowName;
    const int width = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
    const int height = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
    return CreateEx(exStyle, className, windowName, style & ~FWS_ADDTOTITLE, rect.left, rect.top, width, height,
                    parent ? parent->m_hWnd : nullptr, nullptr, context);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTW& create)
{
    if (!create.lpszClass)
        create.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), nullptr, nullptr);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCTW create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    if (!OnCreateClient(create, static_cast<CCreateContext*>(create->lpCreateParams)))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCTW, CCreateContext* context)
{
    if (!context || !context->m_pNewViewClass)
        return TRUE;
    return CreateView(context) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    if (!context || !context->m_pNewViewClass || !context->m_pNewViewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)))
        return nullptr;
    auto* view = static_cast<CWnd*>(context->m_pNewViewClass->CreateObject());
    if (!view)
        return nullptr;
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, id, context)) {
        // A view that failed to be made never got a window to delete it by.
        delete view;
        return nullptr;
    }
    return view;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (CWnd* view = GetDescendantWindow(static_cast<int>(AFX_IDW_PANE_FIRST), TRUE)) {
        CRect client;
        GetClientRect(&client);
        view->MoveWindow(&client);
    }
}

void CFrameWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* oldWnd)
{
    if (m_pViewActive && m_pViewActive->GetSafeHwnd())
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(oldWnd);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM, LPARAM)
{
    return 0;
}

HACCEL CFrameWnd::GetDefaultAccelerator()
{
    return m_hAccelTable;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* message)
{
    if (message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST) {
        HACCEL table = GetDefaultAccelerator();
        if (table && ::TranslateAcceleratorW(m_hWnd, table, message))
            return TRUE;
    }
    return CWnd::PreTranslateMessage(message);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // The view (and through it the document) first, then the frame, then the application.
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code, extra, handlerInfo);
}

void CFrameWnd::SetActiveView(CView* view, BOOL)
{
    m_pViewActive = view;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::ActivateFrame(int command)
{
    if (command == -1)
        command = IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(command);
    BringWindowToTop();
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible)
{
    if (!m_pViewActive)
        if (auto* view = dynamic_cast<CView*>(GetDescendantWindow(static_cast<int>(AFX_IDW_PANE_FIRST), TRUE)))
            SetActiveView(view, FALSE);
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    (void)document;
    OnUpdateFrameTitle(TRUE);
    if (makeVisible) {
        CWinApp* app = AfxGetApp();
        ActivateFrame(app && app->m_pMainWnd == this ? app->m_nCmdShow : -1);
        if (m_pViewActive)
            m_pViewActive->SetFocus();
    }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    CDocument* document = GetActiveDocument();
    if (addToTitle && document && !document->GetTitle().IsEmpty()) {
        SetWindowText(m_strTitle.IsEmpty() ? document->GetTitle() : document->GetTitle() + L" - " + m_strTitle);
        return;
    }
    SetWindowText(m_strTitle);
}

void CFrameWnd::OnClose()
{
    CDocument* document = GetActiveDocument();
    if (document && !document->CanCloseFrame(this))
        return;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // Closing the documents destroys (and deletes) this frame; one without documents goes itself.
        HWND hwnd = m_hWnd;
        app->CloseAllDocuments(FALSE);
        if (CWnd::FromHandlePermanent(hwnd) == this)
            DestroyWindow();
        return;
    }
    if (document)
        document->PreCloseFrame(this);
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    m_pViewActive = nullptr;
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy()
{
    delete this;
}

void CFrameWnd::OnNextPaneCmd(UINT id)
{
    // Without panes the view is the only stop.
    (void)id;
    if (m_pViewActive && m_pViewActive->GetSafeHwnd())
        m_pViewActive->SetFocus();
}
