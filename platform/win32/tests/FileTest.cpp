/*
 * Checks attributes, deletion, folders, searches and the error mode of the Win32 file functions on
 * top of a Linux file system. Test files and symbolic links are made through Linux paths and then
 * examined through Windows paths to the same scratch folder, so both views have to agree. Failures
 * are checked by their error code as well as their result. The last test starts a child process to
 * show that file and registry functions still work while static objects are being destroyed.
 */
#include <win32/file.h>

#include <win32/error.h>
#include <win32/handle.h>
#include <win32/registry.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using win32_testing::ScratchFolder;

// The stream is a temporary, so the file is written out and closed before the function returns and
// no open stream disturbs the calls that follow. The name uses Linux separators, and a folder in
// it, as in "sub/inner", must already exist.
void MakeFile(const ScratchFolder& folder, const std::string& name, const std::string& content = "data")
{
    std::ofstream(folder.LinuxPath() + "/" + name) << content;
}

// Returns the names in the order the search delivers them, so callers also check the order. A
// search that cannot start gives an empty list.
std::vector<std::wstring> List(const std::wstring& pattern)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileW(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    // The first call has already filled in an entry, so it is stored before the next one is asked
    // for.
    do
        names.push_back(data.cFileName);
    while (FindNextFileW(find, &data));
    // The loop stops at any failure; this code tells the end of the list from a real error.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(find));
    return names;
}

TEST(FileTest, AttributesTellFoldersFilesAndReadOnly)
{
    ScratchFolder folder;
    MakeFile(folder, "a.txt");
    EXPECT_EQ(GetFileAttributesW(folder.Path().c_str()), FILE_ATTRIBUTE_DIRECTORY);
    // FILE_ATTRIBUTE_NORMAL stands only by itself, when no other attribute is set. That is why the
    // values here are compared whole and not bit by bit.
    EXPECT_EQ(GetFileAttributesW(folder.Path(L"a.txt").c_str()), FILE_ATTRIBUTE_NORMAL);

    EXPECT_TRUE(SetFileAttributesW(folder.Path(L"a.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributesW(folder.Path(L"a.txt").c_str()), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(SetFileAttributesW(folder.Path(L"a.txt").c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesW(folder.Path(L"a.txt").c_str()), FILE_ATTRIBUTE_NORMAL);

    EXPECT_EQ(GetFileAttributesW(folder.Path(L"missing").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // A missing last part and a missing folder on the way to it have different codes: "missing" is
    // a file not found, "missing\x" a path not found.
    EXPECT_EQ(GetFileAttributesW(folder.Path(L"missing\\x").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST(FileTest, LinksReportAReparsePoint)
{
    ScratchFolder folder;
    MakeFile(folder, "file");
    ASSERT_TRUE(CreateDirectoryW(folder.Path(L"target").c_str(), nullptr));
    ASSERT_EQ(symlink((folder.LinuxPath() + "/target").c_str(), (folder.LinuxPath() + "/folderLink").c_str()), 0);
    ASSERT_EQ(symlink((folder.LinuxPath() + "/file").c_str(), (folder.LinuxPath() + "/fileLink").c_str()), 0);
    // The link reports the folder bit of what it points to in addition to its own reparse bit. The
    // link to a file has the reparse bit alone, without FILE_ATTRIBUTE_NORMAL.
    EXPECT_EQ(GetFileAttributesW(folder.Path(L"folderLink").c_str()),
              FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT);
    EXPECT_EQ(GetFileAttributesW(folder.Path(L"fileLink").c_str()), FILE_ATTRIBUTE_REPARSE_POINT);
}

TEST(FileTest, DeleteRefusesReadOnlyFilesAndFolders)
{
    ScratchFolder folder;
    MakeFile(folder, "locked");
    const std::wstring locked = folder.Path(L"locked");
    ASSERT_TRUE(SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_READONLY));
    // Linux lets a file be removed whatever its own write permission says, so the refusal has to
    // come from the read-only check.
    EXPECT_FALSE(DeleteFileW(locked.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_NE(GetFileAttributesW(locked.c_str()), INVALID_FILE_ATTRIBUTES);

    ASSERT_TRUE(SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(DeleteFileW(locked.c_str()));
    EXPECT_EQ(GetFileAttributesW(locked.c_str()), INVALID_FILE_ATTRIBUTES);

    EXPECT_FALSE(DeleteFileW(folder.Path().c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(DeleteFileW(folder.Path(L"missing").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(FileTest, CreateAndRemoveDirectoryFollowWindowsRules)
{
    ScratchFolder folder;
    const std::wstring sub = folder.Path(L"sub");
    EXPECT_TRUE(CreateDirectoryW(sub.c_str(), nullptr));
    EXPECT_FALSE(CreateDirectoryW(sub.c_str(), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // Only the last part of a path is created; "no" does not exist, so "such" has nowhere to go.
    EXPECT_FALSE(CreateDirectoryW(folder.Path(L"no\\such").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    MakeFile(folder, "sub/inner");
    EXPECT_FALSE(RemoveDirectoryW(sub.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
    // A file given to RemoveDirectoryW has its own code, different from that of a folder that
    // still has entries.
    EXPECT_FALSE(RemoveDirectoryW((sub + L"\\inner").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
    ASSERT_TRUE(DeleteFileW((sub + L"\\inner").c_str()));
    // The folder is empty by now, and a backslash at the end of its path does no harm.
    EXPECT_TRUE(RemoveDirectoryW((sub + L"\\").c_str()));
    EXPECT_EQ(GetFileAttributesW(sub.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(FileTest, RemoveDirectoryRemovesAFolderLinkNotItsTarget)
{
    ScratchFolder folder;
    ASSERT_TRUE(CreateDirectoryW(folder.Path(L"target").c_str(), nullptr));
    MakeFile(folder, "target/kept");
    ASSERT_EQ(symlink((folder.LinuxPath() + "/target").c_str(), (folder.LinuxPath() + "/link").c_str()), 0);

    // A link to a folder counts as a folder, so DeleteFileW refuses it and RemoveDirectoryW takes
    // it. The file inside the target shows that the link was not followed.
    EXPECT_FALSE(DeleteFileW(folder.Path(L"link").c_str()));
    EXPECT_TRUE(RemoveDirectoryW(folder.Path(L"link").c_str()));
    EXPECT_EQ(GetFileAttributesW(folder.Path(L"link").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(folder.Path(L"target\\kept").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(FileTest, FindListsDotEntriesFirstAndMatchesPatterns)
{
    ScratchFolder folder;
    MakeFile(folder, "b.wav", "12345");
    MakeFile(folder, "a.WAV");
    MakeFile(folder, "noext");
    ASSERT_TRUE(CreateDirectoryW(folder.Path(L"sub").c_str(), nullptr));

    // The files are made with "b.wav" before "a.WAV", so this order is not the order of creation.
    const std::vector<std::wstring> all = {L".", L"..", L"a.WAV", L"b.wav", L"noext", L"sub"};
    // By the Windows rule "*.*" also matches names without a dot, such as "noext" and "sub". The
    // same holds for "no*.*" below, and letter case is ignored throughout.
    EXPECT_EQ(List(folder.Path(L"*.*")), all);
    EXPECT_EQ(List(folder.Path(L"*")), all);
    EXPECT_EQ(List(folder.Path(L"*.wav")), (std::vector<std::wstring>{L"a.WAV", L"b.wav"}));
    EXPECT_EQ(List(folder.Path(L"?.wav")), (std::vector<std::wstring>{L"a.WAV", L"b.wav"}));
    EXPECT_EQ(List(folder.Path(L"no*.*")), (std::vector<std::wstring>{L"noext"}));
    EXPECT_EQ(List(folder.Path(L"b.wav")), (std::vector<std::wstring>{L"b.wav"}));
}

TEST(FileTest, FindDataCarriesAttributesSizesAndTimes)
{
    ScratchFolder folder;
    MakeFile(folder, "five", "12345");
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileW(folder.Path(L"*.*").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, L".");
    EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);
    ASSERT_TRUE(FindNextFileW(find, &data));
    EXPECT_STREQ(data.cFileName, L"..");
    EXPECT_TRUE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    ASSERT_TRUE(FindNextFileW(find, &data));
    EXPECT_STREQ(data.cFileName, L"five");
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.nFileSizeHigh, 0u);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // File times count units of 100 nanoseconds in two 32-bit halves, which are joined here so
    // that they can be compared.
    const auto written = (ULONGLONG{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime;
    const auto current = (ULONGLONG{now.dwHighDateTime} << 32) | now.dwLowDateTime;
    // 10000000 units are one second. The file may seem up to a second newer than the clock and
    // must be less than ten minutes old.
    EXPECT_LE(written, current + 10000000ull);
    EXPECT_GT(written + 600 * 10000000ull, current);
    EXPECT_FALSE(FindNextFileW(find, &data));
    EXPECT_TRUE(FindClose(find));
    EXPECT_FALSE(FindClose(find));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(FileTest, FindFailsWithWindowsCodes)
{
    ScratchFolder folder;
    WIN32_FIND_DATAW data;
    EXPECT_EQ(FindFirstFileW(folder.Path(L"missing\\*.*").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    // The folder exists but is empty, and the dot entries do not match "*.wav", so this is a file
    // not found and not a path not found.
    EXPECT_EQ(FindFirstFileW(folder.Path(L"*.wav").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(FindFirstFileW(L"C:\\*.*", &data), INVALID_HANDLE_VALUE);
}

TEST(FileTest, ErrorModeIsKept)
{
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS);
    // Each call returns the mode it replaces, so this one reports the mode set above and puts the
    // earlier one back.
    EXPECT_EQ(SetErrorMode(previous), SEM_FAILCRITICALERRORS);
}

// Made before any file function runs, so it is destroyed after everything the
// layer could have made statically.
class UsesFilesAtExit {
public:
    explicit UsesFilesAtExit(std::wstring folder) : folder_(std::move(folder)) {}
    // Runs during static destruction, too late for test assertions, so the outcome goes to stderr,
    // where the parent process looks for it. Each step is chained so that one failure turns the
    // whole message into "failed at exit".
    ~UsesFilesAtExit()
    {
        const std::wstring file = folder_ + L"\\late.txt";
        const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        const bool wrote =
            handle != INVALID_HANDLE_VALUE && WriteFile(handle, "x", 1, nullptr, nullptr) && CloseHandle(handle);
        WIN32_FIND_DATAW data;
        const HANDLE find = FindFirstFileW((folder_ + L"\\*.txt").c_str(), &data);
        const bool found = find != INVALID_HANDLE_VALUE && FindClose(find);
        HKEY key = nullptr;
        const DWORD value = 1;
        const bool stored =
            RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Late", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) ==
                ERROR_SUCCESS &&
            RegSetValueExW(key, L"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4) == ERROR_SUCCESS &&
            RegCloseKey(key) == ERROR_SUCCESS;
        // The file goes first because a folder must be empty before it can be removed.
        const bool removed = DeleteFileW(file.c_str()) && RemoveDirectoryW(folder_.c_str());
        std::fprintf(stderr, "%s", wrote && found && stored && removed ? "worked at exit" : "failed at exit");
    }

private:
    std::wstring folder_;
};

TEST(FileDeathTest, FileFunctionsWorkWhileStaticObjectsAreDestroyed)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The child process runs this test again from the start: it takes the
    // parent's scratch folder from the environment instead of making its own.
    constexpr const char* kShared = "FILE_DEATH_TEST_FOLDER";
    const char* inherited = std::getenv(kShared);
    // Filled only in the parent. The child must not make a folder of its own, nor remove the
    // parent's when it ends.
    std::optional<ScratchFolder> scratch;
    if (!inherited)
        scratch.emplace();
    const std::string root = inherited ? inherited : scratch->LinuxPath();
    // The child inherits this variable and finds the folder through it; in the child it is set to
    // the same value again.
    const win32_testing::ScopedEnvironment shared(kShared, root.c_str());
    const win32_testing::ScopedEnvironment registry("WIN32_REGISTRY_DIR", (root + "/registry").c_str());
    const std::wstring late = win32::FromLinuxPath(root + "/late");
    // std::exit runs the destructors of static objects, which is where the work under test
    // happens. The folder is created before that, since the destructor puts its file there.
    EXPECT_EXIT(
        {
            static UsesFilesAtExit user(late);
            CreateDirectoryW(late.c_str(), nullptr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "worked at exit");
    // The child's destructor is what removes the folder, so the parent can confirm from outside
    // that it got that far.
    EXPECT_EQ(GetFileAttributesW(late.c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
