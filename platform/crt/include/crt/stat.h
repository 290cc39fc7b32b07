#pragma once

// Microsoft's file status. glibc's <sys/stat.h> defines st_atime, st_mtime and
// st_ctime as macros; they are removed here so that the Windows field names can
// be used (Linux code reads st_mtim.tv_sec and the like instead).

#include <crt/time.h>

#include <sys/stat.h>

#undef st_atime
#undef st_mtime
#undef st_ctime

namespace crt {

constexpr unsigned short _S_IFDIR = 0x4000;
constexpr unsigned short _S_IFREG = 0x8000;
constexpr unsigned short _S_IREAD = 0x0100;
constexpr unsigned short _S_IWRITE = 0x0080;
constexpr unsigned short _S_IEXEC = 0x0040;

struct _stat64 {
    unsigned int st_dev;
    unsigned short st_ino;
    unsigned short st_mode;
    short st_nlink;
    short st_uid;
    short st_gid;
    unsigned int st_rdev;
    long long st_size;
    __time64_t st_atime;
    __time64_t st_mtime;
    __time64_t st_ctime;
};

/// The status of a file or folder by Windows path (<win32/path.h>), following
/// links. st_mode has _S_IFDIR or _S_IFREG, _S_IREAD, and _S_IWRITE unless the
/// entry is read-only, each repeated for group and others. Returns 0, or -1 with
/// errno ENOENT (also for a path outside drive Z:) or EINVAL for a null argument.
int _wstat64(const wchar_t* path, _stat64* buffer);

} // namespace crt
