#pragma once

#include <libtamberly/SyncTrackIndex.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace libpresentation {
class ISlideAnimationStep;
namespace media {
class IAudioTrack;
class IVideoTrack;
} // namespace media
} // namespace libpresentation

namespace libtamberly {

/// First and current values of one track during a sync run. State: 0 in the
/// narration, 1 hidden (covered by a newer recording, out of the narration's
/// list), 2 deleted (out of the list and the index); a track added during the
/// run starts in state 2.
struct STrackChange {
    std::uint32_t startFirst = 0;
    std::uint32_t startCurrent = 0;
    std::uint32_t trimStartFirst = 0;
    std::uint32_t trimStartCurrent = 0;
    std::uint32_t trimEndFirst = 0;
    std::uint32_t trimEndCurrent = 0;
    std::uint32_t stateFirst = 0;
    std::uint32_t stateCurrent = 0;
};

/// The live changes of a sync run. Every change is applied to the editor's
/// narration model at once and noted as a pair of first and current values (a
/// record exists only while the two differ); Commit puts the model back to the
/// first values and replays the net change through the timeline controller as
/// one undoable group. Tracks that start after a changed step move with it; a
/// track whose start a newer recording of a later position covers is hidden.
/// Application thread only; the editor must hold a presentation.
class CSyncChangeRecord {
public:
    static constexpr std::uint32_t kInNarration = 0;
    static constexpr std::uint32_t kHidden = 1;
    static constexpr std::uint32_t kDeleted = 2;

    CSyncChangeRecord() = default;
    CSyncChangeRecord(const CSyncChangeRecord&) = delete;
    CSyncChangeRecord& operator=(const CSyncChangeRecord&) = delete;

    /// Forgets every record and starts the indexes over from the narration.
    void Reset();
    /// Changes the step's duration (the model clamps it) and moves every track
    /// of both kinds whose position lies after the step by the difference.
    void SetStepDuration(std::uint32_t slide, std::uint32_t step, std::uint32_t duration);
    /// The media keeps its place on the timeline: the start moves with the trim.
    /// Nothing for a track the index does not hold.
    void SetAudioTrimStart(libpresentation::media::IAudioTrack* track, std::uint32_t trimStart);
    void SetVideoTrimStart(libpresentation::media::IVideoTrack* track, std::uint32_t trimStart);
    void SetAudioTrimEnd(libpresentation::media::IAudioTrack* track, std::uint32_t trimEnd);
    void SetVideoTrimEnd(libpresentation::media::IVideoTrack* track, std::uint32_t trimEnd);
    /// The track must be in the index.
    void DeleteAudioTrack(libpresentation::media::IAudioTrack* track);
    void DeleteVideoTrack(libpresentation::media::IVideoTrack* track);
    /// A boundary must lie at or before the track's start.
    void AddAudioTrack(const boost::shared_ptr<libpresentation::media::IAudioTrack>& track);
    void AddVideoTrack(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track);
    /// One history step named `description` with every change since the last
    /// Clear; false, adding nothing, when nothing changed.
    bool Commit(const std::wstring& description);
    /// Forgets the records; the changes stay applied and the indexes stay.
    void Clear();

    bool HasChanges() const { return !steps_.empty() || !videoChanges_.empty() || !audioChanges_.empty(); }
    const STrackChange* FindChange(const libpresentation::media::IMediaTrack* track) const;
    /// Whether either index holds the track.
    bool Holds(const libpresentation::media::IMediaTrack* track);

private:
    struct SStepChange {
        std::uint32_t current = 0;
        std::uint32_t first = 0;
    };
    using TrackChanges = std::map<libpresentation::media::IMediaTrack*, STrackChange>;
    template <class Kind>
    friend struct SKindOps;

    std::map<libpresentation::ISlideAnimationStep*, SStepChange> steps_;
    TrackChanges videoChanges_;
    TrackChanges audioChanges_;
    CSyncTrackIndex videoIndex_;
    CSyncTrackIndex audioIndex_;
};

} // namespace libtamberly
