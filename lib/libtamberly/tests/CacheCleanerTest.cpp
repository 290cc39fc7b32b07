/*
 * Checks which entries of a cache folder the cleaner deletes, using real folders in a scratch
 * directory with their modification times set back. Each test builds its tree first and then
 * constructs a cleaner; the results are checked right after construction, so the sweep has to be
 * finished when the constructor returns. The fixture names the same folder in two ways, as a Linux
 * path for building and checking and as a Windows path for the cleaner.
 */
#include <libtamberly/CacheCleaner.h>

#include <dvkutils/path_utils.h>

#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

constexpr std::int64_t kDay = 86400;

class CCacheCleanerTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(Root()); }
    std::string Root() const { return folder.LinuxPath() + "/Cache"; }
    std::wstring WindowsRoot() const { return folder.Path(L"Cache"); }
    void MakeFolder(const std::string& name, std::int64_t ageSeconds) const
    {
        const std::string path = Root() + "/" + name;
        std::filesystem::create_directory(path);
        // The file goes in before the time is set, since creating an entry in a folder renews the
        // folder's modification time.
        std::ofstream(path + "/waveform") << "x";
        const timespec time = {static_cast<time_t>(std::time(nullptr) - ageSeconds), 0};
        const timespec times[2] = {time, time};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Root() + "/" + name); }

    win32_testing::ScratchFolder folder;
};

TEST_F(CCacheCleanerTest, RemovesFoldersOlderThanThirtyDays)
{
    MakeFolder("old", 31 * kDay);
    // A minute short of the limit, so the time the test itself takes cannot push it over.
    MakeFolder("month", 30 * kDay - 60);
    MakeFolder("new", kDay);
    std::ofstream(Root() + "/file") << "root files stay";
    const timespec old = {static_cast<time_t>(std::time(nullptr) - 40 * kDay), 0};
    const timespec times[2] = {old, old};
    utimensat(AT_FDCWD, (Root() + "/file").c_str(), times, 0);

    libtamberly::CCacheCleaner cleaner(WindowsRoot());
    EXPECT_FALSE(Exists("old"));
    EXPECT_TRUE(Exists("month"));
    EXPECT_TRUE(Exists("new"));
    EXPECT_TRUE(Exists("file"));
}

TEST_F(CCacheCleanerTest, SkipsLinksAndRefusesAnotherRoot)
{
    MakeFolder("old", 31 * kDay);
    // An old folder elsewhere, reached through a link in the cache root.
    const std::string outside = folder.LinuxPath() + "/outside";
    std::filesystem::create_directory(outside);
    std::ofstream(outside + "/precious") << "x";
    std::filesystem::create_directory_symlink(outside, Root() + "/link");
    const timespec old = {static_cast<time_t>(std::time(nullptr) - 40 * kDay), 0};
    const timespec times[2] = {old, old};
    utimensat(AT_FDCWD, outside.c_str(), times, 0);
    // Without AT_SYMLINK_NOFOLLOW this would set the target's times again and leave the link
    // looking new, so it could survive by age alone.
    utimensat(AT_FDCWD, (Root() + "/link").c_str(), times, AT_SYMLINK_NOFOLLOW);

    libtamberly::CCacheCleaner empty(L"");
    // The parent of the cache holds "outside", 40 days old, which would go if this root were
    // accepted.
    libtamberly::CCacheCleaner notTheCache(folder.Path());
    EXPECT_TRUE(Exists("old"));
    EXPECT_TRUE(std::filesystem::exists(outside));

    libtamberly::CCacheCleaner cleaner(WindowsRoot() + L"\\");
    // With "old" gone, the sweep did run, and the trailing backslash on the root was accepted.
    EXPECT_FALSE(Exists("old"));
    EXPECT_TRUE(std::filesystem::exists(outside + "/precious"));
}

} // namespace
