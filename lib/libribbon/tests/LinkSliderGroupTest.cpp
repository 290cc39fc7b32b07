/*
 * Covers the ribbon controls that depart from plain buttons: button groups, sliders, hyperlinks
 * and main panel buttons. Each test makes its control, operates it through the interface, the MFC
 * element or mouse messages sent to the bar, and checks the state, events or exceptions that
 * follow. Some controls accept a call without acting on it and others throw, and the tests fix
 * which does which.
 */
#include "RibbonFrame.h"

#include <libribbon/IRibbonButtonsGroup.h>
#include <libribbon/IRibbonHyperLink.h>
#include <libribbon/IRibbonSlider.h>
#include <libribbon/MFCRibbonButtonsGroupEx.h>
#include <libribbon/RibbonMainPanelButton.h>

#include <mfc/ribbon_slider.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace libribbon {
namespace {

using testing::ElementOf;
using LinkSliderGroupTest = testing::RibbonFixture;

TEST_F(LinkSliderGroupTest, AGroupEnablesAndDisablesTheButtonsItHas)
{
    IRibbonButtonsGroup* group = panel->GetControls()->AddButtonsGroup(L"transport");
    ASSERT_NE(nullptr, group);
    IRibbonButton* play = group->AddButton(L"play");
    IRibbonButton* stop = group->AddButton(L"stop");
    // The group passes the state on only to buttons it holds at this moment, besides keeping a
    // flag of its own.
    group->Enable(false);
    IRibbonButton* next = group->AddButton(L"next");
    EXPECT_FALSE(play->IsEnabled());
    EXPECT_FALSE(stop->IsEnabled());
    EXPECT_TRUE(next->IsEnabled()) << "added afterwards, it keeps its own state";
    EXPECT_FALSE(group->IsEnabled());
    group->Enable(true);
    EXPECT_TRUE(group->IsEnabled());
    EXPECT_TRUE(play->IsEnabled());

    EXPECT_EQ(3u, group->GetCount());
    EXPECT_EQ(next, group->GetButton(2));
    // Past the last button the result is null.
    EXPECT_EQ(nullptr, group->GetButton(3));
}

TEST_F(LinkSliderGroupTest, AButtonInAGroupFiresItsOwnEvent)
{
    IRibbonButtonsGroup* group = panel->GetControls()->AddButtonsGroup(L"transport");
    group->AddButton(L"play")->SetText(L"Play");
    IRibbonButton* stop = group->AddButton(L"stop");
    stop->SetText(L"Stop");
    std::vector<std::wstring> fired;
    for (unsigned i = 0; i < group->GetCount(); ++i)
        group->GetButton(i)->Subscribe(
            [&](IRibbonControl& control, RibbonControlEvent event) {
                // The callback gets the button that fired, not the group, so its id tells which
                // one it was.
                fired.push_back(control.GetId() + L":" + std::to_wstring(event));
            },
            0);
    Click(stop);
    EXPECT_EQ(std::vector<std::wstring>{L"stop:1"}, fired);
    EXPECT_FALSE(frame->ribbon.FireControlEvent(L"transport")) << "the group has no event";
}

TEST_F(LinkSliderGroupTest, ASliderIsAlwaysEnabledAndFollowsPressAndDrag)
{
    IRibbonSlider* slider = panel->GetControls()->AddSlider(L"volume");
    ASSERT_NE(nullptr, slider);
    slider->Enable(false);
    EXPECT_TRUE(slider->IsEnabled());
    auto* element = ElementOf<CMFCRibbonSlider>(slider);
    // The slider's rectangle is read after pending layout has run.
    win32::PumpUntilIdle();
    const CRect place = element->GetRect();
    // Ribbon elements have no window of their own, so the mouse messages go to the bar, in its
    // client coordinates.
    HWND bar = frame->ribbon.GetMfcRibbonBar()->m_hWnd;
    const int y = place.CenterPoint().y;
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(place.right - 2, y));
    EXPECT_EQ(100, element->GetPos()) << "a press moves the thumb there";
    SendMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(place.left + 1, y));
    EXPECT_EQ(0, element->GetPos());
    SendMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(place.CenterPoint().x, y));
    SendMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(place.CenterPoint().x, y));
    // The middle pixel need not fall exactly on 50, so two steps either way are accepted.
    EXPECT_NEAR(50, element->GetPos(), 2);
    EXPECT_FALSE(frame->ribbon.FireControlEvent(L"volume"));
}

TEST_F(LinkSliderGroupTest, AHyperlinkHasNoButtonElement)
{
    IRibbonHyperLink* link = panel->GetControls()->AddHyperLink(L"help");
    ASSERT_NE(nullptr, link);
    // ADD_FAILURE does not leave the test, so the remaining operations are still tried; an
    // exception other than a logic_error passes through uncaught.
    auto expectThrow = [](auto operation, const char* text) {
        try {
            operation();
            ADD_FAILURE() << "no exception for " << text;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(text, e.what());
        }
    };
    expectThrow([&] { link->SetText(L"Help"); }, "Not implemented");
    expectThrow([&] { link->GetSubItemCount(); }, "Not implemented");
    expectThrow([&] { link->AddSubButton(L"x", L"X", 0); }, "Not implemented");
    expectThrow([&] { link->IsChecked(); }, "must be implemented in derived class");
    expectThrow([&] { dynamic_cast<IRibbonEventDispatcher*>(link)->FireCommand(); }, "not implemented");
    link->Enable(false);
    EXPECT_FALSE(link->IsEnabled());
    EXPECT_EQ(nullptr, link->GetSubControl(0));
    // GetId gives 0 for a name that has no id.
    EXPECT_EQ(0u, frame->ids.GetId(L"help")) << "the link takes no command id";
}

TEST_F(LinkSliderGroupTest, AMainPanelButtonTogglesOnEveryClickAndIsAlwaysEnabled)
{
    CRibbonMainPanelButton exit(frame->ribbon, L"exit", false);
    EXPECT_EQ(L"exit", exit.GetText());
    EXPECT_EQ(frame->ids.GetId(L"exit"), exit.GetMfcElement()->GetID());
    // The click is called straight on the MFC button, as this control is built outside any panel.
    exit.GetMfcButton()->OnClick(CPoint());
    EXPECT_TRUE(exit.IsChecked()) << "even without being checkable";
    exit.GetMfcButton()->OnClick(CPoint());
    EXPECT_FALSE(exit.IsChecked());

    exit.SetCheckable(true);
    exit.SetCheck(true);
    EXPECT_TRUE(exit.IsChecked());
    exit.SetCheckable(false);
    // Taking checkability away also clears the check.
    EXPECT_FALSE(exit.IsChecked());
    EXPECT_THROW(exit.AddSubButton(L"x", L"X", 0), std::logic_error);
    exit.Enable(false);
    EXPECT_TRUE(exit.IsEnabled());
    exit.SetSmallImageIndex(3);
    // FALSE asks for the small image's index.
    EXPECT_EQ(3, exit.GetMfcButton()->GetImageIndex(FALSE));
}

} // namespace
} // namespace libribbon
