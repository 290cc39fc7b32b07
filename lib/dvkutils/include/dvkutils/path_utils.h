#pragma once

// Path text and folder handling. Paths are Windows paths; backslash and slash
// both separate, and every separator added is a backslash. Nothing here changes
// the current directory.

#include <cstdint>
#include <string>
#include <vector>

struct WIN32_FIND_DATAW;

namespace dvkutils {

/// An empty path gives a single backslash.
std::wstring add_trailing_slash(const std::wstring& path);
/// Removes one trailing backslash or slash.
std::wstring remove_trailing_slash(const std::wstring& path);
/// The text after the last separator; the whole path without one.
std::wstring get_file_name(const std::wstring& path);
/// The text before the last separator (C:\a gives C:, C:\a\ gives C:\a); empty
/// without a separator and for a UNC server name (\\server).
std::wstring get_parent_folder(const std::wstring& path);
/// The text after the last '.', empty when there is none or it ends the path.
std::wstring get_extension(const std::wstring& path);
/// The text before the last '.', wherever it stands.
std::wstring remove_extension(const std::wstring& path);

bool is_unc_path(const std::wstring& path);
/// \\server, not \\server\ with a trailing backslash.
bool is_unc_server_root(const std::wstring& path);
/// \\server\share, not \\server\share\ with a trailing backslash.
bool is_unc_share_root(const std::wstring& path);
/// A UNC path below a server, or a drive path such as C:\x (C:\ alone is not).
bool is_absolute_path(const std::wstring& path);

/// The path relative to the base folder (C:\a\b\c.wav from C:\a is b\c.wav,
/// C:\a\x.wav from C:\a\b is ..\x.wav), compared without case; the path
/// unchanged when the two share no root (other drives, other servers, a drive
/// on one side only).
std::wstring make_relative_path(const std::wstring& path, const std::wstring& base);
/// The relative path resolved against the base folder, "." and ".." included;
/// an absolute one (X:... or \\...) unchanged; \x counts from the base's root.
std::wstring make_absolute_path(const std::wstring& relative, const std::wstring& base);

bool is_directory(const std::wstring& path);
/// Throws dvkutils::error "Invalid input path: " + path when the full form does
/// not fit in 1000 characters.
std::wstring get_full_path(const std::wstring& path);
std::wstring get_current_directory();
/// Creates the folder and its missing parents; true when it exists afterwards.
bool create_folder_tree(const std::wstring& folder);
/// The trimmed folder with a trailing backslash when it exists or could be made;
/// empty for a relative path or a failure.
std::wstring ensure_folder(const std::wstring& folder);
/// Deletes the folder's files (read-only ones too) and, when recursive, its
/// sub-folders, then the folder. A link to a folder is removed as a link, never
/// entered. Failures are ignored.
void remove_folder(const std::wstring& folder, bool recursive);
/// Whether a file or folder of that path exists, asked with critical-error
/// message boxes off (a drive that is not ready answers "no" at once).
bool path_exists(const std::wstring& path);
/// True when the folder holds no file (sub-folders do not count) or cannot be listed.
bool is_folder_empty(const std::wstring& folder);
/// The folder, a separator unless it ends in one, and the entry's name; empty
/// when that needs more than 260 characters.
std::wstring get_found_file_path(const std::wstring& folder, const WIN32_FIND_DATAW& entry);

} // namespace dvkutils

/// The last-write time of a file or folder in seconds since 1970-01-01 UTC.
/// Throws std::runtime_error "can't get file status" when it cannot be read.
std::int64_t GetFileModificationTime(const std::wstring& path);

/// The full paths of the folder's immediate sub-folders, in listing order;
/// empty when the folder cannot be listed.
void ListSubfolders(const std::wstring& folder, std::vector<std::wstring>& subfolders);
