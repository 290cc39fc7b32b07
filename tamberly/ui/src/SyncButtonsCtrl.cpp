/*
 * Runs a toolbar that controls preview, sync and recording passes. Clicks come in through
 * OnCommand, and OnButton turns them into event numbers for Dispatch or stops the media
 * controller. In the other direction, setters receive the session's state, compare it with the
 * value last stored and touch the windows only on a change. startState_ ties both directions
 * together: it picks the start button's caption, icon, tip and event as well as the message line.
 * Create the window before using the setters, because a value is remembered even when there is no
 * window to show it.
 */
#include <tamberly_ui/SyncButtonsCtrl.h>

#include <tamberly_ui/ButtonClick.h>

#include <libtamberly/Editor.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/TextHelpers.h>

#include <libi18n/Translate.h>

#include <boost/make_shared.hpp>

#include <dvkutils/format_time.h>
#include <dvkutils/gdiplus.h>

#include <gdiplus/gdiplus.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>

#include <win32/button.h>
#include <win32/static_control.h>

namespace libtamberly {

namespace {

// Used for the panel's brush and for the fill behind the image buttons, so that the buttons blend
// into the panel.
const COLORREF kBackground = RGB(60, 65, 70);
const COLORREF kFrame = RGB(110, 116, 124);
const COLORREF kLabel = RGB(170, 170, 170);
const COLORREF kText = RGB(255, 255, 255);

// The toolbar's geometry: the large start button at the left; beside it a
// row of the slide buttons, the check box and the done and cancel buttons,
// with the slide time and the message line under that row. Buttons take
// their pictures' sizes.
constexpr int kTop = 6;
const POINT kStartAt{8, 8};
// The four positions in this row are 28 pixels apart: 152, 180, 208 and 236. Play, pause and
// resume all sit at kPlayAt.
const POINT kPrevAt{152, kTop};
const POINT kPlayAt{180, kTop};
const POINT kNextAt{208, kTop};
const POINT kStopAt{236, kTop};
const POINT kCheckAt{270, 10};
const CRect kCheckLabelRect(292, 11, 380, 27);
// The two text lines are 14 pixels high and touch each other, 37 to 51 and 51 to 65, so a taller
// font would be cut off.
const CRect kSlideTimeRect(152, 37, 492, 51);
const CRect kMessageRect(152, 51, 492, 65);
const int kDoneTop = 7;
const int kCancelLeft = 440;
const int kDoneLeftWithCancel = 384;
// The same place as kCancelLeft: the done button stands there while the cancel button is hidden.
const int kDoneLeftAlone = 440;

// Resource ids of the icons beside the captions.
enum : UINT {
    kSyncIcon = 365,
    kStopIcon = 374,
    kStarIcon = 401,
    kSlideIcon = 402,
    kPlayIcon = 414,
    kStepOverIcon = 415,
    kRecordIcon = 426,
    kPlayPreviewIcon = 472,
    kPlaySyncIcon = 473,
};

struct SStartButton {
    const wchar_t* caption;
    const wchar_t* tips[3]; // kind 0, kind 1, kinds 2 and 3
    UINT icon;
};

// Indexed by startState_, so the order of the rows is fixed: it must match kStartEvents and the
// cases in RefreshMessage. State 5, for example, shows the stop caption and icon, and
// kStartEvents[5] is 1, the event the stop button sends too.
const SStartButton kStartButtons[] = {
    {L"TQ_SYNC_LBL_NEXT_ANIM",
     {L"TQ_SYNC_TOOL_NEXT_ANIM_PREVIEW", L"TQ_SYNC_TOOL_NEXT_ANIM_SYNC", L"TQ_SYNC_TOOL_NEXT_ANIM_REC"},
     kStarIcon},
    {L"TQ_SYNC_LBL_NEXT_SLIDE",
     {L"TQ_SYNC_TOOL_NEXT_SLIDE_PREVIEW", L"TQ_SYNC_TOOL_NEXT_SLIDE_SYNC", L"TQ_SYNC_TOOL_NEXT_SLIDE_REC"},
     kSlideIcon},
    {L"TQ_SYNC_LBL_RESUME_PREVIEW",
     {L"TQ_SYNC_TOOL_RESUME_PREVIEW", L"TQ_SYNC_TOOL_RESUME_PREVIEW", L"TQ_SYNC_TOOL_RESUME_PREVIEW"},
     kPlayIcon},
    {L"TQ_SYNC_LBL_RESUME_SYNC",
     {L"TQ_SYNC_TOOL_RESUME_SYNC", L"TQ_SYNC_TOOL_RESUME_SYNC", L"TQ_SYNC_TOOL_RESUME_SYNC"},
     kSyncIcon},
    {L"TQ_SYNC_LBL_RESUME_RECORD",
     {L"TQ_SYNC_TOOL_RESUME_REC", L"TQ_SYNC_TOOL_RESUME_REC", L"TQ_SYNC_TOOL_RESUME_REC"},
     kRecordIcon},
    {L"TQ_SYNC_LBL_STOP",
     {L"TQ_SYNC_TOOL_STOP_PREVIEW", L"TQ_SYNC_TOOL_STOP_SYNC", L"TQ_SYNC_TOOL_STOP_REC"},
     kStopIcon},
    {L"TQ_SYNC_LBL_SKIP_TRANSITION",
     {L"TQ_SYNC_TOOL_SKIP_TRANSITION", L"TQ_SYNC_TOOL_SKIP_TRANSITION", L"TQ_SYNC_TOOL_SKIP_TRANSITION"},
     kStepOverIcon},
    {L"TQ_SYNC_LBL_START_RECORD",
     {L"TQ_SYNC_TOOL_START_REC", L"TQ_SYNC_TOOL_START_REC", L"TQ_SYNC_TOOL_START_REC"},
     kRecordIcon},
    {L"TQ_SYNC_LBL_START_PREVIEW",
     {L"TQ_SYNC_TOOL_START_PREVIEW", L"TQ_SYNC_TOOL_START_PREVIEW", L"TQ_SYNC_TOOL_START_PREVIEW"},
     kPlayIcon},
    {L"TQ_SYNC_LBL_START_SYNC",
     {L"TQ_SYNC_TOOL_START_SYNC", L"TQ_SYNC_TOOL_START_SYNC", L"TQ_SYNC_TOOL_START_SYNC"},
     kSyncIcon},
};

/// The event the start button fires in each of its states.
const unsigned int kStartEvents[] = {5, 4, 6, 6, 6, 1, 8, 10, 0, 9};

// Every kind other than preview and sync lands in column 2, so the result is a valid index for the
// three tips whatever the controller reports.
int KindColumn(int kind)
{
    return kind == ISyncController::kKindPreview ? 0 : kind == ISyncController::kKindSync ? 1 : 2;
}

/// Kind-dependent tooltips: kind 0, kind 1, kinds 2 and 3.
const wchar_t* ByKind(int kind, const wchar_t* preview, const wchar_t* sync, const wchar_t* record)
{
    const wchar_t* const keys[] = {preview, sync, record};
    return keys[KindColumn(kind)];
}

// Stores the new value and tells whether it differs from the old one. The int can hold a third
// value beside 0 and 1, such as -1, with which a first call counts as a change whether it passes
// true or false.
bool Changed(int& last, bool value)
{
    if (last == static_cast<int>(value))
        return false;
    last = value;
    return true;
}

void Enable(CCustomButton& button, bool enable)
{
    if (button.m_hWnd)
        button.EnableWindow(enable);
}

} // namespace

BEGIN_MESSAGE_MAP(CSyncButtonsCtrl, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CSyncButtonsCtrl::CSyncButtonsCtrl()
    : start_(408, 409, 410), done_(411, 412, 413), cancel_(411, 412, 413), next_(326, 379, 380), prev_(322, 377, 378),
      play_(371, 372, 373), pause_(398, 399, 400), resume_(443, 444, 445), stop_(325, 375, 376),
      checkBox_(boost::make_shared<CCustomButtonEx>(416, 418, 417), boost::make_shared<CCustomButtonEx>(419, 421, 420))
{
}

CSyncButtonsCtrl::~CSyncButtonsCtrl()
{
    // The window has to go while this object is still whole, because DestroyWindow sends messages
    // that OnDestroy and OnWndMsg handle using the members.
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CSyncButtonsCtrl::Create(CWnd* parent, const RECT& rect, UINT id)
{
    // The class has no background brush, so OnEraseBkgnd paints the panel. WS_CLIPCHILDREN keeps
    // that painting off the buttons. Without WS_VISIBLE the window starts hidden, and the owner
    // has to show it.
    return CWnd::Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, parent, id);
}

int CSyncButtonsCtrl::Kind() const
{
    // Asked from the controller on each call and not cached, so tips chosen by kind follow the
    // controller's present kind.
    return controller::CEditor::Instance().GetSyncController().GetKind();
}

bool CSyncButtonsCtrl::CreateButton(CCustomButtonEx& button, UINT id, POINT origin, bool visible)
{
    if (!CreateImageButton(button, m_hWnd, id, origin))
        return false;
    // The button is created first and hidden afterwards, so a hidden one still has a window that
    // ShowControl and SetTip can use later.
    if (!visible)
        button.ShowWindow(SW_HIDE);
    return true;
}

BOOL CSyncButtonsCtrl::CreateText(CWnd& text, const RECT& rect)
{
    if (!text.Create(L"Static", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, rect, this, 0xFFFF))
        return FALSE;
    // The control does not copy or own the font, so labelFont_ must be made before this call and
    // live as long as the text windows.
    text.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(labelFont_)), FALSE);
    return TRUE;
}

int CSyncButtonsCtrl::OnCreate(LPCREATESTRUCTW create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    // The brush, the font and the icons come before the child windows: CreateText sends the font
    // to each label, and the SetIcon calls below take their pictures from icons_.
    background_.CreateSolidBrush(kBackground);
    CreateFontWithFallback(labelFont_, 13, L"Segoe UI", FW_NORMAL);
    for (UINT id : {kSyncIcon, kStopIcon, kStarIcon, kSlideIcon, kPlayIcon, kStepOverIcon, kRecordIcon,
                    kPlayPreviewIcon, kPlaySyncIcon})
        icons_[id].reset(dvkutils::load_image_from_resource(id, nullptr, RT_RCDATA));
    // The chain stops at the first failure, and the -1 below then makes the creation of the whole
    // window fail. play_, pause_ and resume_ share one id and one place; just play_ starts
    // visible, and SetSessionMode swaps them.
    const bool made = CreateText(checkLabel_, kCheckLabelRect) && CreateText(slideTime_, kSlideTimeRect) &&
                      CreateText(message_, kMessageRect) && CreateButton(start_, kStartId, kStartAt) &&
                      CreateButton(prev_, kPrevSlideId, kPrevAt) && CreateButton(play_, kPlayId, kPlayAt) &&
                      CreateButton(pause_, kPlayId, kPlayAt, false) && CreateButton(resume_, kPlayId, kPlayAt, false) &&
                      CreateButton(next_, kNextSlideId, kNextAt) && CreateButton(stop_, kStopId, kStopAt) &&
                      CreateButton(done_, kDoneId, POINT{kDoneLeftAlone, kDoneTop}) &&
                      CreateButton(cancel_, kCancelId, POINT{kCancelLeft, kDoneTop}, false) && tooltip_.Create(this);
    if (!made)
        return -1;
    // Both halves of the check box get the same id, so a click on either reaches the same case in
    // OnButton.
    checkBox_.Create(m_hWnd, kCheckBoxId, kCheckBoxId);
    if (!checkBox_.First().m_hWnd || !checkBox_.Second().m_hWnd)
        return -1;
    checkBox_.MoveTo(kCheckAt);
    start_.SetFont(12, kText, L"Arial");
    for (CCustomButtonEx* captioned : {&done_, &cancel_})
        captioned->SetFont(12, kText, L"Arial");
    play_.SetIcon(icons_[kPlayPreviewIcon]);
    done_.SetText(Translate(L"TQ_SYNC_LBL_DONE").c_str());
    cancel_.SetText(Translate(L"TQ_SYNC_LBL_CANCEL").c_str());
    checkLabel_.SetWindowText(Translate(L"TQ_SYNC_LBL_CHECKBOX").c_str());
    // Gives each button a tool and an entry in tips_ from the start; SetTip replaces both when
    // UpdateTexts or SetStartButtonState picks the real text.
    for (CCustomButtonEx* button : {&start_, &prev_, &play_, &pause_, &resume_, &next_, &stop_, &checkBox_.First(),
                                    &checkBox_.Second(), &done_, &cancel_})
        SetTip(*button, L"");
    return 0;
}

void CSyncButtonsCtrl::OnDestroy()
{
    tooltip_.DestroyWindow();
    // The keys are window handles, which lose their meaning with the windows and may be reused by
    // the system for others.
    tips_.clear();
    CWnd::OnDestroy();
}

BOOL CSyncButtonsCtrl::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillRect(&client, &background_);
    // RoundRect fills with the selected brush and draws its outline with the selected pen, so both
    // are selected before the call.
    CBrush* previousBrush = dc->SelectObject(&background_);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, kFrame);
    CPen* previousPen = dc->SelectObject(&pen);
    dc->RoundRect(client.left + 1, client.top + 1, client.right - 1, client.bottom - 1, 8, 8);
    // The old pen goes back before the local pen is destroyed at the end of the scope, since GDI
    // cannot delete an object that is still selected.
    dc->SelectObject(previousPen);
    dc->SelectObject(previousBrush);
    return TRUE;
}

BOOL CSyncButtonsCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // This runs before the message map is searched, so the background of the image buttons is
    // settled here and the base class does not see the message.
    if (FillImageButtonBackground(message, lParam, kBackground)) {
        *result = TRUE;
        return TRUE;
    }
    // Windows paints behind the static text with the brush returned here. It must outlive the
    // message, which is why the member brush is used and not a local one. The check box label is
    // grey, the other texts are white.
    if (message == WM_CTLCOLORSTATIC) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, reinterpret_cast<HWND>(lParam) == checkLabel_.GetSafeHwnd() ? kLabel : kText);
        *result = reinterpret_cast<LRESULT>(static_cast<HBRUSH>(background_));
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

BOOL CSyncButtonsCtrl::PreTranslateMessage(MSG* message)
{
    // The tooltip control follows the mouse through the messages relayed here. It has no window
    // before OnCreate or after OnDestroy, hence the test.
    if (tooltip_.GetSafeHwnd())
        tooltip_.RelayEvent(message);
    return CWnd::PreTranslateMessage(message);
}

BOOL CSyncButtonsCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Other notifications, which share WM_COMMAND with clicks, go on to the base class.
    if (IsButtonClick(wParam, lParam)) {
        OnButton(LOWORD(wParam));
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CSyncButtonsCtrl::OnButton(UINT id)
{
    switch (id) {
    // The range test keeps the index inside the ten entries of kStartEvents. In state 7 a click
    // sends event 10.
    case kStartId:
        if (startState_ >= 0 && startState_ < 10)
            Dispatch(kStartEvents[startState_]);
        break;
    // Done and cancel do not go through Dispatch. Both stop the media controller and differ only
    // in the flag: false for done, true for cancel.
    case kDoneId:
        controller::CEditor::Instance().GetMediaController().Stop(false);
        break;
    case kCancelId:
        controller::CEditor::Instance().GetMediaController().Stop(true);
        break;
    case kNextSlideId:
        Dispatch(4);
        break;
    case kPrevSlideId:
        Dispatch(3);
        break;
    // Play, pause and resume share this id, so mode_ and not the button decides: mode 1 sends
    // event 2, modes 2 and above send 6, and mode 0 sends 0.
    case kPlayId:
        Dispatch(mode_ == 1 ? 2u : mode_ >= 2 ? 6u : 0u);
        break;
    case kStopId:
        Dispatch(1);
        break;
    case kCheckBoxId:
        // The state is flipped before the event goes out, so code that runs during Dispatch finds
        // the new value in checked_.
        SetCheckBox(!checked_);
        Dispatch(7);
        break;
    default:
        break;
    }
}

// Translates the key, keeps the text in tips_ for GetToolTip and renews the tool. An empty key
// gives an empty text without a lookup, and a null window is ignored. The text is stored even
// while the tooltip control has no window.
void CSyncButtonsCtrl::SetTip(HWND window, const std::wstring& key)
{
    if (!window)
        return;
    const std::wstring text = key.empty() ? std::wstring() : Translate(key);
    tips_[window] = text;
    if (!tooltip_.GetSafeHwnd())
        return;
    // A tool's text is replaced by adding the tool again.
    CWnd* tool = CWnd::FromHandle(window);
    tooltip_.DelTool(tool);
    tooltip_.AddTool(tool, text.c_str());
}

std::wstring CSyncButtonsCtrl::GetToolTip(UINT id, int which) const
{
    // GetButton is not const because it hands out pointers to members; here the button is only
    // read for its handle.
    auto self = const_cast<CSyncButtonsCtrl*>(this);
    CCustomButtonEx* button = self->GetButton(id, which);
    if (!button)
        return L"";
    auto found = tips_.find(button->m_hWnd);
    return found == tips_.end() ? L"" : found->second;
}

// Since some buttons share an id, which tells them apart: for kPlayId 1 is pause, 2 is resume and
// any other value is play; for the check box 1 is the second half and any other value the first.
// An unknown id gives null.
CCustomButtonEx* CSyncButtonsCtrl::GetButton(UINT id, int which)
{
    switch (id) {
    case kStartId:
        return &start_;
    case kDoneId:
        return &done_;
    case kCancelId:
        return &cancel_;
    case kNextSlideId:
        return &next_;
    case kPrevSlideId:
        return &prev_;
    case kPlayId:
        return which == 1 ? &pause_ : which == 2 ? &resume_ : &play_;
    case kStopId:
        return &stop_;
    case kCheckBoxId:
        return which == 1 ? &checkBox_.Second() : &checkBox_.First();
    default:
        return nullptr;
    }
}

// Sets the tips anew for the controller's present kind, so it has to run again after the kind
// changes. The tips of start_ and play_ are left out because they also depend on the start state,
// and SetStartButtonState sets them.
void CSyncButtonsCtrl::UpdateTexts()
{
    const int kind = Kind();
    SetTip(pause_, L"TQ_SYNC_TOOL_PAUSE");
    SetTip(prev_, L"TQ_SYNC_TOOL_GOTO_PREV_SLIDE");
    SetTip(next_, L"TQ_SYNC_TOOL_GOTO_NEXT_SLIDE");
    SetTip(slideTime_.GetSafeHwnd(), L"TQ_SYNC_TOOL_TIME");
    SetTip(resume_,
           ByKind(kind, L"TQ_SYNC_TOOL_RESUME_PREVIEW", L"TQ_SYNC_TOOL_RESUME_SYNC", L"TQ_SYNC_TOOL_RESUME_REC"));
    SetTip(stop_, ByKind(kind, L"TQ_SYNC_TOOL_STOP_PREVIEW", L"TQ_SYNC_TOOL_STOP_SYNC", L"TQ_SYNC_TOOL_STOP_REC"));
    const wchar_t* check =
        ByKind(kind, L"TQ_SYNC_TOOL_CHECKBOX_PREVIEW", L"TQ_SYNC_TOOL_CHECKBOX_SYNC", L"TQ_SYNC_TOOL_CHECKBOX_REC");
    SetTip(checkBox_.First(), check);
    SetTip(checkBox_.Second(), check);
    SetTip(done_, ByKind(kind, L"TQ_SYNC_TOOL_DONE_PREVIEW", L"TQ_SYNC_TOOL_DONE_SYNC", L"TQ_SYNC_TOOL_DONE_REC"));
    SetTip(cancel_, ByKind(kind, L"", L"TQ_SYNC_TOOL_CANCEL_SYNC", L"TQ_SYNC_TOOL_CANCEL_REC"));
}

void CSyncButtonsCtrl::EnablePrevSlide(bool enable)
{
    if (Changed(prevEnabled_, enable))
        Enable(prev_, enable);
}

void CSyncButtonsCtrl::EnableNextSlide(bool enable)
{
    if (Changed(nextEnabled_, enable))
        Enable(next_, enable);
}

void CSyncButtonsCtrl::EnableStop(bool enable)
{
    if (Changed(stopEnabled_, enable))
        Enable(stop_, enable);
}

void CSyncButtonsCtrl::EnableStartButton(bool enable)
{
    if (Changed(startEnabled_, enable))
        Enable(start_, enable);
}

// All three are switched together, although at most one is visible, so that a later change of mode
// shows a button in the right state.
void CSyncButtonsCtrl::EnablePlayButtons(bool enable)
{
    if (!Changed(playEnabled_, enable))
        return;
    Enable(play_, enable);
    Enable(pause_, enable);
    Enable(resume_, enable);
}

void CSyncButtonsCtrl::SetCheckBox(bool checked)
{
    // checkSet_ lets the first call through even when its value equals the one checked_ already
    // holds, so the picture is set at least once.
    if (checkSet_ && checked_ == checked)
        return;
    checkSet_ = true;
    checked_ = checked;
    checkBox_.SetState(checked ? CDoubleCustomButtonEx::kSecond : CDoubleCustomButtonEx::kFirst);
}

void CSyncButtonsCtrl::SetSessionMode(int mode)
{
    if (mode_ == mode)
        return;
    mode_ = mode;
    // For modes 0 to 4 exactly one of the three is visible; any other mode hides them all. In
    // modes 2 and 4 it is the play button, but its click sends event 6 instead of 0.
    ShowControl(play_, mode == 0 || mode == 2 || mode == 4);
    ShowControl(pause_, mode == 1);
    ShowControl(resume_, mode == 3);
    // The play button resumes a sync pass in mode 4, a preview otherwise.
    play_.SetIcon(icons_[mode == 4 ? kPlaySyncIcon : kPlayPreviewIcon]);
}

void CSyncButtonsCtrl::SetStartButtonState(int state)
{
    // States outside 0 to 9 are dropped and the old one stays, which keeps the table index below
    // in range.
    if (startState_ == state || state < 0 || state > 9)
        return;
    startState_ = state;
    // State 8 in a sync pass, for example, takes the preview caption, kPlayIcon and the tip from
    // column 1, and a later click sends kStartEvents[8], which is 0.
    const SStartButton& button = kStartButtons[state];
    start_.SetText(Translate(button.caption).c_str());
    start_.SetIcon(icons_[button.icon]);
    SetTip(start_, button.tips[KindColumn(Kind())]);
    const wchar_t* playTip = state == 2                                             ? L"TQ_SYNC_TOOL_RESUME_PREVIEW"
                             : state == 3                                           ? L"TQ_SYNC_TOOL_RESUME_SYNC"
                             : state == 5 || state == 7 || state == 8 || state == 9 ? L"TQ_SYNC_TOOL_START_PREVIEW"
                                                                                    : L"";
    SetTip(play_, playTip);
    RefreshMessage();
}

// The count is stored in every state but shows only in states 0, 1, 5 and 6; in the others it
// waits until the state changes.
void CSyncButtonsCtrl::SetAnimationsLeft(unsigned int steps)
{
    if (stepsLeft_ == static_cast<int>(steps))
        return;
    stepsLeft_ = static_cast<int>(steps);
    RefreshMessage();
}

void CSyncButtonsCtrl::RefreshMessage()
{
    switch (startState_) {
    case 0:
    case 1:
    case 5:
    case 6:
        // A negative count, which stands for none received, is shown as 0.
        messageText_ = Translate(L"TQ_SYNC_ANIM_LEFT") + std::to_wstring(stepsLeft_ < 0 ? 0 : stepsLeft_);
        break;
    case 2:
        messageText_ = Translate(L"TQ_SYNC_MSG_RESUME_PREVIEW");
        break;
    case 3:
        messageText_ = Translate(L"TQ_SYNC_MSG_RESUME_SYNC");
        break;
    case 4:
        messageText_ = Translate(L"TQ_SYNC_MSG_RESUME_RECORD");
        break;
    case 7:
        messageText_ = Translate(L"TQ_SYNC_MSG_START_RECORD");
        break;
    case 8:
        messageText_ = Translate(L"TQ_SYNC_MSG_START_PREVIEW");
        break;
    case 9:
        messageText_ = Translate(L"TQ_SYNC_MSG_START_SYNC");
        break;
    // SetStartButtonState stores only 0 to 9, so this branch covers a startState_ that no call has
    // set to one of these.
    default:
        messageText_.clear();
        break;
    }
    if (message_.GetSafeHwnd())
        message_.SetWindowText(messageText_.c_str());
}

void CSyncButtonsCtrl::SetSlideTime(unsigned int milliseconds)
{
    // The wide type keeps large times positive: 4294967295 does not turn into -1 in the
    // comparison.
    if (slideTimeMs_ == static_cast<long long>(milliseconds))
        return;
    slideTimeMs_ = milliseconds;
    slideTimeText_ = Translate(L"TQ_SYNC_SLIDE_TIME") + FormatTime(milliseconds, true);
    if (slideTime_.GetSafeHwnd())
        slideTime_.SetWindowText(slideTimeText_.c_str());
}

void CSyncButtonsCtrl::SetDoneIsExit(bool exit)
{
    if (Changed(doneIsExit_, exit))
        done_.SetText(Translate(exit ? L"TQ_SYNC_LBL_EXIT" : L"TQ_SYNC_LBL_DONE").c_str());
}

void CSyncButtonsCtrl::ShowCancelButton(bool show)
{
    if (!Changed(cancelShown_, show) || !done_.m_hWnd)
        return;
    // With cancel shown at 440, done moves left to 384 to make room; otherwise done takes 440
    // itself. The picture's size is passed along because this SetWindowPos call also sets the
    // size.
    ShowControl(cancel_, show);
    const SIZE size = done_.GetImageSize();
    const int left = show ? kDoneLeftWithCancel : kDoneLeftAlone;
    done_.SetWindowPos(nullptr, left, kDoneTop, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace libtamberly
