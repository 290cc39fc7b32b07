/*
 * Copies a list of files to a list of destinations, pair by pair. SHFileOperationW checks the
 * request and splits both lists, then hands each pair to CopyOne, which makes the missing folders
 * and copies the bytes. Errors travel up as system error codes, with 0 for success, and the first
 * one ends the run.
 */
#include <shell/file_operation.h>

#include <win32/error.h>
#include <win32/file.h>
#include <win32/handle.h>

#include <string>
#include <vector>

namespace {

// Each step skips one path and its NUL, and the empty string at the end stops the loop. For
// "a\0bc\0\0" the pointer moves by 2, then by 3, and rests on the final NUL with two paths found.
// A null list gives no paths.
std::vector<std::wstring> SplitList(LPCWSTR list)
{
    std::vector<std::wstring> paths;
    for (LPCWSTR p = list; p && *p; p += paths.back().size() + 1)
        paths.emplace_back(p);
    return paths;
}

// A path that does not exist counts as no link, since its attributes cannot be read.
bool IsLink(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Makes every missing folder above `path`.
DWORD MakeParents(const std::wstring& path)
{
    const std::size_t last = path.find_last_of(L"\\/");
    if (last == std::wstring::npos || last == 0)
        return ERROR_SUCCESS;
    const std::wstring parent = path.substr(0, last);
    const DWORD attributes = GetFileAttributesW(parent.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? ERROR_SUCCESS : ERROR_PATH_NOT_FOUND;
    // A missing parent this short is a drive such as "C:", which cannot be created. This also ends
    // the recursion.
    if (parent.size() <= 3)
        return ERROR_PATH_NOT_FOUND;
    if (const DWORD error = MakeParents(parent))
        return error;
    // The folder may have appeared since the check above, and that is as good as having made it.
    if (!CreateDirectoryW(parent.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return GetLastError();
    return ERROR_SUCCESS;
}

// Closes the handle on each way out of CopyOne. The test is against INVALID_HANDLE_VALUE because
// that, not null, is what CreateFileW returns on failure.
class CHandle {
public:
    explicit CHandle(HANDLE handle) : handle_(handle) {}
    ~CHandle()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

DWORD CopyOne(const std::wstring& from, const std::wstring& to)
{
    // The source is checked before MakeParents, so a missing or refused source leaves no new
    // folders behind.
    const DWORD attributes = GetFileAttributesW(from.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return ERROR_FILE_NOT_FOUND;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
        return ERROR_ACCESS_DENIED;
    if (const DWORD error = MakeParents(to))
        return error;
    // A link in the destination's place is replaced, never written through.
    if (IsLink(to))
        DeleteFileW(to.c_str());
    CHandle source(CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (source.Get() == INVALID_HANDLE_VALUE)
        return GetLastError();
    CHandle target(CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (target.Get() == INVALID_HANDLE_VALUE)
        return GetLastError();
    std::vector<char> buffer(1 << 20);
    for (;;) {
        // A read of 0 bytes marks the end. With the 1,048,576-byte buffer, a file of 2,500,000
        // bytes takes two full reads, one of 402,848 bytes and one of 0. An empty file ends on the
        // first read and leaves an empty target.
        DWORD read = 0;
        if (!ReadFile(source.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr))
            return GetLastError();
        if (read == 0)
            return ERROR_SUCCESS;
        DWORD written = 0;
        if (!WriteFile(target.Get(), buffer.data(), read, &written, nullptr))
            return GetLastError();
        if (written != read)
            return ERROR_DISK_FULL;
    }
}

} // namespace

int SHFileOperationW(LPSHFILEOPSTRUCTW operation)
{
    if (!operation)
        return static_cast<int>(ERROR_INVALID_PARAMETER);
    // Reset before the checks, so a request refused as invalid reports FALSE along with its error.
    operation->fAnyOperationsAborted = FALSE;
    const std::vector<std::wstring> sources = SplitList(operation->pFrom);
    const std::vector<std::wstring> targets = SplitList(operation->pTo);
    if (operation->wFunc != FO_COPY || !(operation->fFlags & FOF_MULTIDESTFILES) || sources.empty() ||
        sources.size() != targets.size())
        return static_cast<int>(ERROR_INVALID_PARAMETER);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (const DWORD error = CopyOne(sources[i], targets[i])) {
            // The failed file is not whole; the ones after it were never started.
            DeleteFileW(targets[i].c_str());
            operation->fAnyOperationsAborted = TRUE;
            return static_cast<int>(error);
        }
    }
    return 0;
}
