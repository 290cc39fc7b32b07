#pragma once

#include <libtamberly/IMediaPlayer.h>

#include <libpresentation/Forward.h>

namespace libtamberly::player {

/// A player of the used part of one narration track: position 0 is the track's
/// trim start. Closed until opened.
class IBasePlayer : public IMediaPlayer {
public:
    /// Takes over the held track's trims and volume factor.
    virtual void Update() = 0;
    /// The owner's factor, multiplied with the track's own; throws "invalid
    /// volume" below 0.
    virtual void SetVolume(double volume) = 0;
    virtual double GetVolume() const = 0;
    /// Closes, then builds the playback of the track, which must outlive the
    /// player's holding it (until Close or the next Open).
    virtual void Open(const libpresentation::media::IMediaTrack* track) = 0;
};

} // namespace libtamberly::player
