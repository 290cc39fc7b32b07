/*
 * Checks the making of unique names and folders, and a holder object that removes its folder when
 * it is destroyed. The name tests run on a manual clock, so the first number tried is known and
 * the tests can occupy it and its successors beforehand. The holder tests work in a scratch folder
 * and cover the clean-up, the refusal of bad calls and the state an object is left in after a
 * refusal.
 */
#include <dvkutils/temp_folder.h>

#include <dvkutils/error.h>
#include <dvkutils/path_utils.h>

#include <win32/clock.h>
#include <win32/file.h>
#include <win32/handle.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using win32_testing::ScratchFolder;

// Unique numbers start from the tick count; a manual clock fixes it.
class UniqueNameTest : public ::testing::Test {
protected:
    // The clock counts in units of 100 ns, so one millisecond tick is 10000 of them. The clock is
    // declared before the object that puts it in use, which is therefore destroyed first.
    explicit UniqueNameTest(ULONGLONG ticks = 12345) : clock_(ticks * 10000), scoped_(clock_) {}

    void MakeFile(const std::wstring& path)
    {
        CloseHandle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    }

    ScratchFolder folder_;
    win32::ManualClock clock_;
    win32::ScopedClock scoped_;
};

TEST_F(UniqueNameTest, TempPathIsTheUsersTemporaryFolder)
{
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, buffer);
    // The length returned by GetTempPathW leaves out the terminating null.
    EXPECT_EQ(dvkutils::get_temp_path(), std::wstring(buffer, length));
    EXPECT_EQ(dvkutils::get_temp_path().back(), L'\\');
}

TEST_F(UniqueNameTest, UniqueFolderSkipsTakenNames)
{
    const std::wstring base = folder_.Path();
    ASSERT_TRUE(CreateDirectoryW((base + L"\\p12345s").c_str(), nullptr));
    // A file blocks a name just as a folder does, so the numbers 12345 and 12346 are both taken
    // and 12347 is the first free one.
    MakeFile(base + L"\\p12346s");
    EXPECT_EQ(dvkutils::create_unique_folder(L"p", L"s", base), base + L"\\p12347s");
    EXPECT_TRUE(dvkutils::is_directory(base + L"\\p12347s"));
    // The folder made above now occupies 12347. A base that ends in a forward slash gets no
    // further separator.
    EXPECT_EQ(dvkutils::create_unique_folder(L"p", L"s", base + L"/"), base + L"/p12348s");
}

TEST_F(UniqueNameTest, UniqueFolderGoesUnderTheTemporaryFolderByDefault)
{
    // TMPDIR sends the temporary folder into the scratch folder for the length of this test.
    const win32_testing::ScopedEnvironment tmpdir("TMPDIR", folder_.LinuxPath().c_str());
    EXPECT_EQ(dvkutils::create_unique_folder(L"~temp_", L"_data"), folder_.Path(L"~temp_12345_data"));
    EXPECT_TRUE(dvkutils::is_directory(folder_.Path(L"~temp_12345_data")));
}

TEST_F(UniqueNameTest, UniqueFolderGivesUpAfter999Candidates)
{
    const std::wstring base = folder_.Path();
    // These 998 files take the numbers 12345 to 13342. The 999th candidate, 13343, is still free
    // for the first call; the second call finds all 999 taken and returns an empty string.
    for (int n = 12345; n < 12345 + 998; ++n)
        MakeFile(base + L"\\p" + std::to_wstring(n));
    EXPECT_EQ(dvkutils::create_unique_folder(L"p", L"", base), base + L"\\p" + std::to_wstring(12345 + 998));
    EXPECT_EQ(dvkutils::create_unique_folder(L"p", L"", base), L"");
}

TEST_F(UniqueNameTest, UniqueFileNameNamesNothingAndCreatesNothing)
{
    const std::wstring base = folder_.Path();
    MakeFile(base + L"\\a12345.wav");
    ASSERT_TRUE(CreateDirectoryW((base + L"\\a12346.wav").c_str(), nullptr));
    // The extension is passed without its dot.
    const std::wstring name = dvkutils::make_unique_file_name(base, L"a", L"wav");
    EXPECT_EQ(name, base + L"\\a12347.wav");
    // Only a name is returned. Until the caller creates the file, another call could give the same
    // name.
    EXPECT_EQ(GetFileAttributesW(name.c_str()), INVALID_FILE_ATTRIBUTES);
}

class WrappingNumberTest : public UniqueNameTest {
protected:
    // Without its top bit this tick count is 2147483647, the largest number used. The test
    // occupies it, so the next candidate wraps round to 0.
    WrappingNumberTest() : UniqueNameTest(0xFFFFFFFFull) {}
};

TEST_F(WrappingNumberTest, NumbersDropTheTopBitAndWrapToZero)
{
    const std::wstring base = folder_.Path();
    MakeFile(base + L"\\x2147483647.tmp");
    EXPECT_EQ(dvkutils::make_unique_file_name(base, L"x", L"tmp"), base + L"\\x0.tmp");
}

TEST(TempFolderTest, RemovesItsFolderWithEverythingInIt)
{
    ScratchFolder scratch;
    const std::wstring path = scratch.Path(L"owned\\deep");
    {
        dvkutils::temp_folder folder;
        // The missing parent is created as well, and the trailing backslash is dropped from the
        // stored path.
        folder.create(path + L"\\");
        EXPECT_EQ(folder.path(), path);
        ASSERT_TRUE(CreateDirectoryW((path + L"\\sub").c_str(), nullptr));
        const std::wstring file = path + L"\\sub\\locked";
        CloseHandle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
        // A read-only file in a subfolder is the hard case for the clean-up when the block ends.
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    }
    EXPECT_FALSE(dvkutils::is_directory(path));
    // Only the last folder belongs to the object; the parent made on the way stays.
    EXPECT_TRUE(dvkutils::is_directory(scratch.Path(L"owned")));
    // An object that never got a folder must be destroyed without doing anything.
    dvkutils::temp_folder unused;
}

TEST(TempFolderTest, CreateRefusesBadUse)
{
    ScratchFolder scratch;
    // Declared after the scratch folder, so it removes its own folder while the scratch folder
    // still exists.
    dvkutils::temp_folder folder;
    try {
        folder.create(L"");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "path is empty");
    }
    try {
        folder.create(L"C:\\elsewhere\\");
        FAIL() << "no error";
    } catch (const dvkutils::error& e) {
        EXPECT_EQ(e.message(), L"cannot create temporary folder \"C:\\elsewhere\"");
    }
    // Neither failed call leaves a path behind, so the object can still be given a folder below.
    EXPECT_EQ(folder.path(), L"");

    folder.create(scratch.Path(L"first"));
    try {
        folder.create(scratch.Path(L"second"));
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "folder has been already created");
    }
    // The refused second call leaves the first folder in place and still owned.
    EXPECT_EQ(folder.path(), scratch.Path(L"first"));
    EXPECT_TRUE(dvkutils::is_directory(scratch.Path(L"first")));
}

} // namespace
