#pragma once

// Files and folders. Paths are Windows paths mapped by <win32/path.h>: only drive
// Z: names anything, and a path elsewhere is "not found". File names are
// case-sensitive, as Linux has them; find patterns match without case.

#include <win32/time.h>
#include <win32/types.h>

#include <string>

constexpr DWORD MAX_PATH = 260;

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x00000002;
constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x00000004;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x00000020;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x00000400;

struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

/// The attributes of a file or folder, INVALID_FILE_ATTRIBUTES when it is missing.
/// A symbolic link reports FILE_ATTRIBUTE_REPARSE_POINT, with
/// FILE_ATTRIBUTE_DIRECTORY when it leads to a folder; FILE_ATTRIBUTE_READONLY
/// stands for a missing owner write permission; a plain writable file is
/// FILE_ATTRIBUTE_NORMAL.
DWORD GetFileAttributesW(LPCWSTR fileName);

/// Only FILE_ATTRIBUTE_READONLY has an effect: it clears the write permissions;
/// without it the owner may write again. A link is left as it is, and so is its target.
BOOL SetFileAttributesW(LPCWSTR fileName, DWORD attributes);

/// Fails with ERROR_ALREADY_EXISTS when anything has that name, ERROR_PATH_NOT_FOUND
/// when the parent folder is missing.
BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES securityAttributes);

/// Removes an empty folder (ERROR_DIR_NOT_EMPTY otherwise), or a link to a folder
/// as a link, leaving its target alone.
BOOL RemoveDirectoryW(LPCWSTR pathName);

/// Deletes a file or a link to a file. Refuses a read-only file and a folder with
/// ERROR_ACCESS_DENIED, and a file that is open without FILE_SHARE_DELETE with
/// ERROR_SHARING_VIOLATION.
BOOL DeleteFileW(LPCWSTR fileName);

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    WCHAR cFileName[MAX_PATH];
    WCHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;

/// Lists the entries of a folder whose names match the last component of the
/// pattern ('*' and '?'; "*.*" matches every name, with or without a dot). "."
/// and ".." come first, as folders, then the other entries by name. Fails with
/// ERROR_PATH_NOT_FOUND for a missing folder and ERROR_FILE_NOT_FOUND when
/// nothing matches.
HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData);
/// FALSE with ERROR_NO_MORE_FILES after the last entry.
BOOL FindNextFileW(HANDLE findFile, LPWIN32_FIND_DATAW findData);
BOOL FindClose(HANDLE findFile);

/// The full form of a path (see win32::FullWindowsPath). Returns the length
/// without the NUL when it fits, else the buffer size needed with the NUL.
/// `filePart` (optional) receives the start of the last component, or null when
/// the path ends in a separator.
DWORD GetFullPathNameW(LPCWSTR fileName, DWORD bufferLength, LPWSTR buffer, LPWSTR* filePart);

/// The current directory in Z: form, returned as GetFullPathNameW returns.
DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer);

/// The Z: form of $TMPDIR with a trailing backslash, returned as
/// GetFullPathNameW returns. Without $TMPDIR it is the user's private folder
/// /tmp/win32-temp-<uid>, made with mode 0700; 0 (ERROR_ACCESS_DENIED) when that
/// name is taken by a link, another user's folder or one others may enter.
DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer);

namespace win32 {
/// Puts the private temporary folder under `base` in place of /tmp (empty restores it).
void SetPrivateTempBaseForTesting(const std::string& base);
} // namespace win32

constexpr UINT SEM_FAILCRITICALERRORS = 0x0001;
constexpr UINT SEM_NOGPFAULTERRORBOX = 0x0002;
constexpr UINT SEM_NOOPENFILEERRORBOX = 0x8000;

/// Kept per process and returned, without effect: no file function shows a
/// message box here.
UINT SetErrorMode(UINT mode);

// Open files.

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;

constexpr DWORD FILE_SHARE_READ = 0x00000001;
constexpr DWORD FILE_SHARE_WRITE = 0x00000002;
constexpr DWORD FILE_SHARE_DELETE = 0x00000004;

constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;

constexpr DWORD FILE_FLAG_SEQUENTIAL_SCAN = 0x08000000;
constexpr DWORD FILE_FLAG_RANDOM_ACCESS = 0x10000000;

constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;

union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
};
using PLARGE_INTEGER = LARGE_INTEGER*;

struct OVERLAPPED;
using LPOVERLAPPED = OVERLAPPED*;

/// Opens or creates a file; close it with CloseHandle. Within the process the
/// sharing rules hold as on Windows: an open fails with ERROR_SHARING_VIOLATION
/// when its access is not shared by an earlier open of the same file, or when
/// its share mode does not allow an earlier open's access. A read-only file or a
/// folder cannot be opened for writing (ERROR_ACCESS_DENIED). CREATE_ALWAYS and
/// OPEN_ALWAYS on an existing file succeed with ERROR_ALREADY_EXISTS as the last
/// error. Overlapped I/O and templates are not supported.
HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, LPSECURITY_ATTRIBUTES securityAttributes,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);

/// Reading at the end gives TRUE with 0 bytes read. A handle opened without the
/// access fails with ERROR_ACCESS_DENIED.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten, LPOVERLAPPED overlapped);

/// Moving before the start fails with ERROR_NEGATIVE_SEEK; beyond the end is allowed.
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distanceToMove, PLARGE_INTEGER newFilePointer, DWORD moveMethod);
BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER fileSize);
