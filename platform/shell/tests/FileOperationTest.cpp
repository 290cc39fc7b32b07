/*
 * Checks SHFileOperationW copying paired lists of files inside a scratch folder. Each test builds
 * its source and destination lists, runs them through Copy, then looks at the return code, the
 * aborted flag and what is on disk. The failure cases also pin down which error code comes back.
 */
#include <shell/file_operation.h>

#include <win32/error.h>

#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::string Read(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, so a missing copy fails the
    // comparison with its expected text.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

int Copy(const std::wstring& from, const std::wstring& to, SHFILEOPSTRUCTW& operation)
{
    // Clears the aborted flag left by an earlier call. The structure then borrows both strings,
    // which must outlive the operation.
    operation = SHFILEOPSTRUCTW{};
    operation.wFunc = FO_COPY;
    operation.pFrom = from.c_str();
    operation.pTo = to.c_str();
    operation.fFlags = FOF_MULTIDESTFILES | FOF_NOCONFIRMATION;
    return SHFileOperationW(&operation);
}

TEST(SHFileOperationTest, CopiesEachSourceToItsDestinationMakingFoldersAndOverwriting)
{
    win32_testing::ScratchFolder folder;
    std::ofstream(folder.LinuxPath() + "/a.wav") << "first";
    std::ofstream(folder.LinuxPath() + "/b.wav") << "second";
    std::filesystem::create_directory(folder.LinuxPath() + "/out");
    std::ofstream(folder.LinuxPath() + "/out/old.wav") << "to be replaced";
    // Each path carries its own NUL, and the one c_str() adds makes the double NUL that ends the
    // list.
    const std::wstring from = folder.Path(L"a.wav") + L'\0' + folder.Path(L"b.wav") + L'\0';
    const std::wstring to = folder.Path(L"out\\old.wav") + L'\0' + folder.Path(L"new\\deep\\b.wav") + L'\0';
    SHFILEOPSTRUCTW operation;
    EXPECT_EQ(Copy(from, to, operation), 0);
    EXPECT_FALSE(operation.fAnyOperationsAborted);
    EXPECT_EQ(Read(folder.LinuxPath() + "/out/old.wav"), "first");
    EXPECT_EQ(Read(folder.LinuxPath() + "/new/deep/b.wav"), "second");
}

TEST(SHFileOperationTest, StopsAtAMissingSourceAndSaysSo)
{
    win32_testing::ScratchFolder folder;
    std::ofstream(folder.LinuxPath() + "/a.wav") << "first";
    const std::wstring from = folder.Path(L"missing.wav") + L'\0' + folder.Path(L"a.wav") + L'\0';
    const std::wstring to = folder.Path(L"x.wav") + L'\0' + folder.Path(L"y.wav") + L'\0';
    SHFILEOPSTRUCTW operation;
    EXPECT_EQ(Copy(from, to, operation), static_cast<int>(ERROR_FILE_NOT_FOUND));
    EXPECT_TRUE(operation.fAnyOperationsAborted);
    // The second pair is valid, so the absence of y.wav shows that copying stopped at the first
    // failure.
    EXPECT_FALSE(std::filesystem::exists(folder.LinuxPath() + "/y.wav"));
    // Lists that do not pair up copy nothing.
    EXPECT_EQ(Copy(folder.Path(L"a.wav") + L'\0', to, operation), static_cast<int>(ERROR_INVALID_PARAMETER));
}

} // namespace
