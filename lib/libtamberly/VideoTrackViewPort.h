#pragma once

#include <libtamberly/TrackViewPortImpl.h>

#include <boost/shared_ptr.hpp>

namespace libpresentation::media {
class IVideoTrack;
}

namespace libtamberly {

class CAmplitudeThreadsPool;
class CThumbnailsPool;
class CVideoTrackThumbnail;
class CVideoTrackCache;

namespace math {
class CAmplitudeCalculatorImpl;
}

/// The thumbnail strip of a video track, or of a recording, over the
/// waveform of its sound in the bottom 40 pixels.
class CVideoTrackViewPort : public CTrackViewPortImpl {
public:
    static constexpr int kGap = 2;
    static constexpr int kWaveformHeight = 40;

    /// `key` names the video's thumbnails in the pool (null for a
    /// recording's); `source` (empty for a recording) is decoded for missing
    /// ones, with `cache` (none for a recording). A frame size of 0 draws
    /// placeholders. `pool` gets the calculator back when the view port goes.
    CVideoTrackViewPort(CTracksBitmapsCollection& bitmaps, CThumbnailsPool& thumbnails,
                        const libpresentation::media::IVideoTrack* key,
                        const boost::shared_ptr<libpresentation::media::IVideoTrack>& source,
                        const boost::shared_ptr<CVideoTrackCache>& cache, int frameWidth, int frameHeight,
                        const boost::shared_ptr<math::CAmplitudeCalculatorImpl>& calculator,
                        CAmplitudeThreadsPool* pool);
    ~CVideoTrackViewPort() override;

    bool DrawContent(CDC& dc, const RECT& rect, std::uint32_t time) override;
    /// 60 px high, as wide as the frame's aspect gives (at least 1 px).
    const RECT& GetThumbnailRect() const { return thumbnailRect_; }

private:
    bool DrawThumbnails(CDC& dc, const RECT& strip);
    boost::shared_ptr<CVideoTrackThumbnail> Failed();

    RECT thumbnailRect_{0, 0, 0, 0};
    bool unknownSize_ = false;
    boost::shared_ptr<CVideoTrackThumbnail> failed_;
    CThumbnailsPool* thumbnails_;
    const libpresentation::media::IVideoTrack* key_;
    boost::shared_ptr<libpresentation::media::IVideoTrack> source_;
    boost::shared_ptr<CVideoTrackCache> cache_;
    boost::shared_ptr<math::CAmplitudeCalculatorImpl> calculator_;
    CAmplitudeThreadsPool* pool_;
};

} // namespace libtamberly
