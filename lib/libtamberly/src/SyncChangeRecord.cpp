/*
 * Applies a run of timing edits to the presentation directly and later turns their net effect into
 * one group of timeline commands. Reset indexes the narration's tracks by slide and step; it has
 * to come before trims and deletions, which look tracks up there. The edits merge first and
 * current values into one record for each step or track. Commit puts the first values back, then
 * replays the differences through the timeline controller. SKindOps does the track work for audio
 * and video alike, on the index and records of the CSyncChangeRecord it refers to.
 */
#include <libtamberly/SyncChangeRecord.h>

#include <libtamberly/Editor.h>
#include <libtamberly/IMacroCommand.h>
#include <libtamberly/TimelineController.h>

#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoTracks.h>

#include <stdexcept>

namespace libtamberly {
namespace {

using libpresentation::media::IAudioTrack;
using libpresentation::media::IAudioTracks;
using libpresentation::media::IMediaTrack;
using libpresentation::media::IVideoTrack;
using libpresentation::media::IVideoTracks;

// The local shared pointer ends with the call, so the returned reference holds only while another
// owner keeps the presentation alive.
libpresentation::IPresentation& Presentation()
{
    const boost::shared_ptr<libpresentation::IPresentation> presentation =
        controller::CEditor::Instance().GetPresentation();
    if (!presentation)
        throw std::logic_error("no presentation");
    return *presentation;
}

// A copy of a track's values, taken before and after its setters run so that Note can compare
// them. The state is passed in by the caller, not read from the track.
struct SValues {
    std::uint32_t start, trimStart, trimEnd, state;
};

SValues ValuesOf(const IMediaTrack& track, std::uint32_t state)
{
    return {track.GetStartTime(), track.GetTrimStart(), track.GetTrimEnd(), state};
}

// Covers indexed tracks, which are either hidden or in the narration; kDeleted is used by Delete
// and Add alone.
std::uint32_t StateOf(bool hidden)
{
    return hidden ? CSyncChangeRecord::kHidden : CSyncChangeRecord::kInNarration;
}

bool Unchanged(const STrackChange& change)
{
    return change.startFirst == change.startCurrent && change.trimStartFirst == change.trimStartCurrent &&
           change.trimEndFirst == change.trimEndCurrent && change.stateFirst == change.stateCurrent;
}

/// Takes the track out of the list; null when the list does not hold it.
template <class Tracks>
auto TakeOut(Tracks& tracks, const IMediaTrack* track) -> decltype(tracks.Remove(0))
{
    // Leaves at the first match, before the indexes shifted by Remove could matter. The result may
    // be the last owner, so callers pass it to the index's Keep while records still refer to the
    // track by raw pointer.
    for (unsigned int i = 0; i < tracks.GetCount(); ++i) {
        if (tracks.GetTrack(i) == track)
            return tracks.Remove(i);
    }
    return {};
}

// Supplies what differs between the kinds: the list, the deletion and the import. SKindOps is
// written against these names, so SVideoKind has to offer the same set.
struct SAudioKind {
    static constexpr bool kAudio = true;
    using Track = IAudioTrack;
    using Tracks = IAudioTracks;
    static boost::shared_ptr<IAudioTracks> List(libpresentation::INarration& narration)
    {
        return narration.GetAudioTracks();
    }
    static void Delete(controller::CTimelineController& timeline, IAudioTrack* track)
    {
        timeline.DeleteAudioTrack(track);
    }
    static void Import(controller::CTimelineController& timeline, const boost::shared_ptr<IAudioTrack>& track)
    {
        // The command owns no imported copy: the file is the recording's own.
        timeline.ImportAudioTrack(track, false);
    }
};

struct SVideoKind {
    static constexpr bool kAudio = false;
    using Track = IVideoTrack;
    using Tracks = IVideoTracks;
    static boost::shared_ptr<IVideoTracks> List(libpresentation::INarration& narration)
    {
        return narration.GetVideoTracks();
    }
    static void Delete(controller::CTimelineController& timeline, IVideoTrack* track)
    {
        timeline.DeleteVideoTrack(track);
    }
    static void Import(controller::CTimelineController& timeline, const boost::shared_ptr<IVideoTrack>& track)
    {
        timeline.ImportVideoTrack(track, false);
    }
};

} // namespace

/// The routines that audio and video share, given one kind's index, records
/// and list.
template <class Kind>
struct SKindOps {
    using Track = typename Kind::Track;
    using Tracks = typename Kind::Tracks;
    using TrackChanges = CSyncChangeRecord::TrackChanges;

    CSyncChangeRecord& record;
    CSyncTrackIndex& index;
    TrackChanges& changes;

    static SKindOps Of(CSyncChangeRecord& record)
    {
        // Binds the kind to its own index and records, so audio edits cannot land in the video
        // maps. The result holds references only and is made anew for each operation.
        if constexpr (Kind::kAudio)
            return {record, record.audioIndex_, record.audioChanges_};
        else
            return {record, record.videoIndex_, record.videoChanges_};
    }

    static Tracks& List() { return *Kind::List(*Presentation().GetNarration()); }

    // Merges one edit into the track's record. The before values matter only for the first edit;
    // later ones replace just the current values. A start going 1000, 1200, 1000 creates a record
    // with first 1000, and the second edit erases it again, so edits that cancel out leave nothing
    // to replay.
    void Note(IMediaTrack* track, const SValues& before, const SValues& after)
    {
        auto found = changes.find(track);
        if (found == changes.end()) {
            STrackChange change;
            change.startFirst = before.start;
            change.trimStartFirst = before.trimStart;
            change.trimEndFirst = before.trimEnd;
            change.stateFirst = before.state;
            found = changes.emplace(track, change).first;
        }
        STrackChange& change = found->second;
        change.startCurrent = after.start;
        change.trimStartCurrent = after.trimStart;
        change.trimEndCurrent = after.trimEnd;
        change.stateCurrent = after.state;
        if (Unchanged(change))
            changes.erase(found);
    }

    void IndexList(const SyncBoundaries& boundaries)
    {
        // With the first boundary at 0, no unsigned start time can lie before it, so the result of
        // FindSyncPosition is not checked below.
        if (boundaries.empty() || boundaries.begin()->first != 0)
            return;
        Tracks& tracks = List();
        for (unsigned int i = 0; i < tracks.GetCount(); ++i) {
            IMediaTrack* track = tracks.GetTrack(i);
            SSyncPosition position;
            FindSyncPosition(boundaries, track->GetStartTime(), position);
            index.Add(track, position);
        }
    }

    // Moves the tracks at positions strictly after the given one. Tracks on that very step stay,
    // because a new duration moves the step's end and not its start. Hidden tracks are in the
    // index too and move along, so they stand at the right time if they are shown again.
    void Shift(const SSyncPosition& after, std::uint32_t delta)
    {
        const auto& entries = index.Entries();
        for (auto it = entries.upper_bound(after); it != entries.end(); ++it) {
            STrackEntry& entry = *it->second;
            const std::uint32_t state = StateOf(entry.hidden);
            const SValues before = ValuesOf(*entry.track, state);
            // A shortened step arrives as a wrapped unsigned delta, and the addition wraps back:
            // from 5000 to 3000 the delta is 4294965296, and a track at 8000 lands on 6000.
            entry.track->SetStartTime(before.start + delta);
            Note(entry.track, before, ValuesOf(*entry.track, state));
        }
    }

    /// A track is covered when it starts at or after the start of a track of a
    /// later position; the last entry never is.
    void UpdateHidden()
    {
        if (index.size() < 2)
            return;
        const auto& entries = index.Entries();
        std::uint32_t earliestLater = 0xFFFFFFFF;
        const STrackEntry* next = nullptr;
        // Walks from the last position to the first, so the starts of later tracks are known when
        // an entry is judged. Hidden entries take part like the others.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            STrackEntry& entry = *it->second;
            if (next) {
                // The minimum takes in a start only when the position drops, so tracks sharing a
                // position do not cover each other. For three positions with starts 1000, 5000 and
                // 4000, the middle track is covered, since 5000 >= 4000, and the first is not.
                if (entry.position < next->position && next->track->GetStartTime() < earliestLater)
                    earliestLater = next->track->GetStartTime();
                const bool covered = entry.track->GetStartTime() >= earliestLater;
                if (covered != entry.hidden)
                    SetHidden(entry, covered);
            }
            next = &entry;
        }
    }

    // Moves the track between the narration's list and the index's kept pointers. The flag changes
    // only after the earlier values are taken, as StateOf reads it; positions stay untouched, so
    // UpdateHidden can call this during its walk.
    void SetHidden(STrackEntry& entry, bool hidden)
    {
        const SValues before = ValuesOf(*entry.track, StateOf(entry.hidden));
        Tracks& tracks = List();
        if (hidden) {
            if (auto taken = TakeOut(tracks, entry.track))
                index.Keep(taken);
        } else if (const CSyncTrackIndex::TrackPtr kept = index.Kept(entry.track)) {
            tracks.Add(boost::static_pointer_cast<Track>(kept));
        }
        entry.hidden = hidden;
        Note(entry.track, before, ValuesOf(*entry.track, StateOf(hidden)));
    }

    // Moves the start by as much as the trim, so the remaining media keeps its place in time:
    // start 5000 with the trim going from 1000 to 1400 gives 5400. A track that is not indexed is
    // ignored.
    void SetTrimStart(Track* track, std::uint32_t trimStart)
    {
        const STrackEntry* entry = index.Find(track);
        if (!entry)
            return;
        const SValues before = ValuesOf(*track, StateOf(entry->hidden));
        track->SetTrimStart(trimStart);
        // Works on the saved values, so a start changed by SetTrimStart itself has no effect. The
        // difference may wrap on the way: 500 - 1000 + 800 still yields 300.
        track->SetStartTime(before.start - before.trimStart + trimStart);
        Note(track, before, ValuesOf(*track, before.state));
    }

    void SetTrimEnd(Track* track, std::uint32_t trimEnd)
    {
        const STrackEntry* entry = index.Find(track);
        if (!entry)
            return;
        const SValues before = ValuesOf(*track, StateOf(entry->hidden));
        track->SetTrimEnd(trimEnd);
        // The values are read back from the track, so the record holds what the model accepted and
        // not what was asked for.
        Note(track, before, ValuesOf(*track, before.state));
    }

    // Unlike the trims, this throws for a track that is not indexed.
    void Delete(Track* track)
    {
        const STrackEntry* entry = index.Find(track);
        if (!entry)
            throw std::logic_error("track not indexed");
        // Copied first, because the entry must not be used once Remove has run. A hidden track has
        // already left the list, so only a visible one is taken out and kept.
        const bool hidden = entry->hidden;
        index.Remove(track);
        if (!hidden) {
            if (auto taken = TakeOut(List(), track))
                index.Keep(taken);
        }
        Note(track, ValuesOf(*track, StateOf(hidden)), ValuesOf(*track, CSyncChangeRecord::kDeleted));
    }

    void Add(const boost::shared_ptr<Track>& track)
    {
        SSyncPosition position;
        // The boundaries are built afresh because step durations may have changed since Reset. A
        // failed lookup throws before the index, the records or the list are touched.
        if (!FindSyncPosition(BuildSyncBoundaries(*Presentation().GetSlides()), track->GetStartTime(), position))
            throw std::logic_error("no timeline position");
        index.Add(track.get(), position);
        index.Keep(track);
        // The first state is kDeleted, so Revert takes the track out again and Replay imports it.
        // If it is deleted later in the run with its other values unchanged, the record cancels
        // out.
        Note(track.get(), ValuesOf(*track, CSyncChangeRecord::kDeleted),
             ValuesOf(*track, CSyncChangeRecord::kInNarration));
        List().Add(track);
    }

    // Writes to the model directly and leaves the records alone, since Replay needs them next. For
    // the list only entering or leaving the narration counts: a change between hidden and deleted
    // needs no work here. Tracks return from the pointers the index kept.
    void Revert()
    {
        Tracks& tracks = List();
        for (auto& [track, change] : changes) {
            if (change.startFirst != change.startCurrent)
                track->SetStartTime(change.startFirst);
            if (change.trimStartFirst != change.trimStartCurrent)
                track->SetTrimStart(change.trimStartFirst);
            if (change.trimEndFirst != change.trimEndCurrent)
                track->SetTrimEnd(change.trimEndFirst);
            if (change.stateFirst != CSyncChangeRecord::kInNarration &&
                change.stateCurrent == CSyncChangeRecord::kInNarration) {
                if (auto taken = TakeOut(tracks, track))
                    index.Keep(taken);
            } else if (change.stateFirst == CSyncChangeRecord::kInNarration &&
                       change.stateCurrent != CSyncChangeRecord::kInNarration) {
                if (const CSyncTrackIndex::TrackPtr kept = index.Kept(track))
                    tracks.Add(boost::static_pointer_cast<Track>(kept));
            }
        }
    }

    // Issues the net changes as timeline commands. Deletion comes last, so trims and moves reach a
    // track while it is still in the narration.
    void Replay(controller::CTimelineController& timeline)
    {
        for (auto& [track, change] : changes) {
            if (change.trimStartFirst != change.trimStartCurrent)
                timeline.TrimTrackStart(track, change.trimStartCurrent);
            // After a trim of the start the track may stand elsewhere than the
            // run left it, even when its start pair shows no move.
            if (track->GetStartTime() != change.startCurrent)
                timeline.MoveTrack(track, change.startCurrent);
            if (change.trimEndFirst != change.trimEndCurrent)
                timeline.TrimTrackEnd(track, change.trimEndCurrent);
            if (change.stateFirst == CSyncChangeRecord::kInNarration &&
                change.stateCurrent != CSyncChangeRecord::kInNarration) {
                // A track that ended up hidden is deleted just like one deleted outright. The cast
                // holds because each map receives tracks of one kind only.
                Kind::Delete(timeline, static_cast<Track*>(track));
            } else if (change.stateFirst != CSyncChangeRecord::kInNarration &&
                       change.stateCurrent == CSyncChangeRecord::kInNarration) {
                if (const CSyncTrackIndex::TrackPtr kept = index.Kept(track))
                    Kind::Import(timeline, boost::static_pointer_cast<Track>(kept));
            }
        }
    }
};

namespace {

using AudioOps = SKindOps<SAudioKind>;
using VideoOps = SKindOps<SVideoKind>;

} // namespace

// Starts a new run: drops records and index, then indexes both kinds against the same boundaries,
// so their positions agree.
void CSyncChangeRecord::Reset()
{
    Clear();
    videoIndex_.Clear();
    audioIndex_.Clear();
    const SyncBoundaries boundaries = BuildSyncBoundaries(*Presentation().GetSlides());
    VideoOps::Of(*this).IndexList(boundaries);
    AudioOps::Of(*this).IndexList(boundaries);
}

void CSyncChangeRecord::SetStepDuration(std::uint32_t slide, std::uint32_t step, std::uint32_t duration)
{
    libpresentation::ISlideAnimationStep& target =
        Presentation().GetSlides()->GetSlide(slide).GetAnimationSteps().GetStep(step);
    const std::uint32_t old = target.GetDuration();
    if (old == duration)
        return;
    target.SetDuration(duration);
    // The model may clamp: what moves the later tracks is the change it made.
    const std::uint32_t now = target.GetDuration();
    if (now == old)
        return;
    // Keeps one record per step: the first duration stays, the current one follows, and a return
    // to the first removes the record. Going 2000, 3000, 2000 leaves nothing.
    auto found = steps_.find(&target);
    if (found == steps_.end())
        steps_.emplace(&target, SStepChange{now, old});
    else if (found->second.first == now)
        steps_.erase(found);
    else
        found->second.current = now;
    const std::uint32_t delta = now - old;
    VideoOps::Of(*this).Shift({slide, step}, delta);
    AudioOps::Of(*this).Shift({slide, step}, delta);
    // Covering is judged only after the later tracks have moved, since it compares their new
    // starts. Each kind is checked against its own tracks alone.
    AudioOps::Of(*this).UpdateHidden();
    VideoOps::Of(*this).UpdateHidden();
}

void CSyncChangeRecord::SetAudioTrimStart(IAudioTrack* track, std::uint32_t trimStart)
{
    AudioOps::Of(*this).SetTrimStart(track, trimStart);
}

void CSyncChangeRecord::SetVideoTrimStart(IVideoTrack* track, std::uint32_t trimStart)
{
    VideoOps::Of(*this).SetTrimStart(track, trimStart);
}

void CSyncChangeRecord::SetAudioTrimEnd(IAudioTrack* track, std::uint32_t trimEnd)
{
    AudioOps::Of(*this).SetTrimEnd(track, trimEnd);
}

void CSyncChangeRecord::SetVideoTrimEnd(IVideoTrack* track, std::uint32_t trimEnd)
{
    VideoOps::Of(*this).SetTrimEnd(track, trimEnd);
}

void CSyncChangeRecord::DeleteAudioTrack(IAudioTrack* track)
{
    AudioOps::Of(*this).Delete(track);
}

void CSyncChangeRecord::DeleteVideoTrack(IVideoTrack* track)
{
    VideoOps::Of(*this).Delete(track);
}

void CSyncChangeRecord::AddAudioTrack(const boost::shared_ptr<IAudioTrack>& track)
{
    AudioOps::Of(*this).Add(track);
}

void CSyncChangeRecord::AddVideoTrack(const boost::shared_ptr<IVideoTrack>& track)
{
    VideoOps::Of(*this).Add(track);
}

// Returns false, with nothing sent to the timeline, when there is no net change. Otherwise the
// order is fixed: restore the first values, open the group, replay, clear.
bool CSyncChangeRecord::Commit(const std::wstring& description)
{
    // The replay has to start from the values before the run; otherwise the commands would find
    // the model already at its final values.
    for (auto& [step, change] : steps_)
        step->SetDuration(change.first);
    VideoOps::Of(*this).Revert();
    AudioOps::Of(*this).Revert();
    if (!HasChanges())
        return false;

    controller::CTimelineController& timeline = controller::CEditor::Instance().GetTimelineController();
    // Ended also when a replayed edit throws, so that later edits are not
    // collected into a group nobody closes.
    controller::CTrackOperation operation(timeline, description);
    if (!operation.Group().IsExecuted())
        operation.Group().Execute();
    // Steps go before tracks: Replay compares each recorded track's live start with the wanted
    // one, so a shift caused by the new timings is corrected there.
    for (auto& [step, change] : steps_)
        timeline.SetSlideTimings(step, change.current);
    VideoOps::Of(*this).Replay(timeline);
    AudioOps::Of(*this).Replay(timeline);
    Clear();
    operation.End();
    return true;
}

// Drops the records but keeps the indexes, so edits after a Commit still find their tracks; Reset
// clears both.
void CSyncChangeRecord::Clear()
{
    steps_.clear();
    videoChanges_.clear();
    audioChanges_.clear();
}

// Asks the index, so hidden tracks count as held and deleted ones do not.
bool CSyncChangeRecord::Holds(const IMediaTrack* track)
{
    return videoIndex_.Find(track) || audioIndex_.Find(track);
}

// Null means no net change, even if the track was edited. The pointer leads into the record itself
// and must not be used after a later edit cancels that record or Clear runs.
const STrackChange* CSyncChangeRecord::FindChange(const IMediaTrack* track) const
{
    for (const TrackChanges* changes : {&videoChanges_, &audioChanges_}) {
        // The cast serves only to match the map's key type; the track is not modified.
        auto found = changes->find(const_cast<IMediaTrack*>(track));
        if (found != changes->end())
            return &found->second;
    }
    return nullptr;
}

} // namespace libtamberly
