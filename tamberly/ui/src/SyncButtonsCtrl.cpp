#include <tamberly_ui/SyncButtonsCtrl.h>

#include <tamberly_ui/ButtonClick.h>

#include <libtamberly/Editor.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/TextHelpers.h>

#include <libi18n/Translate.h>

#include <dvkutils/format_time.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>

#include <win32/button.h>
#include <win32/static_control.h>

namespace libtamberly {

namespace {

const COLORREF kBackground = RGB(60, 65, 70);
const COLORREF kFrame = RGB(110, 116, 124);
const COLORREF kLabel = RGB(170, 170, 170);
const COLORREF kText = RGB(255, 255, 255);

// The toolbar's geometry: the large start button at the left, the slide
// buttons beside it over the check box, the texts and the done and cancel
// buttons at the right.
const CRect kStartRect(8, 6, 128, 62);
const CRect kPrevRect(136, 6, 164, 34);
const CRect kPlayRect(168, 6, 196, 34);
const CRect kNextRect(200, 6, 228, 34);
const CRect kStopRect(232, 6, 260, 34);
const CRect kCheckRect(136, 42, 154, 60);
const CRect kCheckLabelRect(158, 43, 262, 59);
const CRect kSlideTimeRect(270, 36, 492, 50);
const CRect kMessageRect(270, 50, 492, 64);
const int kButtonTop = 6;
const int kButtonWidth = 70;
const int kButtonHeight = 24;
const int kCancelLeft = 422;
const int kDoneLeftWithCancel = 346;
const int kDoneLeftAlone = 422;

struct SStartButton {
    const wchar_t* caption;
    const wchar_t* tips[3]; // kind 0, kind 1, kinds 2 and 3
};

const SStartButton kStartButtons[] = {
    {L"TQ_SYNC_LBL_NEXT_ANIM",
     {L"TQ_SYNC_TOOL_NEXT_ANIM_PREVIEW", L"TQ_SYNC_TOOL_NEXT_ANIM_SYNC", L"TQ_SYNC_TOOL_NEXT_ANIM_REC"}},
    {L"TQ_SYNC_LBL_NEXT_SLIDE",
     {L"TQ_SYNC_TOOL_NEXT_SLIDE_PREVIEW", L"TQ_SYNC_TOOL_NEXT_SLIDE_SYNC", L"TQ_SYNC_TOOL_NEXT_SLIDE_REC"}},
    {L"TQ_SYNC_LBL_RESUME_PREVIEW",
     {L"TQ_SYNC_TOOL_RESUME_PREVIEW", L"TQ_SYNC_TOOL_RESUME_PREVIEW", L"TQ_SYNC_TOOL_RESUME_PREVIEW"}},
    {L"TQ_SYNC_LBL_RESUME_SYNC",
     {L"TQ_SYNC_TOOL_RESUME_SYNC", L"TQ_SYNC_TOOL_RESUME_SYNC", L"TQ_SYNC_TOOL_RESUME_SYNC"}},
    {L"TQ_SYNC_LBL_RESUME_RECORD",
     {L"TQ_SYNC_TOOL_RESUME_REC", L"TQ_SYNC_TOOL_RESUME_REC", L"TQ_SYNC_TOOL_RESUME_REC"}},
    {L"TQ_SYNC_LBL_STOP", {L"TQ_SYNC_TOOL_STOP_PREVIEW", L"TQ_SYNC_TOOL_STOP_SYNC", L"TQ_SYNC_TOOL_STOP_REC"}},
    {L"TQ_SYNC_LBL_SKIP_TRANSITION",
     {L"TQ_SYNC_TOOL_SKIP_TRANSITION", L"TQ_SYNC_TOOL_SKIP_TRANSITION", L"TQ_SYNC_TOOL_SKIP_TRANSITION"}},
    {L"TQ_SYNC_LBL_START_RECORD", {L"TQ_SYNC_TOOL_START_REC", L"TQ_SYNC_TOOL_START_REC", L"TQ_SYNC_TOOL_START_REC"}},
    {L"TQ_SYNC_LBL_START_PREVIEW",
     {L"TQ_SYNC_TOOL_START_PREVIEW", L"TQ_SYNC_TOOL_START_PREVIEW", L"TQ_SYNC_TOOL_START_PREVIEW"}},
    {L"TQ_SYNC_LBL_START_SYNC", {L"TQ_SYNC_TOOL_START_SYNC", L"TQ_SYNC_TOOL_START_SYNC", L"TQ_SYNC_TOOL_START_SYNC"}},
};

/// The event the start button fires in each of its states.
const unsigned int kStartEvents[] = {5, 4, 6, 6, 6, 1, 8, 10, 0, 9};

/// Kind-dependent tooltips: kind 0, kind 1, kinds 2 and 3.
const wchar_t* ByKind(int kind, const wchar_t* preview, const wchar_t* sync, const wchar_t* record)
{
    return kind == ISyncController::kKindPreview ? preview : kind == ISyncController::kKindSync ? sync : record;
}

int KindColumn(int kind)
{
    return kind == ISyncController::kKindPreview ? 0 : kind == ISyncController::kKindSync ? 1 : 2;
}

bool Changed(int& last, bool value)
{
    if (last == static_cast<int>(value))
        return false;
    last = value;
    return true;
}

void Enable(CWnd& window, bool enable)
{
    if (window.GetSafeHwnd())
        window.EnableWindow(enable);
}

} // namespace

BEGIN_MESSAGE_MAP(CSyncButtonsCtrl, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CSyncButtonsCtrl::~CSyncButtonsCtrl()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CSyncButtonsCtrl::Create(CWnd* parent, const RECT& rect, UINT id)
{
    return CWnd::Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, parent, id);
}

int CSyncButtonsCtrl::Kind() const
{
    return controller::CEditor::Instance().GetSyncController().GetKind();
}

BOOL CSyncButtonsCtrl::CreateButton(CWnd& button, UINT id, const RECT& rect, const std::wstring& caption, bool visible)
{
    const DWORD style = WS_CHILD | BS_PUSHBUTTON | (visible ? WS_VISIBLE : 0);
    return button.Create(L"Button", caption.c_str(), style, rect, this, id);
}

BOOL CSyncButtonsCtrl::CreateText(CWnd& text, const RECT& rect)
{
    if (!text.Create(L"Static", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, rect, this, 0xFFFF))
        return FALSE;
    text.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(labelFont_)), FALSE);
    return TRUE;
}

int CSyncButtonsCtrl::OnCreate(LPCREATESTRUCTW create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    background_.CreateSolidBrush(kBackground);
    CreateFontWithFallback(labelFont_, 13, L"Segoe UI", FW_NORMAL);
    const CRect done(kDoneLeftAlone, kButtonTop, kDoneLeftAlone + kButtonWidth, kButtonTop + kButtonHeight);
    const CRect cancel(kCancelLeft, kButtonTop, kCancelLeft + kButtonWidth, kButtonTop + kButtonHeight);
    const bool made =
        CreateText(checkLabel_, kCheckLabelRect) && CreateText(slideTime_, kSlideTimeRect) &&
        CreateText(message_, kMessageRect) && CreateButton(start_, kStartId, kStartRect, L"") &&
        CreateButton(prev_, kPrevSlideId, kPrevRect, L"|<") && CreateButton(play_, kPlayId, kPlayRect, L">") &&
        CreateButton(pause_, kPlayId, kPlayRect, L"||", false) &&
        CreateButton(resume_, kPlayId, kPlayRect, L"(>)", false) &&
        CreateButton(next_, kNextSlideId, kNextRect, L">|") && CreateButton(stop_, kStopId, kStopRect, L"[]") &&
        CreateButton(unchecked_, kCheckBoxId, kCheckRect, L"") &&
        CreateButton(checkedButton_, kCheckBoxId, kCheckRect, L"x", false) &&
        CreateButton(done_, kDoneId, done, Translate(L"TQ_SYNC_LBL_DONE")) &&
        CreateButton(cancel_, kCancelId, cancel, Translate(L"TQ_SYNC_LBL_CANCEL"), false) && tooltip_.Create(this);
    if (!made)
        return -1;
    checkLabel_.SetWindowText(Translate(L"TQ_SYNC_LBL_CHECKBOX").c_str());
    for (CWnd* button :
         {&start_, &prev_, &play_, &pause_, &resume_, &next_, &stop_, &unchecked_, &checkedButton_, &done_, &cancel_})
        SetTip(*button, L"");
    return 0;
}

void CSyncButtonsCtrl::OnDestroy()
{
    tooltip_.DestroyWindow();
    tips_.clear();
    CWnd::OnDestroy();
}

BOOL CSyncButtonsCtrl::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillRect(&client, &background_);
    CBrush* previousBrush = dc->SelectObject(&background_);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, kFrame);
    CPen* previousPen = dc->SelectObject(&pen);
    dc->RoundRect(client.left + 1, client.top + 1, client.right - 1, client.bottom - 1, 8, 8);
    dc->SelectObject(previousPen);
    dc->SelectObject(previousBrush);
    return TRUE;
}

BOOL CSyncButtonsCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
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
    if (tooltip_.GetSafeHwnd())
        tooltip_.RelayEvent(message);
    return CWnd::PreTranslateMessage(message);
}

BOOL CSyncButtonsCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsButtonClick(wParam, lParam)) {
        OnButton(LOWORD(wParam));
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CSyncButtonsCtrl::OnButton(UINT id)
{
    switch (id) {
    case kStartId:
        if (startState_ >= 0 && startState_ < 10)
            Dispatch(kStartEvents[startState_]);
        break;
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
    case kPlayId:
        Dispatch(mode_ == 1 ? 2u : mode_ >= 2 ? 6u : 0u);
        break;
    case kStopId:
        Dispatch(1);
        break;
    case kCheckBoxId:
        SetCheckBox(!checked_);
        Dispatch(7);
        break;
    default:
        break;
    }
}

void CSyncButtonsCtrl::SetTip(CWnd& button, const std::wstring& key)
{
    const std::wstring text = key.empty() ? std::wstring() : Translate(key);
    tips_[button.GetSafeHwnd()] = text;
    if (!tooltip_.GetSafeHwnd())
        return;
    // A tool's text is replaced by adding the tool again.
    tooltip_.DelTool(&button);
    tooltip_.AddTool(&button, text.c_str());
}

std::wstring CSyncButtonsCtrl::GetToolTip(UINT id, int which) const
{
    auto self = const_cast<CSyncButtonsCtrl*>(this);
    CWnd* button = self->GetButton(id, which);
    if (!button)
        return L"";
    auto found = tips_.find(button->GetSafeHwnd());
    return found == tips_.end() ? L"" : found->second;
}

CWnd* CSyncButtonsCtrl::GetButton(UINT id, int which)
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
        return which == 1 ? &checkedButton_ : &unchecked_;
    default:
        return nullptr;
    }
}

void CSyncButtonsCtrl::UpdateTexts()
{
    const int kind = Kind();
    SetTip(pause_, L"TQ_SYNC_TOOL_PAUSE");
    SetTip(prev_, L"TQ_SYNC_TOOL_GOTO_PREV_SLIDE");
    SetTip(next_, L"TQ_SYNC_TOOL_GOTO_NEXT_SLIDE");
    SetTip(slideTime_, L"TQ_SYNC_TOOL_TIME");
    SetTip(resume_,
           ByKind(kind, L"TQ_SYNC_TOOL_RESUME_PREVIEW", L"TQ_SYNC_TOOL_RESUME_SYNC", L"TQ_SYNC_TOOL_RESUME_REC"));
    SetTip(stop_, ByKind(kind, L"TQ_SYNC_TOOL_STOP_PREVIEW", L"TQ_SYNC_TOOL_STOP_SYNC", L"TQ_SYNC_TOOL_STOP_REC"));
    const wchar_t* check =
        ByKind(kind, L"TQ_SYNC_TOOL_CHECKBOX_PREVIEW", L"TQ_SYNC_TOOL_CHECKBOX_SYNC", L"TQ_SYNC_TOOL_CHECKBOX_REC");
    SetTip(unchecked_, check);
    SetTip(checkedButton_, check);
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
    if (checkSet_ && checked_ == checked)
        return;
    checkSet_ = true;
    checked_ = checked;
    ShowControl(checkedButton_, checked);
    ShowControl(unchecked_, !checked);
}

void CSyncButtonsCtrl::SetSessionMode(int mode)
{
    if (mode_ == mode)
        return;
    mode_ = mode;
    ShowControl(play_, mode == 0 || mode == 2 || mode == 4);
    ShowControl(pause_, mode == 1);
    ShowControl(resume_, mode == 3);
    // The play button resumes a sync pass in mode 4, a preview otherwise.
    if (play_.GetSafeHwnd())
        play_.SetWindowText(mode == 4 ? L">>" : L">");
}

void CSyncButtonsCtrl::SetStartButtonState(int state)
{
    if (startState_ == state || state < 0 || state > 9)
        return;
    startState_ = state;
    const SStartButton& button = kStartButtons[state];
    if (start_.GetSafeHwnd())
        start_.SetWindowText(Translate(button.caption).c_str());
    SetTip(start_, button.tips[KindColumn(Kind())]);
    const wchar_t* playTip = state == 2                                             ? L"TQ_SYNC_TOOL_RESUME_PREVIEW"
                             : state == 3                                           ? L"TQ_SYNC_TOOL_RESUME_SYNC"
                             : state == 5 || state == 7 || state == 8 || state == 9 ? L"TQ_SYNC_TOOL_START_PREVIEW"
                                                                                    : L"";
    SetTip(play_, playTip);
    RefreshMessage();
}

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
    default:
        messageText_.clear();
        break;
    }
    if (message_.GetSafeHwnd())
        message_.SetWindowText(messageText_.c_str());
}

void CSyncButtonsCtrl::SetSlideTime(unsigned int milliseconds)
{
    if (slideTimeMs_ == static_cast<long long>(milliseconds))
        return;
    slideTimeMs_ = milliseconds;
    slideTimeText_ = Translate(L"TQ_SYNC_SLIDE_TIME") + FormatTime(milliseconds, true);
    if (slideTime_.GetSafeHwnd())
        slideTime_.SetWindowText(slideTimeText_.c_str());
}

void CSyncButtonsCtrl::SetDoneIsExit(bool exit)
{
    if (Changed(doneIsExit_, exit) && done_.GetSafeHwnd())
        done_.SetWindowText(Translate(exit ? L"TQ_SYNC_LBL_EXIT" : L"TQ_SYNC_LBL_DONE").c_str());
}

void CSyncButtonsCtrl::ShowCancelButton(bool show)
{
    if (!Changed(cancelShown_, show) || !done_.GetSafeHwnd())
        return;
    ShowControl(cancel_, show);
    const int left = show ? kDoneLeftWithCancel : kDoneLeftAlone;
    done_.SetWindowPos(nullptr, left, kButtonTop, kButtonWidth, kButtonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace libtamberly
