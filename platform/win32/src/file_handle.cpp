/*
 * Implements file handles over POSIX descriptors, adding the Windows sharing rules that Linux does
 * not enforce. CreateFileW checks the request, opens the descriptor, registers the open by device
 * and inode, and only then truncates and publishes a handle. Reads, writes, seeks and size queries
 * look the handle up and use its descriptor. An open file's registration and descriptor are
 * released together when the last reference to it goes.
 */
#include <win32/error.h>
#include <win32/file.h>
#include <win32/path.h>

#include "file_system.h"
#include "handle_table.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace win32 {
namespace {

using FileId = std::pair<dev_t, ino_t>;

struct OpenMode {
    DWORD access;
    DWORD share;
};

// Every open file of the process by device and inode, for the sharing rules.
// Never destroyed, so that files can be opened and closed while static objects go.
class OpenFiles {
public:
    static OpenFiles& Instance()
    {
        static OpenFiles* files = new OpenFiles;
        return *files;
    }

    /// Records an open unless it conflicts with one already recorded.
    bool TryAdd(const FileId& id, const OpenMode& mode)
    {
        // Check and insertion share one lock, so two conflicting opens cannot both pass.
        std::lock_guard<std::mutex> lock(mutex_);
        const auto range = opens_.equal_range(id);
        for (auto it = range.first; it != range.second; ++it) {
            const OpenMode& other = it->second;
            // Sharing must hold both ways. If a file is open for writing, a new reader that shares
            // only reading is refused, even when the writer itself shares reading.
            if (Conflicts(mode, other) || Conflicts(other, mode))
                return false;
        }
        opens_.emplace(id, mode);
        return true;
    }

    void Remove(const FileId& id, const OpenMode& mode)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto range = opens_.equal_range(id);
        for (auto it = range.first; it != range.second; ++it) {
            // Records with equal access and share are interchangeable, so any one of them may go,
            // but only one: the others belong to opens that still exist.
            if (it->second.access == mode.access && it->second.share == mode.share) {
                opens_.erase(it);
                return;
            }
        }
    }

    bool AllowDelete(const FileId& id) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto range = opens_.equal_range(id);
        for (auto it = range.first; it != range.second; ++it)
            if (!(it->second.share & FILE_SHARE_DELETE))
                return false;
        return true;
    }

private:
    // Whether `opening` asks for access that `existing` does not share.
    static bool Conflicts(const OpenMode& opening, const OpenMode& existing)
    {
        return ((opening.access & GENERIC_READ) && !(existing.share & FILE_SHARE_READ)) ||
               ((opening.access & GENERIC_WRITE) && !(existing.share & FILE_SHARE_WRITE));
    }

    mutable std::mutex mutex_;
    std::multimap<FileId, OpenMode> opens_;
};

// Owns the descriptor and its sharing record. It must be created only after TryAdd has succeeded,
// since the destructor removes a record.
class OpenFile : public HandleObject {
public:
    OpenFile(int descriptor, FileId id, OpenMode mode) : descriptor_(descriptor), id_(id), mode_(mode) {}
    ~OpenFile() override
    {
        // The record goes first: once the descriptor is closed, the inode of a deleted file can be
        // reused, and a leftover record would then block an unrelated file.
        OpenFiles::Instance().Remove(id_, mode_);
        close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
    FileId id_;
    OpenMode mode_;
};

// The shared pointer keeps the descriptor open for as long as the caller holds it, even if the
// handle leaves the table meanwhile.
std::shared_ptr<OpenFile> FindFile(HANDLE file)
{
    auto found = KernelHandles().Find<OpenFile>(file);
    if (!found)
        SetLastError(ERROR_INVALID_HANDLE);
    return found;
}

} // namespace

bool OpenFilesAllowDelete(const struct stat& status)
{
    return OpenFiles::Instance().AllowDelete({status.st_dev, status.st_ino});
}

} // namespace win32

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, LPSECURITY_ATTRIBUTES,
                   DWORD creationDisposition, DWORD, HANDLE templateFile)
{
    auto fail = [](DWORD error) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    };
    if (!fileName || templateFile || creationDisposition < CREATE_NEW || creationDisposition > TRUNCATE_EXISTING)
        return fail(ERROR_INVALID_PARAMETER);
    std::string path;
    if (!*fileName || !win32::ToLinuxPath(fileName, path))
        return fail(ERROR_PATH_NOT_FOUND);

    const bool writing = desiredAccess & GENERIC_WRITE;
    // These two dispositions empty an existing file, and ftruncate needs a descriptor opened for
    // writing.
    if ((creationDisposition == CREATE_ALWAYS || creationDisposition == TRUNCATE_EXISTING) && !writing)
        return fail(ERROR_ACCESS_DENIED);

    struct stat before {};
    // `stat` follows links, so the folder and read-only checks below apply to the target, which is
    // what `open` will reach.
    const bool existed = stat(path.c_str(), &before) == 0;
    if (existed && creationDisposition == CREATE_NEW)
        return fail(ERROR_FILE_EXISTS);
    if (!existed && (creationDisposition == OPEN_EXISTING || creationDisposition == TRUNCATE_EXISTING))
        return fail(win32::ErrorFromErrno(ENOENT, path));
    // The owner's write bit is checked here because the kernel would let a privileged user write
    // to a read-only file.
    if (existed && (S_ISDIR(before.st_mode) || (writing && !(before.st_mode & S_IWUSR))))
        return fail(ERROR_ACCESS_DENIED);

    // O_CLOEXEC keeps the descriptor from passing to programs started with exec.
    int flags = O_CLOEXEC;
    flags |= writing ? ((desiredAccess & GENERIC_READ) ? O_RDWR : O_WRONLY) : O_RDONLY;
    // O_EXCL makes the kernel repeat the existence check as it creates, so a file that appears
    // after the `stat` above still fails with ERROR_FILE_EXISTS.
    if (creationDisposition == CREATE_NEW)
        flags |= O_CREAT | O_EXCL;
    else if (creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS)
        flags |= O_CREAT;
    const int descriptor = open(path.c_str(), flags, 0666);
    if (descriptor < 0)
        return fail(errno == EEXIST ? ERROR_FILE_EXISTS : win32::ErrorFromErrno(errno, path));

    // The identity comes from the descriptor, not from `before`, since the file may be new or the
    // path may have been replaced in between.
    struct stat status {};
    fstat(descriptor, &status);
    const win32::FileId id{status.st_dev, status.st_ino};
    const win32::OpenMode mode{desiredAccess, shareMode};
    if (!win32::OpenFiles::Instance().TryAdd(id, mode)) {
        // No OpenFile exists yet, so the descriptor is closed by hand. From the next step on, the
        // object does this, also when truncation fails.
        close(descriptor);
        return fail(ERROR_SHARING_VIOLATION);
    }
    auto file = std::make_shared<win32::OpenFile>(descriptor, id, mode);
    // Truncation waits for the sharing check, so a refused open changes nothing.
    if (existed && (creationDisposition == CREATE_ALWAYS || creationDisposition == TRUNCATE_EXISTING) &&
        ftruncate(descriptor, 0) != 0)
        return fail(win32::ErrorFromErrno(errno));

    const HANDLE handle = win32::KernelHandles().Insert(std::move(file));
    // Success also sets the last error: with these two dispositions it is how the caller learns
    // that the file was already there.
    const bool reportsExisting = creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS;
    SetLastError(existed && reportsExisting ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, LPOVERLAPPED overlapped)
{
    if (bytesRead)
        *bytesRead = 0;
    const auto open = win32::FindFile(file);
    if (!open)
        return FALSE;
    if (overlapped || (!buffer && bytesToRead))
        return win32::Fail(ERROR_INVALID_PARAMETER);
    DWORD done = 0;
    // `read` may return less than asked, so the loop runs until the buffer is full or the file
    // ends. Asking for 100 bytes of a 30-byte file reads 30, then 0, and succeeds with 30.
    while (done < bytesToRead) {
        const ssize_t count = read(open->Descriptor(), static_cast<char*>(buffer) + done, bytesToRead - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return win32::FailFromErrno();
        if (count == 0)
            break;
        done += static_cast<DWORD>(count);
    }
    if (bytesRead)
        *bytesRead = done;
    return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten, LPOVERLAPPED overlapped)
{
    if (bytesWritten)
        *bytesWritten = 0;
    const auto open = win32::FindFile(file);
    if (!open)
        return FALSE;
    if (overlapped || (!buffer && bytesToWrite))
        return win32::Fail(ERROR_INVALID_PARAMETER);
    DWORD done = 0;
    while (done < bytesToWrite) {
        const ssize_t count = write(open->Descriptor(), static_cast<const char*>(buffer) + done, bytesToWrite - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            // Bytes written before the error are in the file, so their count is reported along
            // with the failure.
            if (bytesWritten)
                *bytesWritten = done;
            return win32::FailFromErrno();
        }
        done += static_cast<DWORD>(count);
    }
    if (bytesWritten)
        *bytesWritten = done;
    return TRUE;
}

BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distanceToMove, PLARGE_INTEGER newFilePointer, DWORD moveMethod)
{
    const auto open = win32::FindFile(file);
    if (!open)
        return FALSE;
    if (moveMethod > FILE_END)
        return win32::Fail(ERROR_INVALID_PARAMETER);
    const int whence = moveMethod == FILE_BEGIN ? SEEK_SET : moveMethod == FILE_CURRENT ? SEEK_CUR : SEEK_END;
    const off_t current = lseek(open->Descriptor(), 0, SEEK_CUR);
    // Finding the end moves the position, which is why `current` was saved first. In a 100-byte
    // file, -120 from FILE_END gives -20: the old position is restored and the call fails with
    // ERROR_NEGATIVE_SEEK. Moving past the end is allowed.
    const off_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? current : lseek(open->Descriptor(), 0, SEEK_END);
    if (distanceToMove.QuadPart < 0 && origin + distanceToMove.QuadPart < 0) {
        lseek(open->Descriptor(), current, SEEK_SET);
        return win32::Fail(ERROR_NEGATIVE_SEEK);
    }
    const off_t position = lseek(open->Descriptor(), origin + distanceToMove.QuadPart, SEEK_SET);
    if (position < 0)
        return win32::FailFromErrno();
    if (newFilePointer)
        newFilePointer->QuadPart = position;
    return TRUE;
}

BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER fileSize)
{
    const auto open = win32::FindFile(file);
    if (!open)
        return FALSE;
    struct stat status {};
    // The size comes from `fstat`, which leaves the file position where it is.
    if (!fileSize || fstat(open->Descriptor(), &status) != 0)
        return win32::Fail(ERROR_INVALID_PARAMETER);
    fileSize->QuadPart = status.st_size;
    return TRUE;
}
