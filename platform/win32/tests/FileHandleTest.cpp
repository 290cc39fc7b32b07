/*
 * Checks what file handles do when they are opened, read, written, moved, shared and closed,
 * together with the error code each refusal leaves. Every test works in its own scratch folder and
 * opens its files through one helper, so the access, share mode and disposition are what varies.
 * The error code has to be read right after the failing call, before another call can replace it.
 * Handles are closed before the next step wherever a leftover share mode would change the outcome.
 */
#include <win32/file.h>

#include <win32/error.h>
#include <win32/handle.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using win32_testing::ScratchFolder;

// The default disposition opens the file or creates it if missing, and keeps existing content.
// Failure gives INVALID_HANDLE_VALUE, not null, and the caller closes the handle.
HANDLE Open(const std::wstring& path, DWORD access, DWORD share, DWORD disposition = OPEN_ALWAYS)
{
    return CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST(FileHandleTest, WritesReadsSeeksAndMeasures)
{
    ScratchFolder folder;
    const std::wstring path = folder.Path(L"data.bin");
    const HANDLE file = Open(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD count = 0;
    ASSERT_TRUE(WriteFile(file, "abcdef", 6, &count, nullptr));
    EXPECT_EQ(count, 6u);

    LARGE_INTEGER size{};
    ASSERT_TRUE(GetFileSizeEx(file, &size));
    EXPECT_EQ(size.QuadPart, 6);
    LARGE_INTEGER move{};
    LARGE_INTEGER position{};
    // Four back from the end of 6 bytes is position 2, so the read below asks for 8 bytes and gets
    // the 4 that are left.
    move.QuadPart = -4;
    ASSERT_TRUE(SetFilePointerEx(file, move, &position, FILE_END));
    EXPECT_EQ(position.QuadPart, 2);
    char buffer[8] = {};
    ASSERT_TRUE(ReadFile(file, buffer, 8, &count, nullptr));
    EXPECT_EQ(std::string(buffer, count), "cdef");
    // At the end of the file a read still succeeds; the count of 0 is the only sign.
    ASSERT_TRUE(ReadFile(file, buffer, 8, &count, nullptr));
    EXPECT_EQ(count, 0u);

    move.QuadPart = -1;
    EXPECT_FALSE(SetFilePointerEx(file, move, nullptr, FILE_BEGIN));
    EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
    EXPECT_TRUE(CloseHandle(file));
    // Nothing was opened in between, so the old value cannot belong to a new handle and must be
    // refused.
    EXPECT_FALSE(CloseHandle(file));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(FileHandleTest, DispositionsCreateTruncateAndReport)
{
    ScratchFolder folder;
    const std::wstring path = folder.Path(L"f");
    EXPECT_EQ(Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    HANDLE file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    // CREATE_ALWAYS sets the error code even when it succeeds: 0 for a new file,
    // ERROR_ALREADY_EXISTS for one it emptied. Success is told by the handle, not by the code.
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    ASSERT_TRUE(WriteFile(file, "xyz", 3, nullptr, nullptr));
    CloseHandle(file);
    EXPECT_EQ(Open(path, GENERIC_WRITE, 0, CREATE_NEW), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);

    file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    EXPECT_EQ(size.QuadPart, 0);
    char byte;
    // Starts at 7 so that the 0 checked below must have been written by the failed read.
    DWORD count = 7;
    EXPECT_FALSE(ReadFile(file, &byte, 1, &count, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(count, 0u);
    CloseHandle(file);

    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(Open(path, GENERIC_WRITE, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS, which the helper does not
    // pass.
    EXPECT_EQ(Open(folder.Path(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(FileHandleTest, SharingRulesHoldInsideTheProcess)
{
    ScratchFolder folder;
    const std::wstring path = folder.Path(L"shared");
    CloseHandle(Open(path, GENERIC_WRITE, 0, CREATE_NEW));

    // Sharing is checked both ways: the second access must be allowed by the first share mode, and
    // the first access by the second. A writer that shares reading still keeps out a reader that
    // does not share writing, as the fourth row shows.
    struct Case {
        DWORD firstAccess, firstShare, secondAccess, secondShare;
        bool secondOpens;
    } const cases[] = {
        {GENERIC_READ, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, true}, // another reader
        {GENERIC_READ, FILE_SHARE_READ, GENERIC_WRITE, FILE_SHARE_READ, false}, // a writer while read
        {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, GENERIC_WRITE, FILE_SHARE_READ, true},
        {GENERIC_WRITE, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, false}, // the reader must share writing
        {GENERIC_WRITE, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, true},
        {GENERIC_READ, 0, GENERIC_READ, FILE_SHARE_READ, false},
    };
    for (const auto& c : cases) {
        const HANDLE first = Open(path, c.firstAccess, c.firstShare);
        ASSERT_NE(first, INVALID_HANDLE_VALUE);
        const HANDLE second = Open(path, c.secondAccess, c.secondShare);
        EXPECT_EQ(second != INVALID_HANDLE_VALUE, c.secondOpens)
            << c.firstAccess << " " << c.firstShare << " " << c.secondAccess << " " << c.secondShare;
        if (second == INVALID_HANDLE_VALUE)
            EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
        else
            CloseHandle(second);
        // The next case opens the same path, so a handle left open here would bring its share mode
        // into it.
        CloseHandle(first);
    }
    // After closing every handle, an exclusive open works again.
    const HANDLE exclusive = Open(path, GENERIC_READ | GENERIC_WRITE, 0);
    EXPECT_NE(exclusive, INVALID_HANDLE_VALUE);
    CloseHandle(exclusive);
}

TEST(FileHandleTest, RefusedOpenDoesNotTruncate)
{
    ScratchFolder folder;
    const std::wstring path = folder.Path(L"keep");
    // Despite the variable's name this handle has write access, which it needs to store the 3
    // bytes.
    HANDLE reader = Open(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW);
    WriteFile(reader, "abc", 3, nullptr, nullptr);
    // CREATE_ALWAYS would empty the file, so the sharing check has to come before the truncation.
    // The size is asked through the first handle, which stays open.
    EXPECT_EQ(Open(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    LARGE_INTEGER size{};
    GetFileSizeEx(reader, &size);
    EXPECT_EQ(size.QuadPart, 3);
    CloseHandle(reader);
}

TEST(FileHandleTest, DeleteNeedsShareDelete)
{
    ScratchFolder folder;
    const std::wstring path = folder.Path(L"busy");
    HANDLE file = Open(path, GENERIC_READ, FILE_SHARE_READ);
    // Deleting counts as an access that every open handle must share, and this one shares only
    // reading.
    EXPECT_FALSE(DeleteFileW(path.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    CloseHandle(file);

    file = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE);
    // The delete succeeds while the handle is open; the handle must still be closed afterwards.
    EXPECT_TRUE(DeleteFileW(path.c_str()));
    CloseHandle(file);
}

} // namespace
