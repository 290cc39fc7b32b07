#pragma once

#include <libtamberly/IViewable.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace libtamberly {

class ICommand;

/// Plays the narration of the open presentation. Until a video window is
/// attached there is no player: calls that reach it do nothing and the
/// getters give 0.0.
class IPlaybackController : public IViewable {
public:
    /// Track modes: which kinds ReloadTracks hands the player.
    static constexpr std::uint32_t kTracksAll = 0;
    static constexpr std::uint32_t kTracksVideoOnly = 1;
    static constexpr std::uint32_t kTracksAudioOnly = 2;
    static constexpr std::uint32_t kTracksNone = 3;
    static constexpr std::uint32_t kNoPlayLimit = 0xFFFFFFFF;

    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// Stops, seeks, goes on playing or paused as last asked, and waits until
    /// the player is there.
    virtual void MoveTo(std::uint32_t position) = 0;
    /// Seeks only.
    virtual void Seek(std::uint32_t position) = 0;
    virtual void SetAudioVolume(double volume) = 0;
    virtual void SetVideoVolume(double volume) = 0;
    virtual double GetAudioVolume() const = 0;
    virtual double GetVideoVolume() const = 0;
    /// Gives the player the narration's current tracks of the track mode
    /// (nothing without a player or a presentation).
    virtual void ReloadTracks() = 0;
    /// Unloads every track.
    virtual void Close() = 0;
    /// The player's position stays below the limit (kNoPlayLimit: none).
    virtual void SetPlayLimit(std::uint32_t limit) = 0;
    /// Returns the previous mode; a mode above 3 counts as kTracksAll.
    virtual std::uint32_t SetTrackMode(std::uint32_t mode) = 0;
    /// The history's notification: an edit while idle repositions the player at the cursor.
    virtual void OnCommand(const boost::shared_ptr<ICommand>& command) = 0;
};

} // namespace libtamberly
