#pragma once

#include <boost/shared_ptr.hpp>

#include <win32/geometry.h>

class CBitmap;
class CDC;

namespace libpresentation::media {
class IVideoTrack;
}

namespace libtamberly {

class CTransparentBitmap;
class CVideoTrackCache;

/// One small picture of a video track, 60 pixels high, or a placeholder
/// (loading, or a frame that cannot be decoded). Not changed once stored, so
/// the interface thread draws it without a lock.
class CVideoTrackThumbnail {
public:
    static constexpr int kHeight = 60;
    /// Bitmap resources of the placeholders.
    static constexpr unsigned int kLoadingPicture = 442;
    static constexpr unsigned int kFailedPicture = 327;

    /// The source scaled to 60 pixels high, its width in proportion; without a
    /// source, or with one of no size, the loading placeholder.
    CVideoTrackThumbnail(const boost::shared_ptr<CBitmap>& source, double timeSeconds);
    virtual ~CVideoTrackThumbnail();
    CVideoTrackThumbnail(const CVideoTrackThumbnail&) = delete;
    CVideoTrackThumbnail& operator=(const CVideoTrackThumbnail&) = delete;

    double GetTime() const { return time_; }
    void SetTime(double timeSeconds) { time_ = timeSeconds; }
    bool IsReady() const { return ready_; }
    bool IsFailed() const { return failed_; }
    /// The track it shows (identity only, never used); null while recording.
    const libpresentation::media::IVideoTrack* GetKey() const { return key_; }
    void SetKey(const libpresentation::media::IVideoTrack* key) { key_ = key; }
    void SetLoading();
    void SetFailed();
    /// A ready picture at the cell's top-left corner, clipped to it; a
    /// placeholder centred in it with its transparency.
    void Draw(CDC& dc, const RECT& cell) const;
    void SaveToCache(const boost::shared_ptr<CVideoTrackCache>& cache) const;
    const boost::shared_ptr<CTransparentBitmap>& GetBitmap() const { return bitmap_; }

private:
    const libpresentation::media::IVideoTrack* key_ = nullptr;
    double time_;
    bool ready_ = false;
    bool failed_ = false;
    boost::shared_ptr<CTransparentBitmap> bitmap_;
};

} // namespace libtamberly
