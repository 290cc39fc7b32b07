#pragma once

#include <libtamberly/IMediaPlayer.h>

#include <libpresentation/Forward.h>

#include <win32/user_types.h>

namespace libtamberly::player {

/// Every audio and video track of the narration played in step on one clock,
/// each at its place on the timeline. Positions are timeline milliseconds.
/// The track lists and their tracks must outlive their use here (until the
/// next Load, update or Close).
class IMultiPlayer : public IMediaPlayer {
public:
    static constexpr std::uint32_t kNoPlayLimit = 0xFFFFFFFF;

    /// Closes, then takes the tracks of both lists.
    virtual void Load(const libpresentation::media::IMediaTracks& audioTracks,
                      const libpresentation::media::IMediaTracks& videoTracks) = 0;
    /// The video kind first, then the audio kind.
    virtual void UpdateTracks(const libpresentation::media::IMediaTracks& audioTracks,
                              const libpresentation::media::IMediaTracks& videoTracks) = 0;
    /// Brings the kind's tracks and players in line with the list: gone tracks
    /// are closed, changed ones updated in place.
    virtual void UpdateAudioTracks(const libpresentation::media::IMediaTracks& tracks) = 0;
    virtual void UpdateVideoTracks(const libpresentation::media::IMediaTracks& tracks) = 0;
    virtual void SetVideoRect(int x, int y, int width, int height) = 0;
    virtual void SetOwner(HWND owner) = 0;
    /// Tracks are not switched at or beyond the limit (kNoPlayLimit: none);
    /// with 0 they are only preloaded.
    virtual void SetPlayLimit(std::uint32_t limit) = 0;
    virtual void SetAudioVolume(double volume) = 0;
    virtual void SetVideoVolume(double volume) = 0;
    virtual double GetAudioVolume() const = 0;
    virtual double GetVideoVolume() const = 0;
};

} // namespace libtamberly::player
