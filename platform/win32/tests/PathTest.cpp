/*
 * Pins down how Windows path names are resolved and turned into Linux paths and back. The textual
 * functions are checked against fixed tables, while the current directory, temp folder and file
 * attribute calls are compared with what the Linux process itself sees. Drive Z stands for the
 * Linux root, so a name on another drive or a share has no Linux path. The temp folder tests
 * change the environment and the private temp base, which later tests in the process share.
 */
#include <win32/path.h>

#include <win32/error.h>
#include <win32/file.h>

#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The returned length leaves out the NUL, so the string is built from the count and compares equal
// to plain literals.
std::wstring CurrentDirectory()
{
    wchar_t buffer[4096];
    const DWORD length = GetCurrentDirectoryW(4096, buffer);
    return std::wstring(buffer, length);
}

TEST(PathTest, FullWindowsPathResolvesTextually)
{
    // Relative names resolve against this directory, so their expected values are built at run
    // time.
    const std::wstring current = CurrentDirectory();
    struct Case {
        const wchar_t* path;
        std::wstring full;
    } const cases[] = {
        {L"Z:\\a\\b\\..\\c", L"Z:\\a\\c"},
        {L"Z:/a/./b/", L"Z:\\a\\b\\"},
        {L"Z:\\a\\\\b", L"Z:\\a\\b"},
        {L"Z:\\..\\..", L"Z:\\"},
        {L"C:\\x\\y", L"C:\\x\\y"},
        {L"\\top\\x", L"Z:\\top\\x"},
        {L"\\\\server\\share\\a\\..\\b", L"\\\\server\\share\\b"},
        {L"//server/share", L"\\\\server\\share"},
        {L"name.txt", current + L"\\name.txt"},
        {L".", current},
    };
    for (const auto& c : cases)
        EXPECT_EQ(win32::FullWindowsPath(c.path), c.full) << c.path;
}

TEST(PathTest, OnlyDriveZNamesLinuxPaths)
{
    std::string linuxPath;
    EXPECT_TRUE(win32::ToLinuxPath(L"Z:\\home\\ann\\talk.pptx", linuxPath));
    EXPECT_EQ(linuxPath, "/home/ann/talk.pptx");
    EXPECT_TRUE(win32::ToLinuxPath(L"z:\\", linuxPath));
    EXPECT_EQ(linuxPath, "/");
    EXPECT_TRUE(win32::ToLinuxPath(L"Z:\\tmp\\dir\\", linuxPath));
    EXPECT_EQ(linuxPath, "/tmp/dir");
    // U+00E9 is one wide character but two bytes in UTF-8, C3 A9.
    EXPECT_TRUE(win32::ToLinuxPath(L"Z:\\caf\u00e9", linuxPath));
    EXPECT_EQ(linuxPath, "/caf\xc3\xa9");
    EXPECT_FALSE(win32::ToLinuxPath(L"C:\\Windows", linuxPath));
    EXPECT_FALSE(win32::ToLinuxPath(L"\\\\server\\share\\x", linuxPath));

    EXPECT_EQ(win32::FromLinuxPath("/home/ann/talk.pptx"), L"Z:\\home\\ann\\talk.pptx");
    EXPECT_EQ(win32::FromLinuxPath("/"), L"Z:\\");
    EXPECT_EQ(win32::FromLinuxPath("/caf\xc3\xa9"), L"Z:\\caf\u00e9");
}

TEST(PathTest, FileFunctionsFindNothingOnOtherDrives)
{
    EXPECT_EQ(GetFileAttributesW(L"C:\\"), INVALID_FILE_ATTRIBUTES);
    // Read straight after the failing call, before another call can replace the error.
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(GetFileAttributesW(L"\\\\server\\share"), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(L"Z:\\"), INVALID_FILE_ATTRIBUTES);
}

TEST(PathTest, CurrentDirectoryIsTheZFormOfTheProcessDirectory)
{
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    EXPECT_EQ(CurrentDirectory(), win32::FromLinuxPath(buffer));

    // A size query counts the NUL and a successful call does not, hence the + 1. A buffer of 2 is
    // too small and gives the same answer.
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    EXPECT_EQ(needed, CurrentDirectory().size() + 1);
    wchar_t small[2];
    EXPECT_EQ(GetCurrentDirectoryW(2, small), needed);
}

TEST(PathTest, TempPathFollowsTmpdirWithATrailingBackslash)
{
    wchar_t buffer[MAX_PATH];
    {
        const win32_testing::ScopedEnvironment tmpdir("TMPDIR", "/var/scratch");
        EXPECT_EQ(std::wstring(buffer, GetTempPathW(MAX_PATH, buffer)), L"Z:\\var\\scratch\\");
    }
}

TEST(PathTest, TempPathWithoutTmpdirIsAPrivateFolderOfTheUser)
{
    win32_testing::ScratchFolder base;
    win32::SetPrivateTempBaseForTesting(base.LinuxPath());
    const win32_testing::ScopedEnvironment tmpdir("TMPDIR", nullptr);
    const std::string folder = base.LinuxPath() + "/win32-temp-" + std::to_string(getuid());
    wchar_t buffer[MAX_PATH];
    EXPECT_EQ(std::wstring(buffer, GetTempPathW(MAX_PATH, buffer)), win32::FromLinuxPath(folder) + L"\\");
    struct stat status {};
    // lstat looks at the name itself, so a link would not pass for the folder it leads to.
    ASSERT_EQ(lstat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // A folder others may enter, or a link put in its place, is not used.
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(GetTempPathW(MAX_PATH, buffer), 0u);
    // The name must be free before the link can take it, or symlink fails.
    rmdir(folder.c_str());
    ASSERT_EQ(symlink(base.LinuxPath().c_str(), folder.c_str()), 0);
    EXPECT_EQ(GetTempPathW(MAX_PATH, buffer), 0u);
    win32::SetPrivateTempBaseForTesting("");
}

TEST(PathTest, FullPathNameReportsSizeAndFilePart)
{
    wchar_t buffer[64];
    LPWSTR filePart = nullptr;
    // Success gives the length without the NUL, 10 for this path. With room for 5 characters the
    // same path gives 11, the size that would hold it.
    EXPECT_EQ(GetFullPathNameW(L"Z:\\a\\b.txt", 64, buffer, &filePart), 10u);
    EXPECT_STREQ(buffer, L"Z:\\a\\b.txt");
    EXPECT_STREQ(filePart, L"b.txt");
    EXPECT_EQ(GetFullPathNameW(L"Z:\\a\\", 64, buffer, &filePart), 5u);
    EXPECT_EQ(filePart, nullptr);
    EXPECT_EQ(GetFullPathNameW(L"Z:\\a\\b.txt", 5, buffer, nullptr), 11u);
    EXPECT_EQ(GetFullPathNameW(L"", 64, buffer, nullptr), 0u);
}

} // namespace
