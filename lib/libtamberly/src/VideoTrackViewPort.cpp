/*
 * Draws a video track's row as a strip of thumbnails above a waveform. Pixels map to media time
 * through the cached origin and the scale in milliseconds per pixel, and the thumbnail slots lie
 * on a grid fixed in media time. Pictures still loading are requested from the thumbnails pool
 * while drawing, and the drawing methods return false as long as something is unfinished, so that
 * a later draw can complete the row.
 */
#include <libtamberly/VideoTrackViewPort.h>

#include <libtamberly/AmplitudeCalculatorImpl.h>
#include <libtamberly/AmplitudeThreadsPool.h>
#include <libtamberly/ThumbnailsPool.h>
#include <libtamberly/TrackObjectsImpl.h>
#include <libtamberly/VideoTrackThumbnail.h>

#include <mfc/dc.h>

#include <algorithm>
#include <cmath>

namespace libtamberly {

namespace {

/// The least tolerance of a thumbnail's time, and the one of a recording,
/// whose pictures come every 1.5 s.
constexpr double kLeastTolerance = 0.2;
constexpr double kRecordingTolerance = 6.0;

} // namespace

CVideoTrackViewPort::CVideoTrackViewPort(CTracksBitmapsCollection& bitmaps, CThumbnailsPool& thumbnails,
                                         const libpresentation::media::IVideoTrack* key,
                                         const boost::shared_ptr<libpresentation::media::IVideoTrack>& source,
                                         const boost::shared_ptr<CVideoTrackCache>& cache, int frameWidth,
                                         int frameHeight,
                                         const boost::shared_ptr<math::CAmplitudeCalculatorImpl>& calculator,
                                         CAmplitudeThreadsPool* pool)
    : CTrackViewPortImpl(bitmaps), thumbnails_(&thumbnails), key_(key), source_(source), cache_(cache),
      calculator_(calculator), pool_(pool)
{
    // A frame of no size has no aspect: its slots are square and show the
    // failure picture.
    int width = CVideoTrackThumbnail::kHeight;
    // A 1920 by 1080 frame gives 106 pixels; a very narrow one still gets 1, so a slot never has
    // zero width.
    if (frameWidth > 0 && frameHeight > 0)
        width = std::max(
            1, static_cast<int>(static_cast<double>(frameWidth) / frameHeight * CVideoTrackThumbnail::kHeight));
    else
        unknownSize_ = true;
    thumbnailRect_ = RECT{0, 0, width, CVideoTrackThumbnail::kHeight};
}

CVideoTrackViewPort::~CVideoTrackViewPort()
{
    // Gives back the use taken when the calculator was fetched from the pool, which must therefore
    // outlive this view port.
    if (pool_ && calculator_)
        pool_->Release(calculator_);
}

bool CVideoTrackViewPort::DrawContent(CDC& dc, const RECT& rect, std::uint32_t time)
{
    // A row lower than the waveform leaves it the whole height and the strip none.
    const RECT wave{rect.left, std::max(rect.top, rect.bottom - kWaveformHeight), rect.right, rect.bottom};
    const RECT strip{rect.left, rect.top, rect.right, wave.top};
    bool complete = true;
    if (calculator_)
        complete = DrawWaveform(*calculator_, dc, wave, time);
    else
        dc.FillSolidRect(&wave, GetStyle().background);
    // DrawThumbnails stands first, so that an unfinished waveform does not skip it.
    return DrawThumbnails(dc, strip) && complete;
}

bool CVideoTrackViewPort::DrawThumbnails(CDC& dc, const RECT& strip)
{
    dc.FillSolidRect(&strip, GetStyle().background);
    const int stripHeight = static_cast<int>(strip.bottom - strip.top);
    const std::uint32_t scale = GetScale();
    // A zero scale would make the period zero and the divisions below fail.
    if (strip.right <= strip.left || stripHeight <= 0 || scale == 0)
        return true;
    const int thumbWidth = static_cast<int>(thumbnailRect_.right);
    const int step = kGap + thumbWidth;
    // Slot m ends at media time m * period, a grid that stays put while the view scrolls.
    const std::uint64_t period = static_cast<std::uint64_t>(step) * scale;
    // Half a period, in seconds: 1100 ms gives 0.55 s.
    const double tolerance = cache_ ? std::max(period / 2000.0, kLeastTolerance) : kRecordingTolerance;
    const std::int64_t origin = GetCachedTime();
    const std::uint64_t leftTime = static_cast<std::uint64_t>(origin) + static_cast<std::uint64_t>(strip.left) * scale;
    // With a step of 110, a scale of 10 and an origin of 5000 at pixel 0, the period is 1100 and
    // the first slot is 5000 / 1100 + 1 = 5. It ends at pixel (5500 - 5000) / 10 = 50, so its left
    // part lies outside the strip.
    const std::uint64_t firstSlot = leftTime / period + 1;

    CBrush frame(CTrackObjectsImpl::kGrey);
    const int saved = dc.SaveDC();
    // Cuts the slots that cross the strip's edges; RestoreDC lifts the clip again.
    dc.IntersectClipRect(&strip);
    bool complete = true;
    const int top = static_cast<int>(strip.top) + (stripHeight - CVideoTrackThumbnail::kHeight) / 2;
    for (std::uint64_t slot = firstSlot;; ++slot) {
        const std::int64_t right =
            (static_cast<std::int64_t>(slot * period) - origin) / static_cast<std::int64_t>(scale);
        const std::int64_t left = right - thumbWidth;
        if (left > strip.right)
            break;
        const RECT cell{static_cast<int>(left), top, static_cast<int>(right), top + CVideoTrackThumbnail::kHeight};
        const std::int64_t start = std::max<std::int64_t>(0, left * static_cast<std::int64_t>(scale) + origin);
        const double seconds = static_cast<double>(start) / 1000.0;
        boost::shared_ptr<CVideoTrackThumbnail> thumbnail;
        if (unknownSize_) {
            thumbnail = Failed();
        } else {
            thumbnail = thumbnails_->Find(key_, seconds, tolerance);
            // A failed thumbnail is final: it is not requested again and does not keep the row
            // incomplete.
            if (thumbnail && !thumbnail->IsReady() && !thumbnail->IsFailed()) {
                complete = false;
                if (cache_ && source_)
                    thumbnails_->RequestThumbnail(source_, cache_, seconds, tolerance, {});
            }
        }
        if (thumbnail)
            thumbnail->Draw(dc, cell);
        dc.FrameRect(&cell, &frame);
    }
    dc.RestoreDC(saved);
    return complete;
}

// Made on first use and shared by the slots, which then need no lookup in the pool.
boost::shared_ptr<CVideoTrackThumbnail> CVideoTrackViewPort::Failed()
{
    if (!failed_) {
        failed_.reset(new CVideoTrackThumbnail(nullptr, 0.0));
        failed_->SetFailed();
    }
    return failed_;
}

} // namespace libtamberly
