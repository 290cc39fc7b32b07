#include <atl/find_file.h>

namespace WTL {

BOOL CFindFile::FindFile(LPCWSTR pattern)
{
    Close();
    m_hFind = FindFirstFileW(pattern, &m_fd);
    return m_hFind != INVALID_HANDLE_VALUE;
}

BOOL CFindFile::FindNextFile()
{
    if (m_hFind == INVALID_HANDLE_VALUE)
        return FALSE;
    return FindNextFileW(m_hFind, &m_fd);
}

void CFindFile::Close()
{
    if (m_hFind == INVALID_HANDLE_VALUE)
        return;
    FindClose(m_hFind);
    m_hFind = INVALID_HANDLE_VALUE;
}

} // namespace WTL
