/*
 * Drives the undo and redo buttons in a real ribbon bar, each filled with the same five actions. A
 * test opens a button's list, highlights a row, then picks it or dismisses the list; a pick sends
 * the button's command to the frame, whose handler records the selected count. The count must be
 * read inside that handler, since reading it uses it up.
 */
#include "RibbonFrame.h"

#include <libribbon/RibbonUndoRedoButton.h>

#include <mfc/ribbon_cmd_ui.h>

#include <memory>
#include <string>
#include <vector>

namespace libribbon {
namespace {

class UndoRedoButtonTest : public testing::RibbonFixture {
protected:
    void SetUp() override
    {
        RibbonFixture::SetUp();
        undo = Make(L"undo", 7);
        redo = Make(L"redo", 8);
        // Enable only takes effect with an update pass, so without this call both buttons would
        // still report themselves disabled when a test starts.
        frame->ribbon.GetMfcRibbonBar()->UpdateCmdUI(frame, TRUE);
        frame->onCommand = [this](UINT id) {
            if (id == kUndoCommandId)
                undone.push_back(undo->GetSelectedActionCount());
            if (id == kRedoCommandId)
                redone.push_back(redo->GetSelectedActionCount());
        };
    }
    void TearDown() override
    {
        // The buttons were built on the frame's ribbon and placed in its panel, so they go before
        // the base class tears down its part.
        undo.reset();
        redo.reset();
        RibbonFixture::TearDown();
    }
    /// A button placed in a panel of the bar, as the quick access panel places it.
    std::unique_ptr<CRibbonUndoRedoButton> Make(const std::wstring& id, int type)
    {
        auto button = std::make_unique<CRibbonUndoRedoButton>(frame->ribbon, id, id, false, type);
        button->AttachToPanel(panel);
        dynamic_cast<IRibbonTabPanelEx*>(panel)->AddMfcElement(button->GetMfcElement());
        // Added oldest first. Each new action goes to the front, so "Import" ends at index 0 and
        // "Trim audio" at index 4.
        for (const wchar_t* label : {L"Trim audio", L"Move slide 2", L"Record slide 3", L"Delete track", L"Import"})
            button->AddAction(label);
        button->Enable(true);
        return button;
    }
    std::vector<std::wstring> Labels(const CRibbonUndoRedoButton& button) const
    {
        std::vector<std::wstring> labels;
        for (int i = 0; i < button.GetMfcButton()->GetActionCount(); ++i)
            labels.push_back(button.GetMfcButton()->GetAction(i).GetString());
        return labels;
    }

    std::unique_ptr<CRibbonUndoRedoButton> undo, redo;
    std::vector<int> undone, redone;
};

TEST_F(UndoRedoButtonTest, ListsTheNewestActionFirstAndTrimsIt)
{
    EXPECT_EQ(kUndoCommandId, undo->GetMfcElement()->GetID());
    EXPECT_EQ(kRedoCommandId, redo->GetMfcElement()->GetID());
    EXPECT_EQ(
        (std::vector<std::wstring>{L"Import", L"Delete track", L"Record slide 3", L"Move slide 2", L"Trim audio"}),
        Labels(*undo));
    undo->RemoveRecentActions(1);
    EXPECT_EQ(L"Delete track", Labels(*undo).front());
    // None of these counts changes the list: four actions are left, and 5 is ignored rather than
    // cut down to four.
    for (int count : {0, -1, 5})
        undo->RemoveRecentActions(count);
    // Keeps the two newest of the four, dropping "Move slide 2" and "Trim audio".
    undo->KeepRecentActions(2);
    EXPECT_EQ((std::vector<std::wstring>{L"Delete track", L"Record slide 3"}), Labels(*undo));
    for (int count : {-1, 2})
        undo->KeepRecentActions(count);
    EXPECT_EQ(2u, Labels(*undo).size());
    EXPECT_THROW(undo->SetCheck(true), std::logic_error);
    EXPECT_THROW(undo->AddSubButton(L"x", L"x", 0), std::logic_error);
    int fired = 0;
    undo->Subscribe([&](IRibbonControl&, RibbonControlEvent e) { fired = e; }, 0);
    undo->FireCommand();
    EXPECT_EQ(RibbonControlEventUndoRedo, fired);
}

TEST_F(UndoRedoButtonTest, TheCancelRowCountsByPlainSubstitution)
{
    CMFCRibbonUndoButtonEx* element = undo->GetMfcButton();
    // Redo still has its default labels here. Rows count from 0, so highlighting row 0 means one
    // action and gives the singular text.
    EXPECT_STREQ(L"Redo 1 Action",
                 [&] {
                     redo->GetMfcButton()->OnShowPopupMenu();
                     redo->GetMfcButton()->NotifyHighlightListItem(0);
                     return redo->GetMfcButton()->GetCancelRowText();
                 }()
                     .GetString());
    undo->SetActionLabels(L"Undo one step", L"Undo {N} steps (100%) %s %n", L"Never mind");
    element->OnShowPopupMenu();
    const struct {
        int hovered;
        // Row -1 stands for no highlighted row and shows the cancel text; row 3 means four
        // actions. The percent signs must come through untouched, which would not hold if the
        // label were used as a printf format.
        const wchar_t* text;
    } cases[] = {{-1, L"Never mind"}, {0, L"Undo one step"}, {3, L"Undo 4 steps (100%) %s %n"}};
    for (const auto& c : cases) {
        element->NotifyHighlightListItem(c.hovered);
        EXPECT_STREQ(c.text, element->GetCancelRowText().GetString()) << c.hovered;
    }
    // The list is still open on row 3, so the new labels show without another highlight call.
    undo->SetActionLabels(L"One", L"Several", L"Cancel");
    EXPECT_STREQ(L"Several", element->GetCancelRowText().GetString()) << "no placeholder: no count";
}

TEST_F(UndoRedoButtonTest, TheCommandCarriesHowManyActionsWerePicked)
{
    CMFCRibbonUndoButtonEx* element = undo->GetMfcButton();
    element->OnShowPopupMenu();
    element->NotifyHighlightListItem(3);
    element->PickHighlighted();
    EXPECT_EQ(std::vector<int>{4}, undone);
    // The handler already consumed the 4 during the pick, so the count is back to its default of
    // 1.
    EXPECT_EQ(1, undo->GetSelectedActionCount()) << "read once";
    element->OnClick(CPoint());
    EXPECT_EQ((std::vector<int>{4, 1}), undone) << "the button part undoes one";
}

TEST_F(UndoRedoButtonTest, AListClosedWithoutAPickLeavesNoCount)
{
    CMFCRibbonUndoButtonEx* element = undo->GetMfcButton();
    element->OnShowPopupMenu();
    element->NotifyHighlightListItem(3);
    // Dismissing must drop the highlighted count; otherwise the next plain undo would take four
    // steps instead of one.
    element->DismissPopup();
    EXPECT_EQ(1, undo->GetSelectedActionCount()) << "Escape after hovering, then Ctrl+Z: one step";

    redo->GetMfcButton()->OnShowPopupMenu();
    redo->GetMfcButton()->NotifyHighlightListItem(2);
    redo->GetMfcButton()->PickHighlighted();
    EXPECT_EQ(std::vector<int>{3}, redone);
    // Leaves the redo list open with three actions highlighted, so a count shared between the
    // buttons would show up as 3 on undo.
    redo->GetMfcButton()->OnShowPopupMenu();
    redo->GetMfcButton()->NotifyHighlightListItem(2);
    EXPECT_EQ(1, undo->GetSelectedActionCount()) << "the other list's count is not this button's";
    // Destroys redo while its list is open; undo must still answer from its own state.
    redo.reset();
    EXPECT_EQ(1, undo->GetSelectedActionCount());
}

TEST_F(UndoRedoButtonTest, TheEnabledStateComesWithTheNextUpdatePass)
{
    // This button is never placed in the bar, so the test runs the update pass on its element
    // directly.
    auto fresh = std::make_unique<CRibbonUndoRedoButton>(frame->ribbon, L"undo2", L"Undo", false, 7);
    EXPECT_FALSE(fresh->IsEnabled()) << "made disabled";
    fresh->Enable(true);
    EXPECT_FALSE(fresh->IsEnabled());
    CMFCRibbonCmdUI state;
    fresh->GetMfcButton()->OnUpdateCmdUI(&state, frame, TRUE);
    EXPECT_TRUE(fresh->IsEnabled());
    fresh->Enable(false);
    fresh->GetMfcButton()->OnUpdateCmdUI(&state, frame, TRUE);
    EXPECT_FALSE(fresh->IsEnabled());
}

} // namespace
} // namespace libribbon
