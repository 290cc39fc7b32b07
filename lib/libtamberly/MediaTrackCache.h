#pragma once

#include <mfc/file.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

class CCriticalSection;

namespace libtamberly {

/// The waveform file of one media file in a presentation's cache folder: a kind
/// byte, the media file's last-write time (8 bytes, seconds since 1970) and one
/// chunk of a 4-byte count followed by that many peak bytes, little-endian.
/// The file is outside input (a killed process tears it, anybody may plant
/// one): a header that does not match the media file, or a count that does not
/// fit the file, deletes it. Nothing is opened while the presentation's cache
/// folder holds 50 MiB or more, and a link in its place is never followed.
/// Every file access holds the lock that all cache objects of the same media
/// path share, so objects may be used from any thread, one call at a time each.
class CMediaTrackCache {
public:
    /// 1 for an audio file, 2 for the sound of a video file.
    CMediaTrackCache(const std::wstring& mediaPath, const std::wstring& folder, int kind);
    virtual ~CMediaTrackCache();
    CMediaTrackCache(const CMediaTrackCache&) = delete;
    CMediaTrackCache& operator=(const CMediaTrackCache&) = delete;

    /// Opens the file for reading and writing; a file whose header does not
    /// match the media file is deleted. True only for an open, valid file.
    virtual bool OpenExisting();
    /// Creates (or truncates) the file for writing.
    virtual bool Create();
    virtual void Close();
    /// Writes the kind and the media file's current time; deletes the file when
    /// it is not open or there is no room. Throws std::runtime_error "can't get
    /// file status" when the media file is missing.
    virtual void WriteHeader();
    /// Writes the count and the bytes at the current position; deletes the file
    /// when it is not open or there is no room.
    virtual void AppendChunk(const std::vector<unsigned char>& bytes);
    /// Reads the chunk after the header. False when the file is not open; a
    /// count that does not fit in the file, or a short read, deletes it.
    virtual bool ReadChunk(std::vector<unsigned char>& out);
    /// Closes the file and opens it again with the class library's open flags,
    /// sharing with everybody; false when there is no room.
    virtual bool Open(unsigned int flags);
    /// Whether the open file's header names this kind and the media file's
    /// current last-write time (missing bytes read as zero).
    virtual bool ValidateHeader();
    virtual bool IsOpen() const;
    /// Whether the folder holds less than the settings' cache size limit.
    virtual bool HasRoom() const;
    virtual unsigned int GetHeaderSize() const;
    /// Closes and deletes the file.
    virtual void Delete();

    const std::wstring& GetFilePath() const { return filePath_; }
    const std::wstring& GetMediaPath() const { return mediaPath_; }

protected:
    /// The lock of this media path, shared with every cache object of it.
    CCriticalSection& GetLock() const;
    const std::wstring& GetFolder() const { return folder_; }

private:
    std::wstring lockEntry_;
    boost::shared_ptr<CCriticalSection> lock_;
    std::wstring folder_;
    int kind_;
    CFile file_;
    std::wstring filePath_;
    std::wstring mediaPath_;
};

/// The open presentation's cache folder in the settings' cache folder (the
/// cache folder itself while none is open).
std::wstring GetTrackCacheFolder();
/// The cache folder of a presentation: the root + the SHA-1 digest of its full
/// path (empty for a never-saved one), made to exist; the root itself when no
/// presentation is open (null).
std::wstring GetTrackCacheFolder(const std::wstring& cacheRoot, const std::wstring* presentationFullName);
/// The bytes of the entries of `folder` matching `pattern`, sub-folders counted
/// with everything in them; names beginning with "." and links do not count. 0
/// for a missing folder.
double GetFolderSize(const std::wstring& folder, const std::wstring& pattern);

} // namespace libtamberly
