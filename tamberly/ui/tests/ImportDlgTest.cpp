/*
 * Drives the audio and video import dialogs through a policy callback that receives the open-file
 * dialog's window and plays the user. The callback reads and sets the controls on the extra panel,
 * picks files and ends the dialog. Once DoModal has returned, the tests compare what the dialog
 * hands back with what it left in the settings. The filter test at the end needs no window.
 */
#include "DialogTestFixture.h"

#include <tamberly_ui/ImportDlg.h>

#include <libtamberly/Settings.h>

#include <win32/button.h>
#include <win32/combo_box.h>
#include <win32/dialog.h>
#include <win32/message.h>
#include <win32/window.h>
#include <win32_testing/scratch_folder.h>

#include <fstream>
#include <vector>

using libtamberly::import::CImportAudioDlg;
using libtamberly::import::CImportDlg;
using libtamberly::import::CImportVideoDlg;
using namespace tamberly_ui_testing;

namespace {

// Each test gets its own settings and a scratch folder with three one-byte files to choose from.
class ImportDlgTest : public CDialogTest {
protected:
    void SetUp() override
    {
        CDialogTest::SetUp();
        for (const char* name : {"a.wav", "b.wav", "clip.avi"})
            std::ofstream(folder_.LinuxPath() + "/" + name) << "x";
    }
    void TearDown() override
    {
        // The callbacks capture locals of the test by reference, so the policy must not outlive
        // the test.
        shell::SetOpenFileDialogPolicy(nullptr);
        CDialogTest::TearDown();
    }

    win32_testing::ScratchFolder folder_;
    libtamberly::CSettings settings_;
};

TEST_F(ImportDlgTest, SeveralFilesComeBackAsFullPathsWithTheChosenPositionAndCopyOption)
{
    settings_.SetLastAudioFolder(folder_.Path());
    std::vector<std::wstring> items;
    std::wstring label;
    std::wstring copyText;
    shell::SetOpenFileDialogPolicy([&](HWND dialog) {
        HWND panel = shell::GetOpenFileDialogPanel(dialog);
        ASSERT_NE(panel, nullptr);
        items = ListItems(panel, CImportDlg::IDC_POSITION);
        // Item 1 is the cursor position, selected although this test has stored no position.
        EXPECT_EQ(SendMessageW(GetDlgItem(panel, CImportDlg::IDC_POSITION), CB_GETCURSEL, 0, 0), 1);
        label = ItemText(panel, 1002);
        copyText = ItemText(panel, CImportDlg::IDC_COPY);
        SendMessageW(GetDlgItem(panel, CImportDlg::IDC_COPY), BM_CLICK, 0, 0);
        ChooseListItem(panel, CImportDlg::IDC_POSITION, 2);
        // Several names go into the box each in its own quotes and without a folder; the dialog
        // has to give them back as full paths.
        SetDlgItemTextW(dialog, shell::kOpenFileName, L"\"a.wav\" \"b.wav\"");
        SavePicture(dialog, "import-audio-dialog.png");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    CImportAudioDlg dialog(settings_, true);
    ASSERT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_EQ(items, (std::vector<std::wstring>{L"At the start of the current slide", L"At the cursor position",
                                                L"After the last track"}));
    EXPECT_EQ(label, L"Insert imported audio:");
    EXPECT_EQ(copyText, L"Copy to the presentation resource folder");
    EXPECT_EQ(dialog.GetFileNames(), (std::vector<std::wstring>{folder_.Path(L"a.wav"), folder_.Path(L"b.wav")}));
    EXPECT_TRUE(dialog.GetCopyToResourceFolder());
    EXPECT_EQ(dialog.GetInsertPosition(), 2);
    EXPECT_EQ(settings_.GetCopyImportedAudio(), true);
    EXPECT_EQ(settings_.GetImportAudioPosition(), 2);
    EXPECT_EQ(settings_.GetLastAudioFolder(), folder_.Path());

    // The next audio import opens where this one left off.
    shell::SetOpenFileDialogPolicy([&](HWND dialog) {
        HWND panel = shell::GetOpenFileDialogPanel(dialog);
        EXPECT_EQ(IsDlgButtonChecked(panel, CImportDlg::IDC_COPY), BST_CHECKED);
        EXPECT_EQ(SendMessageW(GetDlgItem(panel, CImportDlg::IDC_POSITION), CB_GETCURSEL, 0, 0), 2);
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    // Built from the same settings as the first dialog, so the checked box and position 2 that its
    // callback sees are what the first OK stored.
    CImportAudioDlg again(settings_, true);
    EXPECT_EQ(again.DoModal(nullptr), IDCANCEL);
    EXPECT_TRUE(again.GetFileNames().empty());
}

TEST_F(ImportDlgTest, OneVideoFileGivesItsPathAndItsFolderWithoutTheCurrentSlideChoice)
{
    settings_.SetLastVideoFolder(folder_.Path());
    // Position 0 is the start of the current slide, which this dialog does not offer; the
    // selection has to land on an item that exists.
    settings_.SetImportVideoPosition(0);
    std::vector<std::wstring> items;
    int selected = -1;
    shell::SetOpenFileDialogPolicy([&](HWND dialog) {
        HWND panel = shell::GetOpenFileDialogPanel(dialog);
        items = ListItems(panel, CImportDlg::IDC_POSITION);
        selected = static_cast<int>(SendMessageW(GetDlgItem(panel, CImportDlg::IDC_POSITION), CB_GETCURSEL, 0, 0));
        SavePicture(dialog, "import-video-dialog.png");
        // Activating the entry takes the place of IDOK, which this callback does not send.
        ASSERT_TRUE(shell::ClickOpenFileDialogEntry(dialog, shell::kOpenFileList, L"clip.avi", true));
    });
    CImportVideoDlg dialog(settings_, false);
    ASSERT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_EQ(items, (std::vector<std::wstring>{L"At the cursor position", L"After the last track"}));
    EXPECT_EQ(selected, 0) << "the cursor-position item";
    EXPECT_EQ(dialog.GetFileNames(), (std::vector<std::wstring>{folder_.Path(L"clip.avi")}));
    // Positions keep their numbers when the current-slide item is left out: the list's item 0 is
    // the cursor position here, and it comes back as 1, as in the audio list.
    EXPECT_EQ(dialog.GetInsertPosition(), 1);
    EXPECT_EQ(settings_.GetLastVideoFolder(), folder_.Path());
    EXPECT_FALSE(settings_.GetCopyImportedVideo());
}

TEST_F(ImportDlgTest, CancelStoresNothing)
{
    settings_.SetLastAudioFolder(folder_.Path());
    shell::SetOpenFileDialogPolicy([](HWND dialog) {
        // The box is clicked before the cancel, so a dialog that wrote to the settings at the
        // click would be caught.
        SendMessageW(GetDlgItem(shell::GetOpenFileDialogPanel(dialog), CImportDlg::IDC_COPY), BM_CLICK, 0, 0);
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    CImportAudioDlg dialog(settings_, true);
    EXPECT_EQ(dialog.DoModal(nullptr), IDCANCEL);
    EXPECT_FALSE(settings_.GetCopyImportedAudio());
    EXPECT_EQ(settings_.GetLastAudioFolder(), folder_.Path());
}

TEST(ImportFilterTest, TheFilterAlwaysEndsWithTwoNuls)
{
    using namespace std::string_literals;
    // Each bar becomes a nul, and the end is brought to two: the first text ends in a bar and
    // gains one nul, the second has no final bar and gains both. The s suffix keeps the embedded
    // nuls; built from a plain literal, the expected string would stop after "Audio".
    const struct {
        std::wstring translated;
        std::wstring filter;
    } cases[] = {
        {L"Audio|*.wav|All|*.*|", L"Audio\0*.wav\0All\0*.*\0\0"s},
        {L"Audio|*.wav", L"Audio\0*.wav\0\0"s},
        {L"", L"All files\0*.*\0\0"s},
    };
    // The texts are ASCII, so narrowing them character by character for the message loses nothing.
    for (const auto& c : cases)
        EXPECT_EQ(CImportDlg::MakeFilter(c.translated), c.filter)
            << std::string(c.translated.begin(), c.translated.end());
}

} // namespace
