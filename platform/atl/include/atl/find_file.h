#pragma once

// WTL's file finder: an enumeration of the entries of a folder that match a
// pattern, closed when the finder goes.

#include <win32/file.h>

namespace WTL {

class CFindFile {
public:
    CFindFile() = default;
    ~CFindFile() { Close(); }
    CFindFile(const CFindFile&) = delete;
    CFindFile& operator=(const CFindFile&) = delete;

    /// Starts a new enumeration (closing any earlier one) and loads its first
    /// entry into m_fd; FALSE when nothing matches or the folder is missing.
    BOOL FindFile(LPCWSTR pattern);
    /// Loads the next entry into m_fd; FALSE after the last one.
    BOOL FindNextFile();
    void Close();

    /// "." and ".." are folders too.
    BOOL IsDirectory() const { return (m_fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

    /// The current entry.
    WIN32_FIND_DATAW m_fd{};

private:
    HANDLE m_hFind = INVALID_HANDLE_VALUE;
};

} // namespace WTL
