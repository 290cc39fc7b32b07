/*
 * Drives list boxes by messages, clicks and keys and checks their replies, their drawing and what
 * they report to the parent. The owner-drawn tests share a parent that answers the measure and
 * draw messages and notes the rows drawn, while its recorder collects the commands. Painting and
 * input take effect only when the messages are pumped, so a pump comes before the checks that
 * depend on them. The last test covers a sorted list of text items.
 */
#include "ControlTestSupport.h"

#include <win32/list_box.h>
#include <win32/message_loop.h>
#include <win32/scroll.h>

#include <gtest/gtest.h>

#include <set>

using namespace controls_testing;

namespace {

/// A parent that measures owner-drawn rows 30 pixels high and records what it draws.
struct OwnerDrawParent {
    std::set<UINT> drawn;
    // The value ~0u means that no row has been drawn as selected yet; later the last such row
    // wins.
    UINT selectedDrawn = ~0u;
    std::vector<int> changes;

    // The handler is set before the list is created, so that it can already answer the request for
    // the row height. It captures this, so the object must stay where it is once Make has run.
    HWND Make(DWORD extraStyle)
    {
        recorder.extra = [this](HWND, UINT message, WPARAM, LPARAM lParam) -> INT_PTR {
            if (message == WM_MEASUREITEM) {
                reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 30;
                return TRUE;
            }
            if (message == WM_DRAWITEM) {
                const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
                drawn.insert(item->itemID);
                if (item->itemState & ODS_SELECTED)
                    selectedDrawn = item->itemID;
                return TRUE;
            }
            return FALSE;
        };
        dialog = MakeDialog(100, recorder);
        ShowWindow(dialog, SW_SHOW);
        list = CreateWindowExW(0, WC_LISTBOXW, L"",
                               WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED | extraStyle, 0, 0, 120, 100,
                               dialog, reinterpret_cast<HMENU>(static_cast<LONG_PTR>(50)), nullptr, nullptr);
        return list;
    }
    // Counts the recorded commands that pair the list's id, the 50 given in Make, with
    // LBN_SELCHANGE; other notifications are left out.
    int SelectionChanges() const
    {
        int count = 0;
        for (auto command : recorder.commands)
            count += command == std::make_pair(50, static_cast<int>(LBN_SELCHANGE));
        return count;
    }

    Recorder recorder;
    HWND dialog = nullptr;
    HWND list = nullptr;
};

TEST(ListBoxTest, AnOwnerDrawnListMeasuresDrawsAndScrolls)
{
    OwnerDrawParent parent;
    HWND list = parent.Make(LBS_NOTIFY);
    EXPECT_EQ(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0), 30);
    for (int i = 0; i < 20; ++i)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"")); // no strings: the pointer is item data
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 20);
    win32::PumpUntilIdle();
    // The list is 100 pixels high, which holds three rows of 30 and 10 pixels of a fourth.
    EXPECT_EQ(parent.drawn, (std::set<UINT>{0, 1, 2, 3})) << "only the rows in view, the last one cut";
    RECT row{};
    SendMessageW(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
    EXPECT_EQ(row.top, 60);
    EXPECT_EQ(row.bottom, 90);
    EXPECT_EQ(row.right, 120 - GetSystemMetrics(SM_CXVSCROLL)) << "the scroll bar takes the right edge";

    // Scrolling by the scroll bar's messages, the wheel and the top index.
    SendMessageW(list, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 1);
    // A page is the three rows that fit whole: from 1 to 4. For the same reason the bottom is 20 -
    // 3 = 17.
    SendMessageW(list, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 4);
    SendMessageW(list, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 17) << "the last page is full";
    // One wheel notch is 120, and a positive delta scrolls up, here by three rows: 17 - 3 = 14.
    SendMessageW(list, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 14);
    SendMessageW(list, LB_SETTOPINDEX, 5, 0);
    SendMessageW(list, LB_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&row));
    EXPECT_EQ(row.top, 0);
    // The set only grows, so the rows of earlier paints must go before the next check.
    parent.drawn.clear();
    win32::PumpUntilIdle();
    EXPECT_EQ(parent.drawn, (std::set<UINT>{5, 6, 7, 8}));

    // A choice from code is not reported; clicks and keys are, and scroll the choice into view.
    SendMessageW(list, LB_SETCURSEL, 6, 0);
    EXPECT_EQ(parent.SelectionChanges(), 0);
    // With row 5 on top, y = 75 falls into the third row shown (75 / 30 = 2), which is row 7.
    Click(list, 10, 75);
    Pump(parent.dialog);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 7);
    EXPECT_EQ(parent.SelectionChanges(), 1);
    Click(list, 10, 75); // the same row again: no change
    Pump(parent.dialog);
    EXPECT_EQ(parent.SelectionChanges(), 1);
    // Two steps lead from 7 to 9. Rows 5 to 7 fit whole, so the list scrolls just far enough to
    // make 9 the last whole row: top 9 - 2 = 7. Each step is reported, which makes three changes
    // with the click.
    Key(VK_DOWN);
    Key(VK_DOWN);
    Pump(parent.dialog);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 9);
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 7);
    EXPECT_EQ(parent.SelectionChanges(), 3);
    win32::PumpUntilIdle();
    EXPECT_EQ(parent.selectedDrawn, 9u);
    EXPECT_EQ(SendMessageW(list, LB_GETITEMDATA, 0, 0), reinterpret_cast<LRESULT>(L""));
    DestroyWindow(parent.dialog);
}

TEST(ListBoxTest, WithoutLbsNotifyNothingIsReported)
{
    OwnerDrawParent parent;
    HWND list = parent.Make(0);
    for (int i = 0; i < 3; ++i)
        SendMessageW(list, LB_ADDSTRING, 0, 0);
    // y = 45 hits row 1. The click still selects it; only the report to the parent is absent.
    Click(list, 10, 45);
    Pump(parent.dialog);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(parent.SelectionChanges(), 0);
    DestroyWindow(parent.dialog);
}

TEST(ListBoxTest, TextItemsSortFindAndDelete)
{
    Recorder recorder;
    HWND dialog = MakeDialog(100, recorder);
    HWND list = CreateWindowExW(0, WC_LISTBOXW, L"", WS_CHILD | WS_VISIBLE | LBS_SORT, 0, 0, 100, 100, dialog, nullptr,
                                nullptr, nullptr);
    // Sorting ignores case and gives Apple, fig, pear, so pear has index 2 in the checks below.
    for (const wchar_t* text : {L"pear", L"Apple", L"fig"})
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    wchar_t text[16];
    SendMessageW(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), L"Apple");
    // Starting after index -1 searches from the first item. LB_FINDSTRING matches a prefix without
    // regard to case, while the exact search needs the whole text, so "fi" does not find fig.
    EXPECT_EQ(SendMessageW(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"PE")), 2);
    EXPECT_EQ(SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"fi")), LB_ERR);
    SendMessageW(list, LB_SETCURSEL, 2, 0);
    // The reply is the number of items left. Pear moves from index 2 to 1 because the item before
    // it is gone.
    EXPECT_EQ(SendMessageW(list, LB_DELETESTRING, 0, 0), 2);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1) << "the selection follows its item";
    // An index out of range is refused and also clears the selection, as the next check shows.
    EXPECT_EQ(SendMessageW(list, LB_SETCURSEL, 5, 0), LB_ERR);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), -1);
    DestroyWindow(dialog);
}

} // namespace
