#pragma once

#include <boost/shared_ptr.hpp>

namespace libtamberly::player {

class IAudioPlayer;
class IMultiPlayer;
class IVideoPlayer;

/// Each player is made closed.
boost::shared_ptr<IVideoPlayer> CreateVideoPlayer();
boost::shared_ptr<IAudioPlayer> CreateAudioPlayer();
boost::shared_ptr<IMultiPlayer> CreateMultiPlayer();

} // namespace libtamberly::player
