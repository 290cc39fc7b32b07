/*
 * Checks the times, size, attributes and full name that CFile::GetStatus reports for a file, then
 * a folder and a missing path.
 */
#include <mfc/file.h>

#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

namespace {

TEST(FileStatusTest, GetStatusGivesTheModificationTime)
{
    win32_testing::ScratchFolder folder;
    const std::string file = folder.LinuxPath() + "/a.wav";
    // The temporary stream closes at the end of this statement, so the three bytes are written
    // before the times are set.
    std::ofstream(file) << "abc";
    // Access time comes first, modification time second.
    const timespec times[2] = {{1000000000, 0}, {1234567890, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(folder.Path(L"a.wav").c_str(), status));
    EXPECT_EQ(status.m_mtime.GetTime(), 1234567890);
    EXPECT_EQ(status.m_atime.GetTime(), 1000000000);
    EXPECT_EQ(status.m_size, 3u);
    EXPECT_EQ(status.m_attribute, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(std::wstring(status.m_szFullName), folder.Path(L"a.wav"));

    ASSERT_TRUE(CFile::GetStatus(folder.Path().c_str(), status));
    EXPECT_EQ(status.m_attribute, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(CFile::GetStatus(folder.Path(L"missing").c_str(), status));
}

} // namespace
