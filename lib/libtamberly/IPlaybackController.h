#pragma once

#include <libtamberly/IViewable.h>

namespace libtamberly {

/// Plays the narration of the open presentation. Its full set of operations
/// comes with the playback controller itself.
class IPlaybackController : public IViewable {
public:
    /// Gives the player the narration's current tracks (nothing without a player).
    virtual void ReloadTracks() = 0;
    /// Unloads every track.
    virtual void Close() = 0;
};

} // namespace libtamberly
