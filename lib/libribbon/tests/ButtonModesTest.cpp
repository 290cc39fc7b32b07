/*
 * Checks the display modes of a ribbon button: when it may shrink to its picture, how a group
 * changes that, what a copied element takes over, and what a click does without a default command.
 * The tests set state through the public button and partly on the MFC element behind it, then read
 * the element back. Where painting or layout matters, they pump messages first.
 */
#include "Pictures.h"
#include "RibbonFrame.h"

#include <mfc/ribbon_panel_menu.h>

#include <memory>
#include <string>
#include <vector>

namespace libribbon {
namespace {

class ButtonModesTest : public testing::RibbonFixture {
protected:
    // The static cast checks nothing at run time, so the argument must really be a CRibbonButton.
    CMFCRibbonButtonEx& Element(IRibbonButton* button) { return *static_cast<CRibbonButton*>(button)->GetMfcButton(); }
    void GiveSmallPicture(IRibbonButton* button)
    {
        HBITMAP picture = testing::MakeDisc(16, RGB(40, 90, 190));
        ASSERT_TRUE(button->SetImage(picture, false));
        ::DeleteObject(picture);
    }
};

TEST_F(ButtonModesTest, OnlyAButtonWithASmallPictureAndPermissionGoesCompact)
{
    IRibbonButton* play = panel->GetControls()->AddButton(L"play");
    EXPECT_FALSE(Element(play).HasCompactMode()) << "no small picture";
    GiveSmallPicture(play);
    EXPECT_TRUE(Element(play).HasCompactMode());
    play->SetCompactModeAllowed(false);
    EXPECT_FALSE(Element(play).HasCompactMode());
}

TEST_F(ButtonModesTest, AGroupedButtonWithATextNeverShrinksToItsPicture)
{
    IRibbonButton* play = panel->GetControls()->AddButton(L"play");
    GiveSmallPicture(play);
    struct Case {
        const char* what;
        int groupMode;
        const wchar_t* text;
        BOOL compact;
    } cases[] = {
        {"alone", 0, L"Play", TRUE},
        {"grouped, with a text: intermediate", 1, L"Play", FALSE},
        {"grouped, without a text", 1, L"", TRUE},
    };
    // One button runs through all cases, so each case sets the group mode and the text before it
    // asks for compact mode. In group mode 1 with the text "Play" the request is turned down and
    // IsCompactMode stays FALSE.
    for (const Case& c : cases) {
        Element(play).SetGroupMode(c.groupMode);
        play->SetText(c.text);
        Element(play).SetCompactMode(TRUE);
        EXPECT_EQ(c.compact, Element(play).IsCompactMode()) << c.what;
    }
    // The button is still in group mode 1 from the last case. The saved text comes back through
    // drawing, so the repaint is forced before GetText is read.
    Element(play).SetSavedText(L"Play");
    play->SetText(L"");
    win32::PumpUntilIdle();
    frame->ribbon.GetMfcRibbonBar()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(L"Play", play->GetText()) << "drawn with the text its group keeps";

    IRibbonButton* sub = play->AddSubButton(L"slow", L"Slowly", -1);
    EXPECT_EQ(1, Element(sub).GetGroupMode()) << "drop-down items take the group mode of their button";
}

TEST_F(ButtonModesTest, ACopyShowsTheStateOfItsSource)
{
    IRibbonButton* loop = panel->GetControls()->AddButton(L"loop");
    loop->SetCheckable(true);
    loop->SetCheck(true);
    loop->Enable(false);
    loop->SetToolTipImagePlacement(1);
    HBITMAP picture = testing::MakeDisc(20, RGB(200, 40, 40));
    loop->SetToolTipImage(picture);
    ::DeleteObject(picture);
    Element(loop).SetGroupMode(1);
    Element(loop).SetSavedText(L"Loop");

    // This element belongs to no panel and no public button, so the values checked below can only
    // have come through CopyFrom.
    CMFCRibbonButtonEx copy;
    copy.CopyFrom(Element(loop));
    EXPECT_EQ(1, copy.GetChecked());
    EXPECT_EQ(1, copy.GetCheckable());
    EXPECT_TRUE(copy.IsDisabled());
    EXPECT_EQ(Element(loop).GetID(), copy.GetID());
    // Placement 1 of the public interface is PlacementTop on the element.
    EXPECT_EQ(CMFCTooltipControl::PlacementTop, copy.GetPlacement());
    // The qualifier picks the GetImageSize of the tooltip base, which reports the 20 x 20 disc set
    // above.
    EXPECT_EQ(CSize(20, 20), copy.CMFCTooltipControl::GetImageSize());
    EXPECT_EQ(1, copy.GetGroupMode());
    EXPECT_EQ(L"Loop", copy.GetSavedText());
}

TEST_F(ButtonModesTest, WithoutADefaultCommandTheWholeButtonDropsItsItemsDown)
{
    IRibbonButton* import = panel->GetControls()->AddButton(L"import");
    import->AddSubButton(L"importAudio", L"Audio", -1);
    std::vector<RibbonControlEvent> fired;
    import->Subscribe([&](IRibbonControl&, RibbonControlEvent e) { fired.push_back(e);
}, 0);
// Adding a sub-button does not switch the default command off; that takes the explicit call.
EXPECT_TRUE(import->IsDefaultCommand());
import->SetDefaultCommand(false);
EXPECT_FALSE(import->IsDefaultCommand());
win32::PumpUntilIdle();
CMFCRibbonBar& bar = *frame->ribbon.GetMfcRibbonBar();
// A point by the top left corner stands for the body of the button: pressing there must open the
// popup and fire no event.
const CPoint at(Element(import).GetRect().left + 4, Element(import).GetRect().top + 4);
SendMessageW(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
SendMessageW(bar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
ASSERT_NE(nullptr, bar.GetActivePopup());
EXPECT_TRUE(fired.empty());
// Closes the popup, so that it is not still open when the fixture is torn down.
SendMessageW(bar.GetActivePopup()->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
} // namespace

} // namespace libribbon
} // namespace libribbon
