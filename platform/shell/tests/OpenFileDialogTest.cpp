/*
 * Drives the open-file dialog without a person at the screen. Each test installs a policy, a
 * callback that receives the dialog's window and plays the user by setting text, clicking entries
 * and sending commands. GetOpenFileNameW then returns, and the test checks the buffer, offsets and
 * filter index written to the structure. The fixture supplies the files, the structure and a hook
 * whose observations collect in a global log.
 */
#include <shell/open_file_dialog.h>

#include <win32/button.h>
#include <win32/combo_box.h>
#include <win32/dialog.h>
#include <win32/message_box.h>
#include <win32/resource.h>
#include <win32/surface.h>
#include <win32/window.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kPanelTemplate = 316;
constexpr int kCopyCheckBox = 1000;
// Pairs of label and patterns, each NUL-terminated; the literal's own final NUL closes the list.
// The upper-case MP3 must still match c.mp3.
constexpr wchar_t kAudioFilter[] = L"Audio files\0*.wav;*.MP3\0All files\0*.*\0";

struct HookLog {
    bool initialised = false;
    bool sawTheStructure = false;
    std::vector<int> commands;
};
// The hook is a plain function pointer and can capture nothing, so it records here. SetUp clears
// it for each test.
HookLog hookLog;

UINT_PTR Hook(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        hookLog.initialised = true;
        // WM_INITDIALOG passes the caller's structure in lParam; the 77 stored by SetUp identifies
        // it.
        const auto* open = reinterpret_cast<const OPENFILENAMEW*>(lParam);
        hookLog.sawTheStructure = open && open->lCustData == 77;
    }
    if (message == WM_COMMAND)
        hookLog.commands.push_back(LOWORD(wParam));
    // Zero leaves the message to the dialog's default handling.
    return 0;
}

class OpenFileDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        hookLog = HookLog{};
        for (const char* name : {"a.wav", "b.wav", "c.mp3", "notes.txt"})
            std::ofstream(folder.LinuxPath() + "/" + name) << "x";
        std::filesystem::create_directory(folder.LinuxPath() + "/takes");
        std::ofstream(folder.LinuxPath() + "/takes/d.wav") << "x";
        initialDir = folder.Path();
        open.lStructSize = sizeof(open);
        open.lpstrFilter = kAudioFilter;
        // The structure points into the fixture's own members, so buffer and initialDir must not
        // be reallocated before the call.
        open.lpstrFile = buffer.data();
        open.nMaxFile = static_cast<DWORD>(buffer.size());
        open.lpstrInitialDir = initialDir.c_str();
        // The template and hook flags are what make lpTemplateName and lpfnHook count.
        open.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_ENABLETEMPLATE |
                     OFN_ENABLEHOOK;
        open.hInstance = GetModuleHandleW(nullptr);
        open.lpTemplateName = MAKEINTRESOURCEW(kPanelTemplate);
        open.lpfnHook = Hook;
        open.lCustData = 77;
    }
    void TearDown() override
    {
        // Policies outlive the test body and may hold references to its locals, so they are
        // removed before another test can run them.
        shell::SetOpenFileDialogPolicy(nullptr);
        win32::SetMessageBoxPolicy(nullptr);
    }

    /// The NUL-separated strings of the result.
    std::vector<std::wstring> Result() const
    {
        std::vector<std::wstring> parts;
        // Steps over each string and its NUL until it meets an empty one. A folder followed by
        // b.wav and c.mp3 gives three parts; a single full path gives one.
        for (const wchar_t* p = buffer.data(); *p; p += parts.back().size() + 1)
            parts.emplace_back(p);
        return parts;
    }

    win32_testing::ScratchFolder folder;
    std::wstring initialDir;
    std::vector<wchar_t> buffer = std::vector<wchar_t>(4096, L'\0');
    OPENFILENAMEW open{};
};

TEST_F(OpenFileDialogTest, TwoFilesComeBackInExplorerFormAndTheHookSeesItsPanel)
{
    std::vector<std::wstring> shown;
    shell::SetOpenFileDialogPolicy([&](HWND dialog) {
        shown = shell::GetOpenFileDialogFiles(dialog);
        HWND panel = shell::GetOpenFileDialogPanel(dialog);
        // A failed ASSERT leaves only this callback, not the test around it.
        ASSERT_NE(panel, nullptr);
        // BM_CLICK toggles the box and notifies its parent panel, which is how the control's id
        // reaches the hook's command log.
        SendMessageW(GetDlgItem(panel, kCopyCheckBox), BM_CLICK, 0, 0);
        EXPECT_TRUE(IsDlgButtonChecked(panel, kCopyCheckBox));
        SetDlgItemTextW(dialog, shell::kOpenFileName, L"\"b.wav\" \"c.mp3\"");
        // RDW_UPDATENOW paints before the call returns, so the saved picture shows the new text.
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_TRUE(win32::SaveWindowSurfacePng(dialog, "open-file-dialog.png"));
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    ASSERT_TRUE(GetOpenFileNameW(&open));
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"a.wav", L"b.wav", L"c.mp3"})); // the filter leaves notes.txt out
    EXPECT_EQ(Result(), (std::vector<std::wstring>{folder.Path(), L"b.wav", L"c.mp3"}));
    // With several files the buffer holds the folder, a NUL, then the names, so the first name
    // starts one past the folder's length.
    EXPECT_EQ(open.nFileOffset, folder.Path().size() + 1);
    EXPECT_EQ(open.nFilterIndex, 1u);
    EXPECT_TRUE(hookLog.initialised);
    EXPECT_TRUE(hookLog.sawTheStructure);
    EXPECT_EQ(hookLog.commands, (std::vector<int>{kCopyCheckBox}));
}

TEST_F(OpenFileDialogTest, AUserBrowsesIntoAFolderAndPicksOneFile)
{
    shell::SetOpenFileDialogPolicy([&](HWND dialog) {
        // With true as the last argument the click enters the folder, and on a file it also
        // accepts the choice, so no IDOK is sent here.
        ASSERT_TRUE(shell::ClickOpenFileDialogEntry(dialog, shell::kOpenFolderList, L"takes", true));
        EXPECT_EQ(shell::GetOpenFileDialogFiles(dialog), (std::vector<std::wstring>{L"d.wav"}));
        ASSERT_TRUE(shell::ClickOpenFileDialogEntry(dialog, shell::kOpenFileList, L"d.wav", true));
    });
    ASSERT_TRUE(GetOpenFileNameW(&open));
    const std::wstring expected = folder.Path(L"takes\\d.wav");
    EXPECT_EQ(Result(), (std::vector<std::wstring>{expected}));
    // Offsets count from the start of the full path: "d.wav" is its last 5 characters and "wav"
    // its last 3.
    EXPECT_EQ(open.nFileOffset, expected.size() - 5);
    EXPECT_EQ(open.nFileExtension, expected.size() - 3);
}

TEST_F(OpenFileDialogTest, ChangingTheFilterShowsItsFiles)
{
    shell::SetOpenFileDialogPolicy([&](HWND dialog) {
        HWND filters = GetDlgItem(dialog, shell::kOpenFilterList);
        // CB_SETCURSEL sends no notification of its own, so the CBN_SELCHANGE a user would cause
        // is sent by hand. Index 1 here is zero-based, while nFilterIndex counts from 1 and ends
        // as 2.
        SendMessageW(filters, CB_SETCURSEL, 1, 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(shell::kOpenFilterList, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(filters));
        // The four files in the top folder; the takes folder is not counted.
        EXPECT_EQ(shell::GetOpenFileDialogFiles(dialog).size(), 4u);
        ASSERT_TRUE(shell::ClickOpenFileDialogEntry(dialog, shell::kOpenFileList, L"notes.txt", false));
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    ASSERT_TRUE(GetOpenFileNameW(&open));
    EXPECT_EQ(Result(), (std::vector<std::wstring>{folder.Path(L"notes.txt")}));
    EXPECT_EQ(open.nFilterIndex, 2u);
}

TEST_F(OpenFileDialogTest, ATooSmallBufferFailsWithTheSizeItNeeds)
{
    // Only the declared size shrinks; the real buffer keeps its 4096 characters.
    open.nMaxFile = 10;
    shell::SetOpenFileDialogPolicy([](HWND dialog) {
        SetDlgItemTextW(dialog, shell::kOpenFileName, L"\"a.wav\" \"b.wav\"");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_FALSE(GetOpenFileNameW(&open));
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
    // On this error the first character holds the required length: the folder and its NUL, 6 for
    // each five-letter name with its NUL, and 1 for the closing NUL.
    EXPECT_EQ(static_cast<size_t>(buffer[0]), folder.Path().size() + 1 + 6 + 6 + 1);
}

TEST_F(OpenFileDialogTest, CancelAndAMissingFileChooseNothing)
{
    std::vector<std::wstring> warnings;
    // Answers the warning box at once and keeps its text for the checks below.
    win32::SetMessageBoxPolicy([&](const win32::MessageBoxRequest& request) {
        warnings.push_back(request.text);
        return IDOK;
    });
    shell::SetOpenFileDialogPolicy([](HWND dialog) {
        SetDlgItemTextW(dialog, shell::kOpenFileName, L"missing.wav");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0); // refused: the dialog stays
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_FALSE(GetOpenFileNameW(&open));
    // Zero tells a cancelled dialog apart from a failed one, as both return FALSE.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    ASSERT_EQ(warnings.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // warning begins with the file name.
    EXPECT_EQ(warnings.front().rfind(L"missing.wav", 0), 0u);
    EXPECT_EQ(buffer[0], L'\0');
}

} // namespace
