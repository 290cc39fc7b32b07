#pragma once

#include <libpresentation/IMediaTracks.h>
#include <libpresentation/IVideoTrack.h>

#include <boost/shared_ptr.hpp>

namespace libpresentation::media {

/// The video tracks of the narration.
class IVideoTracks : public IMediaTracks {
public:
    const IVideoTrack* GetTrack(unsigned int index) const override = 0;
    IVideoTrack* GetTrack(unsigned int index) override = 0;
    /// Takes the track out of the list and hands it over; throws
    /// std::out_of_range "invalid vector<T> subscript" for an index not below the count.
    virtual boost::shared_ptr<IVideoTrack> Remove(unsigned int index) = 0;
    /// Appends the track; the list is not sorted.
    virtual void Add(boost::shared_ptr<IVideoTrack> track) = 0;
};

} // namespace libpresentation::media
