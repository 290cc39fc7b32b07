#pragma once

namespace libtamberly {

/// Gives the track that a delete command took out of its list (TrackPtr, a
/// shared pointer to the track type), so that the very object can be put back.
template <class TrackPtr>
class IGetTrackPtr {
public:
    virtual ~IGetTrackPtr() = default;
    /// Empty while the delete has removed nothing.
    virtual TrackPtr GetTrackPtr() const = 0;
};

} // namespace libtamberly
