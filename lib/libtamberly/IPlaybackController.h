#pragma once

#include <libtamberly/IViewable.h>

#include <cstdint>

namespace libtamberly {

/// Plays the narration of the open presentation. Its full set of operations
/// comes with the playback controller itself.
class IPlaybackController : public IViewable {
public:
    /// Gives the player the narration's current tracks (nothing without a player).
    virtual void ReloadTracks() = 0;
    /// Unloads every track.
    virtual void Close() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// Moves to the time in ms, keeping the play state.
    virtual void MoveTo(std::uint32_t position) = 0;
    /// The player does not run past the time in ms; -1 for no limit.
    virtual void SetPlayLimit(int limit) = 0;
    /// 0 both kinds of tracks, 1 video only, 2 audio only, 3 none; returns the
    /// previous mode.
    virtual int SetTrackMode(int mode) = 0;
};

} // namespace libtamberly
