#include "LoadThumbnailTask.h"

#include <libtamberly/ThumbnailsPool.h>
#include <libtamberly/VideoTrackCache.h>
#include <libtamberly/VideoTrackThumbnail.h>

#include <libpresentation/IVideoStream.h>
#include <libpresentation/IVideoTrack.h>

#include <dvkutils/bitmap_helpers.h>

#include <mfc/gdi_object.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace libtamberly {

namespace {

// Twice the machine epsilon of a double: the same time.
constexpr double kSameTime = 4.440892098500626e-16;
// Thumbnail decoders get keys of their own, one per worker slot, apart from the
// other users' (the preview decodes under key 0, at full size).
constexpr unsigned int kStreamKeyBase = 0x10000;

} // namespace

CLoadThumbnailTask::CLoadThumbnailTask(CThumbnailsPool& store,
                                       const boost::shared_ptr<libpresentation::media::IVideoTrack>& track,
                                       const boost::shared_ptr<CVideoTrackCache>& cache, double timeSeconds,
                                       double toleranceSeconds, const std::array<unsigned char, 16>& value)
    : time_(timeSeconds), tolerance_(toleranceSeconds), value_(value), track_(track), store_(store), cache_(cache)
{
}

bool CLoadThumbnailTask::IsSameTask(const ITrackTask& other) const
{
    const auto* task = dynamic_cast<const CLoadThumbnailTask*>(&other);
    return task && task->track_ == track_ && std::fabs(task->time_ - time_) < kSameTime;
}

void CLoadThumbnailTask::Execute(unsigned int slotIndex, CEvent&)
{
    slot_ = slotIndex;
    boost::shared_ptr<CBitmap> picture(new CBitmap());
    double time = time_;
    bool decoded = false;
    const double cached = cache_ ? cache_->GetThumbnail(picture, time_, tolerance_) : -1.0;
    if (cached >= 0.0) {
        time = cached;
    } else if (track_) {
        boost::shared_ptr<libpresentation::media::IVideoStream> stream;
        track_->GetVideoStream(stream, kStreamKeyBase + slot_);
        unsigned int width = stream ? stream->GetWidth() : 0;
        unsigned int height = stream ? stream->GetHeight() : 0;
        // A picture of no size has nothing to show; it is no division by zero either.
        if (width > 0 && height > 0 && height != CVideoTrackThumbnail::kHeight) {
            // Decoded straight at the thumbnail's size: scaled once, as it is converted.
            const auto scaledWidth =
                static_cast<unsigned int>(std::uint64_t{width} * CVideoTrackThumbnail::kHeight / height);
            stream->SetOutputSize(std::max(scaledWidth, 1u), CVideoTrackThumbnail::kHeight);
            width = stream->GetWidth();
            height = stream->GetHeight();
        }
        if (width > 0 && height > 0) {
            std::vector<unsigned char> pixels(std::size_t{width} * height * 3);
            double actual = time_;
            if (stream->GetFrame(time_, pixels.data(), static_cast<std::uint32_t>(pixels.size()), tolerance_,
                                 &actual)) {
                CreateBitmapFromPackedPixels(picture, pixels, width, height, 24);
                time = actual;
                decoded = true;
            }
        }
    }

    boost::shared_ptr<CVideoTrackThumbnail> thumbnail;
    if (cached >= 0.0 || decoded)
        thumbnail.reset(new CVideoTrackThumbnail(picture, time));
    if (!thumbnail || !thumbnail->IsReady()) {
        thumbnail.reset(new CVideoTrackThumbnail(nullptr, time));
        thumbnail->SetFailed();
        decoded = false;
    }
    thumbnail->SetKey(track_.get());
    // Written before it is stored: once stored, the interface thread draws it.
    if (decoded)
        thumbnail->SaveToCache(cache_);
    store_.Store(thumbnail);
}

} // namespace libtamberly
