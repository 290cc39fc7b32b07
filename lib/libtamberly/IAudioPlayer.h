#pragma once

#include <libtamberly/IBasePlayer.h>

namespace libtamberly::player {

/// Plays the sound of an audio track.
class IAudioPlayer : public IBasePlayer {};

} // namespace libtamberly::player
