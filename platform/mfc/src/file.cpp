#include <mfc/file.h>

#include <crt/stat.h>

#include <win32/error.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

CFileException::CFileException(int cause, LONG osError, LPCWSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName ? fileName : L"")
{
}

int CFileException::OsErrorToException(LONG osError)
{
    switch (static_cast<DWORD>(osError)) {
    case ERROR_SUCCESS:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return badPath;
    case ERROR_ACCESS_DENIED:
    case ERROR_FILE_EXISTS:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_DISK_FULL:
        return diskFull;
    default:
        return genericException;
    }
}

CFile::CFile(LPCWSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    Abort();
}

BOOL CFile::Open(LPCWSTR fileName, UINT openFlags, CFileException* error)
{
    Abort();
    DWORD access = GENERIC_READ;
    switch (openFlags & 3) {
    case modeWrite:
        access = GENERIC_WRITE;
        break;
    case modeReadWrite:
        access = GENERIC_READ | GENERIC_WRITE;
        break;
    default:
        break;
    }
    DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    switch (openFlags & 0x70) {
    case shareExclusive:
        share = 0;
        break;
    case shareDenyWrite:
        share = FILE_SHARE_READ;
        break;
    case shareDenyRead:
        share = FILE_SHARE_WRITE;
        break;
    case shareDenyNone:
        share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
        break;
    default:
        break;
    }
    DWORD disposition = OPEN_EXISTING;
    if (openFlags & modeCreate)
        disposition = (openFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    const HANDLE file = CreateFileW(fileName, access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (error) {
            const LONG code = static_cast<LONG>(GetLastError());
            *error = CFileException(CFileException::OsErrorToException(code), code, fileName);
        }
        return FALSE;
    }
    m_hFile = file;
    fileName_ = fileName;
    return TRUE;
}

void CFile::ThrowLastError() const
{
    const LONG code = static_cast<LONG>(GetLastError());
    throw CFileException(CFileException::OsErrorToException(code), code, fileName_.c_str());
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (count == 0)
        return 0;
    DWORD done = 0;
    if (!ReadFile(m_hFile, buffer, count, &done, nullptr))
        ThrowLastError();
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    DWORD done = 0;
    if (!WriteFile(m_hFile, buffer, count, &done, nullptr))
        ThrowLastError();
    if (done != count)
        throw CFileException(CFileException::diskFull, static_cast<LONG>(ERROR_DISK_FULL), fileName_.c_str());
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    LARGE_INTEGER distance{};
    distance.QuadPart = offset;
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(m_hFile, distance, &position, from))
        ThrowLastError();
    return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetPosition() const
{
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(m_hFile, LARGE_INTEGER{}, &position, FILE_CURRENT))
        ThrowLastError();
    return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(m_hFile, &size))
        ThrowLastError();
    return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile::Flush()
{
    if (m_hFile == hFileNull)
        throw CFileException(CFileException::invalidFile, static_cast<LONG>(ERROR_INVALID_HANDLE), fileName_.c_str());
}

void CFile::Close()
{
    if (m_hFile == hFileNull)
        return;
    const HANDLE file = m_hFile;
    m_hFile = hFileNull;
    fileName_.clear();
    if (!CloseHandle(file))
        ThrowLastError();
}

void CFile::Abort()
{
    if (m_hFile == hFileNull)
        return;
    CloseHandle(m_hFile);
    m_hFile = hFileNull;
    fileName_.clear();
}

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
