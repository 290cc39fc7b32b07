/*
 * Resolves a path in two calls to GetFullPathNameW, the first for the size and the second for the
 * text.
 */
#include <crt/stdlib.h>

#include <win32/file.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace crt {

wchar_t* _wfullpath(wchar_t* absolutePath, const wchar_t* relativePath, std::size_t maxLength)
{
    const wchar_t* path = relativePath && *relativePath ? relativePath : L".";
    // With no buffer the result counts the NUL too, so it can be compared with maxLength and used
    // for malloc unchanged: a 10-character path needs 11.
    const DWORD needed = GetFullPathNameW(path, 0, nullptr, nullptr);
    if (needed == 0) {
        errno = ENOENT;
        return nullptr;
    }
    if (absolutePath && needed > maxLength) {
        errno = ERANGE;
        return nullptr;
    }
    wchar_t* buffer = absolutePath ? absolutePath : static_cast<wchar_t*>(std::malloc(needed * sizeof(wchar_t)));
    if (!buffer) {
        errno = ENOMEM;
        return nullptr;
    }
    GetFullPathNameW(path, needed, buffer, nullptr);
    return buffer;
}

} // namespace crt
