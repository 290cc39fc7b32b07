/*
 * Turns timeline edits into undoable commands and hands them to the history. Each edit builds a
 * command, gives it a handler that refreshes the player or notifies listeners, and passes it to
 * SubmitCommand(), which picks a collector, an open track operation or the history. Edits made
 * between the begin and end of an operation reach the history as one group. Deleted tracks are
 * remembered through weak references to their delete commands, so that they can be restored.
 */
#include <libtamberly/TimelineController.h>

#include <libtamberly/CmdChangeAnimationStepDuration.h>
#include <libtamberly/CmdChangeSlideTransitionDuration.h>
#include <libtamberly/CmdChangeTrackTimings.h>
#include <libtamberly/CmdChangeTrackVolume.h>
#include <libtamberly/CmdDeleteTrackAudio.h>
#include <libtamberly/CmdDeleteTrackVideo.h>
#include <libtamberly/CmdImportTrackAudio.h>
#include <libtamberly/CmdImportTrackVideo.h>
#include <libtamberly/Editor.h>
#include <libtamberly/ICommands.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/MacroCommand.h>

#include <libpresentation/IMediaTrack.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>

#include <libi18n/Translate.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <stdexcept>

namespace libtamberly::controller {
namespace {

using libpresentation::media::IAudioTrack;
using libpresentation::media::IAudioTracks;
using libpresentation::media::IMediaTrack;
using libpresentation::media::IVideoTrack;
using libpresentation::media::IVideoTracks;

// Returns a plain reference that does not keep the list alive.
template <class Tracks>
Tracks& RequireTracks(const boost::shared_ptr<Tracks>& tracks)
{
    if (!tracks)
        throw std::logic_error("no presentation is open");
    return *tracks;
}

} // namespace

CTimelineController::CTimelineController(ICommands& history) : history_(&history) {}

CTimelineController::~CTimelineController() = default;

// Shared by moving, trimming and panning, which differ in the values they pass and the
// description. The handler ignores which event came, so the player reloads for each event the
// command raises. It captures `this`, so the controller must still exist whenever the command
// raises one.
void CTimelineController::ChangeTimings(IMediaTrack* track, std::uint32_t start, std::uint32_t trimStart,
                                        std::uint32_t trimEnd, const wchar_t* key)
{
    auto command = boost::make_shared<CCmdChangeTrackTimings>(track, start, trimStart, trimEnd, Translate(key));
    command->SetEventHandler([this](ICommand::EEvent) { ReloadPlayerTracks(); });
    SubmitCommand(command);
}

void CTimelineController::MoveTrack(IMediaTrack* track, std::uint32_t start)
{
    ChangeTimings(track, start, track->GetTrimStart(), track->GetTrimEnd(), L"TQ_CMD_DESCR_MOVE_TRACK");
}

void CTimelineController::TrimTrackStart(IMediaTrack* track, std::uint32_t trimStart)
{
    // The remaining media keeps its place; a trim beyond what lies before the
    // track's start would move it before 0, so the start stops there.
    const std::int64_t start = static_cast<std::int64_t>(track->GetStartTime()) + trimStart - track->GetTrimStart();
    // Signed 64-bit arithmetic lets the result go below 0 before it is clamped. A start of 1000
    // with the trim going from 200 to 700 gives 1500; a start of 100 with the trim going from 500
    // to 0 gives -400 and becomes 0.
    const auto clamped = static_cast<std::uint32_t>(std::clamp<std::int64_t>(start, 0, UINT32_MAX));
    ChangeTimings(track, clamped, trimStart, track->GetTrimEnd(), L"TQ_CMD_DESCR_TRIM_TRACK_START");
}

void CTimelineController::TrimTrackEnd(IMediaTrack* track, std::uint32_t trimEnd)
{
    ChangeTimings(track, track->GetStartTime(), track->GetTrimStart(), trimEnd, L"TQ_CMD_DESCR_TRIM_TRACK_END");
}

void CTimelineController::PanTrack(IMediaTrack* track, std::uint32_t trimStart, std::uint32_t trimEnd)
{
    ChangeTimings(track, track->GetStartTime(), trimStart, trimEnd, L"TQ_CMD_DESCR_PAN_TRACK");
}

void CTimelineController::SetTrackVolume(IMediaTrack* track, double volume)
{
    auto command =
        boost::make_shared<CCmdChangeTrackVolume>(track, volume, Translate(L"TQ_CMD_DESCR_SET_TRACK_VOLUME"));
    command->SetEventHandler([this](ICommand::EEvent) {
        ReloadPlayerTracks();
        Dispatch(TIMELINE_EVENT_VOLUME_CHANGED);
    });
    SubmitCommand(command);
}

void CTimelineController::SetTransitionDuration(libpresentation::ISlide* slide, std::uint32_t duration)
{
    auto command = boost::make_shared<CCmdChangeSlideTransitionDuration>(
        slide, duration, Translate(L"TQ_CMD_DESCR_CHANGE_TRANSITION_DURATION"));
    // Set before the command is submitted, so that no event raised while it is being added is
    // missed.
    command->SetEventHandler([this](ICommand::EEvent) { Dispatch(TIMELINE_EVENT_TIMINGS_CHANGED); });
    SubmitCommand(command);
}

void CTimelineController::SetSlideTimings(libpresentation::ISlideAnimationStep* step, std::uint32_t duration)
{
    auto command = boost::make_shared<CCmdChangeAnimationStepDuration>(step, duration,
                                                                       Translate(L"TQ_CMD_DESCR_CHANGE_SLIDE_TIMINGS"));
    command->SetEventHandler([this](ICommand::EEvent) { Dispatch(TIMELINE_EVENT_TIMINGS_CHANGED); });
    SubmitCommand(command);
}

// Calls may be nested: inner ones get the same group and their description is ignored. Each call
// needs its own EndTrackOperation(). The returned pointer is not owned by the caller and the
// controller lets go of the group at the outermost end.
IMacroCommand* CTimelineController::BeginTrackOperation(const std::wstring& description)
{
    if (operation_ && depth_ == 0)
        throw std::logic_error("you must call end command at the end of track operation");
    ++depth_;
    if (!operation_)
        operation_ = boost::make_shared<CMacroCommand>(description);
    return operation_.get();
}

void CTimelineController::EndTrackOperation()
{
    if (!operation_)
        throw std::logic_error("you must call begin command at the end of track operation");
    // Only the outermost end passes on. After two begins, the first end brings the depth from 2 to
    // 1 and returns, and the second brings it to 0 and hands the group to the history.
    if (--depth_ > 0)
        return;
    // Released before the history sees it: should the history refuse the
    // group, later edits must not keep collecting into a group nobody closes.
    const boost::shared_ptr<CMacroCommand> group = std::move(operation_);
    operation_.reset();
    history_->Add(group);
    Dispatch(TIMELINE_EVENT_COMMAND_ADDED);
}

// Gives an empty pointer when no presentation is open. Import and delete turn that into an
// exception through RequireTracks().
boost::shared_ptr<IVideoTracks> CTimelineController::GetVideoTracks()
{
    const boost::shared_ptr<libpresentation::IPresentation> presentation = CEditor::Instance().GetPresentation();
    if (!presentation)
        return {};
    return presentation->GetNarration()->GetVideoTracks();
}

boost::shared_ptr<IAudioTracks> CTimelineController::GetAudioTracks()
{
    const boost::shared_ptr<libpresentation::IPresentation> presentation = CEditor::Instance().GetPresentation();
    if (!presentation)
        return {};
    return presentation->GetNarration()->GetAudioTracks();
}

void CTimelineController::ImportAudioTrack(boost::shared_ptr<IAudioTrack> track, bool ownsImportedCopy)
{
    IAudioTracks& tracks = RequireTracks(GetAudioTracks());
    SubmitTrackListChange(boost::make_shared<CCmdImportTrackAudio>(std::move(track), &tracks, ownsImportedCopy,
                                                                   Translate(L"TQ_CMD_DESCR_IMPORT_AUDIO_TRACK")),
                          TIMELINE_EVENT_AUDIO_TRACKS_CHANGED);
}

void CTimelineController::ImportVideoTrack(boost::shared_ptr<IVideoTrack> track, bool ownsImportedCopy)
{
    IVideoTracks& tracks = RequireTracks(GetVideoTracks());
    SubmitTrackListChange(boost::make_shared<CCmdImportTrackVideo>(std::move(track), &tracks, ownsImportedCopy,
                                                                   Translate(L"TQ_CMD_DESCR_IMPORT_VIDEO_TRACK")),
                          TIMELINE_EVENT_VIDEO_TRACKS_CHANGED);
}

void CTimelineController::DeleteAudioTrack(IAudioTrack* track)
{
    DeleteTrack<CCmdDeleteTrackAudio>(track, RequireTracks(GetAudioTracks()), deletedAudioTracks_,
                                      L"TQ_CMD_DESCR_DELETE_AUDIO_TRACK", TIMELINE_EVENT_AUDIO_TRACKS_CHANGED);
}

void CTimelineController::DeleteVideoTrack(IVideoTrack* track)
{
    DeleteTrack<CCmdDeleteTrackVideo>(track, RequireTracks(GetVideoTracks()), deletedVideoTracks_,
                                      L"TQ_CMD_DESCR_DELETE_VIDEO_TRACK", TIMELINE_EVENT_VIDEO_TRACKS_CHANGED);
}

void CTimelineController::RestoreDeletedAudioTrack(const IAudioTrack* track)
{
    RestoreTrack<CCmdImportTrackAudio>(track, GetAudioTracks(), deletedAudioTracks_, L"TQ_CMD_DESCR_IMPORT_AUDIO_TRACK",
                                       TIMELINE_EVENT_AUDIO_TRACKS_CHANGED);
}

void CTimelineController::RestoreDeletedVideoTrack(const IVideoTrack* track)
{
    RestoreTrack<CCmdImportTrackVideo>(track, GetVideoTracks(), deletedVideoTracks_, L"TQ_CMD_DESCR_IMPORT_VIDEO_TRACK",
                                       TIMELINE_EVENT_VIDEO_TRACKS_CHANGED);
}

// The handler keeps `deleted` in step with the command: execution enters the track, any other
// event takes it out. `deleted` is captured by reference and so must be one of the controller's
// own maps, not a local.
template <class DeleteCommand, class Track, class Tracks, class Holder>
void CTimelineController::DeleteTrack(Track* track, Tracks& tracks,
                                      std::map<const Track*, boost::weak_ptr<const Holder>>& deleted,
                                      const wchar_t* key, unsigned int event)
{
    auto command = boost::make_shared<DeleteCommand>(track, &tracks, Translate(key));
    // Weak, because the command owns its handler: a strong pointer inside the handler would make
    // the command keep itself alive for good.
    const boost::weak_ptr<const Holder> holder = command;
    command->SetEventHandler([this, track, holder, &deleted, event](ICommand::EEvent done) {
        if (done == ICommand::EEventExecuted)
            deleted[track] = holder;
        else
            deleted.erase(track);
        Dispatch(event);
        ReloadPlayerTracks();
    });
    SubmitCommand(command);
}

template <class ImportCommand, class Track, class Tracks, class Holder>
void CTimelineController::RestoreTrack(const Track* track, const boost::shared_ptr<Tracks>& tracks,
                                       std::map<const Track*, boost::weak_ptr<const Holder>>& deleted,
                                       const wchar_t* key, unsigned int event)
{
    // A track that is not known as deleted is ignored without an error, even with no presentation
    // open, because the list is only required further down.
    auto found = deleted.find(track);
    if (found == deleted.end())
        return;
    const boost::shared_ptr<const Holder> holder = found->second.lock();
    // The delete command is gone, and with it the means to bring the track back, so the stale
    // entry is dropped.
    if (!holder) {
        deleted.erase(found);
        return;
    }
    // The import command receives the delete command itself as the holder of the track, which
    // keeps that command alive while the import is being built.
    SubmitTrackListChange(boost::make_shared<ImportCommand>(holder, &RequireTracks(tracks), Translate(key)), event);
}

// Used for imports and restores. Listeners hear of the changed list first, then the player reloads
// its tracks.
void CTimelineController::SubmitTrackListChange(const boost::shared_ptr<ICommand>& command, unsigned int event)
{
    command->SetEventHandler([this, event](ICommand::EEvent) {
        Dispatch(event);
        ReloadPlayerTracks();
    });
    SubmitCommand(command);
}

void CTimelineController::ReloadPlayerTracks()
{
    CEditor::Instance().GetPlaybackController().ReloadTracks();
}

// The collector comes before an open operation, and both before the history. Only a command that
// goes straight to the history is announced here; a grouped one is announced once, by
// EndTrackOperation().
void CTimelineController::SubmitCommand(const boost::shared_ptr<ICommand>& command)
{
    if (collector_) {
        if (collector_->IsExecuted())
            command->Execute();
        collector_->Add(command);
        return;
    }
    if (operation_) {
        // If the group has already been executed, the new command has to catch up before joining
        // it, so that undoing the group reverts only changes that were made. A command that was
        // already executed is not run twice.
        if (operation_->IsExecuted() && !command->IsExecuted())
            command->Execute();
        operation_->Add(command);
        return;
    }
    history_->Add(command);
    Dispatch(TIMELINE_EVENT_COMMAND_ADDED);
}

// Closes the operation if End() was not called, for example when an exception leaves the scope. A
// failure is swallowed here, so call End() where it must be noticed.
CTrackOperation::~CTrackOperation()
{
    if (ended_)
        return;
    try {
        controller_.EndTrackOperation();
    } catch (...) {
        // A destructor must not throw; the controller has released the group.
    }
}

void CTrackOperation::End()
{
    // Set before the call, so that if ending throws, the destructor does not end the operation a
    // second time and upset the depth count.
    ended_ = true;
    controller_.EndTrackOperation();
}

} // namespace libtamberly::controller
