#pragma once

#include <libtamberly/ITrackTask.h>

#include <boost/shared_ptr.hpp>

#include <array>

namespace libpresentation::media {
class IVideoTrack;
}

namespace libtamberly {

class CThumbnailsPool;
class CVideoTrackCache;

/// Provides one thumbnail of a video track: from the cache when it holds one
/// near the time, else decoded (and then written to the cache), else the
/// failure picture. It owns a share of the track, so a track removed while the
/// load waits stays valid; the store outlives every task (its pool waits for them).
class CLoadThumbnailTask : public ITrackTask {
public:
    CLoadThumbnailTask(CThumbnailsPool& store, const boost::shared_ptr<libpresentation::media::IVideoTrack>& track,
                       const boost::shared_ptr<CVideoTrackCache>& cache, double timeSeconds, double toleranceSeconds,
                       const std::array<unsigned char, 16>& value);

    /// The same track at the same time.
    bool IsSameTask(const ITrackTask& other) const override;
    void Execute(unsigned int slotIndex, CEvent& cancel) override;

private:
    unsigned int slot_ = 0;
    double time_;
    double tolerance_;
    // Kept for the requesting view port; the load does not read it.
    [[maybe_unused]] std::array<unsigned char, 16> value_;
    boost::shared_ptr<libpresentation::media::IVideoTrack> track_;
    CThumbnailsPool& store_;
    boost::shared_ptr<CVideoTrackCache> cache_;
};

} // namespace libtamberly
