#pragma once

#include <libtamberly/IEventDispatcher.h>

#include <libpresentation/Forward.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace libtamberly {

class IMacroCommand;

namespace controller {

/// Events of the timeline controller's listeners.
enum ETimelineEvent : unsigned int {
    /// A command or a closed track operation entered the history through the controller.
    TIMELINE_EVENT_COMMAND_ADDED = 0,
    TIMELINE_EVENT_VIDEO_TRACKS_CHANGED = 1,
    TIMELINE_EVENT_AUDIO_TRACKS_CHANGED = 2,
    /// A slide transition or an animation step duration changed.
    TIMELINE_EVENT_TIMINGS_CHANGED = 3,
    TIMELINE_EVENT_VOLUME_CHANGED = 4,
};

/// The one entry through which views, import, recording and synchronised
/// runs change the narration's tracks and the slide timings: every edit becomes
/// an undoable command. It neither snaps, clamps nor validates times (callers
/// compute them; the model clamps what it clamps). Tracks, slides and steps
/// passed in belong to the open presentation's model.
class ITimelineController : public IEventDispatcher<unsigned int> {
public:
    virtual void MoveTrack(libpresentation::media::IMediaTrack* track, std::uint32_t start) = 0;
    /// The start moves with the trim, so the remaining media keeps its place;
    /// the start never goes below 0.
    virtual void TrimTrackStart(libpresentation::media::IMediaTrack* track, std::uint32_t trimStart) = 0;
    virtual void TrimTrackEnd(libpresentation::media::IMediaTrack* track, std::uint32_t trimEnd) = 0;
    /// Both trims change, the start stays.
    virtual void PanTrack(libpresentation::media::IMediaTrack* track, std::uint32_t trimStart,
                          std::uint32_t trimEnd) = 0;
    virtual void SetTrackVolume(libpresentation::media::IMediaTrack* track, double volume) = 0;
    virtual void SetTransitionDuration(libpresentation::ISlide* slide, std::uint32_t duration) = 0;
    virtual void SetSlideTimings(libpresentation::ISlideAnimationStep* step, std::uint32_t duration) = 0;
    /// Opens (or nests into) one undo step collecting every later edit until the
    /// matching EndTrackOperation. The group is owned by the controller; a
    /// caller that executes it at once gets each later edit applied as it
    /// comes, else all are applied together when the operation closes. End
    /// every operation with a scope guard (CTrackOperation).
    virtual IMacroCommand* BeginTrackOperation(const std::wstring& description) = 0;
    /// The outermost call hands the group to the history. The group is released
    /// and the nesting reset whether or not the history accepted it.
    virtual void EndTrackOperation() = 0;
    /// Empty while no presentation is open.
    virtual boost::shared_ptr<libpresentation::media::IVideoTracks> GetVideoTracks() = 0;
    virtual boost::shared_ptr<libpresentation::media::IAudioTracks> GetAudioTracks() = 0;
    /// `ownsImportedCopy`: the track's file was copied for the import and goes
    /// with the command if the import ends up undone.
    virtual void ImportAudioTrack(boost::shared_ptr<libpresentation::media::IAudioTrack> track,
                                  bool ownsImportedCopy) = 0;
    virtual void ImportVideoTrack(boost::shared_ptr<libpresentation::media::IVideoTrack> track,
                                  bool ownsImportedCopy) = 0;
    virtual void DeleteAudioTrack(libpresentation::media::IAudioTrack* track) = 0;
    virtual void DeleteVideoTrack(libpresentation::media::IVideoTrack* track) = 0;
    /// Puts back, as a new undo step, the very track that an executed delete
    /// command still held by the history removed; any other track is ignored.
    virtual void RestoreDeletedAudioTrack(const libpresentation::media::IAudioTrack* track) = 0;
    virtual void RestoreDeletedVideoTrack(const libpresentation::media::IVideoTrack* track) = 0;
    virtual bool IsTrackOperationOpen() const = 0;
    /// While set, every edit goes to this group instead (executed at once when
    /// the group is); null ends it. The caller owns the group and clears the
    /// collector before the group goes.
    virtual void SetCommandCollector(IMacroCommand* collector) = 0;
    /// The playback controller's player gets the narration's current tracks.
    virtual void ReloadPlayerTracks() = 0;
};

} // namespace controller
} // namespace libtamberly
