#pragma once

// How the stored narration names its media files: finding a file again after
// the presentation moved, the facts that tell whether it changed since it was
// stored, and the identifiers of new slides.

#include <cstdint>
#include <string>

namespace libpresentation {

namespace xml {
class fileCT;
}

/// False for an empty or relative path; folders count as existing.
bool FileExists(const std::wstring& path);

/// Without every trailing '\' and '/'; a path of separators alone becomes empty.
std::wstring StripTrailingSlashes(const std::wstring& path);
/// The last name of the path, also of a folder path that ends in a separator.
std::wstring GetLastPathComponent(const std::wstring& path);

/// The first of these that exists: `full`; `relative` against `base`; `base`
/// joined with the last name of `relative`, then of `full`. Empty when none
/// does, and when `full` does not exist and `base` is empty.
std::wstring ResolveMediaPath(const std::wstring& full, const std::wstring& relative, const std::wstring& base);

/// The size in bytes and the last modification time in seconds since
/// 1970-01-01 UTC. Throws CException "get file info" when the file cannot be examined.
void GetFileInfo(const std::wstring& path, std::uint64_t& size, std::int64_t& modifyTime);

/// The time as YYYY-MM-DDTHH:MM:SS in UTC. False, `text` unchanged, for a time
/// before 1969-12-31T12:00:00 or after 3001-01-01T20:59:59.
bool FormatXmlDateTime(std::int64_t time, std::wstring& text);
/// Reads exactly YYYY-MM-DDTHH:MM:SS (nothing before or after) as UTC; fields
/// beyond their range carry over (month 13 is January of the next year). False
/// for a year before 1900, a month of 0, or a time before 1970 or after the run
/// time's last one.
bool ParseXmlDateTime(const std::wstring& text, std::int64_t& time);

/// True when the file's size or modification time differs from the stored one,
/// or the stored time cannot be read. Throws CException "get file info" when
/// the file cannot be examined.
bool IsMediaFileChanged(const std::wstring& path, const xml::fileCT& file);

/// A new braced upper-case GUID text of 38 characters. Throws CException
/// "generate guid" when none can be made.
std::wstring GenerateGuid();

} // namespace libpresentation
