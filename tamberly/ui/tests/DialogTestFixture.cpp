/*
 * Lets a test play the user of a Win32 dialog and read its controls. RunWithUser parks the window
 * getter and the user's action in two file-level variables, and OnIdle, a timer callback, picks
 * them up from inside the modal loop. The variables are shared, so one action can be pending at a
 * time. The remaining functions work on plain window handles and need no dialog class.
 */
#include "DialogTestFixture.h"

#include <libi18n/MessageTranslator.h>
#include <libi18n/Translate.h>

#include <win32/combo_box.h>
#include <win32/dialog.h>
#include <win32/message.h>
#include <win32/path.h>
#include <win32/surface.h>
#include <win32/timer.h>
#include <win32/tooltip.h>
#include <win32/window.h>

#include <iterator>
#include <vector>

namespace tamberly_ui_testing {

namespace {

std::function<HWND()> pendingWindow;
std::function<void(HWND)> pendingUser;

void CALLBACK OnIdle(HWND, UINT, UINT_PTR id, DWORD)
{
    // The timer repeats until killed, and the action may open a loop of its own; killing the timer
    // and moving the action out first keeps it from running twice.
    KillTimer(nullptr, id);
    auto user = std::move(pendingUser);
    pendingUser = nullptr;
    if (user)
        user(pendingWindow());
}

} // namespace

void CDialogTest::SetUp()
{
    SetTranslator(libi18n::CreateMessageTranslator(win32::FromLinuxPath(SHIPPED_LANGUAGE_FILE)));
}

void CDialogTest::TearDown()
{
    SetTranslator(nullptr);
}

INT_PTR RunWithUser(const std::function<INT_PTR()>& run, const std::function<HWND()>& window,
                    const std::function<void(HWND)>& user)
{
    pendingWindow = window;
    pendingUser = user;
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnIdle);
    const INT_PTR result = run();
    // If run() returned without dispatching messages, the timer is still waiting. With the action
    // cleared, a late OnIdle just kills its timer and does not touch references that are gone.
    pendingUser = nullptr;
    return result;
}

void SavePicture(HWND window, const std::string& name)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(win32::SaveWindowSurfacePng(window, name.c_str()));
}

std::wstring ItemText(HWND dialog, int id)
{
    return WindowText(GetDlgItem(dialog, id));
}

std::wstring WindowText(HWND window)
{
    std::vector<wchar_t> text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return text.data();
}

std::wstring ToolText(HWND tooltip, HWND tool)
{
    wchar_t buffer[256] = {};
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = tool;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = buffer;
    SendMessageW(tooltip, TTM_GETTEXTW, std::size(buffer), reinterpret_cast<LPARAM>(&info));
    return buffer;
}

std::vector<std::wstring> ListItems(HWND dialog, int id)
{
    HWND list = GetDlgItem(dialog, id);
    std::vector<std::wstring> texts;
    const int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::vector<wchar_t> text(static_cast<size_t>(SendMessageW(list, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
        SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        texts.emplace_back(text.data());
    }
    return texts;
}

void ChooseListItem(HWND dialog, int id, int index)
{
    HWND list = GetDlgItem(dialog, id);
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL sends no notification to the parent, so the dialog would not learn of the
    // choice without this message.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

} // namespace tamberly_ui_testing
