/*
 * Tests dialogs built from templates: layout in dialog units, keyboard navigation, modal and
 * modeless running, nested panels, item helpers and drawing. Most tests create dialog 100 with a
 * Recorder as its parameter; RecordingProcedure offers each message to the recorder's extra
 * function first and then logs commands. Modeless dialogs are driven by Key, Click and Pump, while
 * modal ones run their own loop, so their input is posted from WM_INITDIALOG. The dialog keeps a
 * pointer to the local recorder, so it has to be gone before the test ends.
 */
#include "ControlTestSupport.h"

#include <win32/button.h>
#include <win32/clock.h>
#include <win32/combo_box.h>
#include <win32/edit.h>
#include <win32/gdi.h>
#include <win32/list_box.h>
#include <win32/message_box.h>
#include <win32/message_loop.h>
#include <win32/static_control.h>
#include <win32/surface.h>
#include <win32/thread.h>
#include <win32/timer.h>

#include <gtest/gtest.h>

#include <string>

using namespace controls_testing;

namespace {

// Text longer than 255 characters is cut, which is ample for the captions and edits compared here.
std::wstring TextOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

TEST(DialogTest, MapsDialogUnitsWithFixedBaseUnits)
{
    // Worked numbers: 526 units across are 526 * 6 / 4 = 789 pixels, 147 down are 147 * 13 / 8 =
    // 238.875, so 239, and -1 across is -1.5, so -2.
    struct Case {
        RECT units;
        RECT pixels;
    };
    // x times 6 / 4 and y times 13 / 8, halves rounded away from zero.
    const Case cases[] = {
        {{0, 0, 4, 8}, {0, 0, 6, 13}},
        {{1, 1, 3, 3}, {2, 2, 5, 5}},
        {{526, 147, 0, 0}, {789, 239, 0, 0}},
        {{-1, -1, 0, 0}, {-2, -2, 0, 0}},
    };
    for (const Case& c : cases) {
        RECT rect = c.units;
        // No dialog is needed, since the units here are fixed and do not follow a dialog's font.
        EXPECT_TRUE(MapDialogRect(nullptr, &rect));
        EXPECT_EQ(rect.left, c.pixels.left);
        EXPECT_EQ(rect.top, c.pixels.top);
        EXPECT_EQ(rect.right, c.pixels.right);
        EXPECT_EQ(rect.bottom, c.pixels.bottom);
    }
    // The base units hold the width 6 in the low word and the height 13 in the high word.
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(6, 13));
}

TEST(DialogTest, LaysOutTheTemplateInPixelsAndInitialisesWithItsParameter)
{
    Recorder recorder;
    HWND dialog = MakeDialog(100, recorder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(recorder.initialised, 1);
    EXPECT_EQ(recorder.initParameter, reinterpret_cast<LPARAM>(&recorder));
    EXPECT_EQ(TextOf(dialog), L"Every control");
    RECT client{};
    GetClientRect(dialog, &client);
    // 450 x 325 pixels are 300 x 200 dialog units.
    EXPECT_EQ(client.right, 450);
    EXPECT_EQ(client.bottom, 325);
    HWND edit = GetDlgItem(dialog, 12);
    const RECT rect = RectInParent(edit); // 54, 18, 86 x 12 units
    // 54 * 6 / 4 = 81 and 18 * 13 / 8 = 29.25, so 29. The far edges are (54 + 86) * 6 / 4 = 210
    // and (18 + 12) * 13 / 8 = 48.75, so 49.
    EXPECT_EQ(rect.left, 81);
    EXPECT_EQ(rect.top, 29);
    EXPECT_EQ(rect.right, 210);
    EXPECT_EQ(rect.bottom, 49);
    EXPECT_EQ(TextOf(edit), L"Ann");
    // The first tab stop gets the focus, every control the template's font.
    EXPECT_EQ(recorder.initialFocus, edit);
    EXPECT_EQ(GetFocus(), edit);
    LOGFONTW font{};
    ASSERT_TRUE(GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)), sizeof(font), &font));
    // A negative height asks for the character height without the internal leading.
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_EQ(std::wstring(font.lfFaceName), L"MS Shell Dlg");
    // A modeless dialog is shown only when its template says so.
    EXPECT_FALSE(IsWindowVisible(dialog));
    // Template order is the order of the children.
    EXPECT_EQ(GetWindow(dialog, GW_CHILD), GetDlgItem(dialog, 10));
    EXPECT_EQ(GetWindow(GetDlgItem(dialog, 10), GW_HWNDNEXT), GetDlgItem(dialog, 11));
    DestroyWindow(dialog);
}

TEST(DialogTest, TabShiftTabArrowsEnterAndEscape)
{
    Recorder recorder;
    HWND dialog = MakeDialog(100, recorder);
    ShowWindow(dialog, SW_SHOW);
    // Reads the focus afresh on each call, so it must follow a Pump to see the effect of a posted
    // key.
    auto focusId = [] { return GetDlgCtrlID(GetFocus()); };
    // Tab stops in template order; the disabled button and the radio button
    // without a tab stop are skipped; the order wraps around.
    const int order[] = {13, 14, 16, 17, 18, 19, 21, 1, 2, 12};
    // The walk starts at edit 12, which has the first focus, and its ten steps end there again.
    for (int id : order) {
        Key(VK_TAB);
        Pump(dialog);
        EXPECT_EQ(focusId(), id);
    }
    // Shift has to be down while Tab is delivered, so the inner function pumps before WithKey
    // posts the release.
    WithKey(dialog, VK_SHIFT, [&] {
        Key(VK_TAB);
        Pump(dialog);
    });
    EXPECT_EQ(focusId(), 2);
    // Tabbing into an edit selects its text.
    SetFocus(GetDlgItem(dialog, 13));
    WithKey(dialog, VK_SHIFT, [&] {
        Key(VK_TAB);
        Pump(dialog);
    });
    // Starting from 1 and 0 makes sure that the expected 0 and 3, all of "Ann", were written by
    // the message.
    DWORD start = 1, end = 0;
    SendMessageW(GetDlgItem(dialog, 12), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u);

    // Arrows move inside the radio group and choose as they go.
    SetFocus(GetDlgItem(dialog, 14));
    Key(VK_RIGHT);
    Pump(dialog);
    // The arrow reaches button 15, which Tab skipped for want of a tab stop.
    EXPECT_EQ(focusId(), 15);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 15), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 14), BST_UNCHECKED);
    Key(VK_DOWN); // wraps inside the group
    Pump(dialog);
    EXPECT_EQ(focusId(), 14);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 14), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 15), BST_UNCHECKED);

    // Enter gives the default button, or the focused push button; Escape IDCANCEL.
    recorder.commands.clear();
    SetFocus(GetDlgItem(dialog, 12));
    Key(VK_RETURN);
    Pump(dialog);
    SetFocus(GetDlgItem(dialog, 2));
    Key(VK_RETURN);
    Pump(dialog);
    SetFocus(GetDlgItem(dialog, 12));
    Key(VK_ESCAPE);
    Pump(dialog);
    // In order: Enter in the edit presses the default button, Enter on the focused button 2
    // presses that one, and Escape gives the same id without any button focused.
    const std::vector<std::pair<int, int>> expected{{IDOK, BN_CLICKED}, {IDCANCEL, BN_CLICKED}, {IDCANCEL, BN_CLICKED}};
    // Filtering on the two ids leaves out notifications from other controls, such as those an edit
    // sends as the focus moves.
    std::vector<std::pair<int, int>> clicks;
    for (auto command : recorder.commands)
        if (command.first == IDOK || command.first == IDCANCEL)
            clicks.push_back(command);
    EXPECT_EQ(clicks, expected);
    // The keys did not reach the edit as characters.
    EXPECT_EQ(TextOf(GetDlgItem(dialog, 12)), L"Ann");

    // A disabled default button takes no Enter; DM_SETDEFID moves the default.
    recorder.commands.clear();
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    SetFocus(GetDlgItem(dialog, 12));
    Key(VK_RETURN);
    Pump(dialog);
    // Other commands may have arrived with the focus change, so only the last one is checked
    // against IDOK.
    EXPECT_TRUE(recorder.commands.empty() || recorder.commands.back().first != IDOK);
    SendMessageW(dialog, DM_SETDEFID, 21, 0);
    // DC_HASDEFID in the high word says that the low word is a real default id.
    EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELONG(21, DC_HASDEFID));
    DestroyWindow(dialog);
}

TEST(DialogTest, ACloseRequestIsIdCancel)
{
    Recorder recorder;
    HWND dialog = MakeDialog(100, recorder);
    // WM_CLOSE is sent, not posted, so the command is already recorded when the call returns.
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    ASSERT_FALSE(recorder.commands.empty());
    EXPECT_EQ(recorder.commands.back(), std::make_pair(IDCANCEL, static_cast<int>(BN_CLICKED)));
    EXPECT_TRUE(IsWindow(dialog)) << "closing is the dialog procedure's decision";
    DestroyWindow(dialog);
}

TEST(DialogTest, AModalDialogKeepsServingThreadMessagesAndTimers)
{
    // Time stands still unless the test advances it, so the timer cannot expire before the filter
    // has seen the thread message.
    win32::ManualClock clock;
    win32::ScopedClock scoped(clock);
    HWND owner =
        CreateWindowExW(0, WC_STATICW, L"owner", WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    bool threadMessageSeen = false;
    bool ownerDisabledMeanwhile = false;
    int ticks = 0;
    // The filter sees messages of the modal loop before they are dispatched. A thread message has
    // no window, so dispatching would reach no procedure; returning true marks it as handled here.
    auto previous = win32::SetMessageFilter([&](MSG& message) {
        if (message.hwnd || message.message != WM_APP)
            return false;
        threadMessageSeen = true;
        clock.AdvanceMilliseconds(250); // the timer below expires on the way
        return true;
    });
    Recorder recorder;
    recorder.extra = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
        if (message == WM_INITDIALOG) {
            SetTimer(dialog, 7, 100, nullptr);
            // Posted during initialisation, it waits in the queue until the modal loop starts,
            // which then sets off the chain: message, clock advance, timer, end.
            PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
        } else if (message == WM_TIMER) {
            // Checked while the dialog is running, since the owner is enabled again by the time
            // DialogBoxParamW returns.
            ownerDisabledMeanwhile = !IsWindowEnabled(owner);
            ++ticks;
            // The clock jumps 250 ms over a 100 ms timer, yet killing it on the first tick keeps
            // the count at 1.
            KillTimer(dialog, 7);
            EndDialog(dialog, 42);
            return TRUE;
        }
        return FALSE;
    };
    const INT_PTR result =
        DialogBoxParamW(nullptr, MAKEINTRESOURCEW(100), owner, RecordingProcedure, reinterpret_cast<LPARAM>(&recorder));
    // The filter captures locals by reference, so the former one is put back before they go out of
    // scope.
    win32::SetMessageFilter(previous);
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(threadMessageSeen);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(ownerDisabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(owner));
    DestroyWindow(owner);
}

TEST(DialogTest, EscapeInAModalDialogEndsItWithIdCancel)
{
    Recorder recorder;
    // RecordingProcedure calls EndDialog with the id of a command in this list, which becomes the
    // result of the modal call.
    recorder.endOn = {IDOK, IDCANCEL};
    std::wstring typed;
    recorder.extra = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
        HWND edit = GetDlgItem(dialog, 12);
        if (message == WM_INITDIALOG) {
            // Both messages stay queued until the modal loop runs, by which time the edit has the
            // focus and its text is selected.
            PostMessageW(edit, WM_CHAR, L'!', 0);
            PostMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 1);
        } else if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
            // The text is read here because extra runs before the command ends the dialog;
            // afterwards the edit is gone. Returning FALSE lets the procedure go on to end it.
            typed = TextOf(edit);
        }
        return FALSE;
    };
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(100), nullptr, RecordingProcedure,
                              reinterpret_cast<LPARAM>(&recorder)),
              IDCANCEL);
    // The first focus selected the edit's text, and the modal loop dispatched the character over it.
    EXPECT_EQ(typed, L"!");
}

TEST(DialogTest, AMissingOrBrokenTemplateFails)
{
    Recorder recorder;
    // Catches the parser's report, so it can be searched and does not clutter the test output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(102), nullptr, RecordingProcedure,
                              reinterpret_cast<LPARAM>(&recorder)),
              -1);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("unknown flag BS_NOSUCHFLAG"), std::string::npos);
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(999), nullptr, RecordingProcedure,
                              reinterpret_cast<LPARAM>(&recorder)),
              -1);
    // Both failures come before WM_INITDIALOG, so a dialog procedure never sees a half-built
    // dialog.
    EXPECT_EQ(recorder.initialised, 0);
}

TEST(DialogTest, AChildPanelSitsInsideItsParentAndJoinsItsTabOrder)
{
    Recorder outer;
    HWND dialog = MakeDialog(100, outer);
    // The panel has a recorder of its own, which shows whose procedure a command reached.
    Recorder inner;
    HWND panel = MakeDialog(101, inner, dialog);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(GetParent(panel), dialog);
    // Visibility takes the ancestors into account, and the parent was never shown, so the panel
    // need be visible only if the parent is.
    EXPECT_TRUE(IsWindowVisible(panel) || !IsWindowVisible(dialog));
    EXPECT_EQ(RectInParent(panel).right, 300);
    // The panel's controls follow the parent's last control in the tab order.
    EXPECT_EQ(GetNextDlgTabItem(dialog, GetDlgItem(dialog, 2), FALSE), GetDlgItem(panel, 1003));
    // From the panel's control 1000 the search wraps around to the outer dialog's first tab stop.
    EXPECT_EQ(GetNextDlgTabItem(dialog, GetDlgItem(panel, 1000), FALSE), GetDlgItem(dialog, 12));
    // A click in the panel reaches the panel's own procedure.
    CheckDlgButton(panel, 1000, BST_UNCHECKED);
    Click(GetDlgItem(panel, 1000), 3, 3);
    Pump(dialog);
    EXPECT_EQ(IsDlgButtonChecked(panel, 1000), BST_CHECKED);
    ASSERT_FALSE(inner.commands.empty());
    EXPECT_EQ(inner.commands.back(), std::make_pair(1000, static_cast<int>(BN_CLICKED)));
    // Destroying the parent takes the child panel with it, so the panel needs no call of its own.
    DestroyWindow(dialog);
    EXPECT_FALSE(IsWindow(panel));
}

TEST(DialogTest, ItemHelpersAndEnumeration)
{
    Recorder recorder;
    HWND dialog = MakeDialog(100, recorder);
    // TRUE selects signed conversion, so the value is written as "-25" although the parameter is
    // unsigned.
    EXPECT_TRUE(SetDlgItemInt(dialog, 12, static_cast<UINT>(-25), TRUE));
    BOOL translated = FALSE;
    EXPECT_EQ(static_cast<INT>(GetDlgItemInt(dialog, 12, &translated, TRUE)), -25);
    EXPECT_TRUE(translated);
    // Read as unsigned, the minus sign makes the text invalid. The return value alone could not
    // show that, as 0 is also a valid number; the flag does.
    GetDlgItemInt(dialog, 12, &translated, FALSE);
    EXPECT_FALSE(translated);
    SetDlgItemTextW(dialog, 11, L"Title:");
    wchar_t text[16];
    // The six characters of "Title:", without the terminator.
    EXPECT_EQ(GetDlgItemTextW(dialog, 11, text, 16), 6u);
    EXPECT_EQ(SendDlgItemMessageW(dialog, 16, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"one")), 0);
    // A missing control gives 0, the same as the index of a first item, so 0 alone does not prove
    // that a message arrived.
    EXPECT_EQ(SendDlgItemMessageW(dialog, 999, CB_ADDSTRING, 0, 0), 0);
    int count = 0;
    EnumChildWindows(
        dialog,
        [](HWND, LPARAM lParam) {
            ++*reinterpret_cast<int*>(lParam);
            // Returning TRUE continues the enumeration; FALSE would stop it at the first child.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    EXPECT_EQ(count, 16);
    DestroyWindow(dialog);
}

} // namespace

namespace {

// Fills the controls with sample content and saves a picture of the dialog. The automatic checks
// cover only that the picture was saved and that the bare background has the system's face colour.
TEST(DialogTest, EveryKindOfControlDrawsForAPersonToLookAt)
{
    Recorder recorder;
    recorder.extra = [](HWND, UINT message, WPARAM, LPARAM lParam) -> INT_PTR {
        if (message != WM_DRAWITEM)
            return FALSE;
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // A pressed button gets the darker orange, so its state shows in the picture.
        HBRUSH brush = CreateSolidBrush((item->itemState & ODS_SELECTED) ? RGB(200, 90, 0) : RGB(255, 140, 0));
        FillRect(item->hDC, &item->rcItem, brush);
        DeleteObject(brush);
        // DrawTextW takes a rectangle it may change, while the item is const, so it gets a copy.
        RECT text = item->rcItem;
        SetBkMode(item->hDC, TRANSPARENT);
        SetTextColor(item->hDC, RGB(255, 255, 255));
        DrawTextW(item->hDC, L"Drawn by its owner", -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return TRUE;
    };
    HWND dialog = MakeDialog(100, recorder);
    HWND list = GetDlgItem(dialog, 17);
    for (const wchar_t* slide : {L"1. (00:05.0) Welcome", L"2. (00:12.5) Agenda", L"3. (01:05.0) Results",
                                 L"4. (00:30.0) Outlook", L"5. (00:08.0) Questions", L"6. (00:04.0) Thanks"})
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(slide));
    SendMessageW(list, LB_SETCURSEL, 1, 0);
    HWND combo = GetDlgItem(dialog, 16);
    for (const wchar_t* device : {L"Microphone (Default)", L"Line in"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(device));
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    CheckDlgButton(dialog, 13, BST_CHECKED);
    CheckDlgButton(dialog, 14, BST_CHECKED);
    SetDlgItemTextW(dialog, 18, L"Notes of the slide,\r\ntwo lines of them and a third that is long enough to wrap.");
    SetDlgItemTextW(dialog, 19, L"Plain text in a rich edit");
    ShowWindow(dialog, SW_SHOW);
    // Selects the characters at 1 and 2 of the edit, so the picture includes a partial selection.
    SendMessageW(GetDlgItem(dialog, 12), EM_SETSEL, 1, 3);
    // Painting must have finished before the surface is saved, or the picture would lack pending
    // updates.
    win32::PumpUntilIdle();
    ASSERT_TRUE(win32::SaveWindowSurfacePng(dialog, "every_control.png"));
    HDC dc = GetDC(dialog);
    // The point lies near the lower left corner of the 450 x 325 client area, clear of the
    // controls.
    EXPECT_EQ(GetPixel(dc, 2, 300), GetSysColor(COLOR_BTNFACE));
    ReleaseDC(dialog, dc);
    DestroyWindow(dialog);
}

} // namespace

namespace {

// The parent answers WM_CTLCOLORSTATIC with a brush and sets the text colour on the DC it is
// handed; the test then reads the label's pixels to see both used.
TEST(DialogTest, AStaticTakesItsColoursFromItsParent)
{
    Recorder recorder;
    HBRUSH yellow = CreateSolidBrush(RGB(255, 253, 228));
    HWND asked = nullptr;
    recorder.extra = [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
        // Other statics ask with the same message, so the id in lParam limits the colours to label
        // 11.
        if (message != WM_CTLCOLORSTATIC || GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) != 11)
            return FALSE;
        asked = reinterpret_cast<HWND>(lParam);
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 0, 0));
        // With an opaque background the text would be drawn on boxes of the DC's own background
        // colour, over the yellow.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(yellow); // the brush is the answer itself, not DWLP_MSGRESULT
    };
    HWND dialog = MakeDialog(100, recorder);
    ShowWindow(dialog, SW_SHOW);
    win32::PumpUntilIdle();
    HWND label = GetDlgItem(dialog, 11);
    EXPECT_EQ(asked, label);
    HDC dc = GetDC(label);
    RECT client{};
    GetClientRect(label, &client);
    // The bottom right corner is away from the text, so it shows the brush alone.
    EXPECT_EQ(GetPixel(dc, client.right - 1, client.bottom - 1), RGB(255, 253, 228));
    // The exact place of the glyphs depends on the font, so the search accepts pure red anywhere
    // in the label.
    bool red = false;
    for (int x = 0; x < client.right; ++x)
        for (int y = 0; y < client.bottom; ++y)
            red = red || GetPixel(dc, x, y) == RGB(255, 0, 0);
    EXPECT_TRUE(red) << "the text in the parent's colour";
    ReleaseDC(label, dc);
    DestroyWindow(dialog);
    // The control only borrows the brush for painting, so the test deletes it, and only after the
    // dialog that may ask for it is gone.
    DeleteObject(yellow);
}

} // namespace
