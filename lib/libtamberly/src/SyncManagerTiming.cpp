// The sync manager's work on the narration during a pass: step timings from
// the cursor and the presses, the tracks that moved or appeared, the commands
// of the history, and the recorded tracks.

#include <libtamberly/SyncManager.h>

#include <libtamberly/Editor.h>
#include <libtamberly/ICommand.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/MainWindow.h>

#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoTracks.h>

#include <dvkutils/replace_all.h>
#include <libi18n/Translate.h>

#include <win32/message.h>

#include <algorithm>
#include <vector>

namespace libtamberly {
namespace {

using libpresentation::media::IAudioTrack;
using libpresentation::media::IAudioTracks;
using libpresentation::media::IMediaTrack;
using libpresentation::media::IVideoTrack;
using libpresentation::media::IVideoTracks;

controller::CEditor& Editor()
{
    return controller::CEditor::Instance();
}

// Both pointers are dereferenced without a test, so a presentation with a narration must be open
// before anything here runs.
libpresentation::INarration& Narration()
{
    return *Editor().GetPresentation()->GetNarration();
}

// Keys the start times by track address. Compare() only matches these addresses and reads no track
// through them, so an entry may name a track that has since gone.
template <class Tracks>
void Snapshot(const Tracks& tracks, std::map<const IMediaTrack*, std::uint32_t>& snapshot)
{
    snapshot.clear();
    for (unsigned int i = 0; i < tracks.GetCount(); ++i)
        snapshot[tracks.GetTrack(i)] = tracks.GetTrack(i)->GetStartTime();
}

template <class Tracks>
void Compare(const Tracks& tracks, const std::map<const IMediaTrack*, std::uint32_t>& snapshot, bool& changed,
             bool& setChanged)
{
    // Different sizes already prove that the set changed. With equal sizes the tracks must be
    // looked up one by one, because one track may have taken the place of another.
    if (tracks.GetCount() != snapshot.size()) {
        setChanged = true;
    } else {
        for (unsigned int i = 0; i < tracks.GetCount(); ++i) {
            auto found = snapshot.find(tracks.GetTrack(i));
            if (found == snapshot.end()) {
                setChanged = true;
                break;
            }
            if (found->second != tracks.GetTrack(i)->GetStartTime()) {
                changed = true;
                break;
            }
        }
    }
    // A changed set also counts as a change, so a caller that only needs to know whether to reload
    // can test `changed` alone.
    changed = changed || setChanged;
}

// The change record's operations by track kind.
void TrimStart(CSyncChangeRecord& record, IAudioTrack* track, std::uint32_t value)
{
    record.SetAudioTrimStart(track, value);
}
void TrimStart(CSyncChangeRecord& record, IVideoTrack* track, std::uint32_t value)
{
    record.SetVideoTrimStart(track, value);
}
void TrimEnd(CSyncChangeRecord& record, IAudioTrack* track, std::uint32_t value)
{
    record.SetAudioTrimEnd(track, value);
}
void TrimEnd(CSyncChangeRecord& record, IVideoTrack* track, std::uint32_t value)
{
    record.SetVideoTrimEnd(track, value);
}
void Delete(CSyncChangeRecord& record, IAudioTrack* track)
{
    record.DeleteAudioTrack(track);
}
void Delete(CSyncChangeRecord& record, IVideoTrack* track)
{
    record.DeleteVideoTrack(track);
}
void Add(CSyncChangeRecord& record, const boost::shared_ptr<IAudioTrack>& track)
{
    record.AddAudioTrack(track);
}
void Add(CSyncChangeRecord& record, const boost::shared_ptr<IVideoTrack>& track)
{
    record.AddVideoTrack(track);
}

/// Puts the recorded track into its list so that it replaces what it covers:
/// tracks inside its span go, tracks reaching into it are cut, a track over
/// the whole span is split around it. With `replace` the span reaches the
/// slide's new end, and tracks that end before the slide's old end go too.
template <class Track, class Tracks>
void InsertRecordedTrack(const boost::shared_ptr<Track>& recorded, CSyncChangeRecord& record, Tracks& tracks,
                         std::uint32_t newEnd, bool replace, std::uint32_t oldEnd)
{
    // The recording may run past the slide's new end, and the excess is hidden by the end trim.
    // With 5000 ms of media, no start trim, a start at 1000 and a new end at 4000, the end is 4000
    // and the end trim becomes 5000 - 0 - 3000 = 2000.
    const std::uint32_t start = recorded->GetStartTime();
    std::uint32_t end = std::min(start + recorded->GetDuration(), newEnd);
    recorded->SetTrimEnd(recorded->GetMediaDuration() - recorded->GetTrimStart() - (end - start));
    // Widened only after the end trim is set: the recording keeps its own length, while the span
    // it clears reaches the slide's end.
    if (replace)
        end = newEnd;
    std::vector<Track*> removed;
    std::vector<boost::shared_ptr<Track>> copies;
    // The walk uses a copied list, and deletions and additions wait until it is over, so neither
    // disturbs the indexes or brings a new piece into the tests below.
    std::vector<Track*> list;
    for (unsigned int i = 0; i < tracks.GetCount(); ++i)
        list.push_back(tracks.GetTrack(i));
    for (Track* track : list) {
        const std::uint32_t s = track->GetStartTime();
        const std::uint32_t e = s + track->GetDuration();
        if (start <= s && e <= end) {
            removed.push_back(track);
        } else if (start <= s && e > end && replace && e <= oldEnd) {
            // Example with `replace`: for a span of 2000 to 6000 and an old end of 8000, a track
            // from 5000 to 7500 goes although it outlasts the span. One from 5000 to 9000 reaches
            // beyond the old slide and is cut by the next branch instead.
            removed.push_back(track);
        } else if (start <= s && s < end) {
            TrimStart(record, track, track->GetTrimStart() + (end - s));
        } else if (s < start && start < e) {
            // The copy becomes the part after the span and must be cloned before the original's
            // end is cut. For a span of 2000 to 5000 over a track from 0 to 10000, the copy starts
            // at 5000 with 5000 more start trim, and the original gets 8000 more end trim and
            // stops at 2000.
            if (end < e) {
                boost::shared_ptr<Track> copy = track->Clone();
                copy->SetTrimStart(copy->GetTrimStart() + (end - s));
                copy->SetStartTime(copy->GetStartTime() + (end - s));
                copies.push_back(copy);
            }
            TrimEnd(record, track, track->GetTrimEnd() + (e - start));
        }
    }
    for (Track* track : removed)
        Delete(record, track);
    for (const auto& copy : copies)
        Add(record, copy);
    Add(record, recorded);
}

// The main window is asked for the timeline's handle each time. Without a main window or a
// timeline the message is dropped. SendMessageW returns only after the timeline has handled it.
void SendTracksChanged(UINT message)
{
    const HWND main = GetMainWindow();
    if (!main)
        return;
    const LRESULT timeline = SendMessageW(main, WM_GET_TIMELINE_WINDOW, 0, 0);
    if (timeline != 0)
        SendMessageW(reinterpret_cast<HWND>(timeline), message, 0, 0);
}

} // namespace

// Keeps the step ends by index as they are at the time of the call. ApplyTiming() needs them to
// hold later steps in place and OnRecorded() to know the slide's old end, so call this before any
// duration changes.
void CSyncManager::SnapshotStepEnds()
{
    stepEnds_.clear();
    const libpresentation::ISlideAnimationSteps& steps = GetCurrentSlide().GetAnimationSteps();
    for (unsigned int j = 0; j < steps.GetCount(); ++j) {
        const libpresentation::ISlideAnimationStep& step = steps.GetStep(j);
        stepEnds_[j] = step.GetStartTime() + step.GetDuration();
    }
}

void CSyncManager::SnapshotTracks()
{
    Snapshot(*Narration().GetVideoTracks(), videoSnapshot_);
    Snapshot(*Narration().GetAudioTracks(), audioSnapshot_);
}

void CSyncManager::CompareTracks(bool& audioChanged, bool& videoChanged, bool& audioSetChanged,
                                 bool& videoSetChanged) const
{
    audioChanged = videoChanged = audioSetChanged = videoSetChanged = false;
    Compare(*Narration().GetVideoTracks(), videoSnapshot_, videoChanged, videoSetChanged);
    Compare(*Narration().GetAudioTracks(), audioSnapshot_, audioChanged, audioSetChanged);
}

// Stretches or shortens the steps from the current to the last one so that they agree with the
// cursor at `time`. With `final` the current step ends exactly there; otherwise it ends no earlier
// than its snapshot end.
void CSyncManager::ApplyTiming(std::uint32_t time, bool final)
{
    // Must come before the first duration change: the comparison after the loop finds the tracks
    // that the new step timings moved, added or removed.
    SnapshotTracks();
    libpresentation::ISlideAnimationSteps& steps = GetCurrentSlide().GetAnimationSteps();
    for (std::uint32_t i = currentStep_; i <= lastStep_ && i < steps.GetCount(); ++i) {
        const libpresentation::ISlideAnimationStep& step = steps.GetStep(i);
        // Read now: the earlier steps of this loop may have moved it.
        const std::uint32_t start = step.GetStartTime();
        auto known = stepEnds_.find(i);
        // Example with snapshot ends 1000, 2000 and 3000, the first step current and `time` 1500
        // with `final`: the first step ends at 1500, and the second keeps its end at 2000 and so
        // lasts 500 if it now starts at 1500. A step without a snapshot counts as ending at 0,
        // which makes `time` its end.
        std::uint32_t end =
            (i == currentStep_ && final) ? time : std::max(known == stepEnds_.end() ? 0 : known->second, time);
        // Each step lasts at least 1 ms. This also keeps the unsigned `end - start` below from
        // wrapping when the start has moved past the wanted end.
        if (end <= start + 1)
            end = start + 1;
        // The slide always ends after the cursor.
        if (!final && i == lastStep_ && end == time)
            end = time + 1;
        if (end - start != step.GetDuration())
            changeRecord_.SetStepDuration(static_cast<std::uint32_t>(currentSlide_), i, end - start);
    }
    bool audioChanged = false, videoChanged = false, audioSetChanged = false, videoSetChanged = false;
    CompareTracks(audioChanged, videoChanged, audioSetChanged, videoSetChanged);
    // Moved tracks are enough to require a reload, but while recording, paused or not, the player
    // is left alone. The timeline window is told separately, and only when tracks came or went.
    if ((audioChanged || videoChanged) && state_ != kRecording && state_ != kRecordingPaused)
        Editor().GetPlaybackController().ReloadTracks();
    if (videoSetChanged)
        NotifyVideoTracksChanged();
    if (audioSetChanged)
        NotifyAudioTracksChanged();
    if (state_ == kSyncPass || state_ == kSyncPassPaused)
        Editor().GetPlaybackController().SetPlayLimit(time);
    if (const HWND main = GetMainWindow())
        PostMessageW(main, WM_TIMELINE_REFRESH, 0, 0);
}

void CSyncManager::Commit()
{
    // Clears the flag on every way out, including an exception from the change record, so that
    // `committing_` cannot stay set.
    struct SGuard {
        bool& flag;
        ~SGuard() { flag = false; }
    } guard{committing_};
    committing_ = true;
    // The commit may move the cursor. The position is remembered here and restored at the end, but
    // only if it differs, which spares a needless MoveTo().
    const std::uint32_t position = GetCursorObject().GetPosition();
    // A true result means there may be a new command in the history. The entry at undo index 0 is
    // then remembered as one this manager added.
    if (changeRecord_.Commit(BuildDescription())) {
        CCommandsList& history = Editor().GetCommands();
        if (history.GetUndoCount() != 0)
            commandsAdded_.push_back(history.GetUndoCommand(0));
    }
    if (GetCursorObject().GetPosition() != position)
        MoveTo(position);
}

// The text depends on the current state, so Commit() has to run before the state leaves recording.
// Slide indexes count from 0 and the text counts from 1: index 0 is shown as 1.
std::wstring CSyncManager::BuildDescription() const
{
    if (state_ == kRecording || state_ == kRecordingPaused) {
        const wchar_t* key =
            recordKind_ == kRecordAudio ? L"TQ_CMD_DESCR_RECORD_AUDIO_TRACK" : L"TQ_CMD_DESCR_RECORD_VIDEO_TRACK";
        return ReplaceAll(Translate(key), L"{SLIDE_INDEX}", std::to_wstring(recordStartSlide_ + 1));
    }
    return ReplaceAll(Translate(L"TQ_CMD_DESCR_SYNC_SLIDE"), L"{SLIDE_INDEX}", std::to_wstring(currentSlide_ + 1));
}

// The flag is cleared even if no recorder exists, so this can be called whether or not recording
// ever began.
void CSyncManager::StopRecorder()
{
    IRecordController& recorder = Editor().GetRecordController();
    if (recorder.GetRecorder(IRecordController::kRecordAny))
        recorder.Stop(this);
    recordingStarted_ = false;
}

template <class Track, class Tracks>
void CSyncManager::OnRecorded(const boost::shared_ptr<Track>& track, Tracks& tracks)
{
    const std::uint32_t newEnd = GetCurrentSlide().GetEndTime();
    // The map is ordered by step index, so its last entry is the end of the slide's last step
    // before the pass. Without a snapshot the old and new ends are taken as equal.
    const std::uint32_t oldEnd = stepEnds_.empty() ? newEnd : stepEnds_.rbegin()->second;
    InsertRecordedTrack(track, changeRecord_, tracks, newEnd, replaceToSlideEnd_, oldEnd);
    // Only the address is kept, without ownership. TrimEarlierRecording() therefore asks the
    // change record whether it still holds the track before using it.
    recordings_[recordStartSlide_] = track.get();
}

void CSyncManager::OnTrackRecordComplete(const boost::shared_ptr<IVideoTrack>& track)
{
    OnRecorded(track, *Narration().GetVideoTracks());
}

void CSyncManager::OnTrackRecordComplete(const boost::shared_ptr<IAudioTrack>& track)
{
    OnRecorded(track, *Narration().GetAudioTracks());
}

// Takes the current slide's duration off the front of the recording remembered for that slide.
// With a slide of 3000 ms, a 5000 ms recording gets 3000 more start trim, while one of 3000 ms or
// less is deleted.
void CSyncManager::TrimEarlierRecording()
{
    auto found = recordings_.find(currentSlide_);
    if (found == recordings_.end())
        return;
    IMediaTrack* earlier = found->second;
    // The earlier recording may have left the narration meanwhile (an undo).
    if (!changeRecord_.Holds(earlier)) {
        recordings_.erase(found);
        return;
    }
    const std::uint32_t duration = GetCurrentSlide().GetDuration();
    // A recording that would play 0 ms or less goes as a whole.
    if (earlier->GetDuration() <= duration) {
        // Forgotten before it is deleted, so the map keeps no address of a deleted track. `found`
        // must not be used after this; `earlier` was copied out above.
        recordings_.erase(found);
        if (recordKind_ == kRecordAudio) {
            changeRecord_.DeleteAudioTrack(static_cast<IAudioTrack*>(earlier));
            NotifyAudioTracksChanged();
        } else {
            changeRecord_.DeleteVideoTrack(static_cast<IVideoTrack*>(earlier));
            NotifyVideoTracksChanged();
        }
        return;
    }
    if (recordKind_ == kRecordAudio)
        changeRecord_.SetAudioTrimStart(static_cast<IAudioTrack*>(earlier), earlier->GetTrimStart() + duration);
    else
        changeRecord_.SetVideoTrimStart(static_cast<IVideoTrack*>(earlier), earlier->GetTrimStart() + duration);
}

void CSyncManager::NotifyVideoTracksChanged()
{
    SendTracksChanged(WM_VIDEO_TRACKS_CHANGED);
}

void CSyncManager::NotifyAudioTracksChanged()
{
    SendTracksChanged(WM_AUDIO_TRACKS_CHANGED);
}

} // namespace libtamberly
