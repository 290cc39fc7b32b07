#include "Pictures.h"
#include "RibbonFrame.h"

#include <libribbon/IRibbonQuickAccessPanel.h>

#include <mfc/ribbon_panel_menu.h>

#include <win32/surface.h>

#include <string>
#include <vector>

namespace libribbon {
namespace {

class PopupMenuTest : public testing::RibbonFixture {
protected:
    void SetUp() override
    {
        RibbonFixture::SetUp();
        frame->onCommand = [this](UINT id) {
            if (id == kUndoCommandId)
                undone.push_back(undo->GetSelectedActionCount());
        };
    }
    CMFCRibbonBar& Bar() { return *frame->ribbon.GetMfcRibbonBar(); }
    void MoveTo(HWND window, CPoint at) { SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y)); }
    void ClickAt(HWND window, CPoint at)
    {
        MoveTo(window, at);
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    /// The open popup's window, null when none.
    HWND Popup() { return Bar().GetActivePopup() ? Bar().GetActivePopup()->m_hWnd : nullptr; }
    CMFCRibbonBaseElement* Item(int index)
    {
        return Bar().GetActivePopup()->GetMenuItems().at(static_cast<size_t>(index));
    }
    void Watch(IRibbonControl* control)
    {
        control->Subscribe(
            [this](IRibbonControl& c, RibbonControlEvent e) { fired.push_back(c.GetId() + L":" + std::to_wstring(e)); },
            0);
    }
    /// The undo button on the quick access toolbar with five actions, enabled; its copy there.
    CMFCRibbonBaseElement* MakeUndo()
    {
        undo = frame->ribbon.GetQuickAccessPanel()->AddUndoButton(L"undo", L"Undo");
        for (const wchar_t* label : {L"Trim audio", L"Move slide 2", L"Record slide 3", L"Delete track", L"Import"})
            undo->AddAction(label);
        undo->Enable(true);
        Bar().UpdateCmdUI(frame, TRUE);
        win32::PumpUntilIdle();
        return Bar().GetQuickAccessElement(0);
    }
    static CPoint Arrow(const CMFCRibbonBaseElement* element)
    {
        return CPoint(element->GetRect().right - 3, element->GetRect().CenterPoint().y);
    }

    IRibbonUndoRedoButton* undo = nullptr;
    std::vector<int> undone;
    std::vector<std::wstring> fired;
};

TEST_F(PopupMenuTest, TheUndoListPicksAsManyActionsAsAreMarked)
{
    CMFCRibbonBaseElement* copy = MakeUndo();
    ClickAt(Bar().m_hWnd, Arrow(copy));
    HWND popup = Popup();
    ASSERT_NE(nullptr, popup) << "the arrow opens the list";
    EXPECT_EQ(popup, GetFocus()) << "the list takes the keyboard";
    EXPECT_STREQ(L"Import", Item(0)->GetText()) << "newest first";
    MoveTo(popup, Item(3)->GetRect().CenterPoint());
    EXPECT_STREQ(L"Undo 4 Actions", Item(5)->GetText()) << "the count row follows the pointer";
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(frame->m_hWnd, "ribbon-undo-list.png"));
    ClickAt(popup, Item(3)->GetRect().CenterPoint());
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(std::vector<int>{4}, undone);

    ClickAt(Bar().m_hWnd, CPoint(copy->GetRect().left + 4, copy->GetRect().CenterPoint().y));
    EXPECT_EQ(nullptr, Popup()) << "the button part opens nothing";
    EXPECT_EQ((std::vector<int>{4, 1}), undone) << "and undoes one action";
}

TEST_F(PopupMenuTest, AListClosedByEscapeOrAClickOutsideMarksNothing)
{
    CMFCRibbonBaseElement* copy = MakeUndo();
    for (bool escape : {true, false}) {
        ClickAt(Bar().m_hWnd, Arrow(copy));
        HWND popup = Popup();
        ASSERT_NE(nullptr, popup);
        MoveTo(popup, Item(3)->GetRect().CenterPoint());
        if (escape)
            SendMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
        else
            SendMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, -5));
        EXPECT_FALSE(IsWindow(popup));
        EXPECT_TRUE(undone.empty());
        EXPECT_EQ(1, undo->GetSelectedActionCount())
            << (escape ? "Escape" : "click outside") << ", then Ctrl+Z: one step";
    }
}

TEST_F(PopupMenuTest, ADropDownShowsTheButtonsItemsAndSendsThePickedOne)
{
    IRibbonButton* import = panel->GetControls()->AddButton(L"import");
    HBITMAP picture = testing::MakeDisc(30, RGB(40, 90, 190));
    import->SetImage(picture, true);
    ::DeleteObject(picture);
    IRibbonButton* audio = import->AddSubButton(L"importAudio", L"Audio", -1);
    IRibbonButton* video = import->AddSubButton(L"importVideo", L"Video", -1);
    for (IRibbonControl* control : {static_cast<IRibbonControl*>(import), static_cast<IRibbonControl*>(audio),
                                    static_cast<IRibbonControl*>(video)})
        Watch(control);
    win32::PumpUntilIdle();
    const CRect& rect = dynamic_cast<IRibbonButtonEx*>(import)->GetMfcElement()->GetRect();

    ClickAt(Bar().m_hWnd, CPoint(rect.CenterPoint().x, rect.bottom - 4));
    HWND popup = Popup();
    ASSERT_NE(nullptr, popup) << "the lower part drops the items down";
    EXPECT_EQ(2u, Bar().GetActivePopup()->GetMenuItems().size());
    SendMessageW(popup, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageW(popup, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageW(popup, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_FALSE(IsWindow(popup));
    ClickAt(Bar().m_hWnd, CPoint(rect.CenterPoint().x, rect.top + 10));
    EXPECT_EQ((std::vector<std::wstring>{L"importVideo:1", L"import:1"}), fired) << "the picture part is the command";
}

TEST_F(PopupMenuTest, ACollapsedPanelOpensItsElementsAsAMenu)
{
    IRibbonTabPanel* media = home->GetPanels()->AddPanel(L"Media", 0, -1);
    IRibbonButton* volume = media->GetControls()->AddButton(L"Volume");
    IRibbonButton* fade = media->GetControls()->AddButton(L"Fade in");
    for (auto [button, colour] : {std::pair{volume, RGB(130, 80, 180)}, std::pair{fade, RGB(220, 150, 30)}}) {
        HBITMAP picture = testing::MakeDisc(14, colour);
        button->SetImage(picture, false);
        ::DeleteObject(picture);
    }
    Watch(volume);
    frame->SetWindowPos(nullptr, 0, 0, 150, 300, SWP_NOMOVE | SWP_NOZORDER);
    win32::PumpUntilIdle();
    CMFCRibbonPanel* collapsed = dynamic_cast<IRibbonTabEx*>(home)->GetMfcCategory()->GetPanel(1);
    ASSERT_TRUE(collapsed->IsCollapsed());
    ClickAt(Bar().m_hWnd, collapsed->GetRect().CenterPoint());
    HWND popup = Popup();
    ASSERT_NE(nullptr, popup);
    MoveTo(popup, Item(1)->GetRect().CenterPoint());
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(popup, "ribbon-panel-menu.png"));
    ClickAt(popup, Item(0)->GetRect().CenterPoint());
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(std::vector<std::wstring>{L"Volume:1"}, fired);
    EXPECT_TRUE(collapsed->IsCollapsed());
}

} // namespace
} // namespace libribbon
