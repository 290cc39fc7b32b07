// Pruning the narration cache index of entries that no video track uses.

#include "CNarration.h"

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CNarrationCache.h>
#include <libpresentation/CVideoTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/IVideoTracks.h>

#include <com/combase.h>
#include <win32_testing/scratch_folder.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

using namespace libpresentation;
namespace fs = std::filesystem;

class CNarrationCacheTest : public ::testing::Test {
protected:
    // COM is initialized on the test's thread before the body runs and released in TearDown.
    // SUCCEEDED also accepts S_FALSE, which means COM was already initialized on this thread and
    // still needs its own CoUninitialize.
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        fs::create_directories(Linux("cache/sub"));
    }
    void TearDown() override { CoUninitialize(); }

    // Linux and Windows name places in the same scratch folder: tests create and inspect files
    // through the first and pass the second to the cache.
    std::string Linux(const std::string& name) const { return folder.LinuxPath() + "/" + name; }
    std::wstring Windows(const std::wstring& name) const { return folder.Path(name); }

    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Cleanup runs. The parent folder must exist already.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(Linux(name)) << text; }
    std::string Read(const std::string& name) const
    {
        std::ifstream file(Linux(name));
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    /// The names of the files left in the cache folder and its subfolder.
    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        // Names are relative to the cache folder and use forward slashes, so a file in the
        // subfolder appears as sub/deep.png.
        for (const auto& entry : fs::recursive_directory_iterator(Linux("cache")))
            if (entry.is_regular_file())
                names.insert(fs::relative(entry.path(), Linux("cache")).string());
        return names;
    }

    void AddVideo(const std::wstring& path)
    {
        narration.GetVideoTracks()->Add(boost::make_shared<media::CVideoTrack>(path, 0, 1000, 0, 0, 64, 48, 1.0));
    }
    void AddAudio(const std::wstring& path)
    {
        narration.GetAudioTracks()->Add(boost::make_shared<media::CAudioTrack>(path, 0, 1000, 0, 0, 1, 8000));
    }

    /// An index with one entry per (media path, cached file names).
    static std::string Index(const std::vector<std::pair<std::wstring, std::vector<std::string>>>& entries,
                             const std::string& extra = "")
    {
        // Paths are narrowed character by character and inserted without XML escaping, so they
        // must be ASCII and free of quotes, ampersands and angle brackets. The extra text goes
        // inside the root after the entries.
        std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<narrations>";
        for (const auto& [path, files] : entries) {
            text += "<narration path=\"" + std::string(path.begin(), path.end()) + "\">";
            for (const std::string& file : files)
                text += "<cacheFile path=\"" + file + "\"/>";
            text += "</narration>";
        }
        return text + extra + "</narrations>";
    }

    // Builds a new cache object for each call, so the index is not carried over in memory between
    // calls. It is destroyed on return, before TearDown releases COM.
    void Cleanup(const std::wstring& cacheFolder)
    {
        CNarrationCache cache(cacheFolder, narration);
        cache.Cleanup();
    }

    win32_testing::ScratchFolder folder;
    CNarration narration;
};

// The sound entry is dropped although an audio track uses that path, since video tracks alone keep
// entries. Dropping it leaves sound.png without an entry, and it is deleted along with stray.bin.
TEST_F(CNarrationCacheTest, DropsEntriesOfNoVideoTrackAndDeletesTheFilesNoEntryNames)
{
    const std::wstring video = Windows(L"video\\talk.mkv");
    const std::wstring sound = Windows(L"audio\\talk.wav");
    AddVideo(video);
    AddAudio(sound);
    Write("cache/cache.xml",
          Index({{video, {"kept.png", "sub\\deep.png", "missing.png"}}, {sound, {"sound.png"}}}, "<other/>"));
    for (const char* name :
         {"cache/kept.png", "cache/sound.png", "cache/stray.bin", "cache/sub/deep.png", "cache/sub/other.bin"})
        Write(name, "x");

    Cleanup(Windows(L"cache"));
    // The index survives although no entry names it, and sub/other.bin survives because files in
    // subfolders are not swept. The entry for missing.png, which has no file, does no harm.
    EXPECT_EQ(Files(), (std::set<std::string>{"cache.xml", "kept.png", "sub/deep.png", "sub/other.bin"}));
    const std::string index = Read("cache/cache.xml");
    EXPECT_NE(index.find("kept.png"), std::string::npos);
    EXPECT_EQ(index.find("sound.png"), std::string::npos);
    // Elements other than narration entries are kept when the index is written again.
    EXPECT_NE(index.find("<other"), std::string::npos);
}

// With no entry to drop, cleanup changes nothing: stray.bin stays although no entry names it, and
// the index remains identical byte for byte. The sweep of unnamed files therefore depends on an
// entry having been dropped. The folder is passed with a trailing backslash here.
TEST_F(CNarrationCacheTest, KeepsEverythingWhileEveryEntryIsInUse)
{
    const std::wstring video = Windows(L"video\\talk.mkv");
    AddVideo(video);
    const std::string index = Index({{video, {"kept.png"}}}, "<other/>");
    Write("cache/cache.xml", index);
    Write("cache/kept.png", "x");
    Write("cache/stray.bin", "x");

    Cleanup(Windows(L"cache\\"));
    EXPECT_EQ(Files(), (std::set<std::string>{"cache.xml", "kept.png", "stray.bin"}));
    EXPECT_EQ(Read("cache/cache.xml"), index);
}

TEST_F(CNarrationCacheTest, LeavesTheFolderAloneWithoutAnIndexOfNarrations)
{
    // In order: no index file at all, text that does not parse, a different root element, and the
    // right root without entries. None of them may lead to files being deleted.
    const std::vector<std::string> indexes = {"", "not xml", "<other><narration path=\"x\"/></other>", "<narrations/>"};
    for (const std::string& index : indexes) {
        if (index.empty())
            fs::remove(Linux("cache/cache.xml"));
        else
            Write("cache/cache.xml", index);
        Write("cache/stray.bin", "x");
        Cleanup(Windows(L"cache"));
        EXPECT_TRUE(fs::exists(Linux("cache/stray.bin"))) << index;
        // For the first case there is no file to read, so an empty text is compared instead.
        EXPECT_EQ(index.empty() ? "" : Read("cache/cache.xml"), index);
    }
}

// Entry paths must equal the track's path character by character, so the same video spelled with
// slashes counts as unused and its entry is dropped. That drop starts the sweep, which must still
// recognize the kept files.
TEST_F(CNarrationCacheTest, EntryPathsCompareExactlyButFileSeparatorsDoNotMatter)
{
    const std::wstring video = Windows(L"video\\talk.mkv");
    AddVideo(video);
    std::wstring otherSeparators = video;
    std::replace(otherSeparators.begin(), otherSeparators.end(), L'\\', L'/');
    std::wstring absolute = Windows(L"cache\\absolute.png");
    std::replace(absolute.begin(), absolute.end(), L'\\', L'/');
    // One kept file is named relative to the cache folder and one by its absolute path with
    // slashes. Both must be matched to files on disk, or the sweep would delete them.
    Write("cache/cache.xml", Index({{video, {"relative.png", std::string(absolute.begin(), absolute.end())}},
                                    {otherSeparators, {"dropped.png"}}}));
    for (const char* name : {"cache/relative.png", "cache/absolute.png", "cache/dropped.png"})
        Write(name, "x");

    // The folder named with slashes, the cached files once with each separator.
    std::wstring cacheFolder = Windows(L"cache/");
    std::replace(cacheFolder.begin(), cacheFolder.end(), L'\\', L'/');
    Cleanup(cacheFolder);
    EXPECT_EQ(Files(), (std::set<std::string>{"absolute.png", "cache.xml", "relative.png"}));
}

} // namespace
