#pragma once

#include <libtamberly/MediaPlayerImpl.h>

namespace libtamberly::player {

/// Plays an audio track's sound through the volume filter.
class CAudioPlayer : public CMediaPlayerImpl<IAudioPlayer> {
protected:
    void Render(IBaseFilter* source) override { RenderAudio(source); }
};

} // namespace libtamberly::player
