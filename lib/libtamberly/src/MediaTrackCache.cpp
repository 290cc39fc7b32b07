/*
 * Stores data derived from a media file in a cache file named by the SHA-1 digest of the media
 * path. The file starts with a header holding a kind and the media's modification time, followed
 * by a chunk with its length in front. Writers call Create, WriteHeader and AppendChunk in that
 * order; readers call OpenExisting, which deletes a file whose header no longer matches, and then
 * ReadChunk. File access goes through a lock obtained for the media path, and opening or writing
 * is refused once the folder has reached the size limit.
 */
#include <libtamberly/MediaTrackCache.h>

#include "TrackCacheLocks.h"

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/Settings.h>

#include <libpresentation/ISerializerPresentation.h>

#include <dvkutils/path_utils.h>
#include <dvkutils/sha1.h>
#include <dvkutils/temp_folder.h>

#include <mfc/sync_objects.h>

#include <array>
#include <cstring>

namespace libtamberly {

namespace {

// One byte for the kind and eight for the modification time.
constexpr unsigned int kHeaderSize = 9;
constexpr unsigned int kCountSize = 4;

bool IsLink(const std::wstring& path)
{
    // A path whose attributes cannot be read, such as a missing file, counts as no link.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Lowest byte first whatever the machine's byte order: 0x0102 with size 4 is stored as 02 01 00
// 00.
void PutLittleEndian(unsigned char* out, std::uint64_t value, unsigned int size)
{
    for (unsigned int i = 0; i < size; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint64_t GetLittleEndian(const unsigned char* in, unsigned int size)
{
    std::uint64_t value = 0;
    for (unsigned int i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

} // namespace

CMediaTrackCache::CMediaTrackCache(const std::wstring& mediaPath, const std::wstring& folder, int kind)
    : lockEntry_(mediaPath), lock_(AcquireTrackCacheLock(mediaPath)), folder_(folder), kind_(kind),
      filePath_(dvkutils::add_trailing_slash(folder) + Sha1HexDigestWide(mediaPath)), mediaPath_(mediaPath)
{
}

CMediaTrackCache::~CMediaTrackCache()
{
    {
        // The inner scope ends the guard before the lock entry is released below, so the lock is
        // not held while it is given up.
        CSingleLock guard(lock_.get(), TRUE);
        file_.Abort();
    }
    ReleaseTrackCacheLock(lockEntry_);
}

CCriticalSection& CMediaTrackCache::GetLock() const
{
    return *lock_;
}

bool CMediaTrackCache::Open(unsigned int flags)
{
    // Whatever was open is dropped first, so a refusal for lack of room also leaves the object
    // closed.
    Close();
    if (!HasRoom())
        return false;
    CSingleLock guard(lock_.get(), TRUE);
    // A link put where the cache file belongs is removed as a link, never followed.
    if (IsLink(filePath_))
        DeleteFileW(filePath_.c_str());
    // Sharing is not denied, so another handle to the same cache file can be open at the same
    // time.
    return file_.Open(filePath_.c_str(), flags | CFile::shareDenyNone | CFile::typeBinary);
}

bool CMediaTrackCache::OpenExisting()
{
    if (!Open(CFile::modeReadWrite))
        return false;
    if (ValidateHeader())
        return true;
    Delete();
    return false;
}

bool CMediaTrackCache::Create()
{
    return Open(CFile::modeReadWrite | CFile::modeCreate);
}

void CMediaTrackCache::Close()
{
    CSingleLock guard(lock_.get(), TRUE);
    file_.Abort();
}

bool CMediaTrackCache::IsOpen() const
{
    CSingleLock guard(lock_.get(), TRUE);
    return file_.m_hFile != CFile::hFileNull;
}

void CMediaTrackCache::WriteHeader()
{
    // With no open file or no room left, the cache file is removed instead of being left
    // incomplete.
    if (!IsOpen() || !HasRoom()) {
        Delete();
        return;
    }
    const std::int64_t time = GetFileModificationTime(mediaPath_);
    std::array<unsigned char, kHeaderSize> header{};
    header[0] = static_cast<unsigned char>(kind_);
    PutLittleEndian(header.data() + 1, static_cast<std::uint64_t>(time), 8);
    CSingleLock guard(lock_.get(), TRUE);
    // Writing from the start leaves the file position at byte 9, where AppendChunk continues.
    file_.SeekToBegin();
    file_.Write(header.data(), kHeaderSize);
    file_.Flush();
}

void CMediaTrackCache::AppendChunk(const std::vector<unsigned char>& bytes)
{
    if (!IsOpen() || !HasRoom()) {
        Delete();
        return;
    }
    std::array<unsigned char, kCountSize> count{};
    PutLittleEndian(count.data(), bytes.size(), kCountSize);
    CSingleLock guard(lock_.get(), TRUE);
    // The count goes to the current position. It is written for an empty chunk too, so ReadChunk
    // can tell empty data from missing data.
    file_.Write(count.data(), kCountSize);
    if (!bytes.empty())
        file_.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file_.Flush();
}

bool CMediaTrackCache::ReadChunk(std::vector<unsigned char>& out)
{
    CSingleLock guard(lock_.get(), TRUE);
    if (file_.m_hFile == CFile::hFileNull)
        return false;
    out.clear();
    const std::uint64_t length = file_.GetLength();
    // Reading starts right behind the header wherever the position was, so this returns the first
    // chunk.
    file_.Seek(kHeaderSize, CFile::begin);
    std::array<unsigned char, kCountSize> countBytes{};
    bool valid = file_.Read(countBytes.data(), kCountSize) == kCountSize;
    const std::uint64_t count = GetLittleEndian(countBytes.data(), kCountSize);
    // The count comes from the file: it must fit what the file holds before
    // anything is sized by it.
    valid = valid && length >= kHeaderSize + kCountSize && count <= length - (kHeaderSize + kCountSize);
    // In a file of 100 bytes the largest count let through is 87, since header and count take 13.
    // The length is checked before the subtraction, which would otherwise wrap for a shorter file.
    if (valid && count > 0) {
        out.resize(static_cast<std::size_t>(count), 0);
        valid = file_.Read(out.data(), static_cast<UINT>(count)) == count;
    }
    if (!valid) {
        out.clear();
        // Delete takes the lock itself, so the guard lets go first.
        guard.Unlock();
        Delete();
        return false;
    }
    return true;
}

bool CMediaTrackCache::ValidateHeader()
{
    // Zeroed, so that a file shorter than the header still leaves defined bytes to compare.
    std::array<unsigned char, kHeaderSize> header{};
    {
        CSingleLock guard(lock_.get(), TRUE);
        if (file_.m_hFile == CFile::hFileNull)
            return false;
        file_.SeekToBegin();
        file_.Read(header.data(), kHeaderSize);
    }
    // The sign has to come back: a kind of -1 is stored as byte 255 and read here as -1 again.
    const auto kind = static_cast<signed char>(header[0]);
    const auto time = static_cast<std::int64_t>(GetLittleEndian(header.data() + 1, 8));
    return kind == kind_ && time == GetFileModificationTime(mediaPath_);
}

bool CMediaTrackCache::HasRoom() const
{
    // Subfolders count too, and a folder exactly at the limit is already full.
    return GetFolderSize(folder_, L"*.*") < controller::GetSettings().GetCacheSizeLimit();
}

unsigned int CMediaTrackCache::GetHeaderSize() const
{
    return kHeaderSize;
}

void CMediaTrackCache::Delete()
{
    CSingleLock guard(lock_.get(), TRUE);
    // The handle is closed first, because Windows does not delete a file that is held open without
    // delete sharing.
    file_.Abort();
    DeleteFileW(filePath_.c_str());
}

std::wstring GetTrackCacheFolder()
{
    const std::wstring root = controller::GetSettings().GetCacheFolder();
    const auto serializer = controller::CEditor::Instance().GetSerializerPresentation();
    if (!serializer)
        return root;
    const std::wstring fullName = serializer->GetFullName();
    return GetTrackCacheFolder(root, &fullName);
}

std::wstring GetTrackCacheFolder(const std::wstring& cacheRoot, const std::wstring* presentationFullName)
{
    if (!presentationFullName)
        return cacheRoot;
    // The digest serves as folder name because a full name may contain characters that a folder
    // name cannot.
    return dvkutils::ensure_folder(dvkutils::add_trailing_slash(cacheRoot) + Sha1HexDigestWide(*presentationFullName));
}

double GetFolderSize(const std::wstring& folder, const std::wstring& pattern)
{
    if (!dvkutils::is_directory(folder) || IsLink(dvkutils::remove_trailing_slash(folder)))
        return 0.0;
    const std::wstring base = dvkutils::add_trailing_slash(folder);
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW((base + pattern).c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return 0.0;
    double size = 0.0;
    do {
        // Without skipping "." and ".." the recursion would not end; other names starting with a
        // dot are left out as well. In a do-while loop, continue still runs FindNextFileW, so the
        // walk moves on.
        if (entry.cFileName[0] == L'.' || (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            size += GetFolderSize(base + entry.cFileName, L"*.*");
        else
            size += entry.nFileSizeHigh * 4294967296.0 + entry.nFileSizeLow;
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return size;
}

} // namespace libtamberly
