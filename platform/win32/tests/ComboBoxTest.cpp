/*
 * Exercises a drop-down combo box of three items through messages sent from code, the mouse and
 * the keyboard. The fixture opens dialog 100, fills control 16 and looks up the separate window
 * that holds its list, so tests can aim at the field or the list. Notifications reach the
 * fixture's Recorder as WM_COMMAND entries, and the helpers filter them for this control.
 * Selections made with CB_SETCURSEL add none, so SelectionChanges counts only the user's choices.
 */
#include "ControlTestSupport.h"

#include <win32/combo_box.h>
#include <win32/list_box.h>
#include <win32/message_loop.h>
#include <win32/surface.h>

#include <gtest/gtest.h>

using namespace controls_testing;

namespace {

class ComboBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        dialog_ = MakeDialog(100, recorder_);
        ShowWindow(dialog_, SW_SHOW);
        combo_ = GetDlgItem(dialog_, 16);
        for (const wchar_t* text : {L"Microphone (Default)", L"Line in", L"Headset"})
            SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        // cbSize must be set before the call, as the function uses it to check which structure it
        // was given.
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(GetComboBoxInfo(combo_, &info));
        list_ = info.hwndList;
        // Key posts to the window with the focus, so the keyboard test needs the combo box focused
        // first.
        SetFocus(combo_);
    }
    void TearDown() override { DestroyWindow(dialog_); }

    // Focus changes are left out because they depend on how the test moves the focus, not on the
    // choice being tested. The rest keep their order of arrival.
    std::vector<int> Notifications() const
    {
        std::vector<int> codes;
        for (auto command : recorder_.commands)
            if (command.first == 16 && command.second != CBN_SETFOCUS && command.second != CBN_KILLFOCUS)
                codes.push_back(command.second);
        return codes;
    }
    int SelectionChanges() const
    {
        int count = 0;
        for (int code : Notifications())
            count += code == CBN_SELCHANGE;
        return count;
    }
    std::wstring Shown() const
    {
        wchar_t text[64] = {};
        GetWindowTextW(combo_, text, 64);
        return text;
    }

    Recorder recorder_;
    HWND dialog_ = nullptr;
    HWND combo_ = nullptr;
    HWND list_ = nullptr;
};

TEST_F(ComboBoxTest, KeepsTheHeightOfItsFieldAndChoosesFromCodeWithoutNotifying)
{
    RECT field{};
    GetClientRect(combo_, &field);
    EXPECT_LT(field.bottom, 30) << "made 80 units high, it shows only its field";
    EXPECT_EQ(SendMessageW(combo_, CB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(Shown(), L"Line in");
    // An index past the last item fails and also clears the selection, so the current index
    // becomes -1 instead of staying 1.
    EXPECT_EQ(SendMessageW(combo_, CB_SETCURSEL, 7, 0), CB_ERR);
    EXPECT_EQ(SendMessageW(combo_, CB_GETCURSEL, 0, 0), -1);
    EXPECT_EQ(SelectionChanges(), 0);
    // The length of "Headset" in characters, without the terminator.
    EXPECT_EQ(SendMessageW(combo_, CB_GETLBTEXTLEN, 2, 0), 7);
    SendMessageW(combo_, CB_SETITEMDATA, 2, 77);
    EXPECT_EQ(SendMessageW(combo_, CB_GETITEMDATA, 2, 0), 77);
}

TEST_F(ComboBoxTest, ChoosingWithTheMouse)
{
    SendMessageW(combo_, CB_SETCURSEL, 0, 0);
    Click(combo_, 10, 5);
    Pump(dialog_);
    EXPECT_TRUE(SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_TRUE(IsWindowVisible(list_));
    RECT combo{}, dropped{};
    GetWindowRect(combo_, &combo);
    GetWindowRect(list_, &dropped);
    EXPECT_EQ(dropped.top, combo.bottom) << "the list drops down under the field";
    EXPECT_EQ(dropped.right - dropped.left, combo.right - combo.left);
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(list_, "dropped_list.png"));
    // The row's rectangle is in the list's client coordinates, the same ones the posted mouse
    // messages use.
    RECT row{};
    SendMessageW(list_, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
    PostMessageW(list_, WM_MOUSEMOVE, 0, MAKELPARAM(5, static_cast<WORD>(row.top + 2)));
    Click(list_, 5, row.top + 2);
    Pump(dialog_);
    EXPECT_FALSE(SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_FALSE(IsWindowVisible(list_));
    EXPECT_EQ(SendMessageW(combo_, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(Shown(), L"Headset");
    // The list closes before the choice is reported, so a handler of CBN_SELCHANGE already finds
    // it closed.
    EXPECT_EQ(Notifications(), (std::vector<int>{CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELENDOK, CBN_SELCHANGE}));
    // A press outside the open list closes it unchanged.
    Click(combo_, 10, 5);
    Pump(dialog_);
    // The cast keeps the low 16 bits of -40, which the receiver reads back as a signed y above the
    // list's top edge.
    PostMessageW(list_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, static_cast<WORD>(-40)));
    Pump(dialog_);
    EXPECT_FALSE(SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessageW(combo_, CB_GETCURSEL, 0, 0), 2);
    // Still the one change from the first choice; the second opening added none.
    EXPECT_EQ(SelectionChanges(), 1);
}

TEST_F(ComboBoxTest, ChoosingWithTheKeyboard)
{
    SendMessageW(combo_, CB_SETCURSEL, 0, 0);
    // With the list closed, an arrow key changes the selection at once and notifies for each step.
    Key(VK_DOWN);
    Pump(dialog_);
    EXPECT_EQ(SendMessageW(combo_, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SelectionChanges(), 1);
    Key(VK_DOWN);
    Key(VK_DOWN); // past the end: stays
    Pump(dialog_);
    EXPECT_EQ(SendMessageW(combo_, CB_GETCURSEL, 0, 0), 2);
    // Two presses but one more change: the step from 1 to 2 counts, the one past the end does not.
    EXPECT_EQ(SelectionChanges(), 2);
    // A typed letter selects the item that starts with it, whatever its case, here moving from
    // index 2 back to 0.
    PostMessageW(combo_, WM_CHAR, L'm', 1);
    Pump(dialog_);
    EXPECT_EQ(Shown(), L"Microphone (Default)");
    // F4 opens; the arrows move inside the list; Escape closes it unchanged, and not the dialog.
    recorder_.commands.clear();
    Key(VK_F4);
    Key(VK_DOWN);
    Pump(dialog_);
    EXPECT_TRUE(SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0));
    Key(VK_ESCAPE);
    Pump(dialog_);
    EXPECT_FALSE(SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0));
    // The Down key had moved the highlight to index 1, but Escape drops that and index 0 stays
    // chosen.
    EXPECT_EQ(SendMessageW(combo_, CB_GETCURSEL, 0, 0), 0);
    for (auto command : recorder_.commands)
        EXPECT_NE(command.first, IDCANCEL);
    // Alt+Down opens, Enter takes the highlighted item.
    PostMessageW(combo_, WM_SYSKEYDOWN, VK_DOWN, 1 | (1 << 29));
    Key(VK_DOWN);
    Key(VK_RETURN);
    Pump(dialog_);
    EXPECT_FALSE(SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessageW(combo_, CB_GETCURSEL, 0, 0), 1);
    // The count started again at the clear above, so this one change is Enter's, and the Escape
    // round added nothing.
    EXPECT_EQ(SelectionChanges(), 1);
    for (auto command : recorder_.commands)
        EXPECT_NE(command.first, IDOK);
}

} // namespace
