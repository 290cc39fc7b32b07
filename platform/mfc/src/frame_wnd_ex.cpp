#include <mfc/frame_wnd_ex.h>

#include <mfc/dockable_pane.h>
#include <mfc/document.h>
#include <mfc/msg_map.h>
#include <mfc/ribbon_bar.h>
#include <mfc/view.h>

#include <win32/cursor.h>
#include <win32/input.h>

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CFrameWndEx, CFrameWnd)

BEGIN_MESSAGE_MAP(CFrameWndEx, CFrameWnd)
ON_WM_CLOSE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CAPTURECHANGED()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CFrameWndEx::CFrameWndEx() : m_Impl(this), m_dockManager(this) {}

CFrameWndEx::~CFrameWndEx() = default;

void CFrameWndEx::RecalcLayout(BOOL)
{
    m_dockManager.AdjustDockingLayout(GetDescendantWindow(static_cast<int>(AFX_IDW_PANE_FIRST), TRUE));
}

BOOL CFrameWndEx::PreTranslateMessage(MSG* message)
{
    if (m_Impl.m_pRibbonBar && m_Impl.m_pRibbonBar->PreTranslateKeyTips(message))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(message);
}

BOOL CFrameWndEx::EnableDocking(DWORD alignment)
{
    m_dockManager.EnableDocking(alignment);
    return TRUE;
}

void CFrameWndEx::DockPane(CDockablePane* pane, UINT, LPCRECT)
{
    m_dockManager.DockPane(pane);
}

void CFrameWndEx::ShowPane(CBasePane* pane, BOOL show, BOOL delay, BOOL activate)
{
    if (pane)
        pane->ShowPane(show, delay, activate);
}

BOOL CFrameWndEx::IsPaneVisible(const CBasePane* pane) const
{
    return pane && pane->IsPaneVisible();
}

void CFrameWndEx::OnClose()
{
    // The application hears of the closing main frame before its documents close.
    auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp());
    if (app && app->m_pMainWnd == this) {
        CDocument* document = GetActiveDocument();
        if (document && !document->CanCloseFrame(this))
            return;
        app->OnClosingMainFrame(&m_Impl);
        HWND hwnd = m_hWnd;
        app->CloseAllDocuments(FALSE);
        if (CWnd::FromHandlePermanent(hwnd) == this)
            DestroyWindow();
        return;
    }
    CFrameWnd::OnClose();
}

void CFrameWndEx::OnLButtonDown(UINT flags, CPoint point)
{
    if (CDockablePane* pane = m_dockManager.SliderAt(point)) {
        m_dockManager.BeginSliderDrag(pane, point);
        SetCapture();
        return;
    }
    CFrameWnd::OnLButtonDown(flags, point);
}

void CFrameWndEx::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_dockManager.TrackSliderDrag(point))
        CFrameWnd::OnMouseMove(flags, point);
}

void CFrameWndEx::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_dockManager.TrackSliderDrag(point)) {
        m_dockManager.EndSliderDrag();
        ::ReleaseCapture();
        return;
    }
    CFrameWnd::OnLButtonUp(flags, point);
}

void CFrameWndEx::OnCaptureChanged(CWnd* window)
{
    m_dockManager.EndSliderDrag();
    CFrameWnd::OnCaptureChanged(window);
}

BOOL CFrameWndEx::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    if (window == this && hitTest == HTCLIENT) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (CDockablePane* pane = m_dockManager.SliderAt(point)) {
            const bool sideways = (pane->GetCurrentAlignment() & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
            ::SetCursor(::LoadCursorW(nullptr, sideways ? IDC_SIZEWE : IDC_SIZENS));
            return TRUE;
        }
    }
    return CFrameWnd::OnSetCursor(window, hitTest, message);
}

void CFrameWndEx::OnNextPaneCmd(UINT id)
{
    std::vector<HWND> stops;
    if (CWnd* centre = GetDescendantWindow(static_cast<int>(AFX_IDW_PANE_FIRST), TRUE))
        stops.push_back(centre->m_hWnd);
    for (CBasePane* pane : m_dockManager.GetPanes())
        if (dynamic_cast<CDockablePane*>(pane) && pane->IsPaneVisible())
            stops.push_back(pane->m_hWnd);
    if (stops.empty())
        return;
    HWND focus = ::GetFocus();
    auto current = std::find_if(stops.begin(), stops.end(),
                                [focus](HWND stop) { return focus == stop || ::IsChild(stop, focus); });
    size_t index = 0;
    if (current != stops.end()) {
        const size_t at = static_cast<size_t>(current - stops.begin());
        index = id == ID_PREV_PANE ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    }
    ::SetFocus(stops[index]);
}
