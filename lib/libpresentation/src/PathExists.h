#pragma once

#include <string>

namespace libpresentation {

/// Whether a file or folder of that path exists, asked with critical-error
/// message boxes off (a drive that is not ready answers "no" at once).
bool PathExists(const std::wstring& path);

} // namespace libpresentation
