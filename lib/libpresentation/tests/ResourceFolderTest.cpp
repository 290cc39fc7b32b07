/*
 * Tests how a presentation gets, keeps and finds again the folder that holds its media, and how
 * names inside that folder are picked. Most tests run on real files under a scratch folder, with a
 * fake presentation whose path and tag map they change directly; the last one goes through the
 * presentation application instead. A folder and its presentation are tied by a uuid, kept both in
 * a file in the folder and in a tag, so tests damage either side to see the match fail. Time zone
 * and system clock are fixed, so names built from the time can be compared literally.
 */
#include <libpresentation/ResourceFolder.h>

#include <libpresentation/Exception.h>
#include <libpresentation/ResourceFolderCreator.h>
#include <libpresentation/ResourceFolderFinder.h>
#include <libpresentation/UuidFile.h>

#include "FakeSerializer.h"
#include "StandinFixture.h"

#include <win32/clock.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using namespace libpresentation;
namespace fs = std::filesystem;

// 1980-01-02 02:03:55 UTC in 100-ns units since 1601.
constexpr ULONGLONG kRecordingTime = (315626635ULL + 11644473600ULL) * 10000000ULL;

// Members are built in the order declared: scopedClock_ takes clock_, so clock_ has to stand
// before it. The constructor body runs after all of them, which lets it use scratch_ and
// presentation_. Linux() and Windows() name the same scratch files in the two path styles, one for
// the test's own file access and one for the code under test.
class ResourceFolderTest : public ::testing::Test {
protected:
    ResourceFolderTest() : tz_("TZ", "UTC"), clock_(0, kRecordingTime), scopedClock_(clock_)
    {
        tzset();
        // Only the folder p is made. Talk.pptx itself is never written, since these tests need
        // just its path.
        presentation_->fullName = scratch_.Path(L"p\\Talk.pptx");
        fs::create_directories(Linux("p"));
    }
    ~ResourceFolderTest() override { tzset(); }

    fs::path Linux(const std::string& name) const { return fs::path(scratch_.LinuxPath()) / name; }
    std::wstring Windows(const std::wstring& name) const { return scratch_.Path(name); }
    void MakeFile(const std::string& name, const std::string& content = "x") const
    {
        // Parents are made first because ofstream does not create folders. An existing file is
        // truncated, so a second call replaces its content.
        fs::create_directories(Linux(name).parent_path());
        std::ofstream(Linux(name), std::ios::binary) << content;
    }
    std::wstring Tag(const std::wstring& name) const
    {
        // Starts empty, so a tag for which GetTag leaves the value alone reads as an empty string.
        std::wstring value;
        presentation_->tags.GetTag(name, value);
        return value;
    }
    // Reads in binary, so sizes are exact byte counts. A file that cannot be opened gives an empty
    // string, which means a check for 38 bytes also shows that the file exists.
    static std::string Contents(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    template <typename Call>
    static std::wstring FailureOf(Call call)
    {
        // Only CException is turned into its message; another exception type escapes and fails the
        // test. A call that returns normally gives "no error", which matches none of the expected
        // messages.
        try {
            call();
        } catch (const CException& error) {
            return error.message();
        }
        return L"no error";
    }

    win32_testing::ScratchFolder scratch_;
    win32_testing::ScopedEnvironment tz_;
    win32::ManualClock clock_;
    win32::ScopedClock scopedClock_;
    boost::shared_ptr<fake::CPresentation> presentation_ = boost::make_shared<fake::CPresentation>();
};

TEST_F(ResourceFolderTest, SavedPresentationGetsTheDefaultFolderWithUuidSubfoldersAndTags)
{
    const boost::shared_ptr<CResourceFolder> folder = GetResourceFolder(presentation_);
    const std::wstring expected = Windows(L"p\\Talk\\");
    EXPECT_EQ(folder->GetPath(), expected);

    const std::string uuid = Contents(Linux("p/Talk/uuid"));
    // 32 hex digits, 4 hyphens and 2 braces make 38. The assertion stops the test before front()
    // could be called on an empty string.
    ASSERT_EQ(uuid.size(), 38u);
    EXPECT_EQ(uuid.front(), '{');
    EXPECT_EQ(std::wstring(uuid.begin(), uuid.end()), folder->GetUuid());
    EXPECT_EQ(Tag(L"CORVALE_UUID"), folder->GetUuid());
    EXPECT_EQ(Tag(L"CORVALE_RESOURCE_FOLDER"), expected);
    // Stays empty while the default path is used; the numbered folder in the next test fills it.
    EXPECT_EQ(Tag(L"CORVALE_RESOURCE_FOLDER_STATIC"), L"");
    EXPECT_EQ(Tag(L"CORVALE_PRESENTATION_PATH"), Windows(L"p\\Talk.pptx"));
    for (const char* subfolder : {"audio", "video", "quiz"})
        EXPECT_TRUE(fs::is_directory(Linux("p/Talk") / subfolder)) << subfolder;
    EXPECT_FALSE(fs::exists(Linux("p/Talk/cache")));

    // Opened again, the folder is found, not made anew.
    EXPECT_EQ(GetResourceFolder(presentation_)->GetUuid(), folder->GetUuid());
    EXPECT_EQ(Tag(L"CORVALE_UUID"), folder->GetUuid());
}

TEST_F(ResourceFolderTest, DefaultFolderHoldingFilesGivesANumberedOne)
{
    // One file directly in the default folder is enough to make it count as taken.
    MakeFile("p/Talk/notes.txt");
    const boost::shared_ptr<CResourceFolder> folder = GetResourceFolder(presentation_);
    EXPECT_EQ(folder->GetPath(), Windows(L"p\\Talk (2)\\"));
    EXPECT_EQ(Tag(L"CORVALE_RESOURCE_FOLDER_STATIC"), Windows(L"p\\Talk (2)\\"));
    EXPECT_EQ(Contents(Linux("p/Talk (2)/uuid")).size(), 38u);

    // Folders holding files (a uuid file too) are passed over; one with
    // sub-folders alone holds nothing and is taken.
    MakeFile("p/Talk (3)/audio/a.wav");
    // Without tags the presentation no longer points to Talk (2). Talk is held by notes.txt and
    // Talk (2) by its uuid file, so the search gets to Talk (3), which has a file only inside
    // audio.
    presentation_->tags.tags.clear();
    EXPECT_EQ(CResourceFolderCreator(*presentation_, 3).Create()->GetPath(), Windows(L"p\\Talk (3)\\"));

    presentation_->tags.tags.clear();
    // Talk (3) was taken by the call above, so with 3 as the limit no candidate is left, and
    // Create throws instead of going on to Talk (4).
    EXPECT_EQ(FailureOf([&] { CResourceFolderCreator(*presentation_, 3).Create(); }), L"create resource folder");
}

TEST_F(ResourceFolderTest, FinderFollowsCopiedRenamedAndMovedPresentations)
{
    const std::wstring uuid = GetResourceFolder(presentation_)->GetUuid();
    // One finder serves the whole test while fullName, the tags and the disk change under it, so
    // Find has to look at them afresh on each call.
    CResourceFolderFinder finder(*presentation_);

    // Copied with its folder: the default path beside the copy wins over the stored one.
    fs::create_directories(Linux("copy"));
    // The uuid file is copied too, so both folders now match the tag and only the order of the
    // search decides.
    fs::copy(Linux("p/Talk"), Linux("copy/Talk"), fs::copy_options::recursive);
    presentation_->fullName = Windows(L"copy\\Talk.pptx");
    EXPECT_EQ(finder.Find()->GetPath(), Windows(L"copy\\Talk\\"));

    // Saved under another name: the stored path.
    presentation_->fullName = Windows(L"p\\Renamed.pptx");
    // The default would be p\Renamed\, which does not exist.
    EXPECT_EQ(finder.Find()->GetPath(), Windows(L"p\\Talk\\"));

    // Renamed and moved away from the stored folder: its name beside the presentation.
    fs::create_directories(Linux("moved"));
    fs::rename(Linux("p/Talk"), Linux("moved/Talk"));
    presentation_->fullName = Windows(L"moved\\Other.pptx");
    ASSERT_TRUE(finder.Find());
    EXPECT_EQ(finder.Find()->GetPath(), Windows(L"moved\\Talk\\"));
    EXPECT_EQ(finder.Find()->GetUuid(), uuid);

    // A uuid file that is one byte short, or another uuid, is not the folder.
    std::string text = Contents(Linux("moved/Talk/uuid"));
    // The temporary stream closes at the end of the statement, so Find sees the shortened file.
    // Find answers with null here, although reading such a file directly throws.
    std::ofstream(Linux("moved/Talk/uuid"), std::ios::binary) << text.substr(0, 37);
    EXPECT_FALSE(finder.Find());
    // Index 0 is the brace, so index 1 is the first digit. The length stays 38 and only the value
    // differs.
    text[1] = text[1] == 'A' ? 'B' : 'A';
    std::ofstream(Linux("moved/Talk/uuid"), std::ios::binary) << text;
    EXPECT_FALSE(finder.Find());

    // copy\Talk still has its intact uuid file and was found above; without the tag there is
    // nothing to match it with.
    presentation_->tags.tags.erase(L"CORVALE_UUID");
    presentation_->fullName = Windows(L"copy\\Talk.pptx");
    EXPECT_FALSE(finder.Find());
}

TEST_F(ResourceFolderTest, PresentationMustBeOpenAndSaved)
{
    presentation_->fullName.clear();
    EXPECT_FALSE(CResourceFolderFinder(*presentation_).Find());
    EXPECT_EQ(FailureOf([&] { GetResourceFolder(presentation_); }), L"presentation not saved");
    // The refusal must come before any tag is written.
    EXPECT_TRUE(presentation_->tags.tags.empty());
    // FailureOf handles CException only, so the null presentation is checked through
    // std::exception and its narrow text.
    try {
        GetResourceFolder(boost::shared_ptr<ISerializerPresentation>());
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "presentation not opened");
    }
}

TEST_F(ResourceFolderTest, UuidFileHoldsExactly38Bytes)
{
    const std::wstring path = Windows(L"uuid");
    const std::wstring uuid = GenerateUuid();
    WriteUuidFile(uuid, path);
    EXPECT_EQ(Contents(Linux("uuid")).size(), 38u);
    EXPECT_EQ(ReadUuidFile(path), uuid);

    // Bytes after the first 38 are ignored, here a line break and a word.
    MakeFile("long", "{01234567-89AB-CDEF-0123-456789ABCDEF}\r\nmore");
    EXPECT_EQ(ReadUuidFile(Windows(L"long")), L"{01234567-89AB-CDEF-0123-456789ABCDEF}");
    MakeFile("short", "{01234567-89AB-CDEF-0123-456789ABCDEF");
    EXPECT_EQ(FailureOf([&] { ReadUuidFile(Windows(L"short")); }), L"read uuid from file");
    EXPECT_EQ(FailureOf([&] { ReadUuidFile(Windows(L"missing")); }), L"read uuid from file");
    EXPECT_EQ(FailureOf([&] { WriteUuidFile(uuid, Windows(L"missing\\uuid")); }), L"write uuid to file");
    // An empty uuid replaces the 38 bytes written before and leaves an empty file.
    WriteUuidFile(L"", path);
    EXPECT_EQ(Contents(Linux("uuid")), "");

    // A folder with a uuid file too short to read cannot be opened.
    MakeFile("bad/uuid", "{short}");
    EXPECT_EQ(FailureOf([&] { CResourceFolder folder(Windows(L"bad")); }), L"read uuid from file");
}

TEST_F(ResourceFolderTest, SubfoldersAndExistingResources)
{
    EXPECT_EQ(FailureOf([&] { CResourceFolder folder(Windows(L"none")); }), L"resource folder don't exist");
    MakeFile("r/file");
    EXPECT_EQ(FailureOf([&] { CResourceFolder folder(Windows(L"r\\file")); }), L"resource folder don't exist");

    const CResourceFolder folder(Windows(L"r"));
    EXPECT_EQ(folder.GetPath(), Windows(L"r\\"));
    // A folder without a uuid file opens with an empty uuid, unlike one whose uuid file is too
    // short.
    EXPECT_EQ(folder.GetUuid(), L"");
    // Indexed by subfolder type. Types 3 and 5 give the folder itself.
    const wchar_t* const names[] = {L"audio\\", L"video\\", L"quiz\\", L"", L"cache\\", L""};
    for (unsigned int type = 0; type < 6; ++type)
        EXPECT_EQ(folder.GetSubfolderPath(type), Windows(L"r\\") + names[type]) << type;

    MakeFile("r/audio/a.wav");
    // A valid name that merely begins with two dots, so a check for a leading ".." would wrongly
    // refuse it.
    MakeFile("r/audio/..wav");
    // Lies one level above audio, so "..\secret.wav" leads to a file that does exist and only a
    // check of the name can refuse it.
    MakeFile("r/secret.wav");
    struct Case {
        unsigned int type;
        const wchar_t* name;
        std::wstring expected;
    };
    const Case cases[] = {
        {0, L"a.wav", Windows(L"r\\audio\\a.wav")},
        {0, L"..wav", Windows(L"r\\audio\\..wav")},
        {1, L"a.wav", L""},
        {0, L"", L""},
        {3, L"secret.wav", Windows(L"r\\secret.wav")},
        // Names from outside that would lead out of the subfolder, or be the folder itself.
        {0, L"..\\secret.wav", L""},
        {0, L"../secret.wav", L""},
        {0, L"..", L""},
        {0, L".", L""},
        {0, L"sub\\a.wav", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(folder.GetExistingResourcePath(c.type, c.name), c.expected) << c.type << ' ' << c.name;
}

TEST_F(ResourceFolderTest, NewResourcePathsAreUnique)
{
    fs::create_directories(Linux("r"));
    const CResourceFolder folder(Windows(L"r"));
    // Two recordings within one second.
    const std::wstring first = folder.GenerateResourcePath(CResourceFolder::kAudio, L"wav", L"");
    // The fixed clock's time in UTC, with hyphens where a time has colons, which Windows does not
    // allow in file names.
    EXPECT_EQ(first, Windows(L"r\\audio\\Wed Jan 02 02-03-55 1980.wav"));
    MakeFile("r/audio/Wed Jan 02 02-03-55 1980.wav");
    EXPECT_EQ(folder.GenerateResourcePath(CResourceFolder::kAudio, L"wav", L""),
              Windows(L"r\\audio\\Wed Jan 02 02-03-55 1980 (2).wav"));

    // Imports keep the source's name.
    EXPECT_EQ(folder.GenerateResourcePath(CResourceFolder::kVideo, L"mp4", L"C:\\in.d\\clip.take1.mp4"),
              Windows(L"r\\video\\clip.take1.mp4"));
    // An empty extension leaves no trailing dot.
    EXPECT_EQ(folder.GenerateResourcePath(3, L"", L"notes.txt"), Windows(L"r\\notes"));

    // Without a time the names are eight random digits.
    clock_.SetSystemTime(0);
    const std::wstring random = folder.GenerateResourcePath(CResourceFolder::kAudio, L"wav", L"");
    const std::wstring name = random.substr(folder.GetSubfolderPath(CResourceFolder::kAudio).size());
    // Eight digits and ".wav" make 12; the first non-digit must then be the dot at index 8.
    ASSERT_EQ(name.size(), 12u) << name;
    EXPECT_EQ(name.find_first_not_of(L"0123456789"), 8u) << name;
    EXPECT_EQ(name.substr(8), L".wav");
}

TEST_F(ResourceFolderTest, NoNameLeftAfterAThousandTries)
{
    MakeFile("r/take.wav");
    // With take.wav this makes 1000 taken names. The source is take.flac, but names are compared
    // with the requested extension, wav.
    for (int n = 2; n <= 1000; ++n)
        MakeFile("r/take (" + std::to_string(n) + ").wav");
    EXPECT_EQ(FailureOf([&] { GenerateUniqueFilePath(Windows(L"r\\"), L"wav", L"take.flac"); }),
              L"can't generate resource name");
    // A longer name that starts with the wanted one must not count as a clash. Once "take
    // (1000).wav" is removed, the very last try succeeds.
    MakeFile("r/take (1000).wav.keep");
    fs::remove(Linux("r/take (1000).wav"));
    EXPECT_EQ(GenerateUniqueFilePath(Windows(L"r\\"), L"wav", L"take.flac"), Windows(L"r\\take (1000).wav"));
}

// The same through the presentation application: the tags land in the presentation.
class ResourceFolderStandinTest : public test::CStandinTest {
protected:
    win32_testing::ScratchFolder scratch_;
};

TEST_F(ResourceFolderStandinTest, FolderIsMadeForASavedPresentationAndFoundAgain)
{
    presentation = application->Presentations().Add(scratch_.Path(L"Talk.pptx"));
    const boost::shared_ptr<ISerializerPresentation> serializer(Serialize());
    const boost::shared_ptr<CResourceFolder> folder = GetResourceFolder(serializer);
    EXPECT_EQ(folder->GetPath(), scratch_.Path(L"Talk\\"));

    // A second serializer over the same presentation: the uuid read here has to come from the
    // presentation, not from the first serializer.
    const auto reopened = Serialize();
    std::wstring uuid;
    reopened->GetTags().GetTag(L"CORVALE_UUID", uuid);
    EXPECT_EQ(uuid, folder->GetUuid());
    const boost::shared_ptr<CResourceFolder> found = CResourceFolderFinder(*reopened).Find();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetPath(), folder->GetPath());

    // A bare name without a folder stands for a presentation that was never saved.
    presentation = application->Presentations().Add(L"Presentation2");
    const boost::shared_ptr<ISerializerPresentation> unsaved(Serialize());
    try {
        GetResourceFolder(unsaved);
        ADD_FAILURE() << "no error";
    } catch (const CException& error) {
        EXPECT_EQ(error.message(), L"presentation not saved");
    }
}

} // namespace
