/*
 * Runs preview, sync and recording passes over a presentation, keeping three things in step: the
 * editor's cursor, its playback or recorder, and a live slide show. Prepare opens the show, Begin
 * sets up a run, and a Start method moves state_ from kReady into a pass. While a pass runs,
 * cursor notifications drive OnCursorChanged, which ends transitions, applies timings or advances
 * a preview. Finish commits the pass and returns to kReady; EndRun restores the tracks and can
 * undo the run's commands. Exit performs the whole shutdown in that order.
 */
#include <libtamberly/SyncManager.h>

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/IMediaDeviceEnum.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ISlideShow.h>
#include <libtamberly/SlideShowTransitionDurations.h>

#include <genswf/PPTApplication.h>
#include <genswf/PptPresentation.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>

#include <algorithm>
#include <stdexcept>

namespace libtamberly {
namespace {

controller::CEditor& Editor()
{
    return controller::CEditor::Instance();
}

IPlaybackController& Playback()
{
    return Editor().GetPlaybackController();
}

IRecordController& Recorder()
{
    return Editor().GetRecordController();
}

} // namespace

CSyncManager::CSyncManager() : currentSlideOnly_(Editor().GetSettings().GetCurrentSlideOnly()) {}

CSyncManager::~CSyncManager()
{
    // Each stage has its own try block, so a failure in one does not keep the later ones from
    // running. Stages already done by Exit return early or find nothing to release.
    try {
        Finish(true);
    } catch (...) {
    }
    try {
        EndRun(false);
    } catch (...) {
    }
    try {
        CloseSlideShow();
    } catch (...) {
    }
}

// The local shared pointer ends with this call, so the returned reference is good only while the
// editor keeps the presentation. Use it at once and do not store it.
libpresentation::ISlides& CSyncManager::GetSlides() const
{
    const boost::shared_ptr<libpresentation::IPresentation> presentation = Editor().GetPresentation();
    if (!presentation)
        throw std::logic_error("no presentation");
    return *presentation->GetSlides();
}

libpresentation::ISlide& CSyncManager::GetCurrentSlide() const
{
    return GetSlides().GetSlide(static_cast<unsigned int>(currentSlide_));
}

void CSyncManager::SetCurrentSlide(int index)
{
    // Out of range throws before anything changes.
    libpresentation::ISlide& slide = GetSlides().GetSlide(static_cast<unsigned int>(index));
    currentSlide_ = index;
    // Steps are numbered from 0, so a slide with three steps has lastStep_ 2. Step 0 stands for
    // the start of the slide itself.
    lastStep_ = slide.GetAnimationSteps().GetCount() - 1;
    currentStep_ = 0;
    // While ready no transition is running, so the flag is left alone; EnterPass sets it when a
    // pass starts.
    if (state_ != kReady)
        transitionPlaying_ = slide.GetTransitionDuration() > 0;
}

// Call SetCurrentSlide first. If the cursor move is reported back to OnCursorChanged, it then
// finds the slide already current and does not switch again.
void CSyncManager::MoveCursorToCurrent()
{
    libpresentation::ISlide& slide = GetCurrentSlide();
    const std::uint32_t time =
        currentStep_ != 0 ? slide.GetAnimationSteps().GetStep(currentStep_).GetStartTime() : slide.GetStartTime();
    Playback().MoveTo(time);
    MoveTo(time);
}

bool CSyncManager::TransitionOfCurrentSlide() const
{
    return GetCurrentSlide().GetTransitionDuration() > 0;
}

int CSyncManager::RecordType() const
{
    return recordKind_ == kRecordAudio ? IRecordController::kRecordAudio : IRecordController::kRecordVideo;
}

void CSyncManager::StartTimer()
{
    GetUpdateTimer().Start();
}

void CSyncManager::SetEditorState(unsigned int state)
{
    Editor().GetState().Set(state);
}

void CSyncManager::ShowCurrentSlide()
{
    if (slideShow_)
        slideShow_->GotoSlide(static_cast<unsigned int>(currentSlide_));
}

void CSyncManager::ReplayCurrentSlide()
{
    // From the black slide, so that the slide's entry transition runs again.
    if (!slideShow_)
        return;
    slideShow_->ShowDummySlide();
    slideShow_->Resume();
    ShowCurrentSlide();
}

void CSyncManager::EnterPass(int state)
{
    StartTimer();
    // Flag and state are both set before the event goes out, because listeners read them back to
    // refresh their buttons.
    transitionPlaying_ = TransitionOfCurrentSlide();
    state_ = state;
    Dispatch(kStateChanged);
}

void CSyncManager::Prepare(HWND host)
{
    // An earlier show is closed first, which puts its durations back before new ones are recorded.
    CloseSlideShow();
    const boost::shared_ptr<genswf::CPptPresentation> ppt = Editor().GetPptPresentation();
    if (!ppt)
        throw std::logic_error("no presentation");
    // A show that cannot start leaves neither its black slide nor the
    // changed durations in the user's presentation.
    try {
        CComPtr<PowerPoint::_Presentation> presentation = ppt->GetInterface();
        // The durations must be in place before the show starts below. The object is kept as a
        // member so that CloseSlideShow can release it after the show.
        transitionDurations_ = std::make_unique<slideshow::CSlideShowTransitionDurations>(presentation);
        libpresentation::ISlides& slides = GetSlides();
        for (unsigned int i = 0; i < slides.GetCount(); ++i)
            transitionDurations_->SetDuration(i, slides.GetSlide(i).GetTransitionDuration());
        slideShow_ = slideshow::StartSlideShow(presentation, host, false);
    } catch (...) {
        CloseSlideShow();
        throw;
    }
}

void CSyncManager::Begin(bool replaceToSlideEnd, int recordKind)
{
    // Must precede the assignments below: Unmute looks at the old recordKind_ to decide whether
    // the recorder has to be cancelled. Passing false keeps the earlier run's edits.
    EndRun(false);
    try {
        replaceToSlideEnd_ = replaceToSlideEnd;
        recordKind_ = recordKind;
        currentSlideOnly_ = Editor().GetSettings().GetCurrentSlideOnly();
        changeRecord_.Reset();
        slideCount_ = GetSlides().GetCount();
        int index = controller::FindSlideIndexAtTime(GetCursorObject().GetPosition(), true);
        // No slide found at the cursor means the last one is used, so with 5 slides the index is
        // 4. With no slides it is -1, SetCurrentSlide throws and the run is undone.
        if (index < 0)
            index = static_cast<int>(slideCount_) - 1;
        const boost::shared_ptr<genswf::CPptPresentation> ppt = Editor().GetPptPresentation();
        powerPoint2010_ = ppt && ppt->GetApplication()->GetYear() == 2010;
        // Begun before muting, so that a failure from here on is undone by EndRun.
        runBegun_ = true;
        Mute();
        SetCurrentSlide(index);
        MoveCursorToCurrent();
        ShowCurrentSlide();
    } catch (...) {
        try {
            // The show is closed as well, so Prepare must be called again before another attempt
            // can display slides.
            EndRun(false);
            CloseSlideShow();
        } catch (...) {
            // The first failure is the one to report.
        }
        throw;
    }
}

void CSyncManager::Restart(HWND host, bool replaceToSlideEnd, int recordKind)
{
    // Edits from the previous run are kept, since cancel is false.
    Exit(false);
    Prepare(host);
    Begin(replaceToSlideEnd, recordKind);
}

void CSyncManager::StartPreview()
{
    if (state_ != kReady)
        return;
    // A run set up for recording holds the tracks muted, so they are restored before playback
    // starts. In other runs this does nothing.
    Unmute();
    Playback().Play();
    ReplayCurrentSlide();
    EnterPass(kPreviewPlaying);
}

void CSyncManager::StartSync()
{
    if (state_ != kReady)
        return;
    changeRecord_.Clear();
    const std::uint32_t time = GetCursorObject().GetPosition();
    Playback().MoveTo(time);
    // The limit set here stays until Finish replaces it with kNoPlayLimit.
    Playback().SetPlayLimit(time);
    Playback().Play();
    ReplayCurrentSlide();
    SnapshotStepEnds();
    EnterPass(kSyncPass);
}

void CSyncManager::StartRecording()
{
    if (state_ != kReady || recordKind_ == kRecordNothing)
        return;
    // Also cancels the recorder's video preview, which has to end before the same recorder starts
    // recording.
    Unmute();
    // Keeps the first slide of the take. If recording starts on slide 2 and NextSlide moves on to
    // 3, this remains 2.
    recordStartSlide_ = currentSlide_;
    changeRecord_.Clear();
    TrimEarlierRecording();
    const std::uint32_t time = GetCursorObject().GetPosition();
    Playback().Close();
    Recorder().Start(RecordType(), time);
    // Set only once the recorder has started. Finish relies on it to decide whether there is a
    // recording to stop and commit.
    recordingStarted_ = true;
    ReplayCurrentSlide();
    SnapshotStepEnds();
    EnterPass(kRecording);
    // The editor state is 10 for audio and 12 for video while recording, 11 and 13 while paused,
    // and 9 after the pass.
    SetEditorState(recordKind_ == kRecordAudio ? 10 : 12);
}

// Takes up the pass that FinishSlideRecording left open. That call kept state_ as it was, so there
// is no EnterPass and no state event here.
void CSyncManager::StartNextSlideRecording()
{
    recordStartSlide_ = currentSlide_;
    changeRecord_.Clear();
    TrimEarlierRecording();
    Recorder().Start(RecordType(), GetCursorObject().GetPosition());
    recordingStarted_ = true;
    StartTimer();
    ShowCurrentSlide();
}

void CSyncManager::Pause()
{
    switch (state_) {
    case kSyncPass:
    case kPreviewPlaying:
        Playback().Pause();
        if (slideShow_)
            slideShow_->Pause();
        StopUpdates();
        // The kind of pass is kept in the paused state, which lets Resume return to the right one.
        state_ = state_ == kSyncPass ? kSyncPassPaused : kPreviewPaused;
        Dispatch(kStateChanged);
        return;
    case kRecording:
        Recorder().Pause();
        if (slideShow_)
            slideShow_->Pause();
        StopUpdates();
        state_ = kRecordingPaused;
        SetEditorState(recordKind_ == kRecordAudio ? 11 : 13);
        Dispatch(kStateChanged);
        return;
    default:
        return;
    }
}

void CSyncManager::Resume()
{
    switch (state_) {
    case kPreviewPaused:
    case kSyncPassPaused:
        Playback().Play();
        if (slideShow_)
            slideShow_->Resume();
        StartTimer();
        state_ = state_ == kPreviewPaused ? kPreviewPlaying : kSyncPass;
        Dispatch(kStateChanged);
        return;
    case kRecordingPaused:
        Recorder().Resume();
        if (slideShow_)
            slideShow_->Resume();
        StartTimer();
        state_ = kRecording;
        SetEditorState(recordKind_ == kRecordAudio ? 10 : 12);
        Dispatch(kStateChanged);
        return;
    default:
        return;
    }
}

void CSyncManager::NextStep()
{
    if (!HasStepsLeft())
        return;
    switch (state_) {
    case kSyncPass:
    case kRecording:
        // Applied before the increment, while currentStep_ still names the step being left.
        ApplyTiming(GetCursorObject().GetPosition(), true);
        ++currentStep_;
        if (slideShow_)
            slideShow_->Next();
        Dispatch(kStepChanged);
        return;
    case kPreviewPlaying:
        // In a preview the cursor jumps to the step instead of the step taking the cursor's time.
        // The count goes up before the move, so a resulting cursor notification does not advance
        // the show for this step a second time.
        ++currentStep_;
        if (slideShow_)
            slideShow_->Next();
        MoveCursorToCurrent();
        Dispatch(kStepChanged);
        return;
    default:
        return;
    }
}

void CSyncManager::NextSlide()
{
    if (!HasNextSlide())
        return;
    switch (state_) {
    case kSyncPass:
    case kSyncPassPaused:
        // The old slide is timed and committed while it is still current. Only then are the step
        // ends and the change record renewed for the next slide. The cursor is not moved, as time
        // runs on across the boundary.
        ApplyTiming(GetCursorObject().GetPosition(), true);
        Commit();
        SetCurrentSlide(currentSlide_ + 1);
        ShowCurrentSlide();
        SnapshotStepEnds();
        changeRecord_.Clear();
        break;
    case kRecording:
    case kRecordingPaused:
        // The recording goes on across the slides; nothing is committed yet.
        ApplyTiming(GetCursorObject().GetPosition(), true);
        SetCurrentSlide(currentSlide_ + 1);
        SnapshotStepEnds();
        ShowCurrentSlide();
        break;
    default:
        // Idle and preview states change no timings; the cursor simply jumps to the start of the
        // next slide.
        SetCurrentSlide(currentSlide_ + 1);
        MoveCursorToCurrent();
        ShowCurrentSlide();
        break;
    }
    Dispatch(kSlideChanged);
}

void CSyncManager::PrevSlide()
{
    if (!HasPrevSlide())
        return;
    GotoSlide(currentSlide_ - 1);
}

// Works in any state and does not test the index itself. A bad index throws in SetCurrentSlide,
// before the cursor or the show has moved.
void CSyncManager::GotoSlide(int index)
{
    SetCurrentSlide(index);
    MoveCursorToCurrent();
    ShowCurrentSlide();
    Dispatch(kSlideChanged);
}

void CSyncManager::FinishSlideRecording()
{
    if (state_ != kRecording && state_ != kRecordingPaused)
        return;
    ApplyTiming(GetCursorObject().GetPosition(), true);
    StopUpdates();
    StopRecorder();
    Commit();
    // state_ still says recording, so this flag is what keeps a following Finish from stopping and
    // committing the same take twice.
    recordingStarted_ = false;
    // On the last slide the current slide stays. The show is not moved here;
    // StartNextSlideRecording does that.
    if (HasNextSlide())
        SetCurrentSlide(currentSlide_ + 1);
    SnapshotStepEnds();
    Dispatch(kSlideChanged);
}

void CSyncManager::SkipTransition()
{
    if (slideShow_)
        slideShow_->Click();
    const libpresentation::ISlide& slide = GetCurrentSlide();
    // Goes to the end of the transition but not backwards. With a start of 10000 and a transition
    // of 1500, a cursor at 10400 moves to 11500, while one at 12000 stays. The playing flag is
    // cleared later by CheckTransitionEnd.
    const std::uint32_t time =
        std::max(GetCursorObject().GetPosition(), slide.GetStartTime() + slide.GetTransitionDuration());
    MoveTo(time);
    Playback().MoveTo(time);
}

// Dispatches no state event itself: StopPass adds one, while Exit and the destructor do without.
void CSyncManager::Finish(bool exit)
{
    if (state_ == kReady)
        return;
    // The last timing is passed as final only when the user stays in the run and no transition was
    // cut short.
    const bool final = !exit && !transitionPlaying_;
    if (state_ == kSyncPass || state_ == kSyncPassPaused) {
        ApplyTiming(GetCursorObject().GetPosition(), final);
        Commit();
        Playback().SetPlayLimit(IPlaybackController::kNoPlayLimit);
    } else if (state_ == kRecording || state_ == kRecordingPaused) {
        // False when FinishSlideRecording has already committed the take and no new one was
        // started.
        if (recordingStarted_) {
            ApplyTiming(GetCursorObject().GetPosition(), final);
            StopRecorder();
            Commit();
            recordingStarted_ = false;
        }
        SetEditorState(9);
        Playback().ReloadTracks();
    }
    // Staying in the run restores the muted condition for the next recording. On exit, EndRun is
    // about to unmute anyway.
    if (!exit)
        Mute();
    // Read after the commit, so that any change it made to the slide's start is taken into
    // account.
    const std::uint32_t time = GetCurrentSlide().GetStartTime();
    Playback().Pause();
    Playback().MoveTo(time);
    currentStep_ = 0;
    if (slideShow_) {
        slideShow_->Pause();
        slideShow_->GotoSlide(static_cast<unsigned int>(currentSlide_));
    }
    StopUpdates();
    // Must come before the cursor is moved back. Otherwise a notification from that move would be
    // handled as progress of the pass, and a timing would be applied at the slide's start.
    state_ = kReady;
    MoveTo(time);
    transitionPlaying_ = false;
}

void CSyncManager::StopPass()
{
    if (state_ == kReady)
        return;
    Finish(false);
    Dispatch(kStateChanged);
}

void CSyncManager::Exit(bool cancel)
{
    // Finish comes first because it may commit a last command, which EndRun must know about to
    // undo it on cancel.
    Finish(true);
    EndRun(cancel);
    CloseSlideShow();
}

void CSyncManager::EndRun(bool cancel)
{
    // Makes repeated calls harmless to the history and the tracks, as when the destructor follows
    // an Exit.
    if (!runBegun_)
        return;
    Unmute();
    recordings_.clear();
    if (cancel) {
        // Only the run's own commands: those on top of the history, newest
        // first. What the user undid or buried under later edits stays.
        CCommandsList& history = Editor().GetCommands();
        std::uint32_t count = 0;
        for (auto added = commandsAdded_.rbegin(); added != commandsAdded_.rend(); ++added) {
            // With A, B and C added by the run and a history of C, B, X, A from the newest, C and
            // B match and X ends the count at 2. A user edit on top gives 0. An expired command
            // locks to null and ends the count as well.
            if (count >= history.GetUndoCount() || history.GetUndoCommand(count) != added->lock())
                break;
            ++count;
        }
        // Undone in one call after counting, since undoing inside the loop would shift the
        // positions being compared.
        if (count != 0)
            history.Undo(count);
    }
    commandsAdded_.clear();
    runBegun_ = false;
}

// May be called with no show open, as Prepare does, because resetting an empty pointer has no
// effect.
void CSyncManager::CloseSlideShow()
{
    // The show goes first: the durations are put back once it is gone.
    slideShow_.reset();
    transitionDurations_.reset();
}

HWND CSyncManager::GetSlideShowWindow() const
{
    return slideShow_ ? slideShow_->GetWindow() : nullptr;
}

void CSyncManager::SetCurrentSlideOnly(bool only)
{
    if (only == currentSlideOnly_)
        return;
    currentSlideOnly_ = only;
    // Stored in the settings as well, because Begin reads the value from there for each run.
    Editor().GetSettings().SetCurrentSlideOnly(only);
    Dispatch(kCurrentSlideOnlyChanged);
}

void CSyncManager::Mute()
{
    // A second call while muted would save kTracksNone as the mode to restore, and the tracks
    // would stay silent after Unmute.
    if (recordKind_ == kRecordNothing || tracksMuted_)
        return;
    savedTrackMode_ = Playback().SetTrackMode(IPlaybackController::kTracksNone);
    Playback().Close();
    // Muted before the camera starts, so that a failing preview is undone too.
    tracksMuted_ = true;
    if (recordKind_ == kRecordVideo && HasVideoCaptureDevice())
        Recorder().StartVideoPreview();
}

void CSyncManager::Unmute()
{
    if (!tracksMuted_)
        return;
    // Cleared first, so that a failure below does not make a later EndRun repeat the whole
    // sequence.
    tracksMuted_ = false;
    if (recordKind_ == kRecordVideo)
        Recorder().Cancel();
    Playback().SetTrackMode(savedTrackMode_);
    Playback().ReloadTracks();
}

void CSyncManager::RestartDevicePreview()
{
    // The tracks are muted only between recordings. StartRecording has unmuted them, so this
    // cannot cancel a recording in progress.
    if (!tracksMuted_)
        return;
    Unmute();
    Mute();
}

void CSyncManager::CheckTransitionEnd(std::uint32_t position)
{
    if (!transitionPlaying_)
        return;
    const libpresentation::ISlide& slide = GetCurrentSlide();
    // The transition ends exactly at its boundary: with a start of 10000 and a duration of 1500,
    // position 11499 is still inside and 11500 is past it.
    if (slide.GetStartTime() + slide.GetTransitionDuration() > position)
        return;
    transitionPlaying_ = false;
    Dispatch(kTransitionEnded);
}

void CSyncManager::OnCursorChanged(unsigned int position)
{
    // Cursor moves reported while a commit is under way must not change the slide or apply further
    // timings.
    if (committing_)
        return;
    switch (state_) {
    case kReady: {
        // With no show open the cursor moves freely. With one open, entering another slide snaps
        // the cursor to that slide's start.
        if (!slideShow_)
            return;
        const int slide = controller::FindSlideIndexAtTime(position, true);
        if (slide < 0 || slide == currentSlide_)
            return;
        SetCurrentSlide(slide);
        MoveCursorToCurrent();
        slideShow_->GotoSlide(static_cast<unsigned int>(slide));
        Dispatch(kSlideChanged);
        return;
    }
    case kSyncPass:
    case kRecording:
        // Goes first, so the transition flag matches this position before the timing is applied.
        CheckTransitionEnd(position);
        ApplyTiming(position, false);
        return;
    case kPreviewPlaying: {
        CheckTransitionEnd(position);
        const int slide = controller::FindSlideIndexAtTime(position, true);
        if (slide < 0) {
            // Past the last slide the preview ends there, and StopPass puts the cursor back at
            // that slide's start.
            SetCurrentSlide(static_cast<int>(slideCount_) - 1);
            StopPass();
            return;
        }
        // currentSlide_ is left unchanged, so stopping returns to the slide that was being
        // previewed.
        if (currentSlideOnly_ && slide != currentSlide_) {
            StopPass();
            return;
        }
        if (slide != currentSlide_) {
            SetCurrentSlide(slide);
            if (slideShow_)
                slideShow_->GotoSlide(static_cast<unsigned int>(slide));
            Dispatch(kSlideChanged);
        }
        const libpresentation::ISlideAnimationSteps& steps = GetCurrentSlide().GetAnimationSteps();
        // Finds the highest step already begun. With steps 1 to 3 starting at 11000, 12000 and
        // 15000, position 12500 gives 2.
        std::uint32_t reached = 0;
        for (unsigned int j = 1; j < steps.GetCount(); ++j) {
            if (steps.GetStep(j).GetStartTime() <= position)
                reached = j;
        }
        if (currentStep_ >= reached)
            return;
        // One notification may pass several steps. The show needs a Next for each, but listeners
        // get a single event. Steps are not taken back if the cursor moves backwards within the
        // slide.
        while (currentStep_ < reached) {
            ++currentStep_;
            if (slideShow_)
                slideShow_->Next();
        }
        Dispatch(kStepChanged);
        return;
    }
    default:
        return;
    }
}

} // namespace libtamberly
