#include <mfc/document.h>

#include <mfc/doc_template.h>
#include <mfc/frame_wnd.h>
#include <mfc/view.h>

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views outliving their document must not point at it.
    for (POSITION position = m_viewList.GetHeadPosition(); position;)
        m_viewList.GetNext(position)->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCWSTR title)
{
    m_strTitle = title;
    for (POSITION position = GetFirstViewPosition(); position;) {
        CView* view = GetNextView(position);
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::SetPathName(LPCWSTR path, BOOL)
{
    m_strPathName = path;
    const CString name(path);
    const int slash = std::max(name.ReverseFind(L'\\'), name.ReverseFind(L'/'));
    SetTitle(name.Mid(slash + 1));
}

void CDocument::AddView(CView* view)
{
    if (!view || m_viewList.Find(view))
        return;
    m_viewList.AddTail(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    if (POSITION position = m_viewList.Find(view)) {
        m_viewList.RemoveAt(position);
        view->m_pDocument = nullptr;
    }
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    // A copy: a view may leave the document while it updates.
    std::vector<CView*> views;
    for (POSITION position = GetFirstViewPosition(); position;)
        views.push_back(GetNextView(position));
    for (CView* view : views)
        if (view != sender && m_viewList.Find(view))
            view->OnUpdate(sender, hint, hintObject);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCWSTR)
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCWSTR)
{
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Closing the frames removes the views; collect the frames first.
    std::vector<HWND> frames;
    for (POSITION position = GetFirstViewPosition(); position;) {
        CView* view = GetNextView(position);
        if (CFrameWnd* frame = view->GetParentFrame()) {
            HWND hwnd = frame->GetSafeHwnd();
            if (std::find(frames.begin(), frames.end(), hwnd) == frames.end())
                frames.push_back(hwnd);
        }
    }
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE; // the views' destruction must not delete us under our feet
    for (HWND hwnd : frames)
        if (CWnd* frame = CWnd::FromHandlePermanent(hwnd)) {
            PreCloseFrame(static_cast<CFrameWnd*>(frame));
            frame->DestroyWindow();
        }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
    return TRUE;
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

BOOL CDocument::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (CCmdTarget::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(id, code, extra, handlerInfo);
}
