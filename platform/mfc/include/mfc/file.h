#pragma once

#include <mfc/time.h>

#include <win32/file.h>
#include <win32/types.h>

constexpr DWORD _MAX_PATH = MAX_PATH;

struct CFileStatus {
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0;
    WCHAR m_szFullName[_MAX_PATH] = {};
};

class CFile {
public:
    /// The status of a file or folder by path: its times, size, the low byte of
    /// its attributes and its full path. FALSE when it is missing or its full
    /// path does not fit.
    static BOOL GetStatus(LPCWSTR fileName, CFileStatus& status);
};
