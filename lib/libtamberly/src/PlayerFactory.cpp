/*
 * Creates the concrete players behind their interfaces. The multi-player receives the other two
 * functions as makers and uses them to build its own video and audio players.
 */
#include <libtamberly/PlayerFactory.h>

#include <libtamberly/AudioPlayer.h>
#include <libtamberly/MultiPlayer.h>
#include <libtamberly/VideoPlayer.h>

#include <boost/make_shared.hpp>

namespace libtamberly::player {

boost::shared_ptr<IVideoPlayer> CreateVideoPlayer()
{
    return boost::make_shared<CVideoPlayer>();
}

boost::shared_ptr<IAudioPlayer> CreateAudioPlayer()
{
    return boost::make_shared<CAudioPlayer>();
}

boost::shared_ptr<IMultiPlayer> CreateMultiPlayer()
{
    return boost::make_shared<CMultiPlayer>(SPlayerMakers{&CreateVideoPlayer, &CreateAudioPlayer});
}

} // namespace libtamberly::player
