#include <mfc/file.h>

#include <crt/stat.h>

BOOL CFile::GetStatus(LPCWSTR fileName, CFileStatus& status)
{
    status = CFileStatus{};
    if (!fileName || GetFullPathNameW(fileName, _MAX_PATH, status.m_szFullName, nullptr) >= _MAX_PATH) {
        status.m_szFullName[0] = L'\0';
        return FALSE;
    }
    const DWORD attributes = GetFileAttributesW(fileName);
    crt::_stat64 info{};
    if (attributes == INVALID_FILE_ATTRIBUTES || crt::_wstat64(fileName, &info) != 0)
        return FALSE;
    status.m_ctime = CTime(info.st_ctime);
    status.m_mtime = CTime(info.st_mtime);
    status.m_atime = CTime(info.st_atime);
    status.m_size = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : static_cast<ULONGLONG>(info.st_size);
    status.m_attribute = static_cast<BYTE>(attributes);
    return TRUE;
}
