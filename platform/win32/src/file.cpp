/*
 * Implements the path-based file calls on top of POSIX: attributes, creating and removing folders,
 * deleting files, listings and path queries. Each call that takes an existing name turns it into a
 * Linux path first, then works on that and maps a failing errno to a Windows error code. Links are
 * examined as links, not followed, so removing one leaves its target alone. Listings are read
 * whole by FindFirstFileW and then handed out from memory by FindNextFileW until FindClose drops
 * them.
 */
#include <win32/file.h>

#include <win32/error.h>
#include <win32/path.h>

#include "case_fold.h"
#include "file_system.h"
#include "handle_table.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace win32 {
namespace {

constexpr ULONGLONG kUnixEpochIn100ns = 116444736000000000ull;

// A listing taken at one moment. `next` is the index of the entry that FindNextFileW returns next,
// so files created or deleted later do not disturb the walk.
class FindEnumeration : public HandleObject {
public:
    std::vector<WIN32_FIND_DATAW> entries;
    std::size_t next = 0;
};

// Find enumerations are a handle family of their own, as on Windows, where
// CloseHandle does not close them. Never destroyed (see KernelHandles).
HandleTable& FindHandles()
{
    static HandleTable* table = new HandleTable;
    return *table;
}

std::atomic<UINT> errorMode{0};

// Sets the last error on each failure, so callers just return their own failure value. A null path
// is an invalid parameter, while an empty one is a path not found.
bool ToLinux(LPCWSTR path, std::string& linuxPath)
{
    if (!path || !*path) {
        SetLastError(path ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return false;
    }
    if (!ToLinuxPath(path, linuxPath)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    return true;
}

// "/a/b" gives "/a", "/a" gives "/", and a name without a slash gives ".".
std::string ParentOf(const std::string& linuxPath)
{
    const auto slash = linuxPath.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : linuxPath.substr(0, slash);
}

// FILETIME counts 100-nanosecond steps from 1601, so seconds are multiplied by 10,000,000,
// nanoseconds divided by 100, and the distance to 1970 added. One second after the Unix epoch
// gives 116444736010000000, which is then split into two 32-bit halves.
FILETIME ToFileTime(const timespec& time)
{
    const ULONGLONG value = kUnixEpochIn100ns + static_cast<ULONGLONG>(time.tv_sec) * 10000000ull +
                            static_cast<ULONGLONG>(time.tv_nsec) / 100;
    return FILETIME{static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}

// Windows' wildcard match: '*' any run, '?' one character, without case.
bool MatchesWildcard(const wchar_t* name, const wchar_t* pattern)
{
    // Instead of recursing, this remembers the last '*' and where its run ends. On a mismatch the
    // run grows by one character and matching restarts behind the star. For "aab" against "*ab",
    // the second 'a' fails against 'b', so the star takes the first 'a' and "ab" then matches.
    // Going back to the latest star is enough, since an earlier one could gain nothing by taking
    // more.
    const wchar_t* star = nullptr;
    const wchar_t* resume = nullptr;
    while (*name) {
        if (*pattern == L'*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == L'?' || (*pattern && FoldCase(*pattern) == FoldCase(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern may only be stars, which match an empty
    // run.
    while (*pattern == L'*')
        ++pattern;
    return *pattern == L'\0';
}

bool MatchesPattern(const std::wstring& name, const std::wstring& pattern)
{
    // The full pattern goes first, so names with a dot are judged by it alone. "readme" fails
    // against "read*.*" here, then matches the shortened "read*" below.
    if (MatchesWildcard(name.c_str(), pattern.c_str()))
        return true;
    // A trailing ".*" also matches names without a dot ("*.*" is every name).
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, L".*") == 0 &&
        name.find(L'.') == std::wstring::npos)
        return MatchesWildcard(name.c_str(), pattern.substr(0, pattern.size() - 2).c_str());
    return false;
}

// Returns false when the entry has vanished since the folder was read or its name does not fit;
// the listing then leaves it out.
bool MakeFindData(const std::string& folder, const std::string& name, WIN32_FIND_DATAW& data)
{
    const std::string path = folder + (folder.back() == '/' ? "" : "/") + name;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return false;
    // The name is converted as if it lay in the root, and the three characters of the drive root
    // are cut off again.
    const std::wstring wideName = FromLinuxPath("/" + name).substr(3);
    // `cFileName` needs room for a terminating zero. The copy below does not write one and relies
    // on the structure having been zeroed.
    if (wideName.size() >= MAX_PATH)
        return false;
    data = WIN32_FIND_DATAW{};
    data.dwFileAttributes = AttributesFromStatus(status, path);
    data.ftCreationTime = ToFileTime(status.st_mtim);
    data.ftLastAccessTime = ToFileTime(status.st_atim);
    data.ftLastWriteTime = ToFileTime(status.st_mtim);
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        const auto size = static_cast<ULONGLONG>(status.st_size);
        // A file of 5 GiB, 5368709120 bytes, gives a high part of 1 and a low part of 1073741824.
        data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
        data.nFileSizeLow = static_cast<DWORD>(size);
    }
    std::copy(wideName.begin(), wideName.end(), data.cFileName);
    return true;
}

// Follows the Windows length convention: the result counts the terminator when the buffer is
// missing or too small, and leaves it out on success. A three-character path returns 4 for a
// buffer of 3 and 3 for a buffer of 4, so a result below the buffer length means the path was
// copied.
DWORD ReturnPath(const std::wstring& path, DWORD bufferLength, LPWSTR buffer)
{
    const auto needed = static_cast<DWORD>(path.size() + 1);
    if (!buffer || bufferLength < needed)
        return needed;
    std::copy(path.begin(), path.end(), buffer);
    buffer[path.size()] = L'\0';
    return needed - 1;
}

} // namespace

DWORD ErrorFromErrno(int error, const std::string& linuxPath)
{
    switch (error) {
    case ENOENT: {
        struct stat status {};
        // ENOENT does not tell whether the file or a folder above it is missing, so the parent is
        // looked up. Without a path the answer is file not found.
        if (!linuxPath.empty() && stat(ParentOf(linuxPath).c_str(), &status) != 0)
            return ERROR_PATH_NOT_FOUND;
        return ERROR_FILE_NOT_FOUND;
    }
    case ENOTDIR:
    case ELOOP:
        return ERROR_PATH_NOT_FOUND;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOSPC:
        return ERROR_DISK_FULL;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EBADF:
        return ERROR_ACCESS_DENIED;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    default:
        return ERROR_ACCESS_DENIED;
    }
}

// Reads errno, so it must directly follow the failed call, before anything else can overwrite it.
BOOL FailFromErrno(const std::string& linuxPath)
{
    return Fail(ErrorFromErrno(errno, linuxPath));
}

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

bool IsLinkToFolder(const struct stat& status, const std::string& linuxPath)
{
    struct stat target {};
    // `stat` follows the link, so a link whose target is gone counts as no folder.
    return S_ISLNK(status.st_mode) && stat(linuxPath.c_str(), &target) == 0 && S_ISDIR(target.st_mode);
}

DWORD AttributesFromStatus(const struct stat& status, const std::string& linuxPath)
{
    // A link is reported as the link itself, so that walks never enter it.
    if (S_ISLNK(status.st_mode))
        return FILE_ATTRIBUTE_REPARSE_POINT | (IsLinkToFolder(status, linuxPath) ? FILE_ATTRIBUTE_DIRECTORY : 0);
    DWORD attributes = 0;
    if (S_ISDIR(status.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    // Only the owner's write bit decides: mode 0464 is read-only although the group may write.
    if (!(status.st_mode & S_IWUSR))
        attributes |= FILE_ATTRIBUTE_READONLY;
    // FILE_ATTRIBUTE_NORMAL stands for the absence of other attributes and is not combined with
    // them.
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

} // namespace win32

using win32::Fail;
using win32::FailFromErrno;

DWORD GetFileAttributesW(LPCWSTR fileName)
{
    std::string path;
    if (!win32::ToLinux(fileName, path))
        return INVALID_FILE_ATTRIBUTES;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        FailFromErrno(path);
        return INVALID_FILE_ATTRIBUTES;
    }
    return win32::AttributesFromStatus(status, path);
}

BOOL SetFileAttributesW(LPCWSTR fileName, DWORD attributes)
{
    std::string path;
    if (!win32::ToLinux(fileName, path))
        return FALSE;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return FailFromErrno(path);
    // A link has no permissions of its own; following it would change its target.
    if (S_ISLNK(status.st_mode))
        return TRUE;
    // Setting read-only clears all three write bits, but lifting it gives back just the owner's:
    // 0664 becomes 0444 and then 0644. The mask below strips the file type bits that `st_mode`
    // also carries.
    const mode_t mode =
        (attributes & FILE_ATTRIBUTE_READONLY) ? (status.st_mode & ~mode_t{0222}) : (status.st_mode | S_IWUSR);
    if (chmod(path.c_str(), mode & 07777) != 0)
        return FailFromErrno(path);
    return TRUE;
}

BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES)
{
    std::string path;
    if (!win32::ToLinux(pathName, path))
        return FALSE;
    // For mkdir, ENOENT means that a folder above the new one is missing, which is a path error
    // and not a file error.
    if (mkdir(path.c_str(), 0777) != 0)
        return errno == ENOENT ? Fail(ERROR_PATH_NOT_FOUND) : FailFromErrno(path);
    return TRUE;
}

BOOL RemoveDirectoryW(LPCWSTR pathName)
{
    std::string path;
    if (!win32::ToLinux(pathName, path))
        return FALSE;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return FailFromErrno(path);
    // `rmdir` does not accept a link, so a link to a folder is unlinked; the folder behind it and
    // its contents stay.
    if (S_ISLNK(status.st_mode)) {
        if (!win32::IsLinkToFolder(status, path))
            return Fail(ERROR_DIRECTORY);
        return unlink(path.c_str()) == 0 ? TRUE : FailFromErrno(path);
    }
    if (!S_ISDIR(status.st_mode))
        return Fail(ERROR_DIRECTORY);
    // POSIX lets rmdir report a folder with contents as EEXIST, which the general mapping would
    // turn into "already exists".
    if (rmdir(path.c_str()) != 0)
        return errno == EEXIST ? Fail(ERROR_DIR_NOT_EMPTY) : FailFromErrno(path);
    return TRUE;
}

BOOL DeleteFileW(LPCWSTR fileName)
{
    std::string path;
    if (!win32::ToLinux(fileName, path))
        return FALSE;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return FailFromErrno(path);
    const DWORD attributes = win32::AttributesFromStatus(status, path);
    // The permission bits are checked here, not left to the kernel, so that a
    // read-only file is refused even for a privileged user.
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
        return Fail(ERROR_ACCESS_DENIED);
    // Linux would unlink an open file without complaint, so the sharing rule is enforced here: one
    // open handle without FILE_SHARE_DELETE refuses the deletion.
    if (!win32::OpenFilesAllowDelete(status))
        return Fail(ERROR_SHARING_VIOLATION);
    return unlink(path.c_str()) == 0 ? TRUE : FailFromErrno(path);
}

HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData)
{
    if (!fileName || !findData) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // Only the last component may hold wildcards. `C:\logs\*.txt` splits into the folder
    // `C:\logs\` and the pattern `*.txt`; the separator stays with the folder so that a drive root
    // remains a root. A bare pattern searches the current folder.
    const std::wstring text = fileName;
    const auto separator = text.find_last_of(L"\\/");
    const std::wstring pattern = separator == std::wstring::npos ? text : text.substr(separator + 1);
    const std::wstring folderText = separator == std::wstring::npos ? L"." : text.substr(0, separator + 1);
    std::string folder;
    if (!win32::ToLinux(folderText.c_str(), folder))
        return INVALID_HANDLE_VALUE;

    DIR* directory = opendir(folder.c_str());
    if (!directory) {
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : win32::ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(directory))
        names.emplace_back(entry->d_name);
    closedir(directory);
    // "." and ".." first, then by name, so listings do not depend on the file system.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int rankA = a == "." ? 0 : a == ".." ? 1 : 2;
        const int rankB = b == "." ? 0 : b == ".." ? 1 : 2;
        return rankA != rankB ? rankA < rankB : a < b;
    });

    auto enumeration = std::make_shared<win32::FindEnumeration>();
    for (const auto& name : names) {
        WIN32_FIND_DATAW data;
        if (win32::MakeFindData(folder, name, data) && win32::MatchesPattern(data.cFileName, pattern))
            enumeration->entries.push_back(data);
    }
    // A name ending in a separator leaves an empty pattern and finds nothing. No handle is made in
    // either case, so there is nothing to close.
    if (pattern.empty() || enumeration->entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *findData = enumeration->entries[0];
    // Entry 0 has just been given to the caller, so FindNextFileW goes on with entry 1.
    enumeration->next = 1;
    return win32::FindHandles().Insert(std::move(enumeration));
}

BOOL FindNextFileW(HANDLE findFile, LPWIN32_FIND_DATAW findData)
{
    const auto enumeration = win32::FindHandles().Find<win32::FindEnumeration>(findFile);
    if (!enumeration || !findData)
        return Fail(enumeration ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    // The index stays at the end, so further calls keep reporting ERROR_NO_MORE_FILES until the
    // handle is closed.
    if (enumeration->next >= enumeration->entries.size())
        return Fail(ERROR_NO_MORE_FILES);
    *findData = enumeration->entries[enumeration->next++];
    return TRUE;
}

BOOL FindClose(HANDLE findFile)
{
    return win32::FindHandles().Remove(findFile) ? TRUE : Fail(ERROR_INVALID_HANDLE);
}

DWORD GetFullPathNameW(LPCWSTR fileName, DWORD bufferLength, LPWSTR buffer, LPWSTR* filePart)
{
    if (!fileName || !*fileName) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    const std::wstring full = win32::FullWindowsPath(fileName);
    const DWORD result = win32::ReturnPath(full, bufferLength, buffer);
    // `filePart` points into the caller's buffer, so it is set only when the path was really
    // copied there. In `C:\a\b.txt` the last backslash is at 4 and the pointer goes to offset 5; a
    // path that ends in a backslash has no file part and gives null.
    if (filePart && result < bufferLength && buffer) {
        const auto last = full.find_last_of(L'\\');
        *filePart = last + 1 < full.size() ? buffer + last + 1 : nullptr;
    }
    return result;
}

DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer)
{
    std::wstring current = win32::FullWindowsPath(L".");
    // Only the root keeps its trailing backslash.
    if (current.size() > 3 && current.back() == L'\\')
        current.pop_back();
    return win32::ReturnPath(current, bufferLength, buffer);
}

namespace win32 {
namespace {

std::string& PrivateTempBase()
{
    static auto* base = new std::string("/tmp");
    return *base;
}

// The user's own folder under the shared one, as Windows gives each user a
// temporary folder of their own: made with mode 0700, and refused (empty) when
// something else, a link or another user's folder, already has its name.
std::string PrivateTempFolder()
{
    const std::string folder = PrivateTempBase() + "/win32-temp-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat status {};
    // A folder that already existed passes the same checks as a new one. `lstat` exposes a link,
    // and the mask refuses any group or other permission: 0755 & 077 leaves 055.
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != getuid() ||
        (status.st_mode & 077) != 0)
        return {};
    return folder;
}

} // namespace

// An empty string puts the default base back.
void SetPrivateTempBaseForTesting(const std::string& base)
{
    PrivateTempBase() = base.empty() ? "/tmp" : base;
}

} // namespace win32

DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer)
{
    const char* variable = std::getenv("TMPDIR");
    // A non-empty TMPDIR is taken as it stands; the private folder is made only when it is unset
    // or empty.
    const std::string folder = variable && *variable ? std::string(variable) : win32::PrivateTempFolder();
    if (folder.empty()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    std::wstring path = win32::FromLinuxPath(folder);
    // The result must end in a backslash, because callers append a file name directly.
    if (path.back() != L'\\')
        path += L'\\';
    return win32::ReturnPath(path, bufferLength, buffer);
}

UINT SetErrorMode(UINT mode)
{
    // The exchange is one atomic step, so each caller gets exactly the mode it replaced.
    return win32::errorMode.exchange(mode);
}
