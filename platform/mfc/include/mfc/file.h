#pragma once

#include <mfc/object.h>
#include <mfc/time.h>

#include <win32/file.h>
#include <win32/handle.h>
#include <win32/types.h>

#include <string>

constexpr DWORD _MAX_PATH = MAX_PATH;

struct CFileStatus {
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0;
    WCHAR m_szFullName[_MAX_PATH] = {};
};

/// A failed file operation: `m_cause` is one of the causes below and `m_lOsError`
/// the system's error code. Thrown and kept by value, so it is no CObject here.
class CFileException {
public:
    enum {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };
    explicit CFileException(int cause = none, LONG osError = -1, LPCWSTR fileName = nullptr);

    /// The cause that stands for a system error code.
    static int OsErrorToException(LONG osError);

    int m_cause;
    LONG m_lOsError;
    std::wstring m_strFileName;
};

/// A binary file over the layer's file handles. Read returns what it could read;
/// Write, Seek and GetLength throw CFileException (by value) when they fail.
/// Writes reach the system at once, so Flush has nothing to hand on. The destructor closes an open file without
/// throwing.
class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };

    CFile() = default;
    CFile(LPCWSTR fileName, UINT openFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    /// FALSE when the file cannot be opened; `error`, when given, then holds why.
    /// modeCreate truncates unless modeNoTruncate is set too.
    virtual BOOL Open(LPCWSTR fileName, UINT openFlags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void Flush();
    /// Closes the file; throws when closing fails.
    virtual void Close();
    /// Closes the file and ignores any failure.
    virtual void Abort();
    std::wstring GetFilePath() const { return fileName_; }
    operator HANDLE() const { return m_hFile; }

    /// The status of a file or folder by path: its times, size, the low byte of
    /// its attributes and its full path. FALSE when it is missing or its full
    /// path does not fit.
    static BOOL GetStatus(LPCWSTR fileName, CFileStatus& status);

    static const HANDLE hFileNull;
    HANDLE m_hFile = hFileNull;

private:
    [[noreturn]] void ThrowLastError() const;

    std::wstring fileName_;
};
