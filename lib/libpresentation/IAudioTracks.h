#pragma once

#include <libpresentation/IAudioTrack.h>
#include <libpresentation/IMediaTracks.h>

#include <boost/shared_ptr.hpp>

namespace libpresentation::media {

/// The audio tracks of the narration.
class IAudioTracks : public IMediaTracks {
public:
    const IAudioTrack* GetTrack(unsigned int index) const override = 0;
    IAudioTrack* GetTrack(unsigned int index) override = 0;
    /// Takes the track out of the list and hands it over; throws
    /// std::out_of_range "invalid vector<T> subscript" for an index not below the count.
    virtual boost::shared_ptr<IAudioTrack> Remove(unsigned int index) = 0;
    /// Appends the track; the list is not sorted.
    virtual void Add(boost::shared_ptr<IAudioTrack> track) = 0;
};

} // namespace libpresentation::media
