/*
 * Runs the folder helpers against real files and folders in a scratch folder that each test owns.
 * A test lays out its files through the fixture, calls one helper and then looks at the disk
 * through file attributes, so the checks don't rely on the helper's own word. The link and time
 * tests reach the same scratch folder through its Linux path, because they prepare it with POSIX
 * calls.
 */
#include <dvkutils/path_utils.h>

#include <win32/file.h>
#include <win32/handle.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using win32_testing::ScratchFolder;

class FolderTest : public ::testing::Test {
protected:
    // CREATE_NEW makes the file only if the name is free. The read-only attribute is set last,
    // once the handle is closed.
    void MakeFile(const std::wstring& name, bool read_only = false)
    {
        const std::wstring path = folder_.Path(name);
        CloseHandle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
        if (read_only)
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    }
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but goes
    // on.
    void MakeFolder(const std::wstring& name) { ASSERT_TRUE(CreateDirectoryW(folder_.Path(name).c_str(), nullptr)); }
    bool Exists(const std::wstring& name) const
    {
        return GetFileAttributesW(folder_.Path(name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    ScratchFolder folder_;
};

TEST_F(FolderTest, CreateFolderTreeMakesMissingParents)
{
    const std::wstring deep = folder_.Path(L"a\\b\\c");
    EXPECT_TRUE(dvkutils::create_folder_tree(deep));
    EXPECT_TRUE(dvkutils::is_directory(deep));
    // A tree that already exists counts as success, with or without a trailing backslash.
    EXPECT_TRUE(dvkutils::create_folder_tree(deep + L"\\"));
    // A bare server and share is accepted as it stands, with no folder below the share to make.
    EXPECT_TRUE(dvkutils::create_folder_tree(L"\\\\server\\share"));
    EXPECT_FALSE(dvkutils::create_folder_tree(L"C:\\elsewhere"));

    MakeFile(L"file");
    // A plain file in the middle of the path can't hold a subfolder, so the call gives false.
    EXPECT_FALSE(dvkutils::create_folder_tree(folder_.Path(L"file\\sub")));
    EXPECT_FALSE(dvkutils::is_directory(folder_.Path(L"file")));
}

TEST_F(FolderTest, EnsureFolderNeedsAnAbsolutePath)
{
    // A relative path is refused before anything is made, which the next line confirms on disk.
    EXPECT_EQ(dvkutils::ensure_folder(L"temp\\x"), L"");
    EXPECT_FALSE(dvkutils::is_directory(L"temp"));
    const std::wstring made = folder_.Path(L"new\\sub");
    // Spaces and tabs around the path are trimmed, and the result ends in one backslash whether or
    // not the input had one.
    EXPECT_EQ(dvkutils::ensure_folder(L"  " + made + L" \t"), made + L"\\");
    EXPECT_TRUE(dvkutils::is_directory(made));
    EXPECT_EQ(dvkutils::ensure_folder(made + L"\\"), made + L"\\");
    EXPECT_EQ(dvkutils::ensure_folder(L"C:\\nowhere"), L"");
}

TEST_F(FolderTest, RecursiveRemoveDeletesReadOnlyFilesAndSubfolders)
{
    MakeFolder(L"victim");
    MakeFolder(L"victim\\sub");
    // Windows refuses to delete a read-only file, so the removal has to clear that attribute
    // first, at both levels.
    MakeFile(L"victim\\locked.txt", true);
    MakeFile(L"victim\\sub\\inner", true);
    dvkutils::remove_folder(folder_.Path(L"victim"), true);
    EXPECT_FALSE(Exists(L"victim"));
}

TEST_F(FolderTest, RemoveWithoutRecursionKeepsSubfolders)
{
    MakeFolder(L"victim");
    MakeFolder(L"victim\\sub");
    MakeFile(L"victim\\sub\\inner");
    MakeFile(L"victim\\top", true);
    // Without recursion the files directly in the folder go, even read-only ones. The subfolder
    // stays with its content, and so the folder itself must stay too.
    dvkutils::remove_folder(folder_.Path(L"victim\\"), false);
    EXPECT_FALSE(Exists(L"victim\\top"));
    EXPECT_TRUE(Exists(L"victim\\sub\\inner"));
    EXPECT_TRUE(Exists(L"victim"));
}

TEST_F(FolderTest, RemoveLeavesALinkedFoldersTargetUntouched)
{
    MakeFolder(L"target");
    MakeFile(L"target\\precious", true);
    MakeFile(L"targetFile", true);
    MakeFolder(L"victim");
    const std::string root = folder_.LinuxPath();
    // Three links are covered: to a folder and to a file inside the removed folder, and one that
    // is itself the folder to remove.
    ASSERT_EQ(symlink((root + "/target").c_str(), (root + "/victim/folderLink").c_str()), 0);
    ASSERT_EQ(symlink((root + "/targetFile").c_str(), (root + "/victim/fileLink").c_str()), 0);
    ASSERT_EQ(symlink((root + "/target").c_str(), (root + "/topLink").c_str()), 0);

    dvkutils::remove_folder(folder_.Path(L"victim"), true);
    EXPECT_FALSE(Exists(L"victim"));
    // Given a link, the call removes the link and must not empty the folder behind it.
    dvkutils::remove_folder(folder_.Path(L"topLink"), true);
    EXPECT_FALSE(Exists(L"topLink"));

    EXPECT_TRUE(Exists(L"target\\precious"));
    // Clearing the read-only attribute through a link would change the target, so both targets
    // must still have exactly that attribute.
    EXPECT_EQ(GetFileAttributesW(folder_.Path(L"targetFile").c_str()), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(GetFileAttributesW(folder_.Path(L"target\\precious").c_str()), FILE_ATTRIBUTE_READONLY);
}

TEST_F(FolderTest, FolderIsEmptyWhenItHoldsNoFile)
{
    // A missing folder counts as empty.
    EXPECT_TRUE(dvkutils::is_folder_empty(folder_.Path(L"missing")));
    EXPECT_TRUE(dvkutils::is_folder_empty(folder_.Path()));
    MakeFolder(L"sub");
    MakeFile(L"sub\\inner");
    // The file one level down doesn't count: subfolders are neither files nor searched for files.
    EXPECT_TRUE(dvkutils::is_folder_empty(folder_.Path()));
    MakeFile(L"file");
    EXPECT_FALSE(dvkutils::is_folder_empty(folder_.Path()));
}

TEST_F(FolderTest, ListSubfoldersGivesFullPathsOfFoldersOnly)
{
    MakeFolder(L"one");
    MakeFolder(L"two");
    MakeFile(L"file");
    // The old entry shows that the list is replaced, not added to. A missing folder leaves it
    // empty as well.
    std::vector<std::wstring> list = {L"stale"};
    ListSubfolders(folder_.Path(), list);
    EXPECT_EQ(list, (std::vector<std::wstring>{folder_.Path(L"one"), folder_.Path(L"two")}));
    ListSubfolders(folder_.Path(L"missing"), list);
    EXPECT_TRUE(list.empty());
}

TEST_F(FolderTest, FoundFilePathMustFitInMaxPath)
{
    WIN32_FIND_DATAW entry{};
    std::wcscpy(entry.cFileName, L"name.wav");
    EXPECT_EQ(dvkutils::get_found_file_path(L"Z:\\a", entry), L"Z:\\a\\name.wav");
    EXPECT_EQ(dvkutils::get_found_file_path(L"Z:\\a\\", entry), L"Z:\\a\\name.wav");
    const std::wstring folder = L"Z:\\" + std::wstring(247, L'f'); // 250 + 1 + 8 = 259 characters
    // With the terminating null, 259 characters fill MAX_PATH exactly. Two more characters in the
    // folder give 261, and the answer is an empty string, not a cut path.
    EXPECT_EQ(dvkutils::get_found_file_path(folder, entry).size(), 259u);
    EXPECT_EQ(dvkutils::get_found_file_path(folder + L"xy", entry), L"");
}

TEST_F(FolderTest, ModificationTimeOfFilesAndFolders)
{
    MakeFile(L"a.wav");
    const std::string file = folder_.LinuxPath() + "/a.wav";
    // The first entry is the access time and the second the modification time. They differ so that
    // returning the wrong one would show.
    const timespec times[2] = {{1000000000, 0}, {1234567890, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    EXPECT_EQ(GetFileModificationTime(folder_.Path(L"a.wav")), 1234567890);
    // The folder was made during this test, so its time must lie after this Unix time in November
    // 2023.
    EXPECT_GT(GetFileModificationTime(folder_.Path()), 1700000000);
    // The inner handler checks the text and throws again, so that EXPECT_THROW still sees the
    // exception and can check its type.
    EXPECT_THROW(
        {
            try {
                GetFileModificationTime(folder_.Path(L"missing"));
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "can't get file status");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(GetFileModificationTime(L"Z:\\" + std::wstring(300, L'x')), std::runtime_error);
}

} // namespace
