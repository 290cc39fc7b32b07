#include "Pictures.h"
#include "RibbonFrame.h"

#include <win32/surface.h>

#include <memory>
#include <string>
#include <vector>

namespace libribbon {
namespace {

using testing::RibbonFixture;
using Manager = testing::Manager;
using RibbonTest = RibbonFixture;

TEST_F(RibbonTest, TheIdentifierManagerMustBeTheLibrarysOwnAndComeFirst)
{
    class COtherManager : public IControlsIdentifierManager {
        std::wstring GetName(unsigned) const override { return L""; }
        unsigned GetId(const std::wstring&) const override { return 0; }
        unsigned GetOrCreateId(const std::wstring&) override { return 0; }
        unsigned GetSpecialId(const int&, const std::wstring&) override { return 0; }
    } other;
    try {
        frame->ribbon.SetIdentifierManager(&other);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ("IdentifierManager is not implemented IControlsIdentifierManager", e.what());
    }
    EXPECT_EQ(&frame->ids, frame->ribbon.GetIdentifierManager());

    CRibbon bare(115, 114);
    EXPECT_THROW(CRibbonButton(bare, L"early"), std::logic_error);
    EXPECT_EQ(0u, bare.GetControlsCollection().GetCount());
}

TEST_F(RibbonTest, AClickOnAButtonReachesItsSubscribersThroughTheCommandId)
{
    IRibbonButton* record = panel->GetControls()->AddButton(L"record");
    ASSERT_NE(nullptr, record);
    auto* element = dynamic_cast<IRibbonButtonEx*>(record)->GetMfcElement();
    EXPECT_EQ(40001u, element->GetID());
    EXPECT_EQ(L"record", record->GetText()) << "the id until the application sets a text";
    record->SetText(L"Record");
    std::vector<std::wstring> fired;
    record->Subscribe(
        [&](IRibbonControl& control, RibbonControlEvent event) {
            fired.push_back(control.GetId() + L":" + std::to_wstring(event));
        },
        0);
    Click(record);
    EXPECT_EQ(std::vector<std::wstring>{L"record:1"}, fired);
    EXPECT_EQ(record, frame->ribbon.GetControl(L"record"));
    EXPECT_THROW(frame->ribbon.GetControl(L"none"), std::runtime_error);
}

TEST_F(RibbonTest, CheckStatesFollowCheckableAndClicks)
{
    IRibbonButton* loop = panel->GetControls()->AddButton(L"loop");
    std::vector<bool> seen;
    loop->Subscribe([&](IRibbonControl&, RibbonControlEvent) { seen.push_back(loop->IsChecked()); }, 0);
    std::vector<bool> states;
    loop->SetCheck(true);
    states.push_back(loop->IsChecked());
    loop->SetCheckable(true);
    loop->SetCheck(true);
    states.push_back(loop->IsChecked());
    loop->SetCheckable(false);
    states.push_back(loop->IsChecked());
    EXPECT_EQ((std::vector<bool>{false, true, false}), states);
    Click(loop);
    loop->SetCheckable(true);
    Click(loop);
    Click(loop);
    EXPECT_EQ((std::vector<bool>{false, true, false}), seen) << "the click toggles before the subscribers hear it";
}

TEST_F(RibbonTest, EnabledAndCheckedStatesSurviveTheUpdatePass)
{
    IRibbonButton* play = panel->GetControls()->AddButton(L"play");
    play->SetCheckable(true);
    play->SetCheck(true);
    play->Enable(false);
    EXPECT_FALSE(play->IsEnabled());
    frame->ribbon.GetMfcRibbonBar()->UpdateCmdUI(frame, TRUE);
    EXPECT_FALSE(play->IsEnabled());
    EXPECT_TRUE(play->IsChecked());
    auto* element = dynamic_cast<IRibbonButtonEx*>(play)->GetMfcElement();
    EXPECT_TRUE(element->IsChecked()) << "the displayed check follows the button";
    play->Enable(true);
    frame->ribbon.GetMfcRibbonBar()->UpdateCmdUI(frame, TRUE);
    EXPECT_TRUE(play->IsEnabled()) << "no update handler: never greyed";
    std::vector<int> fired;
    play->Subscribe([&](IRibbonControl&, RibbonControlEvent e) { fired.push_back(e); }, 0);
    play->Enable(false);
    Click(play);
    EXPECT_TRUE(fired.empty());
}

TEST_F(RibbonTest, ControlsSharingAnIdEachRemoveTheirOwnEntry)
{
    IRibbonTabPanel* second = home->GetPanels()->AddPanel(L"Media", 0, -1);
    IRibbonButton* first = panel->GetControls()->AddButton(L"stop");
    second->GetControls()->AddButton(L"stop");
    EXPECT_EQ(40001u, dynamic_cast<IRibbonButtonEx*>(first)->GetMfcElement()->GetID());
    std::vector<IRibbonControl*> both;
    EXPECT_EQ(2u, frame->ribbon.GetControls(L"stop", both).size());
    second->GetControls()->RemoveControls(L"stop");
    EXPECT_EQ(0u, second->GetControls()->GetCount());
    EXPECT_EQ(first, frame->ribbon.GetControl(L"stop")) << "the live control keeps its entry";
    panel->GetControls()->RemoveControls(L"other");
    EXPECT_EQ(1u, panel->GetControls()->GetCount());
    EXPECT_EQ(nullptr, panel->GetControls()->GetControl(1));
    EXPECT_EQ(1u, frame->ribbon.GetControlsCollection().GetCount());
}

TEST_F(RibbonTest, SubButtonsGoWhereAskedAndFireTheirOwnEvents)
{
    IRibbonButton* import = panel->GetControls()->AddButton(L"import");
    import->AddSubButton(L"audio", L"Audio", -1);
    import->AddSubButton(L"video", L"Video", 5);
    import->AddSubButton(L"first", L"First", 0);
    auto* element = static_cast<CMFCRibbonButton*>(dynamic_cast<IRibbonButtonEx*>(import)->GetMfcElement());
    ASSERT_EQ(3, import->GetSubItemCount());
    EXPECT_STREQ(L"First", element->GetSubItem(0)->GetText());
    EXPECT_STREQ(L"Video", element->GetSubItem(2)->GetText());
    EXPECT_EQ(nullptr, import->GetSubControl(3));
    int fired = 0;
    import->GetSubControl(0)->Subscribe([&](IRibbonControl&, RibbonControlEvent) { ++fired;
}, 0);
EXPECT_TRUE(frame->ribbon.FireControlEvent(L"audio"));
EXPECT_EQ(1, fired);
import->RemoveSubControl(L"audio");
EXPECT_FALSE(frame->ribbon.FireControlEvent(L"audio"));
} // namespace

TEST_F(RibbonTest, TabsAndPanelsOfTheTree)
{
    IRibbonTabs* tabs = frame->ribbon.GetTabs();
    EXPECT_EQ(home->GetPanels()->GetPanel(0), panel);
    EXPECT_EQ(nullptr, home->GetPanels()->GetPanel(1));
    EXPECT_EQ(nullptr, tabs->GetTab(1));
    CMFCRibbonBar* bar = frame->ribbon.GetMfcRibbonBar();
    EXPECT_EQ(dynamic_cast<IRibbonTabEx*>(home)->GetMfcCategory(), bar->GetActiveCategory())
        << "the first tab is active though not asked";
    IRibbonTab* view = tabs->AddTab(L"View", L"", -1, false);
    EXPECT_EQ(dynamic_cast<IRibbonTabEx*>(home)->GetMfcCategory(), bar->GetActiveCategory());
    frame->ribbon.ShowTab(home, false);
    EXPECT_EQ(dynamic_cast<IRibbonTabEx*>(view)->GetMfcCategory(), bar->GetActiveCategory());
    frame->ribbon.ShowTab(home, true);
    frame->ribbon.SetActiveTab(home, true);
    EXPECT_EQ(dynamic_cast<IRibbonTabEx*>(home)->GetMfcCategory(), bar->GetActiveCategory());
    panel->SetName(L"Takes\nT");
    EXPECT_EQ(L"Takes", panel->GetName());
    home->SetName(L"Start\nS");
    EXPECT_EQ(L"Start", home->GetName());
}

TEST_F(RibbonTest, LeavesAPictureOfARibbonDescribedInCode)
{
    auto picture = [](IRibbonButton* button, COLORREF colour, bool large) {
        HBITMAP disc = testing::MakeDisc(large ? 30 : 14, colour);
        EXPECT_TRUE(button->SetImage(disc, large));
        ::DeleteObject(disc);
    };
    IRibbonButton* record = panel->GetControls()->AddButton(L"record");
    record->SetText(L"Record");
    picture(record, RGB(210, 40, 40), true);
    const COLORREF colours[] = {RGB(50, 140, 70), RGB(220, 150, 30), RGB(60, 60, 60)};
    int i = 0;
    for (const wchar_t* id : {L"Play", L"Pause", L"Stop"})
        picture(panel->GetControls()->AddButton(id), colours[i++], false);
    IRibbonTabPanel* media = home->GetPanels()->AddPanel(L"Media", 0, -1);
    IRibbonButton* import = media->GetControls()->AddButton(L"Import");
    picture(import, RGB(40, 90, 190), true);
    import->AddSubButton(L"importAudio", L"Audio", -1);
    IRibbonButton* loop = media->GetControls()->AddButton(L"Loop");
    picture(loop, RGB(130, 80, 180), false);
    loop->SetCheckable(true);
    loop->SetCheck(true);
    IRibbonButton* disabled = media->GetControls()->AddButton(L"Disabled");
    picture(disabled, RGB(200, 50, 50), false);
    disabled->Enable(false);
    frame->ribbon.GetTabs()->AddTab(L"View", L"", -1, false);
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(frame->m_hWnd, "ribbon-object-model.png"));
}

} // namespace libribbon
} // namespace libribbon
