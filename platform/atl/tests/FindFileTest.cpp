#include <atl/find_file.h>

#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using win32_testing::ScratchFolder;

TEST(CFindFileTest, ListsEveryEntryOnceAndTellsFolders)
{
    ScratchFolder folder;
    std::ofstream(folder.LinuxPath() + "/b.txt") << "b";
    std::ofstream(folder.LinuxPath() + "/a.wav") << "a";
    std::filesystem::create_directory(folder.LinuxPath() + "/sub");

    WTL::CFindFile finder;
    ASSERT_TRUE(finder.FindFile(folder.Path(L"*").c_str()));
    std::vector<std::wstring> files;
    std::vector<std::wstring> folders;
    do
        (finder.IsDirectory() ? folders : files).push_back(finder.m_fd.cFileName);
    while (finder.FindNextFile());
    EXPECT_EQ(files, (std::vector<std::wstring>{L"a.wav", L"b.txt"}));
    EXPECT_EQ(folders, (std::vector<std::wstring>{L".", L"..", L"sub"}));
    // Past the end it stays ended.
    EXPECT_FALSE(finder.FindNextFile());

    // A new search starts over.
    ASSERT_TRUE(finder.FindFile(folder.Path(L"*.wav").c_str()));
    EXPECT_EQ(std::wstring(finder.m_fd.cFileName), L"a.wav");
    EXPECT_FALSE(finder.FindNextFile());
    finder.Close();
    EXPECT_FALSE(finder.FindNextFile());
}

TEST(CFindFileTest, FindFileFailsWhenNothingMatches)
{
    ScratchFolder folder;
    WTL::CFindFile finder;
    EXPECT_FALSE(finder.FindFile(folder.Path(L"*.wav").c_str()));
    EXPECT_FALSE(finder.FindFile(folder.Path(L"missing\\*").c_str()));
    EXPECT_FALSE(finder.FindNextFile());
}

} // namespace
