#pragma once

#include <libtamberly/MediaTrackCache.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

class CBitmap;

namespace libtamberly {

/// The caches of one video file: a folder named by the digest of its path in
/// the presentation's cache folder, holding the waveform of its sound (which
/// also stamps the thumbnails as belonging to the file's current version),
/// "thumbnails.blob" (the pictures' 24-bit rows, one after another) and
/// "thumbnails.meta" (12-byte records: time in ms, offset in the blob, width and
/// height, little-endian). Records are outside input: one whose picture is not
/// bounded or not wholly inside the blob clears the whole folder. All cache
/// objects of one folder in the process share one index (under the media
/// path's lock), so that two tracks of one video neither store a picture twice
/// nor keep records of a blob that another object cleared.
class CVideoTrackCache : public CMediaTrackCache {
public:
    struct SRecord {
        std::uint32_t timeMs = 0;
        std::uint32_t offset = 0;
        std::uint16_t width = 0;
        std::uint16_t height = 0;
    };

    /// Makes the video's folder.
    CVideoTrackCache(const std::wstring& mediaPath, const std::wstring& presentationCacheFolder);

    /// Measured over the presentation's cache folder.
    bool HasRoom() const override;
    /// Clears everything: the video's folder goes and is not made again by this object.
    void Delete() override;
    void Clear();
    /// Clears everything but keeps the folder: for a file new at its path,
    /// whatever the folder holds belongs to a file that was there before.
    void Renew();
    /// Reads the records of the files into the shared index; nothing without a
    /// valid waveform file or a blob.
    void LoadIndex();
    /// The record nearest to the time (the earlier one of two equally near), or
    /// -1 when none lies within the tolerance.
    int FindNearest(std::uint32_t timeMs, std::uint32_t toleranceMs) const;
    /// Appends the picture unless one lies within 200 ms of the time or there is
    /// no room; any failure clears the cache.
    void Write(const boost::shared_ptr<CBitmap>& bitmap, double timeSeconds);
    /// Fills `target` with the picture nearest the time within the tolerance and
    /// returns its time in seconds; -1.0 when there is none.
    double GetThumbnail(const boost::shared_ptr<CBitmap>& target, double timeSeconds, double toleranceSeconds);
    double ReadThumbnail(const boost::shared_ptr<CBitmap>& target, const SRecord& record);

    std::vector<SRecord> GetIndex() const;

private:
    std::wstring presentationFolder_;
    std::wstring metaPath_;
    std::wstring blobPath_;
    boost::shared_ptr<std::vector<SRecord>> index_;
};

} // namespace libtamberly
