/*
 * Turns play, pause, stop, record and sync commands into calls on the editor's playback, record
 * and sync controllers. What is running is kept as one state number in the editor, and a command
 * reads it to choose which controller to drive and which state comes next. Play, a new recording
 * and a slide sync also remember the cursor position they began at, so that Stop can put the
 * cursor back there. Cursor changes come in through OnCursorChanged, which ends playback when the
 * timeline runs out.
 */
#include <libtamberly/MediaController.h>

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/MainWindowLink.h>

namespace libtamberly {
namespace {

// The mode every run of the media controller's is started in.
constexpr int kSyncMode = 2;

controller::CEditor& Editor()
{
    return controller::CEditor::Instance();
}

} // namespace

CMediaController::CMediaController(DeviceCheck hasAudioDevice, DeviceCheck hasVideoDevice)
    : hasAudioDevice_(std::move(hasAudioDevice)), hasVideoDevice_(std::move(hasVideoDevice))
{
}

unsigned int CMediaController::State() const
{
    return Editor().GetState().Get();
}

void CMediaController::SetState(unsigned int state)
{
    Editor().GetState().Set(state);
}

std::uint32_t CMediaController::CursorPosition() const
{
    return Editor().GetPresentationCursor().GetPosition();
}

// Play, Pause and PlayPause call this before looking at the state, so following comes back on even
// when they then do nothing.
void CMediaController::FollowOn()
{
    Editor().GetSettings().SetFollowCursor(true);
}

// On failure the main window, if there is one, refreshes its record buttons, and the callers drop
// the command.
bool CMediaController::HasDevice(const DeviceCheck& check)
{
    if (check())
        return true;
    if (IMainWindowLink* window = GetMainWindowLink())
        window->UpdateRecordButtons();
    return false;
}

void CMediaController::Play()
{
    FollowOn();
    const unsigned int state = State();
    if (state != kIdle && state != kPlaybackPaused)
        return;
    // Only a fresh start sets the return point. Play at 3000, pause at 5000, play again, and Stop
    // still goes back to 3000.
    if (state == kIdle)
        SetStartPosition(CursorPosition());
    Editor().GetPlaybackController().Play();
    SetState(kPlaying);
    GetUpdateTimer().Start();
}

void CMediaController::Pause()
{
    FollowOn();
    StopUpdates();
    IRecordController& record = Editor().GetRecordController();
    switch (State()) {
    case kPlaying:
        // The state changes before the player is paused, so a cursor change arriving meanwhile is
        // not checked against the end of the timeline.
        SetState(kPlaybackPaused);
        Editor().GetPlaybackController().Pause();
        break;
    case kRecordingAudio:
        record.Pause();
        SetState(kAudioPaused);
        break;
    case kRecordingVideo:
        record.Pause();
        SetState(kVideoPaused);
        break;
    case kRunRecordingAudio:
    case kRunRecordingVideo:
        // A record run's recording belongs to the sync manager, which pauses
        // it and moves the state itself.
        Editor().GetSyncController().Toggle();
        break;
    default:
        break;
    }
}

void CMediaController::PlayPause()
{
    FollowOn();
    const unsigned int state = State();
    if (state == kIdle || state == kPlaybackPaused)
        Play();
    else if (state == kPlaying)
        Pause();
}

void CMediaController::Stop(bool syncArgument)
{
    StopInternal(true, syncArgument);
}

// With restore false the cursor stays where it is, but the remembered start is forgotten all the
// same. A call made while a stop is already under way returns at once.
void CMediaController::StopInternal(bool restore, bool syncArgument)
{
    const unsigned int state = State();
    if (state == kIdle || stopping_)
        return;
    // The cursor's return below must not be taken for playback reaching the end.
    struct SGuard {
        bool& flag;
        ~SGuard() { flag = false; }
    } guard{stopping_};
    stopping_ = true;
    FollowOn();
    StopUpdates();
    controller::CEditor& editor = Editor();
    // This relies on the order of the state values: everything from kSyncRun upwards is stopped
    // through the sync manager, and what matches neither test here goes to the recorder.
    if (state == kSlideSyncRun || state >= kSyncRun)
        editor.GetSyncController().Stop(syncArgument);
    else if (state == kPlaying || state == kPlaybackPaused)
        editor.GetPlaybackController().Pause();
    else
        editor.GetRecordController().Stop(nullptr);
    if (startPosition_ != IMediaController::kNoPosition) {
        if (restore) {
            MoveTo(startPosition_);
            editor.GetPlaybackController().MoveTo(startPosition_);
        }
        startPosition_ = IMediaController::kNoPosition;
    }
    // Still under the guard: by the time stopping_ is cleared the state is idle, so
    // OnCursorChanged has no gap in which to act.
    SetState(kIdle);
}

void CMediaController::OnCursorChanged(unsigned int position)
{
    if (State() != kPlaying || stopping_)
        return;
    const std::uint32_t end = controller::GetTimelineDuration();
    if (position < end)
        return;
    // Playback that ran out does not return to its start. With an end of 10000 and a reported
    // position of 10020, the cursor is set to exactly 10000.
    StopInternal(false, false);
    MoveTo(end);
}

void CMediaController::StartRecording(int recordType)
{
    IRecordController& record = Editor().GetRecordController();
    // An existing recorder is resumed whatever its kind, so a caller switching kinds has to stop
    // the old recording first.
    if (record.GetRecorder(IRecordController::kRecordAny)) {
        record.Resume();
    } else {
        const std::uint32_t position = CursorPosition();
        record.Start(recordType, position);
        SetStartPosition(position);
    }
    SetState(recordType == IRecordController::kRecordVideo ? kRecordingVideo : kRecordingAudio);
    GetUpdateTimer().Start();
}

void CMediaController::ToggleRecordAudio()
{
    ToggleRecord({IRecordController::kRecordAudio, kRecordingAudio, kAudioPaused, kRunRecordingAudio, kRunAudioPaused},
                 hasAudioDevice_);
}

void CMediaController::ToggleRecordVideo()
{
    ToggleRecord({IRecordController::kRecordVideo, kRecordingVideo, kVideoPaused, kRunRecordingVideo, kRunVideoPaused},
                 hasVideoDevice_);
}

void CMediaController::ToggleRecord(const SRecordKind& kind, const DeviceCheck& hasDevice)
{
    if (!HasDevice(hasDevice))
        return;
    FollowOn();
    const unsigned int state = State();
    if (state == kIdle || state == kind.paused) {
        // From the paused state this resumes the paused recorder.
        StartRecording(kind.type);
    } else if (state == kPlaying || state == kPlaybackPaused) {
        // No restore here: the recording has to begin where playback had got to, not where it
        // started.
        StopInternal(false, false);
        StartRecording(kind.type);
    } else if (state == kind.recording) {
        Editor().GetRecordController().Pause();
        SetState(kind.paused);
        StopUpdates();
    } else if (state == kind.runRecording || state == kind.runPaused) {
        // A record run's own recording pauses and resumes through the sync
        // manager, which moves the state itself.
        Editor().GetSyncController().Toggle();
        StopUpdates();
    } else {
        // Something else is running, such as the other kind of recording. Stop may move the cursor
        // back first, and the new recording then starts from there.
        Stop(false);
        StartRecording(kind.type);
    }
}

void CMediaController::StartSlideSync()
{
    Stop(false);
    // Read after Stop, which may itself have moved the cursor.
    SetStartPosition(CursorPosition());
    FollowOn();
    Editor().GetSyncController().Start(ISyncController::kKindPreview, kSyncMode);
    SetState(kSlideSyncRun);
}

// Unlike StartSlideSync this remembers no start position. The state is set last, so it stays idle
// if Start throws.
void CMediaController::StartSyncSession(int kind, unsigned int state)
{
    Stop(false);
    FollowOn();
    Editor().GetSyncController().Start(kind, kSyncMode);
    SetState(state);
}

void CMediaController::StartSync()
{
    StartSyncSession(ISyncController::kKindSync, kSyncRun);
}

void CMediaController::StartSyncRecordAudio()
{
    if (HasDevice(hasAudioDevice_))
        StartSyncSession(ISyncController::kKindRecordAudio, kRecordRun);
}

void CMediaController::StartSyncRecordVideo()
{
    if (HasDevice(hasVideoDevice_))
        StartSyncSession(ISyncController::kKindRecordVideo, kRecordRun);
}

// The state is left at kPlaying, and that is how Resume knows there is playback to continue. A
// Pause or Stop in between makes Resume do nothing.
void CMediaController::Suspend()
{
    if (State() != kPlaying)
        return;
    Editor().GetPlaybackController().Pause();
    StopUpdates();
}

void CMediaController::Resume()
{
    if (State() != kPlaying)
        return;
    Editor().GetPlaybackController().Play();
    GetUpdateTimer().Start();
}

} // namespace libtamberly
