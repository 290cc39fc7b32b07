/*
 * Checks the cache file kept for an audio track: its bytes, when it counts as stale, the size
 * limit of its folder and how that folder is named. A cache is written by Create, WriteHeader,
 * AppendChunk and Close in that order, and read by OpenExisting followed by ReadChunk. The media
 * file and its cache share one scratch folder, so both count towards the folder's size. The media
 * file's modification time is set by hand because the header stores it and OpenExisting depends on
 * it.
 */
#include <libtamberly/AudioTrackCache.h>

#include <dvkutils/path_utils.h>

#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using libtamberly::CAudioTrackCache;
using Bytes = std::vector<unsigned char>;

// The cache size limit of the settings.
constexpr double kFiftyMebibytes = 52428800.0;

class CMediaTrackCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream(Linux("a.wav")) << "sound";
        SetTime("a.wav", 1700000000);
    }
    std::string Linux(const std::string& name) const { return folder.LinuxPath() + "/" + name; }
    void SetTime(const std::string& name, time_t seconds) const
    {
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, Linux(name).c_str(), times, 0), 0);
    }
    // Closes the cache at the end so that the tests can read the file back. If Create fails, the
    // ASSERT leaves just this helper and the test carries on.
    void Save(CAudioTrackCache& cache, const Bytes& bytes) const
    {
        ASSERT_TRUE(cache.Create());
        cache.WriteHeader();
        cache.AppendChunk(bytes);
        cache.Close();
    }

    // Declared before the media path, whose initialiser asks it for the folder.
    win32_testing::ScratchFolder folder;
    std::wstring media = folder.Path(L"a.wav");
};

TEST_F(CMediaTrackCacheTest, WritesTheLayoutAndReadsItBack)
{
    CAudioTrackCache cache(media, folder.Path());
    Save(cache, {7, 8, 9});
    const std::wstring name = dvkutils::get_file_name(cache.GetFilePath());
    // Narrowing character by character is right for ASCII names only.
    std::ifstream in(Linux(std::string(name.begin(), name.end())), std::ios::binary);
    // Reads everything, zero bytes included. The expected text is given its length, 1 + 8 + 4 + 3
    // = 16, because a plain C string would end at the first zero byte.
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Kind 1, 1700000000 = 0x6553F100 little-endian in 8 bytes, count 3, peaks.
    EXPECT_EQ(bytes, std::string("\x01\x00\xf1\x53\x65\x00\x00\x00\x00\x03\x00\x00\x00\x07\x08\x09", 16));

    // A second object, so that what it reads can come from the file alone.
    CAudioTrackCache reader(media, folder.Path());
    Bytes out;
    ASSERT_TRUE(reader.OpenExisting());
    ASSERT_TRUE(reader.ReadChunk(out));
    EXPECT_EQ(out, (Bytes{7, 8, 9}));
}

TEST_F(CMediaTrackCacheTest, ATouchedMediaFileMakesItsCacheStale)
{
    CAudioTrackCache cache(media, folder.Path());
    Save(cache, {1, 2});
    // One second later is enough to differ from the time in the header.
    SetTime("a.wav", 1700000001);
    EXPECT_FALSE(cache.OpenExisting());
    // The stale file is also deleted, not merely refused.
    EXPECT_EQ(GetFileAttributesW(cache.GetFilePath().c_str()), INVALID_FILE_ATTRIBUTES);
    // Without a media file the status cannot be read.
    Save(cache, {1, 2});
    unlink(Linux("a.wav").c_str());
    EXPECT_THROW(cache.OpenExisting(), std::runtime_error);
}

TEST_F(CMediaTrackCacheTest, FiftyMebibytesLeaveNoRoomEvenForReading)
{
    CAudioTrackCache cache(media, folder.Path());
    Save(cache, {1, 2});
    const double used = libtamberly::GetFolderSize(folder.Path(), L"*.*");
    // Names with a leading dot do not count.
    std::ofstream(Linux(".hidden")) << std::string(1000, 'x');
    EXPECT_EQ(libtamberly::GetFolderSize(folder.Path(), L"*.*"), used);

    // If the 5 bytes of media and the 15 of cache are all that counts, the filler is 52428800 - 20
    // = 52428780 bytes.
    const auto fill = static_cast<off_t>(kFiftyMebibytes - used);
    {
        // Just creates an empty file; truncate then stretches it to size without writing the data.
        std::ofstream(Linux("filler"));
    }
    // One byte under the limit still leaves room. Exactly at the limit, further down, there is
    // none, and the cache that opened here is refused although neither it nor its media changed.
    ASSERT_EQ(truncate(Linux("filler").c_str(), fill - 1), 0);
    EXPECT_TRUE(cache.HasRoom());
    EXPECT_TRUE(cache.OpenExisting());
    ASSERT_EQ(truncate(Linux("filler").c_str(), fill), 0);
    EXPECT_EQ(libtamberly::GetFolderSize(folder.Path(), L"*.*"), kFiftyMebibytes);
    EXPECT_FALSE(cache.HasRoom());
    EXPECT_FALSE(cache.OpenExisting());
    EXPECT_FALSE(cache.Create());
}

TEST_F(CMediaTrackCacheTest, ALinkInPlaceOfTheFileIsNeverFollowed)
{
    CAudioTrackCache cache(media, folder.Path());
    std::ofstream(Linux("victim")) << "keep";
    // The cache's path is known before the file exists, so a link can be put in its place first.
    const std::wstring name = dvkutils::get_file_name(cache.GetFilePath());
    ASSERT_EQ(symlink(Linux("victim").c_str(), Linux(std::string(name.begin(), name.end())).c_str()), 0);
    // Has to replace the link with a file of its own. Writing through the link would overwrite
    // "keep" in the victim.
    Save(cache, {1, 2, 3});
    std::ifstream in(Linux("victim"));
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "keep");
    Bytes out;
    ASSERT_TRUE(cache.OpenExisting());
    ASSERT_TRUE(cache.ReadChunk(out));
    EXPECT_EQ(out, (Bytes{1, 2, 3}));
}

TEST(TrackCacheFolderTest, IsNamedByTheDigestOfThePresentationPath)
{
    win32_testing::ScratchFolder folder;
    const std::wstring root = folder.Path() + L"\\";
    // A null pointer gives the root itself; a path that is present adds a subfolder to it.
    EXPECT_EQ(libtamberly::GetTrackCacheFolder(root, nullptr), root);
    const std::wstring empty;
    // SHA-1 of the empty text, for a never-saved presentation.
    EXPECT_EQ(libtamberly::GetTrackCacheFolder(root, &empty), root + L"da39a3ee5e6b4b0d3255bfef95601890afd80709\\");
    // The call has created the folder as well as naming it.
    EXPECT_TRUE(dvkutils::is_directory(root + L"da39a3ee5e6b4b0d3255bfef95601890afd80709"));
}

} // namespace
