/*
 * Gives one kind of recording, audio or video, its record, pause and stop buttons and a running
 * time. mode_ selects the command ids, the tips and the editor states that count as the strip's
 * own. Clicks go through OnCommand to the media controller, and the editor's state comes back
 * through OnStateChanged, which sets the buttons and the flags for recording and pause. Two timers
 * keep the time up to date and make it blink.
 */
#include <tamberly_ui/RecordHeaderCtrl.h>

#include <tamberly_ui/ButtonClick.h>

#include <libtamberly/Editor.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/IMediaDeviceEnum.h>
#include <libtamberly/IMediaRecorder.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/TextHelpers.h>

#include <libi18n/Translate.h>

#include <dvkutils/format_time.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

#include <win32/button.h>

#include <algorithm>

namespace libtamberly {

namespace {

constexpr int kSpacing = 2;
constexpr int kTimeWidth = 44;
const COLORREF kBackground = RGB(228, 230, 234);

} // namespace

BEGIN_MESSAGE_MAP(CRecordHeaderCtrl, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_TIMER()
END_MESSAGE_MAP()

CRecordHeaderCtrl::CRecordHeaderCtrl(int mode)
    : mode_(mode), record_(361, 370, 385), pause_(364, 386, 387), stop_(359, 388, 369)
{
}

CRecordHeaderCtrl::~CRecordHeaderCtrl()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

UINT CRecordHeaderCtrl::GetRecordId() const
{
    // The two kinds use different ids for each button, so a command id also tells which strip it
    // came from.
    return mode_ == kAudio ? 32772 : 32807;
}

UINT CRecordHeaderCtrl::GetPauseId() const
{
    return mode_ == kAudio ? 32808 : 32809;
}

UINT CRecordHeaderCtrl::GetStopId() const
{
    return mode_ == kAudio ? 32800 : 32802;
}

CCustomButtonEx* CRecordHeaderCtrl::GetButton(UINT id)
{
    if (id == GetRecordId())
        return &record_;
    if (id == GetPauseId())
        return &pause_;
    if (id == GetStopId())
        return &stop_;
    // An id of the other kind is unknown here: an audio strip returns null for 32807.
    return nullptr;
}

BOOL CRecordHeaderCtrl::Create(CWnd* parent)
{
    return CWnd::Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 10, 10),
                        parent, kControlId);
}

int CRecordHeaderCtrl::OnCreate(LPCREATESTRUCTW create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    CreateFontWithFallback(font_, 13, L"Tahoma", FW_NORMAL);
    const bool audio = mode_ == kAudio;
    const struct {
        CCustomButtonEx& button;
        UINT id;
        const wchar_t* tip;
    } buttons[] = {
        {record_, GetRecordId(), audio ? L"TQ_SIDE_PANEL_TOOL_REC_AUDIO" : L"TQ_SIDE_PANEL_TOOL_REC_VIDEO"},
        {pause_, GetPauseId(), audio ? L"TQ_SIDE_PANEL_TOOL_REC_AUDIO_PAUSE" : L"TQ_SIDE_PANEL_TOOL_REC_VIDEO_PAUSE"},
        {stop_, GetStopId(), audio ? L"TQ_SIDE_PANEL_TOOL_REC_AUDIO_STOP" : L"TQ_SIDE_PANEL_TOOL_REC_VIDEO_STOP"},
    };
    for (const auto& entry : buttons) {
        // The buttons are created at the origin and get their places later, in Layout.
        if (!CreateImageButton(entry.button, m_hWnd, entry.id, POINT{0, 0}))
            return -1;
        entry.button.SetToolTipText(Translate(entry.tip).c_str());
    }
    stop_.EnableWindow(FALSE);
    ShowRecord(true);
    // The faster timer only refreshes the time, so a new second shows within about 200 ms. The
    // slower one sets the pace of the blinking.
    SetTimer(kRefreshTimer, 200);
    SetTimer(kBlinkTimer, 500);
    // A strip created while a recording is already running takes over its state here. The call
    // needs the buttons, so it comes after their creation.
    RefreshState();
    return 0;
}

void CRecordHeaderCtrl::OnDestroy()
{
    KillTimer(kRefreshTimer);
    KillTimer(kBlinkTimer);
    CWnd::OnDestroy();
}

void CRecordHeaderCtrl::Layout(const CPoint& point)
{
    // Record and pause share the first place, stop stands beside them, the time after it.
    const SIZE record = record_.GetImageSize();
    const SIZE stop = stop_.GetImageSize();
    record_.MoveWindow(0, 0, record.cx, record.cy);
    // Pause is given the size of the record image, so that swapping the two in ShowRecord moves
    // nothing.
    pause_.MoveWindow(0, 0, record.cx, record.cy);
    stop_.MoveWindow(record.cx + kSpacing, 0, stop.cx, stop.cy);
    // With images of 24 by 24, stop stands at 26 and the strip is 24 + 2 + 24 + 44 = 94 wide,
    // which leaves the last 44 for the time.
    MoveWindow(point.x, point.y, record.cx + kSpacing + stop.cx + kTimeWidth, std::max(record.cy, stop.cy));
}

CRect CRecordHeaderCtrl::TimeRect() const
{
    CRect client;
    GetClientRect(&client);
    // This repeats the sum from Layout, so the two have to change together.
    client.left = record_.GetImageSize().cx + kSpacing + stop_.GetImageSize().cx;
    return client;
}

void CRecordHeaderCtrl::RefreshState()
{
    OnStateChanged(controller::CEditor::Instance().GetState().Get());
}

void CRecordHeaderCtrl::ShowRecord(bool record)
{
    record_.ShowWindow(record ? SW_SHOW : SW_HIDE);
    pause_.ShowWindow(record ? SW_HIDE : SW_SHOW);
}

void CRecordHeaderCtrl::EnableRecordAndPause(bool enable)
{
    record_.EnableWindow(enable);
    pause_.EnableWindow(enable);
}

void CRecordHeaderCtrl::OnStateChanged(unsigned int state)
{
    if (!GetSafeHwnd())
        return;
    const bool audio = mode_ == kAudio;
    // An audio strip's own states are 4 for recording, 5 and 11 for a pause and 10 for a
    // synchronised recording; a video strip has 6, 7 and 13, and 12. State 5 therefore pauses the
    // audio strip and sends the video strip to the last branch.
    const unsigned int recordingState = audio ? 4 : 6;
    const bool ownPaused = audio ? (state == 5 || state == 11) : (state == 7 || state == 13);
    const bool ownSyncRecording = state == (audio ? 10u : 12u);
    // Both flags follow every state, so that a resumed recording stops blinking.
    recording_ = state == recordingState || ownPaused || ownSyncRecording;
    paused_ = ownPaused;
    // A pause may end while the blink is in its dark half, so the time is switched on again here.
    if (!paused_)
        blinkOn_ = true;

    if (state == 1 || state == 8 || state == 9) {
        EnableRecordAndPause(false);
        ShowRecord(true);
        stop_.EnableWindow(FALSE);
    } else if (state == 0 || state == 2 || state == 3) {
        // The device is looked for again at each such state, so one plugged in or removed
        // meanwhile counts from the next change on.
        EnableRecordAndPause(audio ? HasAudioCaptureDevice() : HasVideoCaptureDevice());
        ShowRecord(true);
        stop_.EnableWindow(FALSE);
    } else if (state == recordingState) {
        EnableRecordAndPause(true);
        // The pause button takes the place of record while this strip records.
        ShowRecord(false);
        stop_.EnableWindow(TRUE);
    } else if (ownPaused) {
        // Record returns as the button for resuming: it can be pressed in states 5 and 7 but not
        // in 11 and 13.
        ShowRecord(true);
        // A synchronised run's pause is resumed from its toolbar.
        EnableRecordAndPause(state == 5 || state == 7);
    } else {
        // The other kind records (4 to 7, 11, 13), or a synchronised recording runs (10, 12).
        EnableRecordAndPause(false);
        // In state 10 the audio strip shows a disabled pause button and the video strip a disabled
        // record button.
        ShowRecord(!ownSyncRecording);
    }
    Invalidate(TRUE);
}

void CRecordHeaderCtrl::OnTimer(UINT_PTR id)
{
    if (id != kRefreshTimer && id != kBlinkTimer) {
        CWnd::OnTimer(id);
        return;
    }
    // While paused the flag turns every 500 ms, so a full blink takes a second; otherwise it is
    // held at true.
    if (id == kBlinkTimer)
        blinkOn_ = paused_ ? !blinkOn_ : true;
    const CRect time = TimeRect();
    // This window is created without WS_CLIPCHILDREN, so a fill of the whole client area would
    // paint over the buttons. Invalidating the time alone keeps the frequent repaints away from
    // them.
    InvalidateRect(&time, TRUE);
}

BOOL CRecordHeaderCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A message handled here ends with TRUE as its result and does not reach the base class; the
    // rest take the usual way through the message map.
    if (FillImageButtonBackground(message, lParam, kBackground)) {
        *result = TRUE;
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

BOOL CRecordHeaderCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (!IsButtonClick(wParam, lParam))
        return CWnd::OnCommand(wParam, lParam);
    IMediaController& media = controller::CEditor::Instance().GetMediaController();
    if (id == GetRecordId()) {
        // The record button also stands there during a pause, so the same call serves both to
        // start and to resume.
        if (mode_ == kAudio)
            media.ToggleRecordAudio();
        else
            media.ToggleRecordVideo();
    } else if (id == GetPauseId()) {
        media.Pause();
    } else if (id == GetStopId()) {
        media.Stop(false);
        // The strip is set back at once, without waiting for the next state. With recording_
        // false, GetTimeText goes back to zero.
        ShowRecord(true);
        recording_ = false;
        Invalidate(TRUE);
    } else {
        return CWnd::OnCommand(wParam, lParam);
    }
    return TRUE;
}

std::wstring CRecordHeaderCtrl::GetTimeText() const
{
    // The time stays at zero outside a recording, and also while the record controller has no
    // recorder of this kind.
    std::uint32_t elapsed = 0;
    if (recording_) {
        IRecordController& record = controller::CEditor::Instance().GetRecordController();
        const int type = mode_ == kAudio ? IRecordController::kRecordAudio : IRecordController::kRecordVideo;
        if (IMediaRecorder* recorder = record.GetRecorder(type))
            elapsed = recorder->GetElapsedMs();
    }
    // 125,400 ms are 125 whole seconds, shown as 2 minutes and 5 seconds. The minutes do not roll
    // over into hours: 3,725,000 ms give 62 minutes and 5 seconds.
    const std::uint32_t seconds = elapsed / 1000;
    return IntToPaddedString(seconds / 60, true) + L":" + IntToPaddedString(seconds % 60, true);
}

BOOL CRecordHeaderCtrl::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the background itself, so erasing it beforehand would only add flicker.
    return TRUE;
}

void CRecordHeaderCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kBackground);
    // When the time is not to be shown, the background fill alone wipes it. Nothing has been
    // selected into the DC yet, so there is nothing to put back.
    if (!IsTimeShown())
        return;
    CFont* previous = dc.SelectObject(&font_);
    dc.SetBkMode(TRANSPARENT);
    ::SetTextColor(dc, recording_ ? RGB(190, 30, 30) : RGB(90, 90, 90));
    CRect time = TimeRect();
    dc.DrawText(GetTimeText(), &time, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(previous);
}

} // namespace libtamberly
