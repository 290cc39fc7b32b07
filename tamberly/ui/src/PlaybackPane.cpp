/*
 * Shows the information panel outside a run and the synchronisation toolbar during one, with the
 * button strip filling the width that is left. OnStateChanged makes the choice and lends the
 * toolbar to the sync controller as its view. RecalcLayout then measures whichever left-hand child
 * is visible and places the buttons beside it.
 */
#include <tamberly_ui/PlaybackPane.h>

#include <tamberly_ui/PresentationPreviewCtrl.h>

#include <libtamberly/Editor.h>
#include <libtamberly/ISyncController.h>

#include <mfc/msg_map.h>

namespace libtamberly {

BEGIN_MESSAGE_MAP(CPlaybackPane, CDockablePane)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
END_MESSAGE_MAP()

CPlaybackPane::~CPlaybackPane()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

int CPlaybackPane::OnCreate(LPCREATESTRUCTW create)
{
    if (CDockablePane::OnCreate(create) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    if (!info_.Create(AfxRegisterWndClass(0), L"", style, CRect(0, 0, kInfoWidth, client.Height()), this, kInfoId) ||
        !buttons_.Create(AfxRegisterWndClass(0), L"", style | WS_CLIPCHILDREN, client, this, kButtonsId) ||
        !toolbar_.Create(this, CRect(0, 0, CSyncButtonsCtrl::kWidth, client.Height()), kToolbarId))
        return -1;
    OnStateChanged(controller::CEditor::Instance().GetState().Get());
    return 0;
}

void CPlaybackPane::OnDestroy()
{
    // The controller holds the address of toolbar_ while attached_ is true. WM_DESTROY reaches the
    // pane before its children, so the view is withdrawn while the toolbar window still exists.
    if (attached_)
        controller::CEditor::Instance().GetSyncController().AttachView(nullptr);
    attached_ = false;
    CDockablePane::OnDestroy();
}

void CPlaybackPane::OnStateChanged(unsigned int state)
{
    // toolbar_ is the last of the three children to be created, so its handle shows that the
    // others exist too.
    if (!GetSafeHwnd() || !toolbar_.GetSafeHwnd())
        return;
    ISyncController& sync = controller::CEditor::Instance().GetSyncController();
    const bool inRun = IsSyncRunState(state);
    if (inRun) {
        sync.AttachView(&toolbar_);
    } else if (attached_) {
        sync.AttachView(nullptr);
    }
    attached_ = inRun;
    toolbar_.ShowWindow(inRun ? SW_SHOW : SW_HIDE);
    info_.ShowWindow(inRun ? SW_HIDE : SW_SHOW);
    // RecalcLayout reads the toolbar's visibility, so it has to come after both ShowWindow calls.
    RecalcLayout();
}

void CPlaybackPane::RecalcLayout()
{
    if (!buttons_.GetSafeHwnd())
        return;
    CRect client, left;
    GetClientRect(&client);
    (toolbar_.IsWindowVisible() ? static_cast<CWnd&>(toolbar_) : static_cast<CWnd&>(info_)).GetClientRect(&left);
    // With a client 500 wide and a left child 180 wide, the buttons start at 180 and get 320.
    buttons_.SetWindowPos(nullptr, left.Width(), 0, client.Width() - left.Width(), client.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPlaybackPane::OnSize(UINT type, int cx, int cy)
{
    CDockablePane::OnSize(type, cx, cy);
    RecalcLayout();
}

} // namespace libtamberly
