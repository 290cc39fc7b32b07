#pragma once

#include <libtamberly/IPlaybackController.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <functional>

namespace libtamberly {

namespace player {
class IMultiPlayer;
}

/// Plays the open presentation's narration through one multi player, made when
/// the first video window is attached (the video rectangle is kept until then),
/// and follows the history so that the stopped player shows the model after
/// every edit. Application thread only.
class CPlaybackController : public IPlaybackController {
public:
    using PlayerMaker = std::function<boost::shared_ptr<player::IMultiPlayer>()>;

    /// Subscribes to the editor's history; made while the editor is built.
    explicit CPlaybackController(PlayerMaker makePlayer);
    ~CPlaybackController() override;
    CPlaybackController(const CPlaybackController&) = delete;
    CPlaybackController& operator=(const CPlaybackController&) = delete;

    void SetVideoWindow(HWND window) override;
    void SetVideoRect(int left, int top, int width, int height) override;
    void Play() override;
    void Pause() override;
    void MoveTo(std::uint32_t position) override;
    void Seek(std::uint32_t position) override;
    void SetAudioVolume(double volume) override;
    void SetVideoVolume(double volume) override;
    double GetAudioVolume() const override;
    double GetVideoVolume() const override;
    void ReloadTracks() override;
    void Close() override;
    void SetPlayLimit(std::uint32_t limit) override;
    std::uint32_t SetTrackMode(std::uint32_t mode) override;
    void OnCommand(const boost::shared_ptr<ICommand>& command) override;

private:
    PlayerMaker makePlayer_;
    boost::shared_ptr<player::IMultiPlayer> player_;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    bool playing_ = false;
    std::uint32_t trackMode_ = kTracksAll;
    std::uint32_t commandsCookie_ = 0;
};

} // namespace libtamberly
