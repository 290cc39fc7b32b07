/*
 * Keeps a video's thumbnails on disk: the pixels one after another in a blob file, and a 12 byte
 * record for each in a meta file. Write appends to both and to an index in memory; LoadIndex
 * rebuilds that index from the files; GetThumbnail finds the nearest record and reads its pixels
 * back. Cache objects of the same folder share one index, guarded by the media path's lock. Errors
 * are not passed on by these three: the cache is cleared, to be filled again.
 */
#include <libtamberly/VideoTrackCache.h>

#include <libtamberly/EditorFunctions.h>
#include <libtamberly/Settings.h>

#include <dvkutils/bitmap_helpers.h>
#include <dvkutils/path_utils.h>
#include <dvkutils/sha1.h>

#include <mfc/file.h>
#include <mfc/gdi_object.h>
#include <mfc/sync_objects.h>

#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>

namespace libtamberly {

namespace {

// Time and offset take 4 bytes each, width and height 2 each. Changing the layout means changing
// Write and LoadIndex together.
constexpr unsigned int kRecordSize = 12;
// Write skips a picture when one is already stored within this distance, the limit included.
constexpr std::uint32_t kSameThumbnailMs = 200;
// Thumbnails are 60 pixels high and about as wide as a wide picture makes them;
// anything far larger is no record of ours.
constexpr std::uint16_t kMaxSide = 1024;

std::wstring VideoFolder(const std::wstring& mediaPath, const std::wstring& presentationFolder)
{
    // Hashing gives a folder name of fixed length with no path characters. It depends on the path
    // alone, so a new file under an old name gets the old folder; see Renew.
    return dvkutils::add_trailing_slash(presentationFolder) + Sha1HexDigestWide(mediaPath);
}

std::uint32_t Read32(const unsigned char* in)
{
    // The top byte is cast before shifting, as 128 or more shifted by 24 would reach the sign bit
    // of an int.
    return in[0] | (in[1] << 8) | (in[2] << 16) | (static_cast<std::uint32_t>(in[3]) << 24);
}

void Put32(unsigned char* out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

/// The bitmap's pixels as padded 24-bit rows; false when it has none or another format.
bool GetRows24(const boost::shared_ptr<CBitmap>& bitmap, std::vector<unsigned char>& rows, std::uint32_t& width,
               std::uint32_t& height)
{
    std::vector<unsigned char> pixels;
    if (!GetBitmapPixels(bitmap, pixels, width, height) || width == 0 || height == 0 || width > kMaxSide ||
        height > kMaxSide)
        return false;
    const std::uint32_t size24 = GetDibImageSize(width, height, 24);
    // The amount of data tells the format: 80 by 60 pixels take 14400 bytes at 24 bits and 19200
    // at 32.
    if (pixels.size() == size24) {
        rows.swap(pixels);
        return true;
    }
    if (pixels.size() != GetDibImageSize(width, height, 32))
        return false;
    rows.assign(size24, 0);
    // Rows are padded to 4 bytes, so 81 pixels hold 243 bytes but start 244 apart. The padding
    // keeps the zeros from assign.
    const std::uint32_t stride24 = size24 / height;
    for (std::uint32_t y = 0; y < height; ++y) {
        const unsigned char* in = pixels.data() + std::size_t{y} * width * 4;
        unsigned char* out = rows.data() + std::size_t{y} * stride24;
        for (std::uint32_t x = 0; x < width; ++x, in += 4, out += 3) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    return true;
}

using Index = std::vector<CVideoTrackCache::SRecord>;

/// The index of a video's folder, shared by every cache object of that folder
/// while any of them lives. Any thread; the registry guards itself, the index
/// is guarded by the media path's lock.
boost::shared_ptr<Index> AcquireIndex(const std::wstring& folder)
{
    static std::mutex mutex;
    // Never freed: cache objects may outlive static destruction on a worker.
    static auto* indexes = new std::map<std::wstring, boost::weak_ptr<Index>>();
    std::lock_guard<std::mutex> guard(mutex);
    // Entries whose cache objects are all gone are dropped here, so the map does not grow with
    // every video opened.
    for (auto entry = indexes->begin(); entry != indexes->end();)
        entry = entry->second.expired() ? indexes->erase(entry) : std::next(entry);
    // A folder not seen before gets an empty weak pointer, whose lock gives null, and so a new
    // index is made below.
    boost::weak_ptr<Index>& entry = (*indexes)[folder];
    boost::shared_ptr<Index> index = entry.lock();
    if (!index) {
        index = boost::make_shared<Index>();
        entry = index;
    }
    return index;
}

} // namespace

// The base must be constructed first, since the paths and the index come from GetFolder. A newly
// made index is empty until LoadIndex or Write fills it; one already in use brings its records
// along.
CVideoTrackCache::CVideoTrackCache(const std::wstring& mediaPath, const std::wstring& presentationCacheFolder)
    : CMediaTrackCache(mediaPath, VideoFolder(mediaPath, presentationCacheFolder), 2),
      presentationFolder_(presentationCacheFolder),
      metaPath_(dvkutils::add_trailing_slash(GetFolder()) + L"thumbnails.meta"),
      blobPath_(dvkutils::add_trailing_slash(GetFolder()) + L"thumbnails.blob"), index_(AcquireIndex(GetFolder()))
{
    dvkutils::ensure_folder(GetFolder());
}

bool CVideoTrackCache::HasRoom() const
{
    // Measured on the presentation's folder rather than this video's. The test precedes the write,
    // so the last picture accepted may take the folder past the limit.
    return GetFolderSize(presentationFolder_, L"*.*") < controller::GetSettings().GetCacheSizeLimit();
}

void CVideoTrackCache::Delete()
{
    Clear();
}

void CVideoTrackCache::Clear()
{
    // Renew and the error handlers call this with the lock already held, so it must be one that
    // the same thread can take again.
    CSingleLock guard(&GetLock(), TRUE);
    // Closed before the removal, because Windows may refuse to delete a file that is still open.
    Close();
    // This empties the index for every cache object of the folder. The folder itself is not made
    // again here; Renew and the constructor do that.
    index_->clear();
    dvkutils::remove_folder(GetFolder(), true);
}

void CVideoTrackCache::Renew()
{
    CSingleLock guard(&GetLock(), TRUE);
    Clear();
    dvkutils::ensure_folder(GetFolder());
}

std::vector<CVideoTrackCache::SRecord> CVideoTrackCache::GetIndex() const
{
    CSingleLock guard(&GetLock(), TRUE);
    // A copy, so the caller can walk it without holding the lock.
    return *index_;
}

void CVideoTrackCache::LoadIndex()
{
    CSingleLock guard(&GetLock(), TRUE);
    try {
        if (!OpenExisting())
            return;
        // Only its validity was wanted: the waveform is read by its calculator.
        Close();
        CFile blob;
        if (!blob.Open(blobPath_.c_str(), CFile::modeRead | CFile::shareDenyNone))
            return;
        // Needed below to refuse records that point past the end of the pixels.
        const std::uint64_t blobSize = blob.GetLength();
        blob.Close();
        CFile meta;
        if (!meta.Open(metaPath_.c_str(), CFile::modeRead | CFile::shareDenyNone))
            return;
        // The files hold every record of the shared index: they replace it.
        Index loaded;
        std::array<unsigned char, kRecordSize> bytes{};
        while (meta.Read(bytes.data(), kRecordSize) == kRecordSize) {
            SRecord record;
            record.timeMs = Read32(bytes.data());
            record.offset = Read32(bytes.data() + 4);
            record.width = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
            record.height = static_cast<std::uint16_t>(bytes[10] | (bytes[11] << 8));
            const bool bounded =
                record.width > 0 && record.height > 0 && record.width <= kMaxSide && record.height <= kMaxSide;
            // Added in 64 bits to avoid wrapping. An 80 by 60 picture at offset 28800 needs a blob
            // of at least 43200 bytes. One bad record discards the whole cache, since the others
            // can no longer be relied on.
            if (!bounded || std::uint64_t{record.offset} + GetDibImageSize(record.width, record.height, 24) > blobSize)
                throw std::runtime_error("invalid thumbnail record");
            loaded.push_back(record);
        }
        // Swapped in only after every record has passed, so the shared index never holds a
        // half-read list.
        index_->swap(loaded);
    } catch (...) {
        Clear();
    }
}

int CVideoTrackCache::FindNearest(std::uint32_t timeMs, std::uint32_t toleranceMs) const
{
    CSingleLock guard(&GetLock(), TRUE);
    // Records lie in the order written, not by time, so all are examined. With 0, 1000 and 2000
    // stored, asking for 1400 finds 1000 at distance 400: index 1 for a tolerance of 500, -1 for
    // 300. On a tie the one stored first wins.
    int best = -1;
    std::uint32_t bestDistance = 0;
    const Index& index = *index_;
    for (std::size_t i = 0; i < index.size(); ++i) {
        // Signed 64-bit values, because an unsigned difference would wrap when the record is
        // earlier than the time asked for.
        const std::uint32_t distance = static_cast<std::uint32_t>(
            std::llabs(static_cast<long long>(index[i].timeMs) - static_cast<long long>(timeMs)));
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best >= 0 && bestDistance <= toleranceMs ? best : -1;
}

void CVideoTrackCache::Write(const boost::shared_ptr<CBitmap>& bitmap, double timeSeconds)
{
    CSingleLock guard(&GetLock(), TRUE);
    try {
        const auto timeMs = static_cast<std::uint32_t>(static_cast<std::int64_t>(timeSeconds * 1000));
        // A near duplicate or a full cache is no error: the picture is dropped and what is stored
        // stays.
        if (FindNearest(timeMs, kSameThumbnailMs) >= 0 || !HasRoom())
            return;
        std::vector<unsigned char> rows;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        if (!GetRows24(bitmap, rows, width, height))
            return;
        CFile blob;
        if (!blob.Open(blobPath_.c_str(),
                       CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::shareDenyNone))
            throw std::runtime_error("can't open cache file");
        const std::uint64_t offset = blob.SeekToEnd();
        // Offsets are stored in 32 bits, so the blob must stay below 4 GB. Going past that clears
        // the cache through the handler below.
        if (offset + rows.size() > 0xFFFFFFFFull)
            throw std::runtime_error("can't open cache file");
        // Pixels go first and the record second. If the program stops in between, the blob has
        // some unused bytes, but no record points to missing pixels.
        blob.Write(rows.data(), static_cast<UINT>(rows.size()));
        blob.Flush();
        blob.Close();

        SRecord record{timeMs, static_cast<std::uint32_t>(offset), static_cast<std::uint16_t>(width),
                       static_cast<std::uint16_t>(height)};
        std::array<unsigned char, kRecordSize> bytes{};
        Put32(bytes.data(), record.timeMs);
        Put32(bytes.data() + 4, record.offset);
        // Low byte first, as LoadIndex reads it: a width of 300 is stored as 44 and 1.
        bytes[8] = static_cast<unsigned char>(record.width);
        bytes[9] = static_cast<unsigned char>(record.width >> 8);
        bytes[10] = static_cast<unsigned char>(record.height);
        bytes[11] = static_cast<unsigned char>(record.height >> 8);
        CFile meta;
        if (!meta.Open(metaPath_.c_str(),
                       CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::shareDenyNone))
            throw std::runtime_error("can't open cache file");
        meta.SeekToEnd();
        meta.Write(bytes.data(), kRecordSize);
        meta.Flush();
        meta.Close();
        // Added only once both files are written, so the index does not promise a picture that is
        // not on disk.
        index_->push_back(record);
    } catch (...) {
        Clear();
    }
}

// Returns the time of the picture actually found, in seconds, which may differ from the time asked
// for by up to the tolerance; -1.0 means there is none.
double CVideoTrackCache::GetThumbnail(const boost::shared_ptr<CBitmap>& target, double timeSeconds,
                                      double toleranceSeconds)
{
    CSingleLock guard(&GetLock(), TRUE);
    const int found = FindNearest(static_cast<std::uint32_t>(timeSeconds * 1000),
                                  static_cast<std::uint32_t>(toleranceSeconds * 1000));
    if (found < 0)
        return -1.0;
    // A copy: a failed read clears the index it came from.
    const SRecord record = (*index_)[static_cast<std::size_t>(found)];
    return ReadThumbnail(target, record);
}

double CVideoTrackCache::ReadThumbnail(const boost::shared_ptr<CBitmap>& target, const SRecord& record)
{
    CSingleLock guard(&GetLock(), TRUE);
    try {
        CFile blob;
        if (!blob.Open(blobPath_.c_str(), CFile::modeRead | CFile::shareDenyNone))
            throw std::runtime_error("can't open video cache file");
        const std::uint32_t size = GetDibImageSize(record.width, record.height, 24);
        std::vector<unsigned char> rows(size);
        blob.Seek(record.offset, CFile::begin);
        // A short read means that blob and index disagree, so the handler clears both instead of
        // showing a damaged picture.
        if (blob.Read(rows.data(), size) != size)
            throw std::runtime_error("can't read bitmap data");
        blob.Close();
        CreateBitmapFromPixels(target, rows, record.width, record.height, 24);
        return record.timeMs / 1000.0;
    } catch (...) {
        Clear();
        return -1.0;
    }
}

} // namespace libtamberly
