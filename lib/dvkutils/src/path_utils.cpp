/*
 * Handles Windows paths in two layers: functions that only cut and join text, and functions that
 * query or change the file system through Win32. The second layer builds on the first:
 * create_folder_tree climbs with get_parent_folder until it meets a root, ensure_folder trims and
 * checks its input before calling it, and remove_folder gets the paths of its entries from
 * get_found_file_path. The relative and absolute conversions share `components`, which drops empty
 * parts, so doubled separators below the root count as one.
 */
#include <dvkutils/path_utils.h>

#include <dvkutils/error.h>
#include <dvkutils/string_utils.h>

#include <crt/stdlib.h>
#include <mfc/file.h>
#include <win32/error.h>
#include <win32/file.h>

#include <cctype>
#include <locale>
#include <stdexcept>

namespace dvkutils {
namespace {

bool is_separator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

bool is_dot_entry(const wchar_t* name)
{
    return std::wstring(name) == L"." || std::wstring(name) == L"..";
}

std::vector<std::wstring> components(const std::wstring& text)
{
    std::vector<std::wstring> parts;
    split(text, L"\\/", parts);
    remove_empty_components(parts);
    return parts;
}

bool starts_with_two_backslashes(const std::wstring& path)
{
    return path.size() >= 3 && path[0] == L'\\' && path[1] == L'\\';
}

// Where the server name of a UNC path ends: the first slash from index 2, or
// else the first backslash.
std::size_t server_end(const std::wstring& path)
{
    const std::size_t slash = path.find(L'/', 2);
    return slash != std::wstring::npos ? slash : path.find(L'\\', 2);
}

} // namespace

std::wstring add_trailing_slash(const std::wstring& path)
{
    if (!path.empty() && is_separator(path.back()))
        return path;
    return path + L'\\';
}

std::wstring remove_trailing_slash(const std::wstring& path)
{
    if (!path.empty() && is_separator(path.back()))
        return path.substr(0, path.size() - 1);
    return path;
}

std::wstring get_file_name(const std::wstring& path)
{
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

std::wstring get_parent_folder(const std::wstring& path)
{
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos)
        return {};
    // In \\server the last separator is the second of the leading pair, at index 1, so there is no
    // parent; in \\server\share it is at 8, which gives \\server.
    if (is_unc_path(path) && separator == 1)
        return {};
    return path.substr(0, separator);
}

std::wstring get_extension(const std::wstring& path)
{
    const std::size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos || dot + 1 == path.size())
        return {};
    return path.substr(dot + 1);
}

std::wstring remove_extension(const std::wstring& path)
{
    const std::size_t dot = path.rfind(L'.');
    return dot == std::wstring::npos ? path : path.substr(0, dot);
}

bool is_unc_path(const std::wstring& path)
{
    return starts_with_two_backslashes(path);
}

bool is_unc_server_root(const std::wstring& path)
{
    return starts_with_two_backslashes(path) && get_parent_folder(path).empty();
}

bool is_unc_share_root(const std::wstring& path)
{
    if (!starts_with_two_backslashes(path) || is_unc_server_root(path))
        return false;
    const std::wstring parent = get_parent_folder(path);
    // \\server\share is two steps from nothing: first \\server, then empty. For \\server\share\x
    // the second step still leaves \\server.
    return !parent.empty() && get_parent_folder(parent).empty();
}

bool is_absolute_path(const std::wstring& path)
{
    if (starts_with_two_backslashes(path))
        return !is_unc_server_root(path);
    return path.size() >= 4 && path[1] == L':' && is_separator(path[2]);
}

std::wstring make_relative_path(const std::wstring& path, const std::wstring& base)
{
    if (base.empty())
        return path;
    auto counts_as_unc = [](const std::wstring& text) {
        return text.size() >= 2 && ((text[0] == L'\\' && text[1] == L'\\') || (text[0] == L'/' && text[1] == L'/'));
    };
    const bool path_unc = counts_as_unc(path);
    if (path_unc != counts_as_unc(base))
        return path;

    std::wstring path_rest;
    std::wstring base_rest;
    if (path_unc) {
        const std::size_t path_end = server_end(path);
        // The base is cut at the path's offset below, so both server names must end at the same
        // index; this also rejects a base with nothing after its server name.
        if (path_end == std::wstring::npos || path_end != server_end(base))
            return path;
        if (compare_no_case(path.substr(2, path_end - 2), base.substr(2, path_end - 2)) != 0)
            return path;
        path_rest = path.substr(path_end);
        base_rest = base.substr(path_end);
    } else {
        const std::size_t path_colon = path.find(L':');
        const std::size_t base_colon = base.find(L':');
        // A drive on one side only means no shared root.
        if ((path_colon == std::wstring::npos) != (base_colon == std::wstring::npos))
            return path;
        if (compare_no_case(path.substr(0, path_colon), base.substr(0, base_colon)) != 0)
            return path;
        const std::size_t start = path_colon == std::wstring::npos ? 0 : path_colon + 1;
        path_rest = path.substr(start);
        base_rest = base.substr(start);
    }

    const std::vector<std::wstring> path_parts = components(path_rest);
    const std::vector<std::wstring> base_parts = components(base_rest);
    std::size_t common = 0;
    while (common < path_parts.size() && common < base_parts.size() &&
           compare_no_case(path_parts[common], base_parts[common]) == 0)
        ++common;

    std::wstring result;
    // C:\a\c\x.wav from C:\a\b\d shares only "a", so b and d each add a "..\" and the result is
    // ..\..\c\x.wav.
    for (std::size_t i = common; i < base_parts.size(); ++i)
        result += L"..\\";
    return result + join(std::vector<std::wstring>(path_parts.begin() + common, path_parts.end()), L"\\");
}

std::wstring make_absolute_path(const std::wstring& relative, const std::wstring& base)
{
    if (relative.size() >= 3 && (relative[1] == L':' || (is_separator(relative[0]) && is_separator(relative[1]))))
        return relative;

    // Searching from index 2 steps over the leading pair of a UNC base: C:\a splits into C: and a,
    // \\srv\share into \\srv and share. The root is thus the server, and ".." can climb above the
    // share.
    std::size_t root_end = base.find(L'\\', 2);
    if (root_end == std::wstring::npos)
        root_end = base.find(L'/', 2);
    const std::wstring root = root_end == std::wstring::npos ? base : base.substr(0, root_end);
    std::wstring rest = root_end == std::wstring::npos ? L"" : base.substr(root_end + 1);
    if (!relative.empty() && is_separator(relative[0]) && (relative.size() == 1 || !is_separator(relative[1])))
        rest.clear();

    std::vector<std::wstring> parts = components(rest);
    for (const auto& part : components(relative)) {
        if (part == L"..") {
            // A ".." at the root is dropped: ..\..\x from C:\a empties the list once, skips the
            // second step and gives C:\x.
            if (!parts.empty())
                parts.pop_back();
        } else if (part != L".") {
            parts.push_back(part);
        }
    }
    return root + L"\\" + join(parts, L"\\");
}

bool is_directory(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring get_full_path(const std::wstring& path)
{
    wchar_t buffer[1000];
    if (!crt::_wfullpath(buffer, path.c_str(), 1000))
        throw_error(L"Invalid input path: " + path);
    return buffer;
}

std::wstring get_current_directory()
{
    // With size 0 the call returns the room needed including the NUL; the second call returns the
    // length without it. A length not below `size` means that the first call failed or the
    // directory became longer in between, and gives an empty string.
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring buffer(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, buffer.data());
    buffer.resize(length < size ? length : 0);
    return buffer;
}

bool create_folder_tree(const std::wstring& folder)
{
    // The recursion ends here. CreateDirectoryW cannot make a server or a share, so these count as
    // present without a check, and a missing one shows when a folder below it cannot be made.
    if (folder.empty() || is_unc_share_root(folder) || is_unc_server_root(folder))
        return true;
    if (!create_folder_tree(get_parent_folder(folder)))
        return false;
    if (is_directory(folder))
        return true;
    return CreateDirectoryW(folder.c_str(), nullptr) != FALSE;
}

std::wstring ensure_folder(const std::wstring& folder)
{
    const std::locale locale;
    std::size_t first = 0;
    std::size_t last = folder.size();
    while (first < last && std::isspace(folder[first], locale))
        ++first;
    while (last > first && std::isspace(folder[last - 1], locale))
        --last;
    const std::wstring path = add_trailing_slash(folder.substr(first, last - first));

    // The range check comes before isalpha, which is undefined for values outside unsigned char.
    // Blank input has become a single backslash by now and fails both tests.
    const bool drive = path.size() >= 3 && static_cast<std::uint32_t>(path[0]) < 256 &&
                       std::isalpha(static_cast<int>(path[0])) && path[1] == L':' && is_separator(path[2]);
    const bool unc = path.size() >= 3 && ((is_unc_path(path) && !is_unc_server_root(path)) || is_unc_share_root(path));
    if (!drive && !unc)
        return {};
    if (is_directory(path) || create_folder_tree(path))
        return path;
    return {};
}

void remove_folder(const std::wstring& folder, bool recursive)
{
    // An empty name would become a single backslash and aim the deletion at the root of the
    // current drive.
    if (folder.empty())
        return;
    const std::wstring with_separator = add_trailing_slash(folder);
    const std::wstring pattern = with_separator + L"*.*";
    if (pattern.size() >= MAX_PATH)
        return;
    // A link is removed as a link: walking into it would delete what it leads to.
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        RemoveDirectoryW(folder.c_str());
        return;
    }

    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW(pattern.c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring path = get_found_file_path(with_separator, entry);
            // In a do-while, `continue` goes on to FindNextFileW, so an entry whose path is too
            // long is passed over and the search continues.
            if (path.empty())
                continue;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                // Without the dot test the recursion would enter the folder itself again and,
                // through "..", its parent.
                if (recursive && !is_dot_entry(entry.cFileName))
                    remove_folder(path, true);
                continue;
            }
            // DeleteFileW refuses a read-only file, so the attribute is cleared first.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(path.c_str());
        } while (FindNextFileW(find, &entry));
        // An open search handle keeps the folder in use, so it is closed before the folder is
        // removed.
        FindClose(find);
    }
    // The pattern's parent is the folder without a trailing separator. RemoveDirectoryW takes only
    // an empty folder, so one that still holds sub-folders or files that could not be deleted
    // stays.
    RemoveDirectoryW(get_parent_folder(pattern).c_str());
}

bool is_folder_empty(const std::wstring& folder)
{
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW((folder + L"\\*.*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return true;
    bool empty = true;
    // Passes over folders, "." and ".." included, until a file turns up or the listing ends. An
    // error other than the end of the list counts as not empty.
    while (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        if (!FindNextFileW(find, &entry)) {
            empty = GetLastError() == ERROR_NO_MORE_FILES;
            break;
        }
    }
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        empty = false;
    FindClose(find);
    return empty;
}

std::wstring get_found_file_path(const std::wstring& folder, const WIN32_FIND_DATAW& entry)
{
    std::wstring path = folder;
    if (path.empty() || !is_separator(path.back()))
        path += L'\\';
    path += entry.cFileName;
    // What a buffer of 261 characters holds, its NUL included.
    return path.size() < 261 ? path : std::wstring();
}

bool path_exists(const std::wstring& path)
{
    // The error mode belongs to the whole process, so the earlier one is put back right after the
    // query.
    const UINT previous_mode = SetErrorMode(SEM_FAILCRITICALERRORS);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    SetErrorMode(previous_mode);
    return attributes != INVALID_FILE_ATTRIBUTES;
}

} // namespace dvkutils

std::int64_t GetFileModificationTime(const std::wstring& path)
{
    CFileStatus status;
    if (!CFile::GetStatus(path.c_str(), status))
        throw std::runtime_error("can't get file status");
    return status.m_mtime.GetTime();
}

void ListSubfolders(const std::wstring& folder, std::vector<std::wstring>& subfolders)
{
    // Cleared before the search, so a failed listing leaves no entries of an earlier call.
    subfolders.clear();
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW((folder + L"\\*.*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        // The separator is added whatever `folder` ends in, so it is expected without one: C:\a
        // gives C:\a\x.
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !dvkutils::is_dot_entry(entry.cFileName))
            subfolders.push_back(folder + L"\\" + entry.cFileName);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}
