#pragma once

// The shell's file operation, for copying. Lists of paths are NUL-separated and
// end with a second NUL.

#include <win32/types.h>
#include <win32/user_types.h>

constexpr UINT FO_MOVE = 0x0001;
constexpr UINT FO_COPY = 0x0002;
constexpr UINT FO_DELETE = 0x0003;
constexpr UINT FO_RENAME = 0x0004;

using FILEOP_FLAGS = WORD;
constexpr FILEOP_FLAGS FOF_MULTIDESTFILES = 0x0001;
constexpr FILEOP_FLAGS FOF_SILENT = 0x0004;
constexpr FILEOP_FLAGS FOF_NOCONFIRMATION = 0x0010;
constexpr FILEOP_FLAGS FOF_NOCONFIRMMKDIR = 0x0200;
constexpr FILEOP_FLAGS FOF_NOERRORUI = 0x0400;

struct SHFILEOPSTRUCTW {
    HWND hwnd;
    UINT wFunc;
    LPCWSTR pFrom;
    LPCWSTR pTo;
    FILEOP_FLAGS fFlags;
    BOOL fAnyOperationsAborted;
    LPVOID hNameMappings;
    LPCWSTR lpszProgressTitle;
};
using LPSHFILEOPSTRUCTW = SHFILEOPSTRUCTW*;

/// Only FO_COPY with FOF_MULTIDESTFILES is supported: each source file is copied
/// to the destination at the same place in pTo, whose missing folders are made;
/// an existing destination is overwritten (there is nobody to ask here). Stops
/// at the first failure: returns 0 when every file was copied, else the system
/// error of the failure (ERROR_INVALID_PARAMETER for lists that do not pair up
/// or an unsupported operation), with fAnyOperationsAborted set when files were
/// left uncopied. A source that is a folder or a link is refused.
int SHFileOperationW(LPSHFILEOPSTRUCTW operation);
