/*
 * Drives tooltips with a manual clock, so that delays pass exactly and without waiting. The
 * fixture makes an owner window and a tip with one rectangular tool whose text comes from the
 * owner by notification. Mouse moves reach that tip through RelayEvent, while AdvanceAndPump moves
 * the time and lets timers and posted messages run. Two tests add a tip of their own on the same
 * owner, one tracking and one subclassing.
 */
#include "TestApp.h"

#include <mfc/mfc_tooltip_ctrl.h>
#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

#include <win32/clock.h>
#include <win32/input.h>
#include <win32/message_loop.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT_PTR kSlidesTool = 1;

// A window whose slides tool asks for its text, as the timeline's does.
class CToolOwner : public CWnd {
public:
    std::vector<UINT> notifications;
    int asked = 0;
    // Answers with a text that carries the running count, so the label shows which request it came
    // from: the first gives "Slide 1". The cast holds because NMTTDISPINFOW begins with its NMHDR.
    void OnGetDispInfo(NMHDR* header, LRESULT*)
    {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
        ++asked;
        wcscpy(info->szText, (L"Slide " + std::to_wstring(asked)).c_str());
        notifications.push_back(header->code);
    }
    void OnPop(NMHDR* header, LRESULT*) { notifications.push_back(header->code); }
    DECLARE_MESSAGE_MAP()
};
// Both entries match on the notification code and on the tool's id, so the id given to AddTool
// must be kSlidesTool.
BEGIN_MESSAGE_MAP(CToolOwner, CWnd)
ON_NOTIFY(TTN_GETDISPINFOW, kSlidesTool, &CToolOwner::OnGetDispInfo)
ON_NOTIFY(TTN_POP, kSlidesTool, &CToolOwner::OnPop)
END_MESSAGE_MAP()

class TooltipTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, L"Owner", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
        CMFCToolTipInfo params;
        params.m_bBoldLabel = TRUE;
        params.m_bDrawDescription = TRUE;
        tooltip.SetParams(&params);
        ASSERT_TRUE(tooltip.Create(&owner, TTS_ALWAYSTIP | TTS_NOPREFIX));
        CRect slides(0, 30, 400, 65);
        // LPSTR_TEXTCALLBACKW stores no text; the tip asks the owner with TTN_GETDISPINFOW
        // instead. The tool covers y from 30 up to, but not including, 65.
        ASSERT_TRUE(tooltip.AddTool(&owner, LPSTR_TEXTCALLBACKW, &slides, kSlidesTool));
        tooltip.SetMaxTipWidth(300);
    }
    void TearDown() override
    {
        // The tip goes first, while the window that owns it still exists.
        tooltip.DestroyWindow();
        owner.DestroyWindow();
    }

    // Moves the cursor and relays a matching move to the tip. The message is never posted, so the
    // owner window itself doesn't receive it.
    void MoveTo(int x, int y)
    {
        MSG message{owner.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, y), 0, {}};
        SetCursorPos(x, y);
        tooltip.RelayEvent(&message);
    }

    win32::ManualClock clock;
    // Declared after the clock it refers to and before the windows. Members are destroyed in
    // reverse, so the clock outlasts everything that might use it.
    win32::ScopedClock scopedClock{clock};
    CToolOwner owner;
    CMFCToolTipCtrl tooltip;
};

TEST_F(TooltipTest, ShowsAfterTheHoverDelayWithTheTextOfTheCallback)
{
    MoveTo(100, 40);
    // One millisecond short of the 500 ms delay: nothing shows, and the owner hasn't been asked
    // yet.
    win32::AdvanceAndPump(clock, 499);
    EXPECT_FALSE(tooltip.IsWindowVisible());
    EXPECT_EQ(owner.asked, 0);
    // Set while the tip is still waiting, so that it is in place when the tip measures itself.
    tooltip.SetDescription(L"2. Recording the narration");
    win32::AdvanceAndPump(clock, 1);
    EXPECT_TRUE(tooltip.IsWindowVisible());
    CString label;
    tooltip.GetWindowText(label);
    EXPECT_EQ(label, L"Slide 1");
    // The tip measured itself: wider than its label alone, with a second line.
    CRect rect;
    tooltip.GetWindowRect(&rect);
    EXPECT_GT(rect.Height(), 30);
    EXPECT_GE(rect.top, 40);

    // Moving within the tool keeps the tip; leaving the tool's rectangle hides it.
    MoveTo(150, 45);
    EXPECT_TRUE(tooltip.IsWindowVisible());
    // y 100 is below the tool's rectangle but still inside the owner window.
    MoveTo(150, 100);
    EXPECT_FALSE(tooltip.IsWindowVisible());
    // One request and one pop: the move within the tool asked for no new text.
    EXPECT_EQ(owner.notifications, (std::vector<UINT>{TTN_GETDISPINFOW, TTN_POP}));
}

TEST_F(TooltipTest, ADeactivatedOrPoppedTipStaysHidden)
{
    tooltip.Activate(FALSE);
    MoveTo(100, 40);
    // Twice the hover delay, so a tip that was merely late would have shown.
    win32::AdvanceAndPump(clock, 1000);
    EXPECT_FALSE(tooltip.IsWindowVisible());
    tooltip.Activate(TRUE);
    MoveTo(101, 40);
    win32::AdvanceAndPump(clock, 500);
    EXPECT_TRUE(tooltip.IsWindowVisible());
    tooltip.Pop();
    EXPECT_FALSE(tooltip.IsWindowVisible());
    // A press hides a tip that is waiting to show too.
    MoveTo(10, 50);
    // Arrives before any time has passed since the move, so the delay is still running.
    MSG press{owner.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 50), 0, {}};
    tooltip.RelayEvent(&press);
    win32::AdvanceAndPump(clock, 1000);
    EXPECT_FALSE(tooltip.IsWindowVisible());
}

TEST_F(TooltipTest, ATrackingTipShowsAtItsPositionAndFollowsItsText)
{
    CToolTipCtrl tracking;
    ASSERT_TRUE(tracking.Create(&owner, TTS_ALWAYSTIP | TTS_NOPREFIX));
    wchar_t text[80] = L"00:01.500";
    TTTOOLINFOW info{};
    info.cbSize = 48;
    info.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    info.hwnd = owner.m_hWnd;
    // With TTF_IDISHWND the id is a window handle, here the owner's own.
    info.uId = reinterpret_cast<UINT_PTR>(owner.m_hWnd);
    owner.GetClientRect(&info.rect);
    info.lpszText = text;
    ASSERT_TRUE(tracking.AddTool(info));
    // Tracking tips take their place from this message and not from the cursor. TTF_ABSOLUTE keeps
    // the tip at exactly these coordinates.
    tracking.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(110, 45));
    tracking.SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
    EXPECT_TRUE(tracking.IsWindowVisible());
    CRect rect;
    tracking.GetWindowRect(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(110, 45));
    // info.lpszText still points to this buffer, so sending the same structure again carries the
    // new text.
    wcscpy(text, L"00:02.000");
    tracking.SendMessage(TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info));
    CString shown;
    tracking.GetWindowText(shown);
    EXPECT_EQ(shown, L"00:02.000");
    tracking.SendMessage(TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&info));
    EXPECT_FALSE(tracking.IsWindowVisible());
    tracking.DestroyWindow();
}

TEST_F(TooltipTest, ASubclassedToolWindowFeedsTheTipItsOwnMouseMessages)
{
    CToolTipCtrl plain;
    ASSERT_TRUE(plain.Create(&owner));
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    // TTF_SUBCLASS lets the tip watch the tool window's messages itself, so this test never calls
    // RelayEvent for it.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner.m_hWnd;
    info.uId = reinterpret_cast<UINT_PTR>(owner.m_hWnd);
    info.lpszText = const_cast<LPWSTR>(L"Owner");
    ASSERT_TRUE(plain.AddTool(info));
    // Keeps the fixture's tip out of the way on the shared owner.
    tooltip.Activate(FALSE);
    owner.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    // The pump must first deliver the posted move; 600 ms then covers the hover delay.
    win32::AdvanceAndPump(clock, 600);
    EXPECT_TRUE(plain.IsWindowVisible());
    win32::AdvanceAndPump(clock, 5000);
    EXPECT_FALSE(plain.IsWindowVisible()); // the autopop delay
    plain.DestroyWindow();
}

} // namespace
