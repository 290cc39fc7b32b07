#include "TestApp.h"

#include <mfc/list_box.h>
#include <mfc/msg_map.h>
#include <mfc/rich_edit_ctrl.h>

#include <win32/input.h>
#include <win32/message_loop.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> events;

// An owner-drawn list that measures and draws its own rows and hears of its selection.
class CThumbnailList : public CListBox {
public:
    void MeasureItem(LPMEASUREITEMSTRUCT measure) override
    {
        events.push_back("measure");
        measure->itemHeight = 40;
    }
    void DrawItem(LPDRAWITEMSTRUCT draw) override { events.push_back("draw " + std::to_string(draw->itemID)); }
    void OnSelChange() { events.push_back("selected " + std::to_string(GetCurSel())); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CThumbnailList, CListBox)
ON_CONTROL_REFLECT(LBN_SELCHANGE, &CThumbnailList::OnSelChange)
END_MESSAGE_MAP()

class CNotes : public CRichEditCtrl {
public:
    void OnChange() { events.push_back("changed"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CNotes, CRichEditCtrl)
ON_CONTROL_REFLECT(EN_CHANGE, &CNotes::OnChange)
END_MESSAGE_MAP()

class ControlWrapperTest : public testing::Test {
protected:
    void SetUp() override
    {
        events.clear();
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, L"Pane", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
    }
    void TearDown() override { parent.DestroyWindow(); }

    CWnd parent;
};

TEST_F(ControlWrapperTest, AnOwnerDrawnListMeasuresAndDrawsItsRowsAndHearsItsSelection)
{
    CThumbnailList list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
                            CRect(0, 0, 150, 200), &parent, 6));
    EXPECT_EQ(events, (std::vector<std::string>{"measure"}));
    for (const wchar_t* name : {L"", L"", L""})
        list.AddString(name);
    list.SetItemData(1, 42);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetItemData(1), 42u);
    EXPECT_EQ(list.GetItemHeight(0), 40);
    events.clear();
    list.UpdateWindow();
    EXPECT_EQ(events, (std::vector<std::string>{"draw 0", "draw 1", "draw 2"}));
    events.clear();
    list.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 50));
    list.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 50));
    win32::PumpUntilIdle();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "selected 1");
    list.DestroyWindow();
}

TEST_F(ControlWrapperTest, ARichEditInPlainTextReportsWhatTheUserChanges)
{
    CNotes notes;
    ASSERT_TRUE(notes.Create(WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                             CRect(0, 0, 200, 100), &parent, 16));
    notes.SetTextMode(TM_PLAINTEXT);
    notes.SetEventMask(ENM_CHANGE);
    notes.SetWindowText(L"Welcome");
    EXPECT_TRUE(events.empty()); // set by the program, not an edit
    notes.SetFocus();
    notes.SetSel(7, 7);
    notes.PostMessage(WM_CHAR, L'!', 0);
    win32::PumpUntilIdle();
    CString text;
    notes.GetWindowText(text);
    EXPECT_EQ(text, L"Welcome!");
    EXPECT_EQ(events, (std::vector<std::string>{"changed"}));
    LONG start = 0, end = 0;
    notes.GetSel(start, end);
    EXPECT_EQ(start, 8);
    notes.DestroyWindow();
}

} // namespace
