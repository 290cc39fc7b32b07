#pragma once

#include <mfc/sync_objects.h>

#include <boost/shared_ptr.hpp>

#include <array>
#include <deque>

class CBitmap;

namespace libpresentation::media {
class IVideoTrack;
}

namespace libtamberly {

class CTrackThreadsPool;
class CVideoTrackCache;
class CVideoTrackThumbnail;

/// The thumbnails of a video row: at most 500 decoded ones, newest first, and
/// the task pool that loads missing ones from the cache or by decoding. The
/// interface thread calls Find, RequestThumbnail and SetQueueLimit; workers
/// call Store and StoreNew. The lock guards the store.
class CThumbnailsPool {
public:
    static constexpr std::size_t kCapacity = 500;

    CThumbnailsPool();
    /// Drops the queue and waits for the running loads.
    virtual ~CThumbnailsPool();
    CThumbnailsPool(const CThumbnailsPool&) = delete;
    CThumbnailsPool& operator=(const CThumbnailsPool&) = delete;

    /// The number of requests kept queued (the cells in view); 0 keeps all.
    void SetQueueLimit(unsigned int limit) { queueLimit_ = limit; }
    /// The track's thumbnail nearest the time and strictly within the
    /// tolerance (the newest of equally near ones), else the loading placeholder.
    boost::shared_ptr<CVideoTrackThumbnail> Find(const libpresentation::media::IVideoTrack* key, double timeSeconds,
                                                 double toleranceSeconds) const;
    /// Queues a load of the picture; the task keeps the track alive while it waits.
    void RequestThumbnail(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track,
                          const boost::shared_ptr<CVideoTrackCache>& cache, double timeSeconds, double toleranceSeconds,
                          const std::array<unsigned char, 16>& value);
    /// Puts the thumbnail first, dropping the oldest beyond 500.
    boost::shared_ptr<CVideoTrackThumbnail> Store(const boost::shared_ptr<CVideoTrackThumbnail>& thumbnail);
    boost::shared_ptr<CVideoTrackThumbnail> StoreNew(const libpresentation::media::IVideoTrack* key, double timeSeconds,
                                                     const boost::shared_ptr<CBitmap>& picture);
    /// Takes thumbnails of the editor's video recording into `cache` (the new
    /// file's) until the recording ends; one recording at a time.
    void StartRecording(const boost::shared_ptr<CVideoTrackCache>& cache);
    /// Forgets the thumbnails taken while recording (those without a track).
    void RemoveRecorded();

    std::size_t GetCount() const;
    CTrackThreadsPool& GetThreads() { return *thread_; }

private:
    unsigned int queueLimit_ = 0;
    mutable CCriticalSection lock_;
    CTrackThreadsPool* thread_;
    boost::shared_ptr<CVideoTrackThumbnail> loading_;
    std::deque<boost::shared_ptr<CVideoTrackThumbnail>> store_;
};

} // namespace libtamberly
