/*
 * Toolbar of five image buttons that drives playback and moves the cursor between slides. Clicks
 * arrive through OnCommand and go to the media controller or a cursor mover. In the other
 * direction, OnStateChanged decides which buttons are shown and enabled, while OnCursorChanged and
 * a timeline listener keep the previous and next buttons in step with the cursor and the timings.
 */
#include <tamberly_ui/PlaybackButtonsCtrl.h>

#include <tamberly_ui/ButtonClick.h>

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/ICursorMover.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/ITimelineController.h>
#include <libtamberly/LazyPresentationCursorMover.h>

#include <libi18n/Translate.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>

#include <win32/button.h>

namespace libtamberly {

namespace {

constexpr int kSpacing = 4;
const COLORREF kBackground = RGB(240, 240, 240);
constexpr int kLeft = 8;

} // namespace

BEGIN_MESSAGE_MAP(CPlaybackButtonsCtrl, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// Previous, pause, stop and next wear the recording toolbar's pictures.
CPlaybackButtonsCtrl::CPlaybackButtonsCtrl()
    : prev_(322, 377, 378), play_(474, 475, 476), pause_(398, 399, 400), stop_(325, 375, 376), next_(326, 379, 380)
{
}

CPlaybackButtonsCtrl::~CPlaybackButtonsCtrl()
{
    // Destroying the window here runs OnDestroy, which removes the listener that captured this
    // object.
    if (GetSafeHwnd())
        DestroyWindow();
}

int CPlaybackButtonsCtrl::OnCreate(LPCREATESTRUCTW create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    struct SButton {
        CCustomButtonEx& button;
        UINT id;
        const wchar_t* tip;
        // Play does not move x on, so pause lands on the same spot and OnStateChanged can swap the
        // two. With images 32 wide, play and pause sit at 8, stop at 44, previous at 80 and next
        // at 116.
        bool advance; // pause shares play's place
    } buttons[] = {
        {play_, kPlayId, L"TQ_PLAYBACK_PLAY_TOOL", false}, {pause_, kPauseId, L"TQ_PLAYBACK_PAUSE_TOOL", true},
        {stop_, kStopId, L"TQ_PLAYBACK_STOP_TOOL", true},  {prev_, kPrevId, L"TQ_PLAYBACK_PREV_TOOL", true},
        {next_, kNextId, L"TQ_PLAYBACK_NEXT_TOOL", true},
    };
    int x = kLeft;
    for (const SButton& entry : buttons) {
        const SIZE size = entry.button.GetImageSize();
        if (!CreateImageButton(entry.button, m_hWnd, entry.id, POINT{x, (client.Height() - size.cy) / 2}))
            return -1;
        entry.button.SetToolTipText(Translate(entry.tip).c_str());
        if (entry.advance)
            x += size.cx + kSpacing;
    }
    // A change of timings can move the end of the slides past or before a resting cursor, so the
    // buttons are worked out again without a cursor move.
    timelineCookie_ =
        controller::CEditor::Instance().GetTimelineController().AddListener([this](const unsigned int& event) {
            if (event == controller::TIMELINE_EVENT_TIMINGS_CHANGED)
                UpdateNavButtons(GetCursorObject().GetPosition(), controller::CEditor::Instance().GetState().Get());
        });
    // The buttons must exist by now; this call brings them in line with the state the editor is
    // already in.
    OnStateChanged(controller::CEditor::Instance().GetState().Get());
    return 0;
}

void CPlaybackButtonsCtrl::OnDestroy()
{
    // The listener holds a bare pointer to this object and must be gone before the object is.
    controller::CEditor::Instance().GetTimelineController().RemoveListener(timelineCookie_);
    timelineCookie_ = 0;
    CWnd::OnDestroy();
}

BOOL CPlaybackButtonsCtrl::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, kBackground);
    return TRUE;
}

CCustomButtonEx* CPlaybackButtonsCtrl::GetButton(UINT id)
{
    switch (id) {
    case kPrevId:
        return &prev_;
    case kPlayId:
        return &play_;
    case kPauseId:
        return &pause_;
    case kStopId:
        return &stop_;
    case kNextId:
        return &next_;
    default:
        return nullptr;
    }
}

BOOL CPlaybackButtonsCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Answers the background messages of the image buttons with the toolbar's own colour, so they
    // blend in with what OnEraseBkgnd paints.
    if (FillImageButtonBackground(message, lParam, kBackground)) {
        *result = TRUE;
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

BOOL CPlaybackButtonsCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsButtonClick(wParam, lParam)) {
        OnButton(LOWORD(wParam));
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CPlaybackButtonsCtrl::OnButton(UINT id)
{
    controller::CEditor& editor = controller::CEditor::Instance();
    switch (id) {
    case kPlayId:
        editor.GetMediaController().Play();
        break;
    case kPauseId:
        editor.GetMediaController().Pause();
        break;
    case kStopId:
        editor.GetMediaController().Stop(false);
        break;
    case kPrevId:
    case kNextId: {
        const bool playing = editor.GetState().Get() == 2;
        // Outside playback, previous uses the slide start command. In state 2 the cursor keeps
        // running and would soon leave that start again, so the command for the slide before is
        // used.
        const unsigned int command = id == kNextId ? ICursorMover::kNextSlide
                                     : playing     ? ICursorMover::kPreviousSlide
                                                   : ICursorMover::kSlideStart;
        CLazyPresentationCursorMover mover;
        mover.MoveTo(mover.GetNavigationTarget(command), true, false);
        break;
    }
    default:
        break;
    }
}

void CPlaybackButtonsCtrl::OnStateChanged(unsigned int state)
{
    // The state may change while the window does not exist; OnCreate catches up by calling this
    // itself.
    if (!GetSafeHwnd())
        return;
    const std::uint32_t time = GetCursorObject().GetPosition();
    switch (state) {
    case 0:
        ShowControl(play_, true);
        play_.EnableWindow(TRUE);
        ShowControl(pause_, false);
        stop_.EnableWindow(FALSE);
        UpdateNavButtons(time, state);
        break;
    case 2:
        ShowControl(play_, false);
        ShowControl(pause_, true);
        pause_.EnableWindow(TRUE);
        stop_.EnableWindow(TRUE);
        UpdateNavButtons(time, state);
        break;
    // Stop is not touched here, so it keeps the setting of the state before: coming from 2 it
    // stays enabled.
    case 3:
        ShowControl(play_, true);
        play_.EnableWindow(TRUE);
        ShowControl(pause_, false);
        UpdateNavButtons(time, state);
        break;
    case 1:
    case 8:
    case 9:
        // A synchronised run: the run's own toolbar moves the slides; going
        // back or on here would move the cursor under the timings being taken.
        prev_.EnableWindow(FALSE);
        next_.EnableWindow(FALSE);
        break;
    default: // recording, 4 to 7 and 10 to 13
        ShowControl(play_, true);
        play_.EnableWindow(FALSE);
        pause_.EnableWindow(FALSE);
        stop_.EnableWindow(TRUE);
        prev_.EnableWindow(FALSE);
        next_.EnableWindow(FALSE);
        break;
    }
    Invalidate(TRUE);
}

void CPlaybackButtonsCtrl::OnCursorChanged(unsigned int position)
{
    const unsigned int state = controller::CEditor::Instance().GetState().Get();
    // Other states have both navigation buttons disabled by OnStateChanged, and a moving cursor
    // must not enable them again.
    if (state == 0 || state == 2 || state == 3)
        UpdateNavButtons(position, state);
}

void CPlaybackButtonsCtrl::UpdateNavButtons(std::uint32_t time, unsigned int state)
{
    // Without a presentation there are no slides to search, and the buttons stay as they are.
    if (!GetSafeHwnd() || !controller::CEditor::Instance().GetPresentation())
        return;
    const bool onFirstSlide = controller::FindSlideIndexAtTime(time, false) == 0;
    // At time 0 there is nothing to go back to. Later within the first slide, previous works in
    // states 0 and 3, where it leads to the slide's start, but not in state 2, where it would need
    // an earlier slide.
    prev_.EnableWindow(time != 0 && !(state == 2 && onFirstSlide));
    // Disabled once the cursor reaches the end of the last slide: with slides lasting 9000 in
    // total, 8999 enables it and 9000 does not.
    next_.EnableWindow(time < controller::GetSlidesDuration());
}

} // namespace libtamberly
