/*
 * Checks the application object's two services: profile settings kept in the registry, and message
 * boxes that take their caption and owner from the application. The profile test works in a
 * scratch registry folder, and the message box test answers through a policy instead of a user.
 */
#include "TestApp.h"

#include <mfc/wnd.h>

#include <win32/error.h>
#include <win32/message_box.h>
#include <win32/registry.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WinAppTest, TheProfileLivesUnderTheRegistryKeyAndTheProfileName)
{
    win32_testing::ScratchFolder folder;
    // Set before the first profile call, so that the settings go to the scratch folder.
    win32_testing::ScopedEnvironment registry("WIN32_REGISTRY_DIR", folder.LinuxPath().c_str());
    CWinApp app(L"Tamberly");
    EXPECT_EQ(app.GetProfileIntW(L"Settings", L"Zoom", 7), 7u); // no key yet: the default
    // Without a registry key there is nowhere to write, and the call says so.
    EXPECT_FALSE(app.WriteProfileIntW(L"Settings", L"Zoom", 3));
    app.SetRegistryKey(L"Corvale Solutions\\Vendral 6\\Tamberly");
    EXPECT_STREQ(app.m_pszProfileName, L"Tamberly");
    // The profile name is the key level above the section, so values written from here on land
    // under Preferences\Settings, where the key is opened below.
    app.m_pszProfileName = L"Preferences";
    ASSERT_TRUE(app.WriteProfileIntW(L"Settings", L"Zoom", 3));
    ASSERT_TRUE(app.WriteProfileStringW(L"Settings", L"Folder", L"Z:\\home\\ann"));
    EXPECT_EQ(app.GetProfileIntW(L"Settings", L"Zoom", 7), 3u);
    EXPECT_EQ(app.GetProfileStringW(L"Settings", L"Folder"), L"Z:\\home\\ann");
    EXPECT_EQ(app.GetProfileStringW(L"Settings", L"Missing", L"none"), L"none");

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER,
                            L"Software\\Corvale Solutions\\Vendral 6\\Tamberly\\Preferences\\Settings", 0, KEY_READ,
                            &key),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST(WinAppTest, TheMessageBoxHasTheApplicationsNameOverTheMainWindow)
{
    CWinApp app(L"Tamberly");
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetThread(), &app);
    EXPECT_EQ(app.m_nThreadID, GetCurrentThreadId());
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, L"Main", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
    app.m_pMainWnd = &main;
    win32::MessageBoxRequest seen{};
    // The policy holds a reference to the local request, so it is removed before the test ends.
    win32::SetMessageBoxPolicy([&](const win32::MessageBoxRequest& request) {
        seen = request;
        return IDNO;
    });
    EXPECT_EQ(AfxMessageBox(L"Save the changes?", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    win32::SetMessageBoxPolicy(nullptr);
    EXPECT_EQ(seen.owner, main.m_hWnd);
    EXPECT_EQ(seen.caption, L"Tamberly");
    EXPECT_EQ(seen.text, L"Save the changes?");
    // Detached first: destroying a window that is still the main window would leave a quit message
    // in the queue.
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
}

} // namespace
