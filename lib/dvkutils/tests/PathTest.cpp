/*
 * Checks the path helpers, which for the most part work on the text alone and never need the named
 * files to exist. Tables of inputs pin down how drive paths, UNC paths and both kinds of slash are
 * treated, and how relative and absolute forms are turned into each other. The last test covers
 * full path resolution, which also depends on the current directory and reports failure by an
 * exception.
 */
#include <dvkutils/path_utils.h>

#include <dvkutils/error.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct PathCase {
    std::wstring path;
    std::wstring expected;
};

TEST(PathTextTest, TrailingSeparators)
{
    EXPECT_EQ(dvkutils::add_trailing_slash(L""), L"\\");
    // A forward slash already counts as a trailing separator, so no backslash is added.
    EXPECT_EQ(dvkutils::add_trailing_slash(L"C:/a/"), L"C:/a/");
    EXPECT_EQ(dvkutils::add_trailing_slash(L"C:\\a"), L"C:\\a\\");
    // One call takes off one separator, however many there are.
    EXPECT_EQ(dvkutils::remove_trailing_slash(L"C:\\a\\\\"), L"C:\\a\\");
    EXPECT_EQ(dvkutils::remove_trailing_slash(L"C:/a/"), L"C:/a");
    EXPECT_EQ(dvkutils::remove_trailing_slash(L""), L"");
}

TEST(PathTextTest, NamesExtensionsAndParents)
{
    EXPECT_EQ(dvkutils::get_file_name(L"C:\\a/b\\c.wav"), L"c.wav");
    EXPECT_EQ(dvkutils::get_file_name(L"c.wav"), L"c.wav");
    EXPECT_EQ(dvkutils::get_extension(L"C:\\a.b\\c.wav"), L"wav");
    // A dot at the very end gives the same empty extension as no dot.
    EXPECT_EQ(dvkutils::get_extension(L"C:\\a\\c."), L"");
    EXPECT_EQ(dvkutils::get_extension(L"C:\\a\\c"), L"");
    EXPECT_EQ(dvkutils::remove_extension(L"C:\\a.b\\c"), L"C:\\a");
    EXPECT_EQ(dvkutils::remove_extension(L"C:\\a\\c.wav"), L"C:\\a\\c");

    const PathCase parents[] = {
        {L"", L""},
        {L"file.txt", L""},
        {L"C:\\a", L"C:"},
        {L"C:\\a\\", L"C:\\a"},
        {L"C:\\a/b", L"C:\\a"},
        {L"\\\\server", L""},
        {L"\\\\server\\share", L"\\\\server"},
        {L"\\\\server\\share\\x", L"\\\\server\\share"},
    };
    for (const auto& c : parents)
        EXPECT_EQ(dvkutils::get_parent_folder(c.path), c.expected) << c.path;
}

TEST(PathTextTest, UncAndAbsoluteForms)
{
    // The backslashes after the server name decide: none makes a server root, one a share root,
    // and more make neither. A UNC path is absolute once it has the first of them, while a drive
    // path needs a name after its root. Forward slashes work after a drive but don't start a UNC
    // path.
    struct Case {
        std::wstring path;
        bool unc, server_root, share_root, absolute;
    } const cases[] = {
        {L"\\\\server", true, true, false, false},
        {L"\\\\server\\", true, false, true, true},
        {L"\\\\server\\share", true, false, true, true},
        {L"\\\\server\\share\\", true, false, false, true},
        {L"\\\\server\\share\\x", true, false, false, true},
        {L"//server/share", false, false, false, false},
        {L"\\\\", false, false, false, false},
        {L"C:\\", false, false, false, false},
        {L"C:\\a", false, false, false, true},
        {L"C:/a", false, false, false, true},
        {L"a\\b", false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dvkutils::is_unc_path(c.path), c.unc) << c.path;
        EXPECT_EQ(dvkutils::is_unc_server_root(c.path), c.server_root) << c.path;
        EXPECT_EQ(dvkutils::is_unc_share_root(c.path), c.share_root) << c.path;
        EXPECT_EQ(dvkutils::is_absolute_path(c.path), c.absolute) << c.path;
    }
}

TEST(PathTextTest, MakeRelativePath)
{
    // Shared leading components are dropped, and each component left in the base becomes one "..".
    // For C:\x.wav from C:\a\b only the drive is shared, so a and b give ..\..\x.wav. Letter case
    // and the kind of slash don't matter in the comparison. When the roots differ, the path comes
    // back unchanged.
    struct Case {
        std::wstring path, base, expected;
    } const cases[] = {
        {L"C:\\a\\b\\c.wav", L"C:\\a", L"b\\c.wav"},
        {L"C:\\a\\x.wav", L"C:\\a\\b", L"..\\x.wav"},
        {L"c:/A/b/c.wav", L"C:\\a\\", L"b\\c.wav"},
        {L"C:\\a", L"C:\\a", L""},
        {L"C:\\x.wav", L"C:\\a\\b", L"..\\..\\x.wav"},
        {L"D:\\x", L"C:\\x", L"D:\\x"},
        {L"\\\\srv\\s\\a", L"\\\\SRV\\s", L"a"},
        {L"\\\\srv\\s\\a", L"\\\\other\\s", L"\\\\srv\\s\\a"},
        {L"\\\\srv\\s\\a", L"C:\\s", L"\\\\srv\\s\\a"},
        {L"C:\\s\\a", L"\\\\srv\\s", L"C:\\s\\a"},
        // A drive on one side only shares no root.
        {L"C:\\a\\b", L"C", L"C:\\a\\b"},
        {L"C", L"C:\\a", L"C"},
        {L"a\\b", L"C:\\a", L"a\\b"},
        {L"a\\b\\c", L"a", L"a\\b\\c"}, // without a colon the whole texts are the roots
        {L"C:\\a", L"", L"C:\\a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dvkutils::make_relative_path(c.path, c.base), c.expected) << c.path << L" from " << c.base;
}

TEST(PathTextTest, MakeAbsolutePath)
{
    // The relative path is added to the base and then "." and ".." are resolved. Going up stops at
    // the root, so three steps up from C:\a still give C:\x. A single leading backslash keeps only
    // the root of the base, which is the drive or, for a UNC base, the server without its share. A
    // path with its own drive or two leading slashes of either kind is returned as it is.
    struct Case {
        std::wstring relative, base, expected;
    } const cases[] = {
        {L"b\\c.wav", L"C:\\a", L"C:\\a\\b\\c.wav"},
        {L"..\\c.wav", L"C:\\a\\b", L"C:\\a\\c.wav"},
        {L"b\\.\\c", L"C:\\a", L"C:\\a\\b\\c"},
        {L"..\\..\\..\\x", L"C:\\a", L"C:\\x"},
        {L"\\x", L"C:\\a\\b", L"C:\\x"},
        {L"D:\\x", L"C:\\a", L"D:\\x"},
        {L"\\\\srv\\s\\x", L"C:\\a", L"\\\\srv\\s\\x"},
        {L"/\\srv", L"C:\\a", L"/\\srv"},
        {L"x", L"\\\\server\\share\\y", L"\\\\server\\share\\y\\x"},
        {L"\\x", L"\\\\server\\share\\y", L"\\\\server\\x"},
        {L"b/c", L"C:/a", L"C:\\a\\b\\c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dvkutils::make_absolute_path(c.relative, c.base), c.expected) << c.relative << L" in " << c.base;
}

TEST(PathTest, FullPathResolvesAndRefusesLongResults)
{
    EXPECT_EQ(dvkutils::get_full_path(L"Z:\\a\\..\\b"), L"Z:\\b");
    // The current directory comes without a trailing backslash here, so the test puts one in.
    EXPECT_EQ(dvkutils::get_full_path(L"x.wav"), dvkutils::get_current_directory() + L"\\x.wav");
    // These 1003 characters are well over MAX_PATH. The refusal is an exception whose message
    // quotes the path as it was passed in.
    const std::wstring long_path = L"Z:\\" + std::wstring(1000, L'a');
    try {
        dvkutils::get_full_path(long_path);
        FAIL() << "no error";
    } catch (const dvkutils::error& e) {
        EXPECT_EQ(e.message(), L"Invalid input path: " + long_path);
    }
}

} // namespace
