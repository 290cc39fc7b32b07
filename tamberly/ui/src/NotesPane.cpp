/*
 * Docks the notes control and keeps it at the size of the pane, with the pane's width held to 40
 * percent of the main window. Widths within the limit are saved in the settings; closing the pane
 * switches the notes off there.
 */
#include <tamberly_ui/NotesPane.h>

#include <libtamberly/Editor.h>
#include <libtamberly/Settings.h>

#include <mfc/frame_wnd.h>
#include <mfc/msg_map.h>
#include <mfc/win_app.h>

namespace libtamberly {

BEGIN_MESSAGE_MAP(CNotesPane, CDockablePane)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

int CNotesPane::OnCreate(LPCREATESTRUCTW create)
{
    if (CDockablePane::OnCreate(create) == -1)
        return -1;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // Created without a size, as OnSize gives it one. Returning -1 makes the pane's own creation
    // fail.
    return notes_.Create(style, CRect(), this, kNotesCtrlId) ? 0 : -1;
}

void CNotesPane::OnSize(UINT type, int cx, int cy)
{
    CDockablePane::OnSize(type, cx, cy);
    CWnd* frame = AfxGetMainWnd();
    if (!frame || !frame->GetSafeHwnd())
        return;
    CRect client;
    frame->GetClientRect(&client);
    const int limit = client.Width() * 40 / 100;
    if (cx <= limit) {
        if (notes_.GetSafeHwnd())
            notes_.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        controller::CEditor::Instance().GetSettings().SetNotesPaneWidth(cx);
        return;
    }
    CRect rect;
    GetWindowRect(&rect);
    frame->ScreenToClient(&rect);
    // The right edge stays put and the left one moves in. In a client area 1000 wide the limit is
    // 400, so a pane of 450 shrinks to 400; the move sends a new WM_SIZE, which takes the branch
    // above.
    rect.left = rect.right - limit;
    MoveWindow(&rect);
    frame->SetTimer(kRelayoutTimer, 100, nullptr);
}

void CNotesPane::OnPressCloseButton()
{
    CDockablePane::OnPressCloseButton();
    controller::CEditor::Instance().GetSettings().SetShowNotes(false);
    // The main window reads the setting when it refreshes its ribbon check boxes.
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        frame->RecalcLayout();
}

} // namespace libtamberly
