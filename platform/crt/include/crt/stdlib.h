#pragma once

#include <cstddef>

namespace crt {

/// The full form of `relativePath` (GetFullPathNameW; an empty path gives the
/// current directory). With a buffer, null when the text and its NUL need more
/// than `maxLength` characters; without one, a buffer from malloc that the
/// caller frees.
wchar_t* _wfullpath(wchar_t* absolutePath, const wchar_t* relativePath, std::size_t maxLength);

} // namespace crt
