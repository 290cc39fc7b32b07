/*
 * Checks the events and the state of ribbon check boxes and colour pickers. Record subscribes a
 * handler that stores each event number together with a value read from the control at that
 * moment, so one comparison covers both the order of events and what a handler sees. Input comes
 * either from real mouse messages or from direct calls to the MFC element. Clicks need a pump
 * beforehand, because they use the element's laid out rectangle.
 */
#include "RibbonFrame.h"

#include <libribbon/IRibbonCheckBox.h>
#include <libribbon/IRibbonColorPicker.h>
#include <libribbon/MFCRibbonCheckBoxEx.h>
#include <libribbon/MFCRibbonColorButtonEx.h>

#include <win32/surface.h>

#include <stdexcept>
#include <vector>

namespace libribbon {
namespace {

using testing::ElementOf;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class CheckBoxColorPickerTest : public testing::RibbonFixture {
protected:
    /// Records every event of the control with the state its handler saw.
    template <class Control, class Read>
    void Record(Control* control, Read read)
    {
        // The handler writes to the fixture's list and keeps its own copy of read, whose captured
        // control pointer must stay valid while events can fire.
        control->Subscribe(
            [this, read](IRibbonControl&, RibbonControlEvent event) {
                seen.push_back({event, read()});
            },
            0);
    }
    // The state is 0 or 1 for a check box and a colour value for a picker, as chosen by the read
    // function.
    struct Seen {
        unsigned event;
        unsigned state;
        bool operator==(const Seen& other) const { return event == other.event && state == other.state; }
    };
    std::vector<Seen> seen;
};

TEST_F(CheckBoxColorPickerTest, AClickFlipsTheCheckBeforeTheHandlersRun)
{
    IRibbonCheckBox* box = panel->GetControls()->AddCheckBox(L"loop");
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(L"loop", box->GetText());
    box->SetText(L"Loop");
    Record(box, [box] { return box->IsChecked() ? 1u : 0u; });
    auto* element = ElementOf<CMFCRibbonCheckBoxEx>(box);
    win32::PumpUntilIdle();
    const CPoint centre = element->GetRect().CenterPoint();
    ClickAt(centre);
    ClickAt(centre);
    // The first click reports event 2 with the check already at 1, the second with 0. A handler
    // that ran before the flip would give 0, then 1.
    EXPECT_EQ((std::vector<Seen>{{2, 1}, {2, 0}}), seen);

    box->SetCheck(true);
    EXPECT_TRUE(box->IsChecked());
    UpdatePass();
    EXPECT_TRUE(box->IsChecked()) << "the update pass only shows the check";
    EXPECT_TRUE(element->IsChecked());
}

TEST_F(CheckBoxColorPickerTest, ACheckBoxKeepsItsEnabledStateWithoutAnUpdateHandler)
{
    IRibbonCheckBox* box = panel->GetControls()->AddCheckBox(L"loop");
    box->Enable(false);
    // The pass runs after each change, since it is the step that could overwrite the state set by
    // the application.
    UpdatePass();
    EXPECT_FALSE(box->IsEnabled());
    box->Enable(true);
    UpdatePass();
    EXPECT_TRUE(box->IsEnabled()) << "a command without an update handler is never greyed";
}

TEST_F(CheckBoxColorPickerTest, HoveringPreviewsEachNewColourOnceAndLeavingEndsThePreview)
{
    IRibbonColorPicker* picker = panel->GetControls()->AddColorPicker(L"colour");
    ASSERT_NE(nullptr, picker);
    auto* element = ElementOf<CMFCRibbonColorButtonEx>(picker);
    ASSERT_NE(nullptr, element);
    // Before a pick the two getters differ: the picker says CLR_INVALID, the element black. Only
    // the picker tells "nothing picked" from a picked black.
    EXPECT_EQ(CLR_INVALID, picker->GetColor());
    EXPECT_EQ(RGB(0, 0, 0), element->GetAppliedColor()) << "the face shows black until a pick";
    EXPECT_EQ(10, element->GetIconsInRow());
    EXPECT_EQ(CSize(18, 18), element->GetColorBoxSize());

    picker->AddColorsGroup(L"Theme", {kRed, kRed, kBlue}, false);
    picker->AddColorsGroup(L"Empty", {}, false);
    // The group without colours counts as well.
    EXPECT_EQ(2, element->GetColorsGroupCount());
    Record(picker, [picker] { return picker->IsHighlightNotification() ? picker->GetHighlightedColor() : 0u; });

    element->OnShowPopupMenu();
    // Repeats are judged by colour, not by index: items 0 and 1 are both red and give one event 6,
    // then item 2 gives another for blue. The first -1 ends the preview with event 7, and the
    // second has nothing left to end.
    element->NotifyHighlightListItem(0);
    element->NotifyHighlightListItem(1); // the same red
    element->NotifyHighlightListItem(2);
    element->NotifyHighlightListItem(-1);
    element->NotifyHighlightListItem(-1);
    // Picks red although blue was previewed last. The state 0 next to event 5 shows that the
    // preview flag is already off when the handler runs.
    element->OnClickPaletteIcon(0);
    EXPECT_EQ((std::vector<Seen>{{6, kRed}, {6, kBlue}, {7, CLR_INVALID}, {5, 0}}), seen);
    EXPECT_EQ(kRed, picker->GetColor());
    EXPECT_FALSE(picker->IsHighlightNotification());
}

TEST_F(CheckBoxColorPickerTest, ThePaletteOpensBelowTheArrowAndPreviewsUnderThePointer)
{
    IRibbonColorPicker* picker = panel->GetControls()->AddColorPicker(L"colour");
    picker->SetText(L"Colour");
    picker->AddColorsGroup(L"Theme", {kRed, RGB(0, 160, 0), kBlue, RGB(255, 200, 0), RGB(120, 0, 160)}, false);
    picker->AddSubButton(L"more", L"More colours", -1);
    Record(picker, [picker] { return picker->IsHighlightNotification() ? picker->GetHighlightedColor() : 0u; });
    auto* element = ElementOf<CMFCRibbonColorButtonEx>(picker);
    win32::PumpUntilIdle();
    const CRect face = element->GetRect();
    // Five pixels from the right edge lies on the arrow, which opens the palette. A click on the
    // left part applies the colour instead.
    ClickAt(CPoint(face.right - 5, face.CenterPoint().y));
    ASSERT_TRUE(element->IsPopupShown());
    // Under the group's caption (18 pixels and a gap of 2 from y = 3), cells
    // of 18 x 18 pixels, 2 apart.
    HWND palette = GetCapture();
    // The first move is on the caption and gives no event. The cells start at y = 3 + 18 + 2 = 23,
    // so y = 32 is mid-row. From x = 12 in the first cell, x = 52 is 40 pixels on, two steps of
    // 20, and so in the third cell, blue.
    SendMessageW(palette, WM_MOUSEMOVE, 0, MAKELPARAM(12, 12));
    SendMessageW(palette, WM_MOUSEMOVE, 0, MAKELPARAM(12, 32));
    SendMessageW(palette, WM_MOUSEMOVE, 0, MAKELPARAM(52, 32));
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(frame->m_hWnd, "ribbon-colour-palette.png"));
    // The five cells span about 100 pixels, so x = 150 is beside them and ends the preview. The
    // press then lands on blue without a move there, and no further event 6 precedes the pick.
    SendMessageW(palette, WM_MOUSEMOVE, 0, MAKELPARAM(150, 32));
    SendMessageW(palette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(52, 32));
    SendMessageW(palette, WM_LBUTTONUP, 0, MAKELPARAM(52, 32));
    win32::PumpUntilIdle();
    EXPECT_EQ((std::vector<Seen>{{6, kRed}, {6, kBlue}, {7, CLR_INVALID}, {5, 0}}), seen);
    EXPECT_EQ(kBlue, picker->GetColor());
    EXPECT_FALSE(element->IsPopupShown());
}

TEST_F(CheckBoxColorPickerTest, TheFaceKeepsThePickedColourAndAClickAppliesItAgain)
{
    IRibbonColorPicker* picker = panel->GetControls()->AddColorPicker(L"colour");
    auto* element = ElementOf<CMFCRibbonColorButtonEx>(picker);
    picker->AddColorsGroup(L"Theme", {kRed, kBlue}, false);
    element->OnShowPopupMenu();
    element->OnClickPaletteIcon(0);
    // Setting a colour from code changes what the picker reports, but the face keeps the red that
    // was picked.
    picker->SetColor(kBlue);
    EXPECT_EQ(kBlue, picker->GetColor());
    EXPECT_EQ(kRed, element->GetAppliedColor());

    Record(picker, [picker] { return picker->GetColor(); });
    win32::PumpUntilIdle();
    const CRect face = element->GetRect();
    ClickAt(CPoint(face.left + 8, face.CenterPoint().y));
    // The handler already reads red, so applying the face colour has replaced the blue set from
    // code before event 5 is sent.
    EXPECT_EQ((std::vector<Seen>{{5, kRed}}), seen);
}

TEST_F(CheckBoxColorPickerTest, ButtonsBelowTheColoursAndUnsupportedOperations)
{
    IRibbonColorPicker* picker = panel->GetControls()->AddColorPicker(L"colour");
    picker->AddSubButton(L"a", L"A", -1);
    picker->AddSubButton(L"b", L"B", -1);
    picker->AddSubButton(L"c", L"C", 5);
    picker->AddSubButton(L"d", L"D", 1);
    auto* element = ElementOf<CMFCRibbonColorButtonEx>(picker);
    std::vector<std::wstring> order;
    for (int i = 0; i < element->GetSubItemCount(); ++i)
        order.push_back(element->GetSubItem(i)->GetText());
    // A and B are appended by -1, C by an index past the end, and D goes in at index 1 before B.
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"D", L"B", L"C"}), order);
    // Sub-controls keep the order of adding (a, b, c, d), so index 2 is c here, while the element
    // shows B at index 2.
    EXPECT_EQ(L"c", picker->GetSubControl(2)->GetId());
    EXPECT_THROW(picker->IsChecked(), std::logic_error);
    EXPECT_THROW(picker->SetCheckable(true), std::logic_error);
    picker->EnableOtherButton(L"");
    EXPECT_TRUE(element->HasOtherButton());
}

} // namespace
} // namespace libribbon
