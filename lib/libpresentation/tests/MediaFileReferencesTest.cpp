/*
 * Covers how stored media references are found again and checked for changes: cutting up paths,
 * locating a file that has moved, converting times to and from XML text, and comparing size and
 * time with a stored record. The fixture creates files through Linux paths and hands the library
 * the matching Windows paths. File times are set explicitly, so comparisons do not depend on when
 * the test runs.
 */
#include <libpresentation/MediaFileReferences.h>

#include <libpresentation/Exception.h>

#include <win32_testing/scratch_folder.h>

#include <PresentationInfo.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using namespace libpresentation;

// 2010-05-01T12:00:00 UTC.
constexpr std::int64_t kStoredTime = 1272715200;

class MediaFileReferencesTest : public ::testing::Test {
protected:
    /// Makes the file (and its folders) with `size` bytes; gives its Windows path.
    std::wstring MakeFile(const std::string& name, std::size_t size = 1, std::int64_t modifyTime = kStoredTime)
    {
        const std::filesystem::path path = std::filesystem::path(scratch_.LinuxPath()) / name;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // time has to be set after that, since a later write would replace it.
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
        SetModifyTime(path, modifyTime);
        return Path(name);
    }
    // Sets access and modify time to whole seconds. It returns void because ASSERT_EQ needs that,
    // and a failure here leaves this function but not MakeFile.
    static void SetModifyTime(const std::filesystem::path& path, std::int64_t modifyTime)
    {
        const struct timespec times[2] = {{static_cast<time_t>(modifyTime), 0}, {static_cast<time_t>(modifyTime), 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    // Widens the name character by character, which suits ASCII names, and turns slashes into
    // backslashes. The file need not exist, so tests also use it to name missing files.
    std::wstring Path(const std::string& name) const
    {
        std::wstring wide(name.begin(), name.end());
        for (wchar_t& c : wide)
            if (c == L'/')
                c = L'\\';
        return scratch_.Path(wide);
    }

    win32_testing::ScratchFolder scratch_;
};

// Any mix of trailing slashes and backslashes is cut, while separators inside the path stay as
// written. A text made of separators alone becomes empty, and so does its last component.
TEST_F(MediaFileReferencesTest, PathTexts)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* stripped;
        const wchar_t* last;
    };
    const Case cases[] = {{L"C:\\a\\b.wav", L"C:\\a\\b.wav", L"b.wav"},
                          {L"C:\\a\\media\\\\/", L"C:\\a\\media", L"media"},
                          {L"\\/\\", L"", L""},
                          {L"", L"", L""},
                          {L"b.wav", L"b.wav", L"b.wav"},
                          {L"C:/a/b/", L"C:/a/b", L"b"}};
    for (const Case& c : cases) {
        EXPECT_EQ(StripTrailingSlashes(c.path), c.stripped) << c.path;
        EXPECT_EQ(GetLastPathComponent(c.path), c.last) << c.path;
    }
}

TEST_F(MediaFileReferencesTest, FileExistsOnlyForAbsolutePaths)
{
    const std::wstring file = MakeFile("a.wav");
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(FileExists(scratch_.Path()));
    EXPECT_FALSE(FileExists(Path("missing.wav")));
    EXPECT_FALSE(FileExists(L""));
    const std::filesystem::path current = std::filesystem::current_path();
    // With the scratch folder as current directory, a.wav would be found if relative paths were
    // accepted. The old directory is restored below because it is shared by the whole process.
    std::filesystem::current_path(scratch_.LinuxPath());
    EXPECT_FALSE(FileExists(L"a.wav"));
    std::filesystem::current_path(current);
}

// An existing full path wins even when the relative path names another existing file. Otherwise
// the search moves to the base folder, first with the relative path and then with bare file names.
// An empty result means nothing was found.
TEST_F(MediaFileReferencesTest, ResolveMediaPathTriesFullThenBesideThePresentation)
{
    // Stands for the folder the presentation was moved to. Nothing is ever created under gone, so
    // full paths there fail and force the fallback.
    const std::wstring base = Path("moved");
    const std::wstring full = MakeFile("old/media/a.wav");
    const std::wstring relativeTarget = MakeFile("moved/media/a.wav");
    const std::wstring flattened = MakeFile("moved/b.wav");
    MakeFile("moved/c.wav");

    struct Case {
        const char* what;
        std::wstring full;
        std::wstring relative;
        std::wstring base;
        std::wstring expected;
    };
    // In the fifth row, x\nothing.wav is missing under moved, and so is nothing.wav, but the full
    // path's name gives moved\c.wav. Without a base there is no fallback, though gone/c.wav has a
    // namesake in moved.
    const Case cases[] = {
        {"full exists, relative names another file", full, L"media\\a.wav", base, full},
        {"full exists, no base", full, L"", L"", full},
        {"full gone, relative from the base", Path("gone/a.wav"), L"media\\a.wav", base, relativeTarget},
        {"relative gone, its name beside the base", Path("gone/b.wav"), L"x\\y\\b.wav", base, flattened},
        {"relative gone, full's name beside the base", Path("gone/c.wav"), L"x\\nothing.wav", base,
         Path("moved/c.wav")},
        {"a relative full path counts only beside the base", L"c.wav", L"", base, Path("moved/c.wav")},
        {"full gone, no base", Path("gone/c.wav"), L"media\\a.wav", L"", L""},
        {"nothing found", Path("gone/d.wav"), L"d.wav", base, L""},
        {"nothing given", L"", L"", base, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveMediaPath(c.full, c.relative, c.base), c.expected) << c.what;
}

// A refused conversion returns false and leaves the output untouched, which the preset values
// unchanged and 7 make visible. The texts are UTC without a zone suffix.
TEST_F(MediaFileReferencesTest, DateTimeTexts)
{
    struct Formatted {
        std::int64_t time;
        const wchar_t* text; // null: refused
    };
    // The accepted range starts 12 hours before the epoch, at -43200, and ends at 32535291599; one
    // second beyond either end is refused.
    const Formatted formatted[] = {{0, L"1970-01-01T00:00:00"},
                                   {kStoredTime, L"2010-05-01T12:00:00"},
                                   {951782400, L"2000-02-29T00:00:00"},
                                   {-43200, L"1969-12-31T12:00:00"},
                                   {-43201, nullptr},
                                   {32535291599, L"3001-01-01T20:59:59"},
                                   {32535291600, nullptr}};
    for (const Formatted& c : formatted) {
        std::wstring text = L"unchanged";
        EXPECT_EQ(FormatXmlDateTime(c.time, text), c.text != nullptr) << c.time;
        EXPECT_EQ(text, c.text ? c.text : L"unchanged") << c.time;
    }

    struct Parsed {
        const wchar_t* text;
        std::int64_t time; // -1: refused
    };
    // Layout is strict, but some values past their range carry over. In the third row February 30
    // becomes March 2, hour 24 makes it March 3, and second 60 adds a minute. Month 0 is refused,
    // as are times before 1970, although formatting accepts some of those.
    const Parsed parsed[] = {{L"2010-05-01T12:00:00", kStoredTime}, {L"2010-13-01T00:00:00", 1293840000}, // 2011-01-01
                             {L"2010-02-30T24:00:60", 1267574460}, // 2010-03-03T00:01:00
                             {L"1970-01-01T00:00:00", 0},           {L"2010-05-01T12:00:00Z", -1},
                             {L" 2010-05-01T12:00:00", -1},         {L"2010-05-01 12:00:00", -1},
                             {L"2010-5-01T12:00:00", -1},           {L"2010-00-01T00:00:00", -1},
                             {L"1899-12-31T00:00:00", -1},          {L"1969-12-31T23:59:59", -1},
                             {L"3001-01-02T00:00:00", -1},          {L"", -1}};
    for (const Parsed& c : parsed) {
        std::int64_t time = 7;
        EXPECT_EQ(ParseXmlDateTime(c.text, time), c.time != -1) << c.text;
        EXPECT_EQ(time, c.time == -1 ? 7 : c.time) << c.text;
    }

    // Starts at 0 because negative times can be formatted but not parsed back. The last value is
    // 2099-12-31T23:59:59.
    for (std::int64_t time : {std::int64_t(0), std::int64_t(59), kStoredTime, std::int64_t(4102444799)}) {
        std::wstring text;
        std::int64_t back = -1;
        ASSERT_TRUE(FormatXmlDateTime(time, text));
        ASSERT_TRUE(ParseXmlDateTime(text, back)) << text;
        EXPECT_EQ(back, time) << text;
    }
}

TEST_F(MediaFileReferencesTest, FileInfoAndChangesAgainstTheStoredFile)
{
    const std::wstring path = MakeFile("a.wav", 1234);
    std::uint64_t size = 0;
    std::int64_t modifyTime = 0;
    GetFileInfo(path, size, modifyTime);
    EXPECT_EQ(size, 1234u);
    EXPECT_EQ(modifyTime, kStoredTime);

    struct Case {
        const char* what;
        unsigned long long size;
        const wchar_t* modifyTime;
        bool changed;
    };
    // Either difference alone marks the file as changed, down to one second or one byte. A stored
    // time that cannot be parsed also counts as changed instead of raising an error.
    const Case cases[] = {{"same size and time", 1234, L"2010-05-01T12:00:00", false},
                          {"a second later", 1234, L"2010-05-01T12:00:01", true},
                          {"another size", 1235, L"2010-05-01T12:00:00", true},
                          {"time that does not parse", 1234, L"2010-05-01T12:00:00Z", true}};
    for (const Case& c : cases) {
        const xml::fileCT file(xml::pathCT(path), c.size, c.modifyTime);
        EXPECT_EQ(IsMediaFileChanged(path, file), c.changed) << c.what;
    }

    // The record matches a real file, so the error below comes from the missing path. A missing
    // file is an error and not a change, so callers must resolve the path first.
    const xml::fileCT stored(xml::pathCT(path), 1234, L"2010-05-01T12:00:00");
    for (const std::wstring& missing : {Path("missing.wav"), std::wstring(L"C:\\a.wav")}) {
        try {
            IsMediaFileChanged(missing, stored);
            ADD_FAILURE() << "no error";
        } catch (const CException& error) {
            EXPECT_EQ(error.message(), L"get file info");
        }
    }
}

TEST_F(MediaFileReferencesTest, FileInfoKeepsSizesBeyond32Bits)
{
    const std::wstring path = MakeFile("large.mkv");
    // This is 4294967301; a size cut to 32 bits would read as 5.
    const std::uintmax_t size = (std::uintmax_t(1) << 32) + 5;
    std::filesystem::resize_file(std::filesystem::path(scratch_.LinuxPath()) / "large.mkv", size); // sparse
    std::uint64_t read = 0;
    std::int64_t modifyTime = 0;
    GetFileInfo(path, read, modifyTime);
    EXPECT_EQ(read, size);
}

TEST_F(MediaFileReferencesTest, GuidsAreNewBracedTexts)
{
    const std::wstring first = GenerateGuid();
    const std::wstring second = GenerateGuid();
    // Two braces around 32 hex digits and 4 hyphens.
    EXPECT_EQ(first.size(), 38u);
    EXPECT_EQ(first.front(), L'{');
    EXPECT_EQ(first.back(), L'}');
    EXPECT_NE(first, second);
}

} // namespace
