#pragma once

#include <libpresentation/IMediaTrack.h>

#include <boost/shared_ptr.hpp>

namespace libpresentation::media {

class IAudioStream;

/// A sound file on the timeline.
class IAudioTrack : public IMediaTrack {
public:
    virtual const IAudioStream& GetAudioStream() const = 0;
    virtual IAudioStream& GetAudioStream() = 0;
    /// A copy with every value of this track.
    virtual boost::shared_ptr<IAudioTrack> Clone() const = 0;
    /// Entries without a use; each throws std::runtime_error "not implemented".
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
};

} // namespace libpresentation::media
