/*
 * Checks how the suite's installation folder is looked up in the two registry views, and that the
 * application refuses to start without a usable folder or without OLE. Each test writes its own
 * values into a registry store kept in a scratch folder, so the order of the tests does not
 * matter.
 */
#include <tamberly/Tamberly.h>

#include <dvkutils/reg_key.h>
#include <win32/error.h>

#include <com/combase.h>

#include <win32/message_box.h>
#include <win32/path.h>
#include <win32/registry.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The view flag picks the 32-bit or 64-bit side of the registry. A failed ASSERT here ends only
// this helper, not the calling test.
void WriteFolder(REGSAM view, const wchar_t* folder)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Corvale Solutions\\Vendral 6", 0, nullptr, 0,
                              KEY_WRITE | view, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size is in bytes and includes the terminating null: "C:\Suite64" has 10 characters, so
    // 11 * sizeof(wchar_t).
    const DWORD size = static_cast<DWORD>((wcslen(folder) + 1) * sizeof(wchar_t));
    ASSERT_EQ(RegSetValueExW(key, L"Installation Folder", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder), size),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

class InstallationFolderTest : public testing::Test {
protected:
    // The members are built before this body runs and destroyed after the destructor's body, so
    // both resets happen while the environment variable names the scratch folder.
    InstallationFolderTest() { win32::ResetRegistryStore(); }
    ~InstallationFolderTest() override { win32::ResetRegistryStore(); }

    win32_testing::ScratchFolder folder_;
    // Must stay below folder_, whose path it reads while being built.
    win32_testing::ScopedEnvironment registry_{"WIN32_REGISTRY_DIR", folder_.LinuxPath().c_str()};
};

TEST_F(InstallationFolderTest, The32BitViewComesFirst)
{
    WriteFolder(KEY_WOW64_64KEY, L"C:\\Suite64");
    WriteFolder(KEY_WOW64_32KEY, L"C:\\Suite32");
    EXPECT_EQ(libtamberly::ReadInstallationFolder(), L"C:\\Suite32");
}

TEST_F(InstallationFolderTest, FoundInThe64BitViewWhenThe32BitOneLacksIt)
{
    EXPECT_EQ(libtamberly::ReadInstallationFolder(), L"");
    WriteFolder(KEY_WOW64_64KEY, L"C:\\Suite64");
    EXPECT_EQ(libtamberly::ReadInstallationFolder(), L"C:\\Suite64");
}

TEST_F(InstallationFolderTest, StartingFailsWithoutAFolderOrALanguageFile)
{
    libtamberly::CTamberly app;
    EXPECT_FALSE(app.InitInstance());
    // The value now exists but names a folder without a language file, so the second attempt fails
    // for another reason than the first.
    WriteFolder(KEY_WOW64_32KEY, L"C:\\NoSuchSuite");
    EXPECT_FALSE(app.InitInstance());
}

TEST_F(InstallationFolderTest, WhenOleCannotStartTheUserIsToldAndStartingFails)
{
    // The project's own folder holds lng\language.xml, as the suite's does.
    const std::string language = SHIPPED_LANGUAGE_FILE;
    // "/lng/language.xml" has 17 characters, so "/src/lng/language.xml" would leave "/src".
    const std::wstring project = win32::FromLinuxPath(language.substr(0, language.size() - 17));
    WriteFolder(KEY_WOW64_32KEY, project.c_str());
    std::vector<std::wstring> shown;
    const auto previous = win32::SetMessageBoxPolicy([&](const win32::MessageBoxRequest& request) {
        shown.push_back(request.text);
        return IDOK;
    });
    com::testing::SetOleInitializeFailure(E_OUTOFMEMORY);
    libtamberly::CTamberly app;
    EXPECT_FALSE(app.InitInstance());
    com::testing::SetOleInitializeFailure(S_OK);
    // The lambda holds a reference to the local vector, so the former policy must be back before
    // the test ends.
    win32::SetMessageBoxPolicy(previous);
    EXPECT_EQ(shown, (std::vector<std::wstring>{
                         L"OLE initialization failed.  Make sure that the OLE libraries are the correct version."}));
}

} // namespace
