/*
 * Keeps a bounded store of video thumbnails that worker tasks fill and callers search by track and
 * time. Requests and recording are queued as tasks on a track thread, and finished pictures come
 * in through Store(). One lock guards the store, since tasks and callers may use it at the same
 * time.
 */
#include <libtamberly/ThumbnailsPool.h>

#include "LoadThumbnailTask.h"

#include <libtamberly/Editor.h>
#include <libtamberly/RecordThumbnails.h>
#include <libtamberly/TrackThreadsPool.h>
#include <libtamberly/VideoTrackThumbnail.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace libtamberly {

CThumbnailsPool::CThumbnailsPool()
    : thread_(CTrackThreadsPool::Start()), loading_(new CVideoTrackThumbnail(nullptr, 0.0))
{
    if (!thread_)
        throw std::runtime_error("can't start thumbnail threads");
}

// Runs while the store and the lock still exist; queued tasks refer to this pool.
CThumbnailsPool::~CThumbnailsPool()
{
    CTrackThreadsPool::Stop(thread_);
}

// Returns the nearest thumbnail strictly closer than the tolerance, or the shared loading
// placeholder, never null. With thumbnails at 2.0 and 2.3, a request for 2.2 gets the one at 2.3.
// On equal distance the more recently stored one stays.
boost::shared_ptr<CVideoTrackThumbnail> CThumbnailsPool::Find(const libpresentation::media::IVideoTrack* key,
                                                              double timeSeconds, double toleranceSeconds) const
{
    CSingleLock guard(&lock_, TRUE);
    boost::shared_ptr<CVideoTrackThumbnail> best;
    double bestDistance = toleranceSeconds;
    for (const auto& thumbnail : store_) {
        if (thumbnail->GetKey() != key)
            continue;
        const double distance = std::fabs(thumbnail->GetTime() - timeSeconds);
        if (distance < bestDistance) {
            best = thumbnail;
            bestDistance = distance;
        }
    }
    return best ? best : loading_;
}

void CThumbnailsPool::RequestThumbnail(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track,
                                       const boost::shared_ptr<CVideoTrackCache>& cache, double timeSeconds,
                                       double toleranceSeconds, const std::array<unsigned char, 16>& value)
{
    thread_->AddTask(boost::shared_ptr<ITrackTask>(
                         new CLoadThumbnailTask(*this, track, cache, timeSeconds, toleranceSeconds, value)),
                     queueLimit_);
}

boost::shared_ptr<CVideoTrackThumbnail> CThumbnailsPool::Store(const boost::shared_ptr<CVideoTrackThumbnail>& thumbnail)
{
    CSingleLock guard(&lock_, TRUE);
    // New thumbnails enter at the front, so the oldest stored one leaves when the store is full,
    // however often it was found.
    if (store_.size() >= kCapacity)
        store_.pop_back();
    store_.push_front(thumbnail);
    return thumbnail;
}

boost::shared_ptr<CVideoTrackThumbnail> CThumbnailsPool::StoreNew(const libpresentation::media::IVideoTrack* key,
                                                                  double timeSeconds,
                                                                  const boost::shared_ptr<CBitmap>& picture)
{
    boost::shared_ptr<CVideoTrackThumbnail> thumbnail(new CVideoTrackThumbnail(picture, timeSeconds));
    thumbnail->SetKey(key);
    return Store(thumbnail);
}

void CThumbnailsPool::StartRecording(const boost::shared_ptr<CVideoTrackCache>& cache)
{
    thread_->AddTask(boost::shared_ptr<ITrackTask>(
                         new CRecordThumbnails(controller::CEditor::Instance().GetRecordController(), *this, cache)),
                     queueLimit_);
}

// A null key marks the thumbnails that belong to no track yet; those with a track stay.
void CThumbnailsPool::RemoveRecorded()
{
    CSingleLock guard(&lock_, TRUE);
    store_.erase(std::remove_if(store_.begin(), store_.end(), [](const auto& t) { return t->GetKey() == nullptr; }),
                 store_.end());
}

std::size_t CThumbnailsPool::GetCount() const
{
    CSingleLock guard(&lock_, TRUE);
    return store_.size();
}

} // namespace libtamberly
