/*
 * Drives real windows through ATL window objects and checks which procedure answers each message.
 * The small window classes record in their fields what their message maps received, so a test can
 * send a message, which returns only once it is processed, and then compare the reply, the fields
 * and the window's own state. A handler that sets handled to FALSE passes the message on to the
 * procedure beneath it; otherwise its return value is the reply. The objects live on the stack, so
 * each test destroys its windows before they go out of scope.
 */
#include <atl/controls.h>
#include <atl/window_impl.h>

#include <win32/input.h>
#include <win32/message_loop.h>
#include <win32/monitor.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CPlainWindow : public ATL::CWindowImpl<CPlainWindow, ATL::CWindow, ATL::CWinTraits<WS_POPUP | WS_VISIBLE>> {
public:
    DECLARE_WND_CLASS(L"AtlTestPlainWindow")

    BEGIN_MSG_MAP(CPlainWindow)
    MESSAGE_HANDLER(WM_CREATE, OnCreate)
    MESSAGE_HANDLER(WM_USER + 1, OnAsk)
    MESSAGE_HANDLER(WM_SETTEXT, OnSetText)
    END_MSG_MAP()

    LRESULT OnCreate(UINT, WPARAM, LPARAM, BOOL&)
    {
        ++created;
        return 0;
    }
    LRESULT OnAsk(UINT, WPARAM wParam, LPARAM, BOOL&) { return static_cast<LRESULT>(wParam * 2); }
    // Looks, then lets the default procedure keep the text.
    LRESULT OnSetText(UINT, WPARAM, LPARAM lParam, BOOL& handled)
    {
        // Copies the text, because the pointer belongs to the sender and need only be valid while
        // the message is processed.
        seen = reinterpret_cast<LPCWSTR>(lParam);
        handled = FALSE;
        return 0;
    }
    void OnFinalMessage(HWND window) override { finalWindow = window; }

    int created = 0;
    std::wstring seen;
    HWND finalWindow = nullptr;
};

TEST(WindowImplTest, AWindowOfItsOwnClassAnswersFromItsMap)
{
    CPlainWindow window;
    // A RECT holds edges, not a size: this window is 200 wide and 100 high.
    RECT rect{10, 20, 210, 120};
    HWND handle = window.Create(nullptr, rect, L"title");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(window.m_hWnd, handle);
    // WM_CREATE is sent while the window is being created, so the handler has already run when
    // Create returns.
    EXPECT_EQ(window.created, 1);
    EXPECT_EQ(window.GetStyle() & WS_POPUP, static_cast<LONG>(WS_POPUP)) << "the traits' style";
    EXPECT_EQ(window.SendMessage(WM_USER + 1, 21), 42);
    window.SetWindowText(L"changed");
    EXPECT_EQ(window.seen, L"changed");
    wchar_t text[16];
    window.GetWindowText(text, 16);
    EXPECT_EQ(std::wstring(text), L"changed") << "the unhandled part went to the default procedure";
    window.DestroyWindow();
    // The handle arrives as an argument, so it can still be compared once m_hWnd is null.
    EXPECT_EQ(window.finalWindow, handle);
    EXPECT_EQ(window.m_hWnd, nullptr);
}

/// Keeps digits, as the options dialog's duration box does.
class CDigitsEdit : public ATL::CWindowImpl<CDigitsEdit, WTL::CEdit> {
public:
    BEGIN_MSG_MAP(CDigitsEdit)
    MESSAGE_HANDLER(WM_CHAR, OnChar)
    END_MSG_MAP()

    LRESULT OnChar(UINT, WPARAM wParam, LPARAM, BOOL& handled)
    {
        // A digit leaves handled FALSE and goes on to the edit control, which inserts it. For L'a'
        // handled becomes TRUE, so the character stops here and the text stays as it was.
        handled = !(wParam >= L'0' && wParam <= L'9');
        return 0;
    }
};

/// Counts the characters and hands them on to the object below.
class CCountingEdit : public ATL::CWindowImpl<CCountingEdit> {
public:
    BEGIN_MSG_MAP(CCountingEdit)
    MESSAGE_HANDLER(WM_CHAR, OnChar)
    END_MSG_MAP()

    LRESULT OnChar(UINT, WPARAM wParam, LPARAM lParam, BOOL&)
    {
        ++seen;
        // Calls the procedure that was in place before this object subclassed the window, and
        // returns its result. Handled stays TRUE, so the map does not pass the character on a
        // second time.
        return DefWindowProc(WM_CHAR, wParam, lParam);
    }
    int seen = 0;
};

std::wstring TextOf(HWND window)
{
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

TEST(WindowImplTest, SubclassingChainsAndGivesTheWindowBack)
{
    HWND parent = CreateWindowExW(0, WC_STATICW, L"", WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    HWND edit =
        CreateWindowExW(0, WC_EDITW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent, nullptr, nullptr, nullptr);
    // Taken before any subclassing, to prove at the end that the original procedure is back.
    const LONG_PTR stock = GetWindowLongPtrW(edit, GWLP_WNDPROC);
    CDigitsEdit digits;
    ASSERT_TRUE(digits.SubclassWindow(edit));
    EXPECT_FALSE(digits.SubclassWindow(edit)) << "already bound";
    CCountingEdit outer;
    // The second object sits on top of the first, so a character now travels from outer to digits
    // to the stock edit control.
    ASSERT_TRUE(outer.SubclassWindow(edit));
    for (wchar_t c : std::wstring(L"1a2"))
        SendMessageW(edit, WM_CHAR, c, 0);
    EXPECT_EQ(TextOf(edit), L"12");
    // Outer sees all three characters because it counts before digits drops the letter.
    EXPECT_EQ(outer.seen, 3);
    // The window's current procedure is outer's, so putting the stock one back here would cut
    // outer out of the chain. The refused call leaves digits bound.
    EXPECT_EQ(digits.UnsubclassWindow(), nullptr) << "only the last to subclass may give the window back";
    EXPECT_EQ(outer.UnsubclassWindow(), edit);
    SendMessageW(edit, WM_CHAR, L'b', 0);
    EXPECT_EQ(TextOf(edit), L"12") << "the inner object still filters";
    EXPECT_EQ(digits.UnsubclassWindow(), edit);
    EXPECT_EQ(GetWindowLongPtrW(edit, GWLP_WNDPROC), stock);
    SendMessageW(edit, WM_CHAR, L'c', 0);
    EXPECT_EQ(TextOf(edit), L"12c");
    // An object bound until its window goes is let go then.
    CDigitsEdit last;
    last.SubclassWindow(edit);
    // Destroying the parent destroys its child edit too, which ends the binding without a call to
    // UnsubclassWindow.
    DestroyWindow(parent);
    EXPECT_EQ(last.m_hWnd, nullptr);
}

class CCountingButton
    : public ATL::CWindowImpl<CCountingButton, WTL::CButton, ATL::CWinTraits<WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX>> {
public:
    // Registers a new class built on the stock button's, whose procedure receives what the map
    // leaves unhandled.
    DECLARE_WND_SUPERCLASS(L"AtlTestCountingButton", WC_BUTTONW)

    BEGIN_MSG_MAP(CCountingButton)
    MESSAGE_HANDLER(WM_LBUTTONDOWN, OnDown)
    END_MSG_MAP()

    LRESULT OnDown(UINT, WPARAM, LPARAM, BOOL& handled)
    {
        ++presses;
        handled = FALSE;
        return 0;
    }
    int presses = 0;
};

TEST(WindowImplTest, ASuperclassKeepsTheStockBehaviour)
{
    HWND parent = CreateWindowExW(0, WC_STATICW, L"", WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    CCountingButton button;
    RECT rect{5, 5, 105, 25};
    // The zero styles let the traits' styles apply, including BS_AUTOCHECKBOX, which the check
    // below depends on; 7 is the child's id.
    ASSERT_NE(button.Create(parent, rect, L"Check", 0, 0, 7), nullptr);
    wchar_t name[32];
    GetClassNameW(button, name, 32);
    EXPECT_EQ(std::wstring(name), L"AtlTestCountingButton");
    // A click needs both messages: the stock button starts tracking on the press and toggles its
    // check on a release inside its bounds.
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(button.presses, 1);
    EXPECT_EQ(button.GetCheck(), BST_CHECKED) << "the stock button clicked";
    DestroyWindow(parent);
}

// Has a map but no window of its own, so its handler runs only when another class chains to it.
class CBaseMap : public ATL::CMessageMap {
public:
    BEGIN_MSG_MAP(CBaseMap)
    MESSAGE_HANDLER(WM_USER + 2, OnBase)
    END_MSG_MAP()
    LRESULT OnBase(UINT, WPARAM, LPARAM, BOOL&) { return 7; }
};

class CChained : public ATL::CWindowImpl<CChained>, public CBaseMap {
public:
    BEGIN_MSG_MAP(CChained)
    MESSAGE_HANDLER(WM_USER + 3, OnOwn)
    CHAIN_MSG_MAP(CBaseMap)
    END_MSG_MAP()
    LRESULT OnOwn(UINT, WPARAM, LPARAM, BOOL&) { return 3; }
};

TEST(WindowImplTest, ChainedMapsAnswerWhatTheFirstLeaves)
{
    CChained window;
    RECT rect{0, 0, 10, 10};
    // WS_POPUP is given explicitly because the default traits describe a child window, which
    // cannot be created without a parent.
    ASSERT_NE(window.Create(nullptr, rect, nullptr, WS_POPUP), nullptr);
    EXPECT_EQ(window.SendMessage(WM_USER + 3), 3);
    EXPECT_EQ(window.SendMessage(WM_USER + 2), 7);
    // Neither map has an entry for this message, so the reply is the default procedure's 0.
    EXPECT_EQ(window.SendMessage(WM_USER + 4), 0);
    window.DestroyWindow();
}

TEST(WindowImplTest, CentringOverTheOwnerInsideTheWorkArea)
{
    // Fixes the work area so that the expected positions do not depend on the screen.
    win32::SetWorkArea(RECT{0, 0, 1920, 1040});
    HWND owner =
        CreateWindowExW(0, WC_STATICW, L"", WS_VISIBLE, 100, 100, 400, 300, nullptr, nullptr, nullptr, nullptr);
    HWND popup =
        CreateWindowExW(0, WC_STATICW, L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, owner, nullptr, nullptr, nullptr);
    ATL::CWindow window(popup);
    RECT rect{};
    EXPECT_TRUE(window.CenterWindow());
    window.GetWindowRect(&rect);
    // The owner spans 100 to 500 across and 100 to 400 down, so its centre is (300, 250). Half of
    // the 200 by 100 popup taken off gives (200, 200).
    EXPECT_EQ(rect.left, 200);
    EXPECT_EQ(rect.top, 200);
    // Near the screen's corner the window stays inside the work area.
    MoveWindow(owner, 1800, 1000, 100, 50, TRUE);
    window.CenterWindow();
    window.GetWindowRect(&rect);
    // The owner's centre is now (1850, 1025), which would put the popup's right edge at 1950 and
    // its bottom at 1075, so both are pulled back to the work area's edges.
    EXPECT_EQ(rect.right, 1920);
    EXPECT_EQ(rect.bottom, 1040);
    // Over a hidden owner: the middle of the work area.
    ShowWindow(owner, SW_HIDE);
    window.CenterWindow();
    window.GetWindowRect(&rect);
    // (1920 - 200) / 2 is 860 and (1040 - 100) / 2 is 470.
    EXPECT_EQ(rect.left, 860);
    EXPECT_EQ(rect.top, 470);
    EXPECT_TRUE(window.ResizeClient(300, 150));
    RECT client{};
    window.GetClientRect(&client);
    // A client rectangle starts at (0, 0), so its right and bottom are the width and height.
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 150);
    // Destroying the owner also destroys the popup it owns.
    DestroyWindow(owner);
    win32::SetWorkArea(RECT{});
}

} // namespace

namespace {

class CNotifiedParent : public ATL::CWindowImpl<CNotifiedParent> {
public:
    // The first entry needs both the sender's id and the code to match; the second matches its
    // code from any sender.
    BEGIN_MSG_MAP(CNotifiedParent)
    NOTIFY_HANDLER(12, NM_CLICK, OnClick)
    NOTIFY_CODE_HANDLER(NM_RETURN, OnReturn)
    END_MSG_MAP()

    LRESULT OnClick(int id, LPNMHDR header, BOOL&)
    {
        clicked = id == 12 && header->code == NM_CLICK;
        return 5;
    }
    LRESULT OnReturn(int, LPNMHDR header, BOOL&)
    {
        returned = header->idFrom;
        return 6;
    }
    bool clicked = false;
    UINT_PTR returned = 0;
};

TEST(WindowImplTest, NotificationsReachTheHandlerForTheirSenderAndCode)
{
    CNotifiedParent parent;
    RECT rect{0, 0, 100, 100};
    ASSERT_NE(parent.Create(nullptr, rect, nullptr, WS_POPUP), nullptr);
    NMHDR header{nullptr, 12, NM_CLICK};
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 12, reinterpret_cast<LPARAM>(&header)), 5);
    EXPECT_TRUE(parent.clicked);
    header = NMHDR{nullptr, 13, NM_RETURN};
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 13, reinterpret_cast<LPARAM>(&header)), 6);
    EXPECT_EQ(parent.returned, 13u);
    // The code has an entry, but only for sender 12, so this pairing matches neither.
    header = NMHDR{nullptr, 13, NM_CLICK};
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 13, reinterpret_cast<LPARAM>(&header)), 0) << "no handler: the default";
    parent.DestroyWindow();
}

} // namespace
