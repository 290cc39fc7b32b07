/*
 * Queries the path's attributes under a changed error mode, then puts the caller's mode back.
 */
#include "PathExists.h"

#include <win32/file.h>

namespace libpresentation {

bool PathExists(const std::wstring& path)
{
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    SetErrorMode(previous);
    return attributes != INVALID_FILE_ATTRIBUTES;
}

} // namespace libpresentation
