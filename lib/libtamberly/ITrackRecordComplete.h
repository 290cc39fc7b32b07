#pragma once

#include <boost/shared_ptr.hpp>

namespace libpresentation::media {
class IAudioTrack;
class IVideoTrack;
} // namespace libpresentation::media

namespace libtamberly {

/// Receives the track a finished recording made, in place of the narration.
template <class TTrackPtr>
class ITrackRecordComplete {
public:
    virtual ~ITrackRecordComplete() = default;
    virtual void OnTrackRecordComplete(const TTrackPtr& track) = 0;
};

class ITracksRecordComplete : public ITrackRecordComplete<boost::shared_ptr<libpresentation::media::IVideoTrack>>,
                              public ITrackRecordComplete<boost::shared_ptr<libpresentation::media::IAudioTrack>> {};

} // namespace libtamberly
