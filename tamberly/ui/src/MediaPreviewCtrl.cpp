/*
 * Gives one window to both the playback and the record controller as their video surface, and
 * paints it black. Creation and every later resize pass the handle and the client size on through
 * UpdateVideoWindow. State changes decide whether playback holds its tracks.
 */
#include <tamberly_ui/MediaPreviewCtrl.h>

#include <libtamberly/Editor.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/IViewable.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

namespace libtamberly {

namespace {

/// The record controller's video view, when it has one.
IViewable* RecordView()
{
    // The cast yields null when the record controller shows no video, so callers must test the
    // result.
    return dynamic_cast<IViewable*>(&controller::CEditor::Instance().GetRecordController());
}

bool IsRecordingState(unsigned int state)
{
    return (state >= 4 && state <= 7) || (state >= 10 && state <= 13);
}

} // namespace

BEGIN_MESSAGE_MAP(CMediaPreviewCtrl, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CMediaPreviewCtrl::~CMediaPreviewCtrl()
{
    // Destroys the window while this class's handlers are still in place.
    if (GetSafeHwnd())
        DestroyWindow();
}

int CMediaPreviewCtrl::OnCreate(LPCREATESTRUCTW create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    UpdateVideoWindow();
    return 0;
}

void CMediaPreviewCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    UpdateVideoWindow();
}

void CMediaPreviewCtrl::UpdateVideoWindow()
{
    IPlaybackController& playback = controller::CEditor::Instance().GetPlaybackController();
    IViewable* record = RecordView();
    // Each controller gets the window before its rectangle. The rectangle starts at 0, 0 because
    // it is relative to this window's client area.
    playback.SetVideoWindow(m_hWnd);
    if (record)
        record->SetVideoWindow(m_hWnd);
    CRect client;
    GetClientRect(&client);
    if (record)
        record->SetVideoRect(0, 0, client.Width(), client.Height());
    playback.SetVideoRect(0, 0, client.Width(), client.Height());
    Invalidate(TRUE);
}

void CMediaPreviewCtrl::OnStateChanged(unsigned int state)
{
    IPlaybackController& playback = controller::CEditor::Instance().GetPlaybackController();
    // Playback is closed for states 4 to 7 and 10 to 13. Any other state reloads the tracks, so
    // material just recorded is picked up.
    if (IsRecordingState(state))
        playback.Close();
    else
        playback.ReloadTracks();
}

void CMediaPreviewCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(0, 0, 0));
}

BOOL CMediaPreviewCtrl::OnEraseBkgnd(CDC*)
{
    // OnPaint covers the whole client area, so erasing first would only add flicker.
    return TRUE;
}

} // namespace libtamberly
