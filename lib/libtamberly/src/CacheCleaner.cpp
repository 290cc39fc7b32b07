/*
 * Deletes subfolders of the cache that have not been modified for thirty days, as soon as the
 * object is constructed.
 */
#include <libtamberly/CacheCleaner.h>

#include <dvkutils/path_utils.h>

#include <crt/time.h>

#include <win32/file.h>

#include <vector>

namespace libtamberly {

namespace {

// In seconds: 30 * 86400.
constexpr std::int64_t kThirtyDays = 2592000;
constexpr wchar_t kCacheFolderName[] = L"Cache";

bool IsCacheRoot(const std::wstring& root)
{
    // Deletion is refused unless the last path component is exactly "Cache", so an empty or
    // mistaken root does not cost the user other folders.
    return !root.empty() && dvkutils::get_file_name(dvkutils::remove_trailing_slash(root)) == kCacheFolderName;
}

} // namespace

CCacheCleaner::CCacheCleaner(const std::wstring& cacheRoot) : root_(cacheRoot)
{
    DeleteOldFolders(kThirtyDays);
}

void CCacheCleaner::DeleteOldFolders(std::int64_t maxAgeSeconds)
{
    if (!IsCacheRoot(root_))
        return;
    std::vector<std::wstring> folders;
    ListSubfolders(dvkutils::remove_trailing_slash(root_), folders);
    // If the clock reads 10000000, the limit is 7408000: a folder modified at 7407999 goes, one
    // modified at 7408000 stays.
    const std::int64_t limit = crt::_time64(nullptr) - maxAgeSeconds;
    for (const std::wstring& folder : folders) {
        try {
            const DWORD attributes = GetFileAttributesW(folder.c_str());
            // A reparse point can stand for a folder elsewhere, so links and junctions are left
            // alone.
            if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
                continue;
            if (GetFileModificationTime(folder) < limit)
                dvkutils::remove_folder(folder, true);
        } catch (const std::exception&) {
            // One folder that cannot be read keeps nobody else's from going.
        }
    }
}

} // namespace libtamberly
