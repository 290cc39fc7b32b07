#pragma once

#include <libpresentation/Forward.h>

#include <cstdint>

namespace libpresentation::media {

/// An ordered list of tracks. It tells nobody of its changes: whoever changes
/// it tells the views.
class IMediaTracks {
public:
    virtual ~IMediaTracks() = default;

    virtual unsigned int GetCount() const = 0;
    /// The sum of the tracks' played durations, in ms; gaps and overlaps on the
    /// timeline do not count.
    virtual std::uint32_t GetTotalDuration() const = 0;
    /// The list keeps ownership. Throws std::out_of_range "invalid vector<T>
    /// subscript" for an index not below the count.
    virtual const IMediaTrack* GetTrack(unsigned int index) const = 0;
    virtual IMediaTrack* GetTrack(unsigned int index) = 0;
    /// Orders the tracks by start time, earliest first.
    virtual void Sort() = 0;
};

} // namespace libpresentation::media
