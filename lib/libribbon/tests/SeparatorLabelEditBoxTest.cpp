/*
 * Checks separators, labels and edit boxes by adding them to the fixture's panel and comparing
 * what the library interfaces report with the MFC elements behind them. Commands are fired both on
 * a control itself and by id through the ribbon, because the two routes report a refusal
 * differently. The edit box test also depends on order: its window is examined after messages are
 * pumped, and its enabled state after an update pass.
 */
#include "RibbonFrame.h"

#include <libribbon/IRibbonEditBox.h>
#include <libribbon/IRibbonLabel.h>
#include <libribbon/IRibbonSeparator.h>
#include <libribbon/MFCRibbonEditEx.h>
#include <libribbon/RibbonLabel.h>
#include <libribbon/RibbonSeparator.h>

#include <mfc/ribbon_label.h>
#include <mfc/ribbon_separator.h>

#include <stdexcept>
#include <vector>

namespace libribbon {
namespace {

using SeparatorLabelEditBoxTest = testing::RibbonFixture;
using testing::ElementOf;

TEST_F(SeparatorLabelEditBoxTest, SeparatorsAndLabelsShareFixedIdsAndTakeNoCommandId)
{
    IRibbonPanelControls* controls = panel->GetControls();
    IRibbonSeparator* vertical = controls->AddSeparator(false);
    IRibbonSeparator* horizontal = controls->AddSeparator(true);
    IRibbonLabel* first = controls->AddLabel(false);
    IRibbonLabel* second = controls->AddLabel(true);
    ASSERT_TRUE(vertical && horizontal && first && second);

    std::vector<IRibbonControl*> found;
    frame->ribbon.GetControls(L"separator", found);
    // The lookup returns every control sharing the id, in the order they were added, so the
    // expected order matters.
    EXPECT_EQ((std::vector<IRibbonControl*>{vertical, horizontal}), found);
    found.clear();
    frame->ribbon.GetControls(L"_LABEL_NONEED_AN_ID_", found);
    EXPECT_EQ((std::vector<IRibbonControl*>{first, second}), found);

    EXPECT_EQ(0u, ElementOf<CMFCRibbonBaseElement>(vertical)->GetID());
    EXPECT_EQ(0u, ElementOf<CMFCRibbonBaseElement>(first)->GetID());
    EXPECT_EQ(0u, frame->ids.GetId(L"separator"));
    EXPECT_FALSE(dynamic_cast<CMFCRibbonSeparator*>(ElementOf<CMFCRibbonBaseElement>(vertical))->IsHorizontal());
    EXPECT_TRUE(dynamic_cast<CMFCRibbonSeparator*>(ElementOf<CMFCRibbonBaseElement>(horizontal))->IsHorizontal());
    EXPECT_TRUE(dynamic_cast<CMFCRibbonLabel*>(ElementOf<CMFCRibbonBaseElement>(second))->IsMultiLine());
    // Four controls were added before this button, and it still receives 40001; an id drawn by one
    // of them would have shifted the number.
    EXPECT_EQ(40001u, ElementOf<CMFCRibbonBaseElement>(controls->AddButton(L"record"))->GetID()) << "no id was used up";
}

TEST_F(SeparatorLabelEditBoxTest, ALabelShowsWhatWasSetAndStaysEnabled)
{
    IRibbonLabel* label = panel->GetControls()->AddLabel(false);
    EXPECT_EQ(L"", label->GetText());
    label->SetText(L"Volume");
    EXPECT_EQ(L"Volume", label->GetText());
    // Disabling is accepted but has no effect on a label or a separator: IsEnabled still answers
    // true straight after the call.
    label->Enable(false);
    EXPECT_TRUE(label->IsEnabled());
    IRibbonSeparator* separator = panel->GetControls()->AddSeparator(false);
    separator->Enable(false);
    EXPECT_TRUE(separator->IsEnabled());
}

TEST_F(SeparatorLabelEditBoxTest, OnlyTheSeparatorTakesACommandWithoutFailing)
{
    IRibbonLabel* label = panel->GetControls()->AddLabel(false);
    IRibbonEditBox* edit = panel->GetControls()->AddEditBox(L"notes");
    panel->GetControls()->AddSeparator(false);
    for (IRibbonControl* control : std::vector<IRibbonControl*>{label, edit}) {
        try {
            dynamic_cast<IRibbonEventDispatcher*>(control)->FireCommand();
            // Reached only when FireCommand returns normally. It records the failure without
            // leaving the loop, so the edit box is still tried after the label.
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ("not implemented", e.what());
        }
    }
    // By id, the refusal arrives as false instead of an exception, so callers of FireControlEvent
    // need no handler for these kinds.
    EXPECT_TRUE(frame->ribbon.FireControlEvent(L"separator"));
    EXPECT_FALSE(frame->ribbon.FireControlEvent(L"_LABEL_NONEED_AN_ID_"));
    EXPECT_FALSE(frame->ribbon.FireControlEvent(L"notes"));
}

TEST_F(SeparatorLabelEditBoxTest, AnEditBoxIsLabelledWithItsIdAndItsWindowFollowsTheEnabledState)
{
    IRibbonEditBox* edit = panel->GetControls()->AddEditBox(L"notes");
    auto* element = ElementOf<CMFCRibbonEditEx>(edit);
    ASSERT_NE(nullptr, element);
    EXPECT_EQ(frame->ids.GetId(L"notes"), element->GetID());
    // The comparison above would also hold if both sides were 0, which is what the id table
    // answers for "separator"; this line rules that out.
    EXPECT_NE(0u, element->GetID());
    EXPECT_STREQ(L"notes", element->GetText());
    EXPECT_EQ(120, element->GetWidth());

    win32::PumpUntilIdle();
    ASSERT_NE(nullptr, element->GetEditWnd()) << "the bar placed the element";
    element->SetEditText(L"Intro");
    EXPECT_EQ(CString(L"Intro"), element->GetEditText());

    edit->Enable(false);
    // The control's own state changes at once, while the edit window stays enabled until the
    // update pass below.
    EXPECT_FALSE(edit->IsEnabled());
    EXPECT_TRUE(IsWindowEnabled(element->GetEditWnd())) << "no repaint, no update yet";
    UpdatePass();
    EXPECT_FALSE(IsWindowEnabled(element->GetEditWnd()));
}

} // namespace
} // namespace libribbon

namespace libribbon {
namespace {

TEST_F(SeparatorLabelEditBoxTest, ALabelInADropDownListBelongsToTheList)
{
    IRibbonButton* import = panel->GetControls()->AddButton(L"import");
    import->AddSubButton(L"audio", L"Audio", -1);
    IRibbonLabel* heading = import->AddSubLabel(L"Files", false, 0);
    ASSERT_NE(nullptr, heading);
    EXPECT_EQ(L"Files", heading->GetText());
    auto* element = ElementOf<CMFCRibbonButton>(import);
    ASSERT_EQ(2, element->GetSubItemCount());
    EXPECT_STREQ(L"Files", element->GetSubItem(0)->GetText());
    // The two lists are ordered differently. Position 0 puts the heading before "audio" in the MFC
    // list, but the button's own controls keep the order of adding, so the heading is number 1
    // here.
    EXPECT_EQ(heading, import->GetSubControl(1));
    import->RemoveSubControl(CRibbonLabel::kId);
    EXPECT_EQ(2, element->GetSubItemCount()) << "the list keeps showing the item";
}

} // namespace
} // namespace libribbon
