#pragma once

#include <libpresentation/Forward.h>

#include <boost/shared_ptr.hpp>

namespace libpresentation {

/// The recorded and imported media of a presentation: one list of audio tracks
/// and one of video tracks. The lists live as long as anyone holds them.
class INarration {
public:
    virtual ~INarration() = default;

    virtual boost::shared_ptr<const media::IVideoTracks> GetVideoTracks() const = 0;
    virtual boost::shared_ptr<media::IVideoTracks> GetVideoTracks() = 0;
    virtual boost::shared_ptr<const media::IAudioTracks> GetAudioTracks() const = 0;
    virtual boost::shared_ptr<media::IAudioTracks> GetAudioTracks() = 0;
};

} // namespace libpresentation
