/*
 * Fills Microsoft's file status from the Linux stat call, after turning the Windows path into a
 * Linux one.
 */
#include <crt/stat.h>

#include <win32/path.h>

#include <cerrno>

namespace crt {

int _wstat64(const wchar_t* path, _stat64* buffer)
{
    if (!path || !buffer) {
        errno = EINVAL;
        return -1;
    }
    std::string linuxPath;
    struct stat status {};
    // The tests run in this order because stat needs the converted path. A failure of any of them
    // is reported as ENOENT.
    if (!*path || !win32::ToLinuxPath(path, linuxPath) || stat(linuxPath.c_str(), &status) != 0) {
        errno = ENOENT;
        return -1;
    }
    unsigned short mode = S_ISDIR(status.st_mode) ? (_S_IFDIR | _S_IEXEC) : _S_IFREG;
    mode |= _S_IREAD;
    if (status.st_mode & S_IWUSR)
        mode |= _S_IWRITE;
    // Copies the owner's bits to group and others: a writable file goes from octal 600 to 666. The
    // second line may reuse the mask because the first adds only lower bits.
    mode |= static_cast<unsigned short>((mode & 0700) >> 3);
    mode |= static_cast<unsigned short>((mode & 0700) >> 6);

    *buffer = _stat64{};
    buffer->st_dev = buffer->st_rdev = 25; // drive Z:
    buffer->st_mode = mode;
    buffer->st_nlink = 1;
    buffer->st_size = static_cast<long long>(status.st_size);
    buffer->st_atime = static_cast<__time64_t>(status.st_atim.tv_sec);
    buffer->st_mtime = static_cast<__time64_t>(status.st_mtim.tv_sec);
    buffer->st_ctime = static_cast<__time64_t>(status.st_ctim.tv_sec);
    return 0;
}

} // namespace crt
