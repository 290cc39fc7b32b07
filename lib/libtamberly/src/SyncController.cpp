/*
 * Connects the sync button view to the sync manager. Button events and host calls turn into
 * manager calls, and the manager's events come back through OnManagerEvent, which refreshes the
 * view and then reports the manager's state to this object's own listeners. The order is Prepare,
 * which opens the slide show, then Begin, which sets up the run. Passes can then be started,
 * paused and stopped until Stop ends the run. The view is optional: a run can begin without one,
 * and the Refresh methods derive what it shows from kind_ and the manager's present state.
 */
#include <libtamberly/SyncController.h>

#include <libtamberly/Editor.h>
#include <libtamberly/ISyncButtons.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>

namespace libtamberly {
namespace {

// True only while time is advancing. The paused states give false, so callers must test for them
// separately.
bool IsPassRunning(int state)
{
    return state == ISyncManager::kSyncPass || state == ISyncManager::kPreviewPlaying ||
           state == ISyncManager::kRecording;
}

} // namespace

CSyncController::CSyncController()
{
    managerCookie_ = manager_.AddListener([this](const unsigned int& event) { OnManagerEvent(event); });
}

CSyncController::~CSyncController()
{
    // Unsubscribed before Exit, so that nothing the manager dispatches while shutting down calls
    // into a half-destroyed controller.
    manager_.RemoveListener(managerCookie_);
    try {
        // Exit(false) keeps the timings already made. It can throw, and an exception leaving a
        // destructor would terminate the program.
        manager_.Exit(false);
    } catch (...) {
    }
}

// Passing null detaches the current view. The manager and a run in progress carry on without it.
void CSyncController::AttachView(ISyncButtons* view)
{
    // Attaching the same view again would otherwise register a second listener, and each button
    // press would be handled twice.
    if (view == view_)
        return;
    if (view_)
        view_->RemoveListener(viewCookie_);
    view_ = view;
    if (!view_)
        return;
    view_->UpdateTexts();
    viewCookie_ = view_->AddListener([this](const unsigned int& event) { OnButton(event); });
    RefreshButtons();
    // A preview plays as soon as it has a view.
    if (kind_ == 0)
        manager_.StartPreview();
}

void CSyncController::Start(int kind, int mode)
{
    Prepare();
    Begin(kind, mode);
}

void CSyncController::Prepare()
{
    manager_.Prepare(hostWindow_);
}

void CSyncController::Begin(int kind, int mode)
{
    // Set before the manager is called, because the button refreshes and Toggle choose by kind_.
    kind_ = kind;
    // Kinds 0 and 1 record nothing. Kind 2 with mode 1, for example, gives kRecordAudio and a true
    // first argument, while mode 2 makes that argument false.
    const int recordKind = kind == 2   ? ISyncManager::kRecordAudio
                           : kind == 3 ? ISyncManager::kRecordVideo
                                       : ISyncManager::kRecordNothing;
    manager_.Begin(mode != 2, recordKind);
    // Without a view the preview is not started here; AttachView starts it once a view arrives.
    if (!view_)
        return;
    RefreshButtons();
    if (kind_ == 0)
        manager_.StartPreview();
}

// Ends the whole run and closes the slide show, whereas StopPass ends just the current pass and
// leaves the run open for another.
void CSyncController::Stop(bool cancel)
{
    manager_.Exit(cancel);
}

void CSyncController::CloseSlideShow()
{
    manager_.CloseSlideShow();
}

void CSyncController::EndRun(bool cancel)
{
    manager_.EndRun(cancel);
}

bool CSyncController::IsIdle() const
{
    return manager_.GetState() == ISyncManager::kReady;
}

// A preview counts as idle here because, unlike a sync or recording pass, it commits no timings.
bool CSyncController::IsIdleOrPreviewing() const
{
    const int state = manager_.GetState();
    return state == ISyncManager::kReady || state == ISyncManager::kPreviewPlaying ||
           state == ISyncManager::kPreviewPaused;
}

void CSyncController::Toggle()
{
    switch (manager_.GetState()) {
    case ISyncManager::kReady:
        // From the ready state the run's kind decides which pass starts. A kind outside 0 to 3
        // starts nothing.
        if (kind_ == 0)
            manager_.StartPreview();
        else if (kind_ == 1)
            manager_.StartSync();
        else if (kind_ == 2 || kind_ == 3)
            manager_.StartRecording();
        return;
    case ISyncManager::kSyncPass:
    case ISyncManager::kPreviewPlaying:
    case ISyncManager::kRecording:
        manager_.Pause();
        return;
    // What remains are the paused states, and Resume ignores a state it does not know.
    default:
        manager_.Resume();
        return;
    }
}

void CSyncController::StopPass()
{
    manager_.StopPass();
}

void CSyncController::GotoSlide(int index)
{
    manager_.GotoSlide(index);
    // The kSlideChanged event has already refreshed part of the view, but not the slide time or
    // the stop button, so everything is brought up to date here.
    RefreshButtons();
}

HWND CSyncController::GetSlideShowWindow() const
{
    return manager_.GetSlideShowWindow();
}

void CSyncController::OnButton(unsigned int event)
{
    switch (event) {
    case 0:
        manager_.StartPreview();
        return;
    case 1:
        manager_.StopPass();
        return;
    case 2:
        manager_.Pause();
        return;
    case 3:
        manager_.PrevSlide();
        return;
    case 4:
        manager_.NextSlide();
        return;
    case 5:
        manager_.NextStep();
        return;
    case 6:
        manager_.Resume();
        return;
    case 7:
        // With no view the box counts as unchecked.
        manager_.SetCurrentSlideOnly(view_ && view_->IsCheckBoxChecked());
        return;
    case 8:
        manager_.SkipTransition();
        return;
    case 9:
        manager_.StartSync();
        return;
    case 10:
        if (kind_ == 2 || kind_ == 3)
            manager_.StartRecording();
        return;
    case 11:
        manager_.FinishSlideRecording();
        return;
    case 12:
        manager_.StartNextSlideRecording();
        return;
    case 13:
        manager_.RestartDevicePreview();
        return;
    default:
        return;
    }
}

void CSyncController::OnManagerEvent(unsigned int event)
{
    if (view_) {
        switch (event) {
        case ISyncManager::kSlideChanged:
            RefreshPrevSlide();
            RefreshNextSlide();
            RefreshStartButton();
            RefreshStepsLeft();
            RefreshMode();
            break;
        case ISyncManager::kStateChanged:
            // A state change affects nearly every control, so this case refreshes the most. The
            // other cases touch just what their event can alter.
            RefreshMode();
            view_->EnableStop(manager_.GetState() != ISyncManager::kReady);
            RefreshPrevSlide();
            RefreshNextSlide();
            RefreshStartButton();
            RefreshStepsLeft();
            break;
        case ISyncManager::kStepChanged:
            RefreshStartButton();
            RefreshStepsLeft();
            break;
        case ISyncManager::kTransitionEnded:
            RefreshStartButton();
            RefreshNextSlide();
            RefreshPrevSlide();
            RefreshMode();
            break;
        case ISyncManager::kCurrentSlideOnlyChanged:
            RefreshStartButton();
            RefreshNextSlide();
            break;
        default:
            break;
        }
    }
    // Sent with or without a view. Listeners receive the manager's state, not the event number, so
    // a slide change while idle reports kReady again.
    Dispatch(static_cast<unsigned int>(manager_.GetState()));
}

void CSyncController::RefreshButtons()
{
    if (!view_)
        return;
    RefreshNextSlide();
    RefreshPrevSlide();
    view_->SetCheckBox(manager_.IsCurrentSlideOnly());
    view_->EnableStop(manager_.GetState() != ISyncManager::kReady);
    RefreshStartButton();
    RefreshMode();
    // These two depend on kind_ alone, which changes only in Begin, so the event handler does not
    // repeat them.
    view_->SetDoneIsExit(kind_ == 0);
    view_->ShowCancelButton(kind_ != 0);
    RefreshSlideTime();
}

// Uses view_ unchecked, as do the other Refresh helpers except RefreshSlideTime, so callers must
// have tested it.
void CSyncController::RefreshNextSlide()
{
    const int state = manager_.GetState();
    const bool only = manager_.IsCurrentSlideOnly();
    // A sync pass may move on only when the transition is over and no animation step is left. With
    // one step remaining, the button stays off even if there is a next slide.
    const bool enable =
        manager_.HasNextSlide() &&
        (state == ISyncManager::kReady || (state == ISyncManager::kPreviewPlaying && !only) ||
         (state == ISyncManager::kSyncPass && !only && !manager_.IsTransitionPlaying() && !manager_.HasStepsLeft()));
    view_->EnableNextSlide(enable);
}

void CSyncController::RefreshPrevSlide()
{
    const int state = manager_.GetState();
    const bool enable =
        manager_.HasPrevSlide() &&
        (state == ISyncManager::kReady || (state == ISyncManager::kPreviewPlaying && !manager_.IsCurrentSlideOnly()));
    view_->EnablePrevSlide(enable);
}

void CSyncController::RefreshStartButton()
{
    const int state = manager_.GetState();
    bool enabled = true;
    int value = 9;
    if (IsPassRunning(state)) {
        const bool transition = manager_.IsTransitionPlaying();
        // This case keeps the button enabled during a transition. Otherwise, with steps left and a
        // transition playing, the value is 0 and the button is disabled until kTransitionEnded
        // refreshes it.
        if (transition && manager_.IsPowerPoint2010() && state != ISyncManager::kRecording) {
            value = 6;
        } else {
            if (manager_.HasStepsLeft())
                value = 0;
            else if (manager_.HasNextSlide() && !manager_.IsCurrentSlideOnly())
                value = 1;
            else
                value = 5;
            if ((value == 0 || value == 1) && transition)
                enabled = false;
        }
    } else if (state == ISyncManager::kPreviewPaused) {
        value = 2;
    } else if (state == ISyncManager::kSyncPassPaused) {
        value = 3;
    } else if (state == ISyncManager::kRecordingPaused) {
        value = 4;
    } else if (kind_ == 0) {
        value = 8;
    } else if (kind_ == 2 || kind_ == 3) {
        value = 7;
    }
    view_->EnableStartButton(enabled);
    view_->SetStartButtonState(value);
}

void CSyncController::RefreshMode()
{
    const int state = manager_.GetState();
    bool play = true;
    int mode = 0;
    if (IsPassRunning(state)) {
        // Play buttons are blocked only during a transition within a running pass; paused and idle
        // states leave them enabled.
        play = !manager_.IsTransitionPlaying();
        mode = 1;
    } else if (state == ISyncManager::kPreviewPaused) {
        mode = 2;
    } else if (state == ISyncManager::kRecordingPaused) {
        mode = 3;
    } else if (state == ISyncManager::kSyncPassPaused) {
        mode = 4;
    }
    view_->EnablePlayButtons(play);
    view_->SetSessionMode(mode);
}

void CSyncController::RefreshStepsLeft()
{
    view_->SetAnimationsLeft(manager_.GetStepsLeft());
}

void CSyncController::RefreshSlideTime()
{
    // Needs its own check because OnCursorChanged calls it directly, view or not.
    if (!view_)
        return;
    std::uint32_t time = 0;
    const boost::shared_ptr<libpresentation::IPresentation> presentation =
        controller::CEditor::Instance().GetPresentation();
    const int index = manager_.GetCurrentSlideIndex();
    // The index is tested for being negative before the cast, which would turn -1 into a huge
    // unsigned value. Without a presentation or a valid slide the time shown is 0.
    if (presentation && index >= 0 && static_cast<unsigned int>(index) < presentation->GetSlides()->GetCount()) {
        const std::uint32_t start =
            presentation->GetSlides()->GetSlide(static_cast<unsigned int>(index)).GetStartTime();
        // With a slide start of 10000 and the cursor at 12500, the time shown is 2500.
        const std::uint32_t cursor = GetCursorObject().GetPosition();
        // Before the slide's start the time reads 0, never a wrapped-round value.
        time = cursor > start ? cursor - start : 0;
    }
    view_->SetSlideTime(time);
}

void CSyncController::OnCursorChanged(unsigned int)
{
    RefreshSlideTime();
}

} // namespace libtamberly
