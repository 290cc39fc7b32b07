/*
 * Runs the modal dialog that records an audio or video narration slide by slide, the kind being
 * fixed by one constructor flag. Clicks become numbered events sent through Fire, while the
 * attached sync controller drives the view methods that set captions, pictures, enabling and
 * texts. Those methods also store startState_ and sessionMode_, which decide what the next click
 * sends. Slide number, notes and list selection follow the cursor through OnCursorChanged. The
 * controller is attached once the controls are bound in OnInitDialog and detached in OnDestroy,
 * and closing goes through EndSession.
 */
#include <tamberly_ui/RecordNarrationDlg.h>

#include <tamberly_ui/OptionsDlg.h>
#include <tamberly_ui/OptionsDlgController.h>

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/IMediaDeviceEnum.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/IViewable.h>
#include <libtamberly/RecordSettings.h>
#include <libtamberly/Settings.h>

#include <libpresentation/IAudioTracks.h>
#include <libpresentation/IMediaTrack.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoTracks.h>

#include <libribbon/DisabledImage.h>

#include <dvkutils/format_time.h>
#include <dvkutils/gdiplus.h>
#include <dvkutils/replace_all.h>
#include <libi18n/Translate.h>

#include <gdiplus/gdiplus.h>

#include <win32/icon.h>
#include <win32/message_box.h>
#include <win32/metrics.h>
#include <win32/window.h>

#include <vector>

namespace libtamberly {

namespace {

controller::CEditor& Editor()
{
    return controller::CEditor::Instance();
}

ISyncController& Sync()
{
    return Editor().GetSyncController();
}

// One row of the table SetStartButtonState searches: the state to match, the translation key of
// the caption and the resource id of the picture.
struct SStartButton {
    int state;
    const wchar_t* caption;
    unsigned int image;
};

// The start button's caption and picture by what it does next; other states
// show no caption and keep the picture.
constexpr SStartButton kStartButtons[] = {
    {0, L"TQ_NAR_DLG_NEXT_ANIM", 450},  {1, L"TQ_NAR_DLG_NEXT_SLIDE", 451}, {2, L"TQ_NAR_DLG_RESUME_PREVIEW", 454},
    {4, L"TQ_NAR_DLG_RESUME_REC", 457}, {5, L"TQ_NAR_DLG_STOP", 459},       {7, L"TQ_NAR_DLG_START_REC", 457},
};

// The pictures of the small buttons, each with the picture its greyed copy is made from.
constexpr unsigned int kPlayImage = 455, kPlayDisabledImage = 466;
constexpr unsigned int kPauseImage = 453, kPauseDisabledImage = 464;
constexpr unsigned int kRecordImage = 458, kRecordDisabledImage = 469;
constexpr unsigned int kStopImage = 460, kStopDisabledImage = 471;
constexpr unsigned int kNextImage = 452, kNextDisabledImage = 463;
constexpr unsigned int kPreviousImage = 456, kPreviousDisabledImage = 467;

// What a slide already holds of one kind of track. CheckSlide turns it into a decision: None lets
// recording go on, Inside of the recorded kind asks whether to overwrite, and Crossing refuses it.
enum class ETrackPlace { None, Inside, Crossing };

/// Where the tracks of a list lie against the slide: crossing one of its
/// edges wins over lying inside it.
ETrackPlace PlaceOfTracks(const libpresentation::media::IMediaTracks* tracks, const libpresentation::ISlide& slide)
{
    ETrackPlace place = ETrackPlace::None;
    // A missing list counts like an empty one.
    if (!tracks)
        return place;
    const std::uint32_t start = slide.GetStartTime();
    const std::uint32_t end = slide.GetEndTime();
    for (unsigned int i = 0; i < tracks->GetCount(); ++i) {
        const libpresentation::media::IMediaTrack* track = tracks->GetTrack(i);
        const std::uint32_t trackStart = track->GetStartTime();
        const std::uint32_t trackEnd = trackStart + track->GetDuration();
        // The comparisons are strict, so a track that merely touches a slide edge does not cross
        // it. For a slide from 5000 to 9000, a track from 4000 to 6000 crosses the start, one from
        // 2000 to 5000 gives None, and one from 5000 to 9000 passes on to the test below and
        // counts as Inside.
        const bool crosses = (start > trackStart && start < trackEnd) || (end > trackStart && end < trackEnd);
        if (crosses)
            return ETrackPlace::Crossing;
        if (trackStart >= start && trackEnd <= end)
            place = ETrackPlace::Inside;
    }
    return place;
}

/// The text a user typed, with the line ends the stored notes use: typed
/// breaks come as CR LF, and notes kept with bare LF stay so.
std::wstring InNotesLineEnds(const std::wstring& typed, const std::wstring& stored)
{
    // Notes without a break so far, or with a CR anywhere, take the typed text as it is. Otherwise
    // the breaks are converted: with "a\nb" stored, typing "a\r\nb\r\nc" gives "a\nb\nc".
    if (stored.find(L'\r') != std::wstring::npos || stored.find(L'\n') == std::wstring::npos)
        return typed;
    return ReplaceAll(typed, L"\r\n", L"\n");
}

std::wstring WindowText(HWND window)
{
    // The extra character is for the terminating null, so an empty window still gets a valid
    // buffer.
    std::vector<wchar_t> text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    // Built up to the first null, because the reported length may be larger than the text really
    // copied.
    return text.data();
}

} // namespace

CRecordNarrationDlg::CIconButtonBig::CIconButtonBig() : CIconButton(ImageAbove)
{
    SetHorizontalMargin(5);
    SetMultiLine(true);
}

CRecordNarrationDlg::CIconButtonCenterNoText::CIconButtonCenterNoText() : CIconButton(ImageLeft)
{
    SetText(L"");
}

CRecordNarrationDlg::CRecordNarrationDlg(bool audio) : audio_(audio)
{
    // The count is read once, and the slide line and OnCursorChanged work from this copy for as
    // long as the dialog lives.
    if (const auto presentation = Editor().GetPresentation())
        slideCount_ = presentation->GetSlides()->GetCount();
}

// The shown number is one-based: the slide at index 2 starts with "3. (" and its duration. Since
// the duration is part of the text, a recording that changes it leaves the entry stale until
// RefreshSlideEntry builds it again.
std::wstring CRecordNarrationDlg::SlideEntry(const libpresentation::ISlide& slide)
{
    std::wstring entry = std::to_wstring(slide.GetIndex() + 1) + L". (" + FormatTime(slide.GetDuration(), false) + L")";
    const std::wstring title = slide.GetTitle();
    if (!title.empty())
        entry += L" " + title;
    return entry;
}

// Hands an event number to the registered listeners. The numbers are a contract with them: the
// handlers here send 0 to 7 and 10 to 13, so renumbering one side alone would misroute clicks.
void CRecordNarrationDlg::Fire(unsigned int event)
{
    CEventDispatcherImpl<ISyncButtons, unsigned int>::Dispatch(event);
}

LRESULT CRecordNarrationDlg::OnInitDialog(UINT, WPARAM, LPARAM, BOOL&)
{
    CenterWindow(GetParent());
    SetWindowText(Translate(audio_ ? L"TQ_NAR_DLG_TITLE_AUDIO" : L"TQ_NAR_DLG_TITLE_VIDEO").c_str());
    if (HICON big = ::LoadIconW(nullptr, MAKEINTRESOURCEW(128)))
        SetIcon(big, TRUE);
    if (HICON small =
            static_cast<HICON>(::LoadImageW(nullptr, MAKEINTRESOURCEW(128), IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                            ::GetSystemMetrics(SM_CYSMICON), 0)))
        SetIcon(small, FALSE);
    // Must run before the measuring below. For audio it shifts the controls and narrows the
    // window, and fullClientWidth_ and notesLeft_ have to describe the final layout.
    LayOutForKind();

    notes_ = GetDlgItem(IDC_NOTES);
    showNotes_ = GetDlgItem(IDC_SHOW_NOTES);
    showNotes_.SetCheck(Editor().GetSettings().GetShowNotes() ? BST_CHECKED : BST_UNCHECKED);
    RECT client;
    GetClientRect(&client);
    fullClientWidth_ = client.right;
    RECT notes;
    notes_.GetWindowRect(&notes);
    ScreenToClient(&notes);
    notesLeft_ = notes.left;
    ApplyNotesWidth();

    panel_.SubclassWindow(GetDlgItem(IDC_INFO));
    thisSlideOnly_ = GetDlgItem(IDC_THIS_SLIDE_ONLY);
    slides_ = GetDlgItem(IDC_SLIDES);
    FillSlideList();

    // The video goes straight into the placeholder's window.
    HWND video = GetDlgItem(IDC_VIDEO);
    RECT videoRect;
    ::GetClientRect(video, &videoRect);
    IPlaybackController& playback = Editor().GetPlaybackController();
    playback.SetVideoWindow(video);
    playback.SetVideoRect(0, 0, videoRect.right, videoRect.bottom);
    // The record controller shares the placeholder with playback, provided it can show video; the
    // cast gives null when it is not an IViewable.
    if (auto* recordView = dynamic_cast<IViewable*>(&Editor().GetRecordController())) {
        recordView->SetVideoWindow(video);
        recordView->SetVideoRect(0, 0, videoRect.right, videoRect.bottom);
    }
    Sync().Begin(audio_ ? ISyncController::kKindRecordAudio : ISyncController::kKindRecordVideo, 2);
    playback.ReloadTracks();
    playback.MoveTo(GetCursorObject().GetPosition());

    startButton_.SubclassWindow(GetDlgItem(IDC_START));
    playButton_.SubclassWindow(GetDlgItem(IDC_PLAY));
    stopButton_.SubclassWindow(GetDlgItem(IDC_STOP));
    nextButton_.SubclassWindow(GetDlgItem(IDC_NEXT));
    previousButton_.SubclassWindow(GetDlgItem(IDC_PREVIOUS));
    SetButtonImages(stopButton_, kStopImage, kStopDisabledImage);
    SetButtonImages(nextButton_, kNextImage, kNextDisabledImage);
    SetButtonImages(previousButton_, kPreviousImage, kPreviousDisabledImage);

    // Attached after the buttons, panel and list are bound, because the view methods write
    // straight to these controls.
    Sync().AttachView(this);
    OnCursorChanged(GetCursorObject().GetPosition());
    // Called explicitly because OnCursorChanged returns early when the cursor's slide equals
    // currentSlide_, which would leave the line and the notes unfilled.
    RefreshSlideLine();
    RefreshNotes();
    return TRUE;
}

// Audio needs no picture, so the placeholder is hidden and the room up to its right edge is
// removed. With that edge at 330, the other children move 330 pixels left and the window becomes
// 330 narrower. The video layout stays as the resource has it.
void CRecordNarrationDlg::LayOutForKind()
{
    if (!audio_)
        return;
    HWND video = GetDlgItem(IDC_VIDEO);
    RECT placeholder;
    ::GetWindowRect(video, &placeholder);
    ScreenToClient(&placeholder);
    ::ShowWindow(video, SW_HIDE);
    const int shift = placeholder.right;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == video)
            continue;
        RECT rect;
        ::GetWindowRect(child, &rect);
        // Children are positioned in client coordinates of their parent, while GetWindowRect
        // delivers screen coordinates.
        ScreenToClient(&rect);
        ::SetWindowPos(child, nullptr, rect.left - shift, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.right - window.left - shift, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Shows or hides the notes by widening the window or cutting it off at their left edge; the notes
// control itself is not touched. The height stays as it is.
void CRecordNarrationDlg::ApplyNotesWidth()
{
    const int width = Editor().GetSettings().GetShowNotes() ? fullClientWidth_ : notesLeft_;
    RECT client;
    GetClientRect(&client);
    ResizeClient(width, client.bottom);
}

void CRecordNarrationDlg::FillSlideList()
{
    slides_.ResetContent();
    const auto presentation = Editor().GetPresentation();
    if (!presentation)
        return;
    libpresentation::ISlides& slides = *presentation->GetSlides();
    for (unsigned int i = 0; i < slides.GetCount(); ++i)
        slides_.AddString(SlideEntry(slides.GetSlide(i)).c_str());
    // A negative index means no slide was found at the cursor, and the last slide is selected
    // instead. With no slides the index stays negative and nothing is selected.
    int index = controller::FindSlideIndexAtTime(GetCursorObject().GetPosition(), true);
    if (index < 0 && slides.GetCount() > 0)
        index = static_cast<int>(slides.GetCount()) - 1;
    slides_.SetCurSel(index);
}

// Rewrites one entry by removing it and inserting a new text at the same place. An index outside
// the presentation is ignored, so callers may pass -1 or the result of a failed search.
void CRecordNarrationDlg::RefreshSlideEntry(int index)
{
    const auto presentation = Editor().GetPresentation();
    if (!presentation || index < 0 || static_cast<unsigned int>(index) >= presentation->GetSlides()->GetCount())
        return;
    // Deleting the selected entry drops the selection, so it is remembered here and set again at
    // the end.
    const int selected = slides_.GetCurSel();
    slides_.DeleteString(static_cast<UINT>(index));
    slides_.InsertString(index,
                         SlideEntry(presentation->GetSlides()->GetSlide(static_cast<unsigned int>(index))).c_str());
    slides_.SetCurSel(selected);
}

void CRecordNarrationDlg::RefreshSlideLine()
{
    std::wstring line = Translate(L"TQ_NAR_DLG_SLIDE_TEXT");
    line = ReplaceAll(line, L"{SLIDE_INDEX}", std::to_wstring(currentSlide_ + 1));
    line = ReplaceAll(line, L"{SLIDE_COUNT}", std::to_wstring(slideCount_));
    panel_.SetSlideText(line);
}

// Picks the message from startState_, so it has to run after each change of that state or of
// stepsLeft_. A state without a case, such as 3, clears the line. The device is looked up just for
// state 7, where its absence replaces the invitation to record.
void CRecordNarrationDlg::RefreshMessageLine()
{
    std::wstring line;
    switch (startState_) {
    case 0:
    case 1:
    case 5:
    case 6:
        line = Translate(L"TQ_NAR_DLG_ANIM_LEFT") + std::to_wstring(stepsLeft_);
        break;
    case 2:
        line = Translate(L"TQ_NAR_DLG_MSG_RESUME_PREVIEW");
        break;
    case 4:
        line = Translate(L"TQ_NAR_DLG_MSG_RESUME_RECORD");
        break;
    case 7:
        if (HasDevice())
            line = Translate(audio_ ? L"TQ_NAR_DLG_MSG_START_RECORD_AUDIO" : L"TQ_NAR_DLG_MSG_START_RECORD_VIDEO");
        else
            line = Translate(audio_ ? L"TQ_NAR_DLG_MSG_NO_DEVICE_AUDIO" : L"TQ_NAR_DLG_MSG_NO_DEVICE_VIDEO");
        break;
    default:
        break;
    }
    panel_.SetMessageText(line);
}

void CRecordNarrationDlg::RefreshNotes()
{
    // There is no notes control before OnInitDialog binds it or after OnDestroy detaches it.
    if (!notes_.m_hWnd)
        return;
    libpresentation::ISlide* slide = controller::GetSlideAtCursor();
    // Staying on the same slide must not reload the text, which would reset the caret while the
    // user types. A null slide does go on, to empty the control.
    if (slide == notesSlide_ && slide)
        return;
    notesSlide_ = slide;
    shownNotes_ = slide ? slide->GetNotes() : std::wstring();
    // Shown as stored: the edit breaks lines at CR LF, LF and CR alike.
    settingNotes_ = true;
    // Setting the text makes a multi-line or single-line edit report changes synchronously in some
    // cases, so the flag around this call keeps OnNotesChanged from taking it for typing.
    notes_.SetWindowText(shownNotes_.c_str());
    settingNotes_ = false;
}

LRESULT CRecordNarrationDlg::OnNotesChanged(WORD, WORD, HWND, BOOL&)
{
    // Text set by RefreshNotes is not a user's change, and without a slide there is nowhere to
    // store one.
    if (settingNotes_ || !notesSlide_)
        return 0;
    const std::wstring text = WindowText(notes_);
    if (text == shownNotes_)
        return 0;
    const std::wstring notes = InNotesLineEnds(text, notesSlide_->GetNotes());
    shownNotes_ = text;
    // The comparison is made after the line ends are adapted, so a difference in breaks alone does
    // not mark the presentation as modified.
    if (notes != notesSlide_->GetNotes())
        notesSlide_->SetNotes(notes); // the model records the change; the document reports it
    return 0;
}

bool CRecordNarrationDlg::HasDevice() const
{
    return audio_ ? HasAudioCaptureDevice() : HasVideoCaptureDevice();
}

// Combines what the controller asked for with what the machine can do: in state 7 a missing
// capture device keeps the button grey. startEnabled_ itself is left alone, so the request takes
// effect again once the state changes.
void CRecordNarrationDlg::ApplyStartButtonEnabling()
{
    bool enable = startEnabled_;
    if (startState_ == 7 && !HasDevice())
        enable = false;
    ::EnableWindow(GetDlgItem(IDC_START), enable);
}

void CRecordNarrationDlg::Enable(HWND item, std::optional<bool>& last, bool enable)
{
    // An empty optional equals neither true nor false, so the first call always reaches the
    // window; later calls with the same value are dropped.
    if (last == enable)
        return;
    last = enable;
    ::EnableWindow(item, enable);
}

// Loads a picture on first use and shares it afterwards. If loading yields null, the entry stays
// empty and the next request tries again.
std::shared_ptr<Gdiplus::Bitmap> CRecordNarrationDlg::Image(unsigned int id)
{
    std::shared_ptr<Gdiplus::Bitmap>& image = images_[id];
    if (!image)
        image.reset(dvkutils::load_image_from_resource(id, nullptr, RT_RCDATA));
    return image;
}

std::shared_ptr<Gdiplus::Bitmap> CRecordNarrationDlg::DisabledImage(unsigned int id)
{
    std::shared_ptr<Gdiplus::Bitmap>& image = disabledImages_[id];
    if (!image)
        image = CreateDisabledImage(Image(id));
    return image;
}

void CRecordNarrationDlg::SetButtonImages(CIconButton& button, unsigned int id, unsigned int disabledId)
{
    button.SetImage(Image(id));
    button.SetDisabledImage(DisabledImage(disabledId));
}

void CRecordNarrationDlg::EnablePrevSlide(bool enable)
{
    Enable(GetDlgItem(IDC_PREVIOUS), prevEnabled_, enable);
}

void CRecordNarrationDlg::EnableNextSlide(bool enable)
{
    Enable(GetDlgItem(IDC_NEXT), nextEnabled_, enable);
}

// Stop and the pair of slide list and settings button are opposites: while stopping is possible,
// neither another slide nor other settings can be chosen.
void CRecordNarrationDlg::EnableStop(bool enable)
{
    // Done before the early return, so that even a repeated call with false forgets the recording.
    if (!enable)
        recordingMade_ = false;
    if (stopEnabled_ == enable)
        return;
    stopEnabled_ = enable;
    ::EnableWindow(GetDlgItem(IDC_STOP), enable);
    ::EnableWindow(GetDlgItem(IDC_SLIDES), !enable);
    ::EnableWindow(GetDlgItem(IDC_SETTINGS), !enable);
}

void CRecordNarrationDlg::SetCheckBox(bool checked)
{
    // Compares with the last known value, not the control. This works because OnThisSlideOnly
    // writes the user's own clicks to checked_ too.
    if (checked_ == checked)
        return;
    checked_ = checked;
    thisSlideOnly_.SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

bool CRecordNarrationDlg::IsCheckBoxChecked() const
{
    return thisSlideOnly_.m_hWnd && thisSlideOnly_.GetCheck() == BST_CHECKED;
}

void CRecordNarrationDlg::SetStartButtonState(int state)
{
    if (state == startState_)
        return;
    // Stored before the refreshes below, as both the message line and the enabling read it.
    startState_ = state;
    std::wstring caption;
    for (const SStartButton& button : kStartButtons) {
        if (button.state == state) {
            caption = Translate(button.caption);
            // The greyed copy comes from the same picture here, unlike the small buttons, which
            // have a separate source for it.
            SetButtonImages(startButton_, button.image, button.image);
        }
    }
    startButton_.SetText(caption.c_str());
    RefreshMessageLine();
    ApplyStartButtonEnabling();
}

void CRecordNarrationDlg::EnableStartButton(bool enable)
{
    startEnabled_ = enable;
    ApplyStartButtonEnabling();
}

// Chooses the play button's picture to match what OnPlay will send: modes 0 and 2 show play, 1
// shows pause and 3 shows record. Another mode keeps the previous picture, and OnPlay then sends
// nothing.
void CRecordNarrationDlg::SetSessionMode(int mode)
{
    if (mode == sessionMode_)
        return;
    sessionMode_ = mode;
    if (mode == 0 || mode == 2)
        SetButtonImages(playButton_, kPlayImage, kPlayDisabledImage);
    else if (mode == 1)
        SetButtonImages(playButton_, kPauseImage, kPauseDisabledImage);
    else if (mode == 3)
        SetButtonImages(playButton_, kRecordImage, kRecordDisabledImage);
}

void CRecordNarrationDlg::EnablePlayButtons(bool enable)
{
    Enable(GetDlgItem(IDC_PLAY), playEnabled_, enable);
}

void CRecordNarrationDlg::SetAnimationsLeft(unsigned int steps)
{
    stepsLeft_ = steps;
    RefreshMessageLine();
}

void CRecordNarrationDlg::SetSlideTime(unsigned int milliseconds)
{
    if (slideTime_ == milliseconds)
        return;
    slideTime_ = milliseconds;
    panel_.SetTimeText(Translate(L"TQ_NAR_DLG_SLIDE_TIME") + FormatTime(milliseconds, false));
}

void CRecordNarrationDlg::OnCursorChanged(unsigned int position)
{
    // The controller may report a position while there is no window to update.
    if (!m_hWnd)
        return;
    int index = controller::FindSlideIndexAtTime(position, true);
    // Past the last slide the last one stays current. For 8 slides that is index 7, and for none
    // it is -1.
    if (index < 0)
        index = static_cast<int>(slideCount_) - 1;
    if (index == currentSlide_)
        return;
    currentSlide_ = index;
    slides_.SetCurSel(index);
    RefreshSlideLine();
    RefreshNotes();
}

// Going topmost and straight back lifts the dialog above the other ordinary windows without
// pinning it there. The message is left unhandled so that default processing still takes place.
LRESULT CRecordNarrationDlg::OnShowWindow(UINT, WPARAM shown, LPARAM, BOOL& handled)
{
    handled = FALSE;
    if (shown) {
        SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    return 0;
}

// Releases the wrappers from their windows, which are about to be destroyed, then closes playback
// and takes this dialog away from the sync controller so that it keeps no pointer to a closed
// view.
LRESULT CRecordNarrationDlg::OnDestroy(UINT, WPARAM, LPARAM, BOOL& handled)
{
    handled = FALSE;
    panel_.UnsubclassWindow();
    CIconButton* buttons[] = {&startButton_, &playButton_, &stopButton_, &nextButton_, &previousButton_};
    for (CIconButton* button : buttons)
        button->UnsubclassWindow();
    showNotes_.Detach();
    thisSlideOnly_.Detach();
    notes_.Detach();
    slides_.Detach();
    Editor().GetPlaybackController().Close();
    Sync().AttachView(nullptr);
    return 0;
}

// Ends the run before the dialog, whatever the result. The result tells the caller how it was
// closed: IDOK, IDCANCEL or kOpenEditor.
void CRecordNarrationDlg::EndSession(INT_PTR result)
{
    Sync().EndRun(false);
    EndDialog(result);
}

bool CRecordNarrationDlg::SaveAndEnd()
{
    // A failed save keeps the dialog, and what was recorded, open.
    if (Editor().IsPresentationModified(nullptr) && !Editor().Save())
        return false;
    EndSession(IDOK);
    return true;
}

LRESULT CRecordNarrationDlg::OnOk(WORD, WORD, HWND, BOOL&)
{
    // The pass is stopped first, so the check for modifications and the save come after it.
    Sync().StopPass();
    SaveAndEnd();
    return 0;
}

// Closes at once when nothing was modified. Otherwise Yes saves and closes, No closes without
// saving, and Cancel keeps the dialog open, though the pass has been stopped by then.
LRESULT CRecordNarrationDlg::OnCancel(WORD, WORD, HWND, BOOL&)
{
    Sync().StopPass();
    if (!Editor().IsPresentationModified(nullptr)) {
        EndSession(IDCANCEL);
        return 0;
    }
    const std::wstring title = WindowText(m_hWnd);
    switch (::MessageBoxW(m_hWnd, Translate(L"TQ_NAR_DLG_SAVE_CHANGES_QUESTION").c_str(), title.c_str(),
                          MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        SaveAndEnd();
        break;
    case IDNO:
        EndSession(IDCANCEL);
        break;
    default:
        break;
    }
    return 0;
}

// The meaning of a click depends on startState_, in step with the captions in kStartButtons.
// States 2 and 4 both resume, with the same event OnPlay sends in modes 2 and 3.
LRESULT CRecordNarrationDlg::OnStart(WORD, WORD, HWND, BOOL&)
{
    switch (startState_) {
    case 0:
        Fire(5);
        break;
    case 1:
        NextSlide();
        break;
    case 2:
    case 4:
        Fire(6);
        break;
    case 5:
        StopSession();
        break;
    case 7:
        StartRecording();
        break;
    default:
        break;
    }
    return 0;
}

LRESULT CRecordNarrationDlg::OnShowNotes(WORD, WORD, HWND, BOOL&)
{
    CSettings& settings = Editor().GetSettings();
    // The setting is flipped and the box is not read; they agree because OnInitDialog checks the
    // box from this same setting.
    settings.SetShowNotes(!settings.GetShowNotes());
    ApplyNotesWidth();
    return 0;
}

LRESULT CRecordNarrationDlg::OnThisSlideOnly(WORD, WORD, HWND, BOOL&)
{
    // Recorded before the event goes out, so a SetCheckBox call made in response compares with
    // what the box really shows.
    checked_ = IsCheckBoxChecked();
    Fire(7);
    return 0;
}

LRESULT CRecordNarrationDlg::OnPrevious(WORD, WORD, HWND, BOOL&)
{
    Fire(3);
    return 0;
}

LRESULT CRecordNarrationDlg::OnNext(WORD, WORD, HWND, BOOL&)
{
    NextSlide();
    return 0;
}

LRESULT CRecordNarrationDlg::OnStop(WORD, WORD, HWND, BOOL&)
{
    StopSession();
    return 0;
}

LRESULT CRecordNarrationDlg::OnPlay(WORD, WORD, HWND, BOOL&)
{
    RepaintVideo();
    switch (sessionMode_) {
    case 0:
        Fire(0);
        break;
    case 1:
        Fire(2);
        break;
    case 2:
    case 3:
        Fire(6);
        break;
    default:
        break;
    }
    return 0;
}

LRESULT CRecordNarrationDlg::OnSettings(WORD, WORD, HWND, BOOL&)
{
    CSettings& settings = Editor().GetSettings();
    // The options dialog works on the live settings, so copies are kept to put back if it is not
    // confirmed. Just the recording settings and the empty slide duration are restored.
    const CRecordSettings keptRecord = settings.GetRecordSettings();
    const std::uint32_t keptDuration = settings.GetEmptySlideDuration();
    COptionsDlgController controller(&settings);
    COptionsDlg dialog(&controller);
    if (dialog.DoModal(m_hWnd) == IDOK) {
        settings.Save();
        if (!audio_)
            Fire(13);
        return 0;
    }
    settings.GetRecordSettings() = keptRecord;
    settings.SetEmptySlideDuration(keptDuration);
    return 0;
}

LRESULT CRecordNarrationDlg::OnSlideChosen(WORD, WORD, HWND, BOOL&)
{
    const int index = slides_.GetCurSel();
    if (index >= 0)
        Sync().GotoSlide(index);
    return 0;
}

void CRecordNarrationDlg::RepaintVideo()
{
    ::InvalidateRect(GetDlgItem(IDC_VIDEO), nullptr, TRUE);
}

// Asks about existing tracks before anything is sent, so a refusal leaves the session as it was.
void CRecordNarrationDlg::StartRecording()
{
    if (!CheckSlide())
        return;
    Fire(10);
    // Set after the event, since an EnableStop(false) made while it is handled would clear the
    // flag.
    recordingMade_ = true;
}

// Without a recording this simply asks for the next slide. During one, event 11 goes out first,
// then the display catches up with the cursor and the new slide is checked: event 12 carries on
// there, event 1 stops.
void CRecordNarrationDlg::NextSlide()
{
    if (!recordingMade_) {
        Fire(4);
        return;
    }
    Fire(11);
    OnCursorChanged(GetCursorObject().GetPosition());
    SetSlideTime(0);
    // The slide just left may have a new duration. With currentSlide_ at 3, the entry at index 2
    // is rewritten; on the first slide the index is -1 and is ignored.
    RefreshSlideEntry(currentSlide_ - 1);
    if (CheckSlide())
        Fire(12);
    else
        Fire(1);
}

void CRecordNarrationDlg::StopSession()
{
    // Copied before event 1, whose handling may call EnableStop(false) and so clear the member.
    const bool made = recordingMade_;
    RepaintVideo();
    Fire(1);
    if (made)
        RefreshSlideEntry(controller::FindSlideIndexAtTime(GetCursorObject().GetPosition(), true));
}

// Decides whether the slide at the cursor may be recorded, asking the user where tracks are in the
// way. Without a slide or a presentation there is nothing to overwrite, so the answer is true.
bool CRecordNarrationDlg::CheckSlide()
{
    libpresentation::ISlide* slide = controller::GetSlideAtCursor();
    const auto presentation = Editor().GetPresentation();
    if (!slide || !presentation)
        return true;
    const auto narration = presentation->GetNarration();
    const libpresentation::media::IMediaTracks* audio = narration->GetAudioTracks().get();
    const libpresentation::media::IMediaTracks* video = narration->GetVideoTracks().get();
    const ETrackPlace own = PlaceOfTracks(audio_ ? audio : video, *slide);
    const ETrackPlace other = PlaceOfTracks(audio_ ? video : audio, *slide);
    // A crossing track of the recorded kind is reported ahead of one of the other kind. Tracks of
    // the other kind lying inside the slide do not matter.
    const wchar_t* crossing = own == ETrackPlace::Crossing     ? L"TQ_NAR_DLG_LAUNCH_CHANGES_QUESTION"
                              : other == ETrackPlace::Crossing ? L"TQ_NAR_DLG_LAUNCH_CHANGES_QUESTION_OTHER"
                                                               : nullptr;
    // Recording is refused whatever the answer. Yes also closes the dialog with kOpenEditor, after
    // setting this slide as the editor's start.
    if (crossing) {
        if (::MessageBoxW(m_hWnd, Translate(crossing).c_str(), nullptr, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            Editor().SetStartSlideIndex(static_cast<int>(slide->GetIndex()));
            Sync().StopPass();
            EndSession(kOpenEditor);
        }
        return false;
    }
    if (own == ETrackPlace::Inside)
        return ::MessageBoxW(m_hWnd, Translate(L"TQ_NAR_DLG_OWERWRITE_QUESTION").c_str(), nullptr,
                             MB_YESNO | MB_ICONQUESTION) == IDYES;
    return true;
}

} // namespace libtamberly
