/*
 * Builds a ribbon with panels of controls in differing states, paints the frame and saves it as
 * ribbon-controls.png. Controls are set up through the panels' interfaces, or through the MFC
 * element behind them where ElementOf is used. The only expectation is that the picture gets
 * written, so a control that looks wrong does not fail the test.
 */
#include "Pictures.h"
#include "RibbonFrame.h"

#include <libribbon/IRibbonButtonsGroup.h>
#include <libribbon/IRibbonCheckBox.h>
#include <libribbon/IRibbonColorPicker.h>
#include <libribbon/IRibbonComboBox.h>
#include <libribbon/IRibbonEditBox.h>
#include <libribbon/IRibbonGallery.h>
#include <libribbon/IRibbonHyperLink.h>
#include <libribbon/IRibbonLabel.h>
#include <libribbon/IRibbonSeparator.h>
#include <libribbon/IRibbonSlider.h>
#include <libribbon/MFCRibbonEditEx.h>
#include <libribbon/MFCRibbonLinkCtrlEx.h>

#include <win32/surface.h>

namespace libribbon {
namespace {

using testing::ElementOf;
using ControlsPictureTest = testing::RibbonFixture;

TEST_F(ControlsPictureTest, APanelOfEveryKindOfControl)
{
    // MFC shrinks and collapses ribbon panels that do not fit the bar, so the frame gets 1200
    // pixels of width before the panels are filled.
    MoveWindow(frame->m_hWnd, 0, 0, 1200, 300, TRUE);
    IRibbonPanelControls* recording = panel->GetControls();
    recording->AddButton(L"record")->SetText(L"Record");
    recording->AddSeparator(false);
    IRibbonButtonsGroup* transport = recording->AddButtonsGroup(L"transport");
    transport->AddButton(L"play")->SetText(L"Play");
    transport->AddButton(L"stop")->SetText(L"Stop");
    recording->AddCheckBox(L"loop")->SetText(L"Loop");
    IRibbonCheckBox* follow = recording->AddCheckBox(L"follow");
    follow->SetText(L"Follow");
    follow->SetCheck(true);
    recording->AddSlider(L"volume");

    IRibbonPanelControls* text = home->GetPanels()->AddPanel(L"Text", 0, -1)->GetControls();
    text->AddLabel(false)->SetText(L"Narration notes");
    IRibbonEditBox* notes = text->AddEditBox(L"Notes");
    ElementOf<CMFCRibbonEditEx>(notes)->SetEditText(L"Intro slide");
    IRibbonComboBox* zoom = text->AddComboBox(L"zoom", L"Zoom", false, 70);
    zoom->AddItem(L"100%");
    zoom->SelectItem(0);
    IRibbonComboBox* font = text->AddFontComboBox(L"font");
    font->SelectItem(0);

    IRibbonPanelControls* look = home->GetPanels()->AddPanel(L"Look", 0, -1)->GetControls();
    IRibbonColorPicker* colour = look->AddColorPicker(L"colour");
    colour->SetText(L"Colour");
    look->AddSeparator(true);
    IRibbonLabel* wrapped = look->AddLabel(false);
    wrapped->SetText(L"Disabled:");
    IRibbonComboBox* greyed = look->AddComboBox(L"greyed", L"Off", false, 50);
    greyed->AddItem(L"none");
    greyed->SelectItem(0);
    // Disabling comes after the selection, so the greyed box still has a value to show.
    greyed->Enable(false);
    // The library gives a link no text; the application sets it on the element.
    ElementOf<CMFCRibbonLinkCtrlEx>(look->AddHyperLink(L"help"))->SetText(L"Help on colours");

    IRibbonPanelControls* styles = home->GetPanels()->AddPanel(L"Styles", 0, -1)->GetControls();
    IRibbonGallery* gallery = styles->AddGallery(L"styles");
    const COLORREF colours[] = {RGB(200, 60, 60), RGB(60, 160, 90), RGB(60, 110, 200)};
    for (int i = 0; i < 3; ++i) {
        const std::wstring id = L"style" + std::to_wstring(i);
        gallery->AddItem(id, L"Theme");
        HBITMAP disc = testing::MakeDisc(28, colours[i]);
        // The bitmap still belongs to the test, which deletes it right after this call; the
        // gallery has to take the pixels during the call.
        gallery->SetItemImage(id, disc);
        ::DeleteObject(disc);
    }
    gallery->SelectItem(L"style1");

    // Queued messages are handled first, then RDW_UPDATENOW paints the frame and its children
    // before returning, and the second pump handles whatever that painting queued. The picture is
    // taken only after that.
    win32::PumpUntilIdle();
    RedrawWindow(frame->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(frame->m_hWnd, "ribbon-controls.png"));
}

} // namespace
} // namespace libribbon
