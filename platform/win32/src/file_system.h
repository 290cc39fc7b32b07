#pragma once

// What the file functions share: error codes from errno, attributes from a
// status, and the table of open files behind Windows' sharing rules.

#include <win32/types.h>

#include <string>
#include <sys/stat.h>

namespace win32 {

/// The Win32 error for an errno value of a call on `linuxPath` (an ENOENT whose
/// parent folder is missing too is ERROR_PATH_NOT_FOUND, as on Windows).
DWORD ErrorFromErrno(int error, const std::string& linuxPath = {});

/// Sets the last error from errno and returns FALSE.
BOOL FailFromErrno(const std::string& linuxPath = {});

/// Sets the last error and returns FALSE.
BOOL Fail(DWORD error);

/// The attributes of an entry whose lstat status is `status`.
DWORD AttributesFromStatus(const struct stat& status, const std::string& linuxPath);

/// Whether `linuxPath` is a symbolic link that leads to a folder.
bool IsLinkToFolder(const struct stat& status, const std::string& linuxPath);

/// False when some handle has the file open without FILE_SHARE_DELETE.
bool OpenFilesAllowDelete(const struct stat& status);

} // namespace win32
