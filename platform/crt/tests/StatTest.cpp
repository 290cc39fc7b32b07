/*
 * Checks file status and full-path building against real files in a scratch folder. One file is
 * written, queried, made read-only and queried again, so the order of the steps matters.
 */
#include <crt/stat.h>
#include <crt/stdlib.h>

#include <win32/file.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace {

TEST(StatTest, Wstat64ReportsModeSizeAndTimes)
{
    win32_testing::ScratchFolder folder;
    // The temporary stream closes at the end of the statement, so the five bytes are in the file
    // before its size is read.
    std::ofstream(folder.LinuxPath() + "/f.txt") << "12345";
    crt::_stat64 status{};
    ASSERT_EQ(crt::_wstat64(folder.Path(L"f.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_size, 5);
    EXPECT_EQ(status.st_mode, crt::_S_IFREG | 0666);
    EXPECT_GT(status.st_mtime, 1700000000);

    ASSERT_TRUE(SetFileAttributesW(folder.Path(L"f.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_EQ(crt::_wstat64(folder.Path(L"f.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode, crt::_S_IFREG | 0444);

    ASSERT_EQ(crt::_wstat64(folder.Path().c_str(), &status), 0);
    // Only the directory bit is compared, which leaves the permission bits open.
    EXPECT_EQ(status.st_mode & crt::_S_IFDIR, crt::_S_IFDIR);

    EXPECT_EQ(crt::_wstat64(folder.Path(L"missing").c_str(), &status), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(crt::_wstat64(L"C:\\Windows", &status), -1);
}

TEST(StatTest, WfullpathRefusesATooSmallBuffer)
{
    wchar_t buffer[16];
    EXPECT_STREQ(crt::_wfullpath(buffer, L"Z:\\a\\..\\b.txt", 16), L"Z:\\b.txt");
    EXPECT_EQ(crt::_wfullpath(buffer, L"Z:\\b.txt", 8), nullptr); // 8 characters and the NUL
    EXPECT_NE(crt::_wfullpath(buffer, L"Z:\\b.txt", 9), nullptr);

    // With a null buffer the function allocates the result itself, and the caller frees it.
    wchar_t* allocated = crt::_wfullpath(nullptr, L"Z:\\x\\.\\y", 0);
    ASSERT_NE(allocated, nullptr);
    EXPECT_STREQ(allocated, L"Z:\\x\\y");
    std::free(allocated);
}

} // namespace
