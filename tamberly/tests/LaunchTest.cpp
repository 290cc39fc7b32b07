// The application object hiding the host's window while the editor runs and
// giving it back when the editor ends, and the Editor class's late-bound calls.

#include <tamberly/EditorObject.h>
#include <tamberly/MainFrame.h>
#include <tamberly/ServerRegistration.h>
#include <tamberly/Tamberly.h>

#include <com/variant.h>
#include <dvkutils/reg_key.h>

#include <win32/error.h>
#include <win32/message.h>
#include <win32/registry.h>
#include <win32/static_control.h>
#include <win32/text.h>
#include <win32/window.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

namespace {

using libtamberly::CTamberly;

// Counts the closes, so a test can tell a missing report from a doubled one.
class CountingListener : public libtamberly::IMainAppListener {
public:
    void OnClose() override { ++closes; }
    int closes = 0;
};

class LaunchTest : public testing::Test {
protected:
    LaunchTest()
    {
        win32::ResetRegistryStore();
        // The host starts visible, enabled and not minimised, so each later change to it comes
        // from the application object.
        host_ = CreateWindowExW(0, WC_STATICW, L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300, nullptr,
                                nullptr, nullptr, nullptr);
    }
    ~LaunchTest() override
    {
        // The editor's window goes while the host still exists, because closing it gives the host
        // back.
        if (app_.m_pMainWnd)
            app_.m_pMainWnd->DestroyWindow();
        DestroyWindow(host_);
        win32::ResetRegistryStore();
    }
    /// Handles what is queued; true when the quit message came.
    bool Pump()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // Returns at once on the quit message; anything queued behind it stays there.
            if (message.message == WM_QUIT)
                return true;
            // The application sees each message first, as in its own loop; only what it does not
            // consume is dispatched.
            if (!app_.PreTranslateMessage(&message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        return false;
    }

    win32_testing::ScratchFolder folder_;
    // Reads the path of folder_, so it must be declared after it. Both come before app_, which is
    // therefore destroyed while the registry redirection is still in place.
    win32_testing::ScopedEnvironment registry_{"WIN32_REGISTRY_DIR", folder_.LinuxPath().c_str()};
    CTamberly app_;
    CountingListener listener_;
    HWND host_ = nullptr;
};

TEST_F(LaunchTest, TheHostIsHiddenWhileTheEditorRunsAndGivenBackWhenItCloses)
{
    app_.SetParentWindow(host_);
    app_.SetListener(&listener_);
    ASSERT_TRUE(app_.StartMode(2));
    ASSERT_NE(app_.GetMainFrame(), nullptr);
    EXPECT_TRUE(IsIconic(host_));
    EXPECT_FALSE(IsWindowEnabled(host_));

    // SendMessage returns after the window has handled the close, so the host is checked without
    // running the queue.
    app_.GetMainFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(app_.m_pMainWnd, nullptr);
    EXPECT_FALSE(IsIconic(host_));
    EXPECT_TRUE(IsWindowEnabled(host_));
    EXPECT_EQ(listener_.closes, 1);
    EXPECT_TRUE(Pump()); // the main window's end quits the loop
}

// A null presentation leaves nothing to edit, yet the client must still get its window back and
// hear of the end.
TEST_F(LaunchTest, AFailedLaunchGivesTheHostBackAndReportsTheClose)
{
    app_.SetParentWindow(host_);
    app_.SetListener(&listener_);
    app_.Launch(2, 0, nullptr); // no presentation: nothing to edit
    EXPECT_EQ(app_.GetMainFrame(), nullptr);
    EXPECT_FALSE(IsIconic(host_));
    EXPECT_TRUE(IsWindowEnabled(host_));
    EXPECT_EQ(listener_.closes, 1);
    EXPECT_TRUE(Pump());
    // Handling the queue must not report the same close a second time.
    EXPECT_EQ(listener_.closes, 1);
}

TEST_F(LaunchTest, TheRecordPathsRunFromTheMessageLoop)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // Both passes share one listener, so the count starts again for each mode.
        listener_.closes = 0;
        app_.SetParentWindow(host_);
        app_.SetListener(&listener_);
        ASSERT_TRUE(app_.StartMode(mode));
        EXPECT_EQ(listener_.closes, 0); // only posted
        // The posted work runs here and ends with the quit message, which Pump takes off the queue
        // before the next pass.
        EXPECT_TRUE(Pump());
        EXPECT_EQ(listener_.closes, 1);
        EXPECT_TRUE(IsWindowEnabled(host_));
    }
}

TEST_F(LaunchTest, OnlyATopLevelWindowOfThisProcessIsTakenAsTheHost)
{
    // A real window of this process, refused only because it is a child.
    HWND child =
        CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, host_, nullptr, nullptr, nullptr);
    app_.SetParentWindow(child);
    EXPECT_EQ(app_.GetParentWindow(), nullptr);
    // A number that is no window handle is refused as well, and the host stays null.
    app_.SetParentWindow(reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x12345678)));
    EXPECT_EQ(app_.GetParentWindow(), nullptr);
    app_.SetParentWindow(host_);
    EXPECT_EQ(app_.GetParentWindow(), host_);
}

// Moving to another host must first restore the earlier one, or its window would stay minimised
// and disabled with nothing left to release it.
TEST_F(LaunchTest, ASecondHostLeavesTheFirstOneUsable)
{
    HWND second = CreateWindowExW(0, WC_STATICW, L"second", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                  nullptr, nullptr, nullptr);
    app_.SetParentWindow(host_);
    ASSERT_TRUE(app_.StartMode(2));
    app_.SetParentWindow(second);
    // Starting the same mode again is accepted and applies to the new host.
    ASSERT_TRUE(app_.StartMode(2));
    EXPECT_TRUE(IsWindowEnabled(host_));
    EXPECT_FALSE(IsIconic(host_));
    EXPECT_FALSE(IsWindowEnabled(second));
    DestroyWindow(second);
}

TEST_F(LaunchTest, LateBoundCallsFindNamesInAnyCaseAndCheckTheirArguments)
{
    CComPtr<libtamberly::CEditorObject> editor(new libtamberly::CEditorObject(app_));
    // A living editor object holds one lock on the module.
    EXPECT_EQ(libtamberly::ModuleLockCount(), 1);

    LPOLESTR names[] = {const_cast<LPOLESTR>(L"lAuNcH")};
    DISPID id = 0;
    ASSERT_EQ(editor->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
    EXPECT_EQ(id, DISPID_Launch);
    names[0] = const_cast<LPOLESTR>(L"Start");
    EXPECT_EQ(editor->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), DISP_E_UNKNOWNNAME);
    // The earlier valid id must be overwritten, so a caller cannot go on with a stale one.
    EXPECT_EQ(id, DISPID_UNKNOWN);

    VARIANT args[4];
    for (VARIANT& arg : args)
        VariantInit(&arg);
    // Three positional arguments and no named ones, one fewer than Launch takes.
    DISPPARAMS params{args, nullptr, 3, 0};
    EXPECT_EQ(editor->Invoke(DISPID_Launch, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr),
              DISP_E_BADPARAMCOUNT);
    params.cArgs = 4;
    // Automation passes arguments in reverse, so the last element of the four is the first
    // parameter.
    args[3].vt = VT_BSTR; // the window handle must be a number
    args[3].bstrVal = nullptr;
    // Not a possible index here, so reading 3 afterwards proves that Invoke wrote it.
    UINT bad = 99;
    EXPECT_EQ(editor->Invoke(DISPID_Launch, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, &bad),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(bad, 3u);
    params.cArgs = 0;
    EXPECT_EQ(editor->Invoke(DISPID_Dummy, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);

    // Drops the only reference; destroying the object gives its module lock back.
    editor = nullptr;
    EXPECT_EQ(libtamberly::ModuleLockCount(), 0);
}

TEST(StartModeTest, EachWindowKindHasItsMode)
{
    EXPECT_EQ(libtamberly::CEditorObject::StartModeOf(RECORD_VIDEO), 0);
    EXPECT_EQ(libtamberly::CEditorObject::StartModeOf(RECORD_AUDIO), 1);
    EXPECT_EQ(libtamberly::CEditorObject::StartModeOf(MAIN), 2);
    // A value outside the enumeration falls back to the main window's mode.
    EXPECT_EQ(libtamberly::CEditorObject::StartModeOf(static_cast<Window>(7)), 2);
}

// Registers for the whole machine in a scratch registry, reads the keys back through
// HKEY_CLASSES_ROOT, then checks that unregistering removes them.
TEST(RegistrationTest, RegisteringWritesTheScriptsKeysAndUnregisteringTakesThemBack)
{
    win32_testing::ScratchFolder folder;
    win32_testing::ScopedEnvironment registry("WIN32_REGISTRY_DIR", folder.LinuxPath().c_str());
    win32::ResetRegistryStore();
    ASSERT_TRUE(libtamberly::RegisterServer(L"/opt/tamberly/tamberly", false));

    const auto read = [](const std::wstring& key, const wchar_t* name) {
        dvkutils::reg_key opened;
        if (opened.open(HKEY_CLASSES_ROOT, key.c_str(), KEY_READ) != ERROR_SUCCESS)
            return std::wstring(L"<missing>");
        return opened.query_string_value(name, L"<none>");
    };
    // A GUID in braces takes 38 characters and the null, so 40 is enough.
    wchar_t clsid[40] = {};
    StringFromGUID2(CLSID_Editor, clsid, 40);
    wchar_t appId[40] = {};
    StringFromGUID2(APPID_Tamberly, appId, 40);
    EXPECT_EQ(read(L"CorvaleTamberly2.Editor.1", nullptr), L"Editor Class");
    EXPECT_EQ(read(L"CorvaleTamberly2.Editor.1\\CLSID", nullptr), clsid);
    EXPECT_EQ(read(L"CorvaleTamberly2.Editor\\CurVer", nullptr), L"CorvaleTamberly2.Editor.1");
    EXPECT_EQ(read(std::wstring(L"CLSID\\") + clsid + L"\\LocalServer32", nullptr), L"/opt/tamberly/tamberly");
    EXPECT_EQ(read(std::wstring(L"CLSID\\") + clsid + L"\\ProgID", nullptr), L"CorvaleTamberly2.Editor.1");
    // Only the key's presence matters, so any result but "<missing>" passes.
    EXPECT_NE(read(std::wstring(L"CLSID\\") + clsid + L"\\Programmable", nullptr), L"<missing>");
    EXPECT_EQ(read(std::wstring(L"AppID\\") + appId, nullptr), L"CorvaleTamberly");
    EXPECT_EQ(read(L"AppID\\tamberly.EXE", L"AppID"), appId);
    wchar_t libId[40] = {};
    StringFromGUID2(LIBID_CorvaleTamberlyLib, libId, 40);
    EXPECT_EQ(read(std::wstring(L"CLSID\\") + clsid + L"\\TypeLib", nullptr), libId);
    // Type libraries are filed by id and version, then by locale, where 0 is the neutral one, and
    // platform.
    const std::wstring library = std::wstring(L"TypeLib\\") + libId + L"\\1.0";
    EXPECT_EQ(read(library, nullptr), L"Corvale Tamberly 1.0 Type Library");
    EXPECT_EQ(read(library + L"\\0\\win32", nullptr), L"/opt/tamberly/tamberly");
    wchar_t events[40] = {};
    StringFromGUID2(DIID__IEditorDialogEvents, events, 40);
    EXPECT_EQ(read(std::wstring(L"Interface\\") + events, nullptr), L"_IEditorDialogEvents");

    ASSERT_TRUE(libtamberly::UnregisterServer(false));
    for (const std::wstring& gone :
         {std::wstring(L"CorvaleTamberly2.Editor.1"), std::wstring(L"CorvaleTamberly2.Editor"),
          std::wstring(L"CLSID\\") + clsid, std::wstring(L"AppID\\") + appId, std::wstring(L"AppID\\tamberly.EXE"),
          std::wstring(L"TypeLib\\") + libId, std::wstring(L"Interface\\") + events})
        EXPECT_EQ(read(gone, nullptr), L"<missing>") << std::string(gone.begin(), gone.end());
    // CLSID and AppID hold other programs' entries too, so only the subkeys may go.
    EXPECT_NE(read(L"CLSID", nullptr), L"<missing>") << "the shared keys stay";
    EXPECT_NE(read(L"AppID", nullptr), L"<missing>");
    win32::ResetRegistryStore();
}

} // namespace
