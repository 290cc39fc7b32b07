/*
 * Drives an edit, a multi-line edit and a rich edit in a test dialog the way a user would, then
 * checks text, selection, clipboard and the commands the dialog received. The fixture gives every
 * test its own dialog, and the recorder gathers pairs of control id and notification code. Typed
 * characters are only queued, so a test pumps the dialog before it looks at the result, while text
 * set from code takes effect at once. Counting the recorded commands tells the user's edits from
 * changes made by code.
 */
#include "ControlTestSupport.h"

#include <win32/clipboard.h>
#include <win32/edit.h>
#include <win32/rich_edit.h>

#include <gtest/gtest.h>

#include <string>

using namespace controls_testing;

namespace {

// The buffer has one element more than the reported length for the terminator, then shrinks to the
// count really copied, which leaves the terminator out: "abc" takes 4 elements and ends with 3.
std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The positions come back through the two pointers because the message's own result packs them
// into 16 bits each. The end is exclusive, so equal values mean a caret with nothing selected.
std::pair<DWORD, DWORD> Selection(HWND edit)
{
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

// Posts the characters without any key messages, so nothing is translated on the way. They reach
// the edit when the queue is next pumped.
void Type(HWND edit, const std::wstring& text)
{
    for (wchar_t c : text)
        PostMessageW(edit, WM_CHAR, c, 1);
}

class EditTest : public testing::Test {
protected:
    void SetUp() override
    {
        dialog_ = MakeDialog(100, recorder_);
        edit_ = GetDlgItem(dialog_, 12);
        notes_ = GetDlgItem(dialog_, 18);
        // Key takes no window, so the tests rely on the focus to choose the control; those that
        // use another control move the focus first.
        SetFocus(edit_);
    }
    // Runs before the fixture's members are destroyed, so the recorder still exists while the
    // dialog goes away.
    void TearDown() override { DestroyWindow(dialog_); }

    // Gives a running total since the dialog was made or the commands were last cleared; calling
    // it resets nothing.
    int Changes(int id) const
    {
        int count = 0;
        for (auto command : recorder_.commands)
            count += command == std::make_pair(id, static_cast<int>(EN_CHANGE));
        return count;
    }

    Recorder recorder_;
    HWND dialog_ = nullptr;
    HWND edit_ = nullptr;
    HWND notes_ = nullptr;
};

TEST_F(EditTest, TypingSelectingCuttingAndPastingCountsEachChange)
{
    SetWindowTextW(edit_, L"slide");
    EXPECT_EQ(Changes(12), 0) << "text set from code is not a change of the user's";
    Key(VK_END);
    Type(edit_, L"s!");
    Pump(dialog_);
    EXPECT_EQ(TextOf(edit_), L"slides!");
    EXPECT_EQ(Changes(12), 2);
    Key(VK_BACK); // the key makes the character that deletes
    Pump(dialog_);
    EXPECT_EQ(TextOf(edit_), L"slides");
    // Shift with the arrows selects from the caret; Home goes to the start.
    WithKey(dialog_, VK_SHIFT, [&] {
        Key(VK_LEFT);
        Key(VK_LEFT);
        Pump(dialog_);
    });
    // The caret stood at 6, behind "slides", and two steps left took it to 4, so the range covers
    // "es".
    EXPECT_EQ(Selection(edit_), std::make_pair(4u, 6u));
    PostMessageW(edit_, WM_CHAR, 24, 1); // Ctrl+X
    Pump(dialog_);
    EXPECT_EQ(TextOf(edit_), L"slid");
    EXPECT_EQ(win32::GetClipboardText(), L"es");
    Key(VK_HOME);
    PostMessageW(edit_, WM_CHAR, 22, 1); // Ctrl+V
    Pump(dialog_);
    EXPECT_EQ(TextOf(edit_), L"esslid");
    // Home put the caret at 0 and the two pasted characters moved it to 2. Shift with End then
    // selects 2 to 6, and Delete removes "slid" as one change.
    EXPECT_EQ(Selection(edit_), std::make_pair(2u, 2u));
    WithKey(dialog_, VK_SHIFT, [&] {
        Key(VK_END);
        Pump(dialog_);
    });
    Key(VK_DELETE);
    Pump(dialog_);
    EXPECT_EQ(TextOf(edit_), L"es");
    // two typed, Backspace, cut, paste and Delete
    EXPECT_EQ(Changes(12), 6);
    EXPECT_TRUE(SendMessageW(edit_, EM_GETMODIFY, 0, 0));
    // A replacement from code is not reported either.
    SendMessageW(edit_, EM_SETSEL, 0, -1);
    // The range 0 to -1 selects the whole text, so just "x" is left.
    SendMessageW(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x"));
    EXPECT_EQ(TextOf(edit_), L"x");
    EXPECT_EQ(Changes(12), 6);
}

TEST_F(EditTest, TheLimitHoldsWhatTheUserTypesButNotWhatCodeSets)
{
    SendMessageW(edit_, EM_LIMITTEXT, 4, 0);
    SetWindowTextW(edit_, L"");
    Type(edit_, L"123456");
    Pump(dialog_);
    EXPECT_EQ(TextOf(edit_), L"1234");
    int maxText = 0;
    for (auto command : recorder_.commands)
        maxText += command == std::make_pair(12, static_cast<int>(EN_MAXTEXT));
    // "5" and "6" are refused one by one, and each refusal sends its own notification.
    EXPECT_EQ(maxText, 2);
    SetWindowTextW(edit_, L"longer than four");
    EXPECT_EQ(TextOf(edit_), L"longer than four");
}

// Swallows every character but digits and Backspace by returning 0. Everything else goes on to the
// procedure kept in the window's user data, which must be filled before the first message arrives.
LRESULT CALLBACK DigitsOnly(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_CHAR && !(wParam >= L'0' && wParam <= L'9') && wParam != L'\b')
        return 0;
    return CallWindowProcW(previous, window, message, wParam, lParam);
}

TEST_F(EditTest, ASubclassSeesTheCharactersFirst)
{
    // The inner call runs first: it installs DigitsOnly and returns the old procedure, which the
    // outer call stores for it.
    SetWindowLongPtrW(edit_, GWLP_USERDATA,
                      SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DigitsOnly)));
    SetWindowTextW(edit_, L"");
    Type(edit_, L"1a2.5");
    Pump(dialog_);
    EXPECT_EQ(TextOf(edit_), L"125");
}

TEST_F(EditTest, AMultiLineEditKeepsLineEndsAndMovesByLines)
{
    const std::wstring text = L"first\nsecond\r\nthird\rfourth";
    SetWindowTextW(notes_, text.c_str());
    EXPECT_EQ(TextOf(notes_), text) << "line ends stay as they were set";
    EXPECT_EQ(SendMessageW(notes_, EM_GETLINECOUNT, 0, 0), 4);
    // Lines count from 0. "first" and "\n" take 6 characters, "second" and "\r\n" take 8, so
    // "third" starts at 14.
    EXPECT_EQ(SendMessageW(notes_, EM_LINEINDEX, 2, 0), 14);
    // This message takes a character position, not a line number: 15 lies inside "third", whose 5
    // characters are counted without the line end.
    EXPECT_EQ(SendMessageW(notes_, EM_LINELENGTH, 15, 0), 5);
    SetFocus(notes_);
    SendMessageW(notes_, EM_SETSEL, 0, 0);
    Key(VK_DOWN);
    Pump(dialog_);
    EXPECT_EQ(Selection(notes_), std::make_pair(6u, 6u)) << "the start of \"second\"";
    Key(VK_END);
    Key(VK_RIGHT); // over "\r\n" at once
    Pump(dialog_);
    EXPECT_EQ(Selection(notes_), std::make_pair(14u, 14u));
    // Enter types "\r\n" in a multi-line edit that wants it, instead of pressing OK.
    recorder_.commands.clear();
    Key(VK_RETURN);
    Pump(dialog_);
    // The caret was at 14, so the new line end goes in front of "third" and the others stay as
    // they are.
    EXPECT_EQ(TextOf(notes_), L"first\nsecond\r\n\r\nthird\rfourth");
    for (auto command : recorder_.commands)
        EXPECT_NE(command.first, IDOK);
}

TEST_F(EditTest, SelectingWithTheMouse)
{
    SetWindowTextW(edit_, L"narration");
    const LRESULT fourth = SendMessageW(edit_, EM_POSFROMCHAR, 4, 0);
    // The message packs both coordinates into one value. They are read as signed words because a
    // scrolled position can be negative, and the small offsets move the point inside the
    // character.
    const int x = static_cast<SHORT>(LOWORD(fourth)) + 1;
    const int y = static_cast<SHORT>(HIWORD(fourth)) + 2;
    Click(edit_, x, y);
    Pump(dialog_);
    EXPECT_EQ(Selection(edit_), std::make_pair(4u, 4u));
    const LRESULT end = SendMessageW(edit_, EM_POSFROMCHAR, 9, 0);
    // The press anchors the selection at 4, the move with the button held extends it past the last
    // character, and the release ends it at 9.
    PostMessageW(edit_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    PostMessageW(edit_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(LOWORD(end) + 5), static_cast<WORD>(y)));
    PostMessageW(edit_, WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(LOWORD(end) + 5), static_cast<WORD>(y)));
    Pump(dialog_);
    EXPECT_EQ(Selection(edit_), std::make_pair(4u, 9u));
    PostMessageW(edit_, WM_CHAR, 3, 1); // Ctrl+C
    Pump(dialog_);
    EXPECT_EQ(win32::GetClipboardText(), L"ation");
}

TEST_F(EditTest, ARichEditTakesItsDefaultFormatAndReportsChangesOnlyWhenAsked)
{
    HWND rich = GetDlgItem(dialog_, 19);
    EXPECT_EQ(SendMessageW(rich, EM_SETTEXTMODE, TM_PLAINTEXT, 0), 0);
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    SendMessageW(rich, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    // Only the parts named in the mask are applied. Bold is in the mask but not in the effects, so
    // it is switched off, hence the normal weight below.
    format.dwMask = CFM_FACE | CFM_BOLD;
    format.dwEffects = 0;
    std::wcsncpy(format.szFaceName, L"Microsoft Sans Serif", 31);
    EXPECT_EQ(SendMessageW(rich, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)), 1);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(rich, WM_GETFONT, 0, 0)), sizeof(font), &font);
    EXPECT_EQ(std::wstring(font.lfFaceName), L"Microsoft Sans Serif");
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    SetFocus(rich);
    Type(rich, L"a");
    Pump(dialog_);
    EXPECT_EQ(Changes(19), 0) << "the event mask is empty";
    // Adding the flag to the current mask keeps any other events that were asked for. After this
    // "b" is counted, but the text set from code is not.
    SendMessageW(rich, EM_SETEVENTMASK, 0, SendMessageW(rich, EM_GETEVENTMASK, 0, 0) | ENM_CHANGE);
    Type(rich, L"b");
    Pump(dialog_);
    SetWindowTextW(rich, L"from code");
    EXPECT_EQ(Changes(19), 1);
    EXPECT_EQ(TextOf(rich), L"from code");
}

} // namespace
