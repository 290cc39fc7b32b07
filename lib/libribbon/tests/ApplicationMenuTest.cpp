/*
 * Tests the application button, its menu, the quick access toolbar and the minimised ribbon on a
 * frame supplied by the fixture. Input is sent as window messages, so clicks and keys take the
 * window's own message path. Watch appends events to fired, and the tests compare that list with
 * the picks they made.
 */
#include "Pictures.h"
#include "RibbonFrame.h"

#include <libribbon/IRibbonQuickAccessPanel.h>
#include <libribbon/RibbonApplicationButton.h>
#include <libribbon/RibbonSeparator.h>

#include <mfc/ribbon_main_panel.h>
#include <mfc/ribbon_panel_menu.h>
#include <mfc/ribbon_separator.h>

#include <win32/surface.h>
#include <win32_testing/scratch_folder.h>

#include <string>
#include <vector>

namespace libribbon {
namespace {

using testing::MakeCoordinates24;
using testing::MakeDisc;
using testing::ReadPixels;

class ApplicationMenuTest : public testing::RibbonFixture {
protected:
    CMFCRibbonBar& Bar() { return *frame->ribbon.GetMfcRibbonBar(); }
    CRibbonApplicationButton& Button()
    {
        return *static_cast<CRibbonApplicationButton*>(frame->ribbon.GetApplicationButton());
    }
    void ClickAt(HWND window, CPoint at)
    {
        // SendMessageW returns only after the window has handled the message, so the whole click
        // is finished when this helper returns. The move comes first so that the target sees the
        // pointer before the press.
        SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    /// Opens the application menu as a user does; its window.
    HWND OpenMenu()
    {
        // Pending messages are handled first, because the click position is read from the button's
        // current rectangle.
        win32::PumpUntilIdle();
        ClickAt(Bar().m_hWnd, Button().GetMfcElement()->GetRect().CenterPoint());
        // Null means the click opened no menu.
        CMFCRibbonPanelMenu* popup = Bar().GetActivePopup();
        return popup ? popup->m_hWnd : nullptr;
    }
    void ClickItem(HWND menu, IRibbonControl* item)
    {
        // Meant for buttons, as the element is reached through IRibbonButtonEx. The separator test
        // uses ClickAt with the line's own rectangle instead.
        auto* element = dynamic_cast<IRibbonButtonEx*>(item)->GetMfcElement();
        ClickAt(menu, element->GetRect().CenterPoint());
    }
    /// Records the events of the control as "id:event".
    void Watch(IRibbonControl* control)
    {
        // The handler holds this, so the control must not fire after the fixture is gone.
        control->Subscribe(
            [this](IRibbonControl& c, RibbonControlEvent e) { fired.push_back(c.GetId() + L":" + std::to_wstring(e)); },
            0);
    }
    // Filled in the order the events arrive, so comparisons also check the sequence.
    std::vector<std::wstring> fired;
};

TEST_F(ApplicationMenuTest, TheButtonsPictureIsCentredOn26Pixels)
{
    // In the first case (32 - 26) / 2 = 3 pixels are cut from each side, so result pixel (0, 0) is
    // source (3, 3) and (13, 13) is source (16, 16), which gives the 03 03 and 10 10 in the
    // colours. In the second, (26 - 16) / 2 = 5 pixels of border surround the picture, and (13,
    // 13) falls on source (8, 8), inside the disc.
    struct Case {
        const char* what;
        HBITMAP picture;
        // Pixel (0, 0) and (13, 13) of the 26 x 26 result.
        std::uint32_t corner, centre;
    } cases[] = {
        {"a 24-bit 32 x 32 picture is cut from its centre, opaque", MakeCoordinates24(32), 0xFF800303u, 0xFF801010u},
        {"a 32-bit 16 x 16 picture gets a transparent border of 5", MakeDisc(16, RGB(200, 40, 40)), 0u, 0xFFC82828u},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint32_t> before = ReadPixels(c.picture, 32, 32);
        ASSERT_TRUE(frame->ribbon.GetApplicationButton()->SetImage(c.picture)) << c.what;
        const CMFCToolBarImages& images = Button().GetMfcApplicationButton().GetImages();
        EXPECT_EQ(CSize(26, 26), images.GetImageSize()) << c.what;
        const std::vector<std::uint32_t> pixels = images.GetPixels(0);
        ASSERT_EQ(26u * 26u, pixels.size());
        // GetPixels returns rows one after another, so pixel (x, y) is at y * 26 + x.
        EXPECT_EQ(c.corner, pixels[0]) << c.what;
        EXPECT_EQ(c.centre, pixels[13 * 26 + 13]) << c.what;
        EXPECT_EQ(before, ReadPixels(c.picture, 32, 32)) << c.what << ": the caller's bitmap is left alone";
        EXPECT_TRUE(::DeleteObject(c.picture)) << c.what << ": the caller still owns its bitmap";
    }
    // The image left by the last case is the reference: neither a missing file nor a null bitmap
    // may replace it.
    const std::vector<std::uint32_t> kept = Button().GetMfcApplicationButton().GetImages().GetPixels(0);
    EXPECT_FALSE(frame->ribbon.GetApplicationButton()->SetImage(std::wstring(L"/nonexistent/picture.png")));
    EXPECT_FALSE(frame->ribbon.GetApplicationButton()->SetImage(static_cast<HBITMAP>(nullptr)));
    EXPECT_EQ(kept, Button().GetMfcApplicationButton().GetImages().GetPixels(0)) << "a failed SetImage keeps the old";
}

TEST_F(ApplicationMenuTest, APictureFileWithAlphaIsCentredAndPremultiplied)
{
    // A 16 x 16 file: opaque red left half, half-transparent white right half.
    std::vector<std::uint32_t> pixels(16 * 16);
    // Columns 0 to 7 are red and 8 to 15 white. PNG stores colour that is not multiplied by alpha,
    // so the loader has to do that.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels[static_cast<size_t>(y * 16 + x)] = x < 8 ? 0xFFFF0000u : 0x80FFFFFFu;
    win32_testing::ScratchFolder folder;
    ASSERT_TRUE(win32::SavePixelsAsPng(folder.LinuxPath() + "/logo.png", pixels.data(), 16, 16, 16 * 4, true));
    ASSERT_TRUE(frame->ribbon.GetApplicationButton()->SetImage(folder.Path(L"logo.png")));
    const std::vector<std::uint32_t> image = Button().GetMfcApplicationButton().GetImages().GetPixels(0);
    ASSERT_EQ(26u * 26u, image.size());
    // With a border of 5, row 5 column 4 is the last border pixel, column 5 is source (0, 0), and
    // column 13 is source (8, 0), the first white one.
    EXPECT_EQ(0u, image[5 * 26 + 4]) << "the border left of the picture is transparent";
    EXPECT_EQ(0xFFFF0000u, image[5 * 26 + 5]);
    // 0xFF * 0x80 / 0xFF gives 0x80 in each colour channel; multiplying twice would leave about
    // 0x40.
    EXPECT_EQ(0x80808080u, image[5 * 26 + 5 + 8]) << "white at half alpha, premultiplied once";
}

TEST_F(ApplicationMenuTest, TheButtonIsNoCommandOfItsOwn)
{
    IRibbonApplicationButton* button = frame->ribbon.GetApplicationButton();
    EXPECT_EQ(L"_ribbonApplicationButton_", button->GetId());
    EXPECT_FALSE(button->IsEnabled());
    // The button has an id, yet looking it up among the ribbon's controls throws.
    EXPECT_THROW(frame->ribbon.GetControl(L"_ribbonApplicationButton_"), std::runtime_error);
    try {
        Button().FireCommand();
        // Reached only if nothing was thrown, and then fails the test.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ("not implemented", e.what());
    }
    button->SetToolTipImagePlacement(7);
    EXPECT_EQ(7, button->GetToolTipImagePlacement()) << "kept as given";
}

TEST_F(ApplicationMenuTest, TheMenusItemsCountButtonsButNotTheRecentFiles)
{
    IRibbonApplicationMenu* menu = frame->ribbon.GetApplicationMenu();
    ASSERT_NE(nullptr, frame->ribbon.GetApplicationMenuEx()->GetMainPanel());
    IRibbonButton* save = menu->AddButton(L"save");
    menu->AddRecentFilesList(L"Recent presentations", 250);
    menu->AddBottomButton(L"options");
    // Three things were added but two count: save has index 0 and options index 1, although the
    // recent files list was added between them.
    EXPECT_EQ(2u, menu->GetCount());
    EXPECT_EQ(save, menu->GetItem(0));
    EXPECT_EQ(L"options", menu->GetItem(1)->GetId());
    try {
        // One past the last item throws, unlike the panel controls' GetControl, which returns null
        // for such an index.
        menu->GetItem(2);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ("'at()' out of bounds", e.what());
    }
    EXPECT_EQ(40001u, dynamic_cast<IRibbonButtonEx*>(save)->GetMfcElement()->GetID());
    EXPECT_EQ(save, frame->ribbon.GetControl(L"save"));
}

TEST_F(ApplicationMenuTest, APickFromTheMenuFiresTheItemsEventAfterItCloses)
{
    IRibbonApplicationMenu* menu = frame->ribbon.GetApplicationMenu();
    IRibbonButton* save = menu->AddButton(L"save");
    IRibbonButton* close = menu->AddButton(L"close");
    IRibbonButton* options = menu->AddBottomButton(L"options");
    for (IRibbonButton* item : {save, close, options})
        Watch(item);
    // Starts as true so that the test also fails if the event never arrives.
    bool openDuringEvent = true;
    // A second subscription beside the one from Watch, so both handlers must run for the same
    // pick.
    close->Subscribe([&](IRibbonControl&, RibbonControlEvent) { openDuringEvent = Bar().GetActivePopup() != nullptr; },
                     0);

    HWND popup = OpenMenu();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(popup, GetCapture()) << "the open menu holds the mouse";
    ClickItem(popup, close);
    EXPECT_FALSE(IsWindow(popup));
    // The popup was already gone when the handler ran, so a handler can open windows of its own
    // without the menu holding the mouse.
    EXPECT_FALSE(openDuringEvent);

    popup = OpenMenu();
    ClickItem(popup, options);
    EXPECT_FALSE(IsWindow(popup));
    // save was watched but not clicked, so it must be absent.
    EXPECT_EQ((std::vector<std::wstring>{L"close:1", L"options:1"}), fired);
}

TEST_F(ApplicationMenuTest, TheMenuClosesWithoutAPickOnEscapeOrAClickOutside)
{
    IRibbonApplicationMenu* menu = frame->ribbon.GetApplicationMenu();
    Watch(menu->AddButton(L"save"));
    HWND popup = OpenMenu();
    SendMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(IsWindow(popup));
    popup = OpenMenu();
    // The point lies outside the menu's client area. MAKELPARAM keeps the low 16 bits, so -20
    // travels as 0xFFEC and reads back as -20 when taken as signed.
    SendMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-20, -20));
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(nullptr, Bar().GetActivePopup());
    EXPECT_TRUE(fired.empty());
}

TEST_F(ApplicationMenuTest, TheKeyboardWalksTheEnabledItems)
{
    IRibbonApplicationMenu* menu = frame->ribbon.GetApplicationMenu();
    IRibbonButton* save = menu->AddButton(L"save");
    IRibbonButton* disabled = menu->AddButton(L"disabled");
    IRibbonButton* import = menu->AddButton(L"import");
    disabled->Enable(false);
    // The disabled item is watched too, so a pick that wrongly landed on it would show up in
    // fired.
    for (IRibbonButton* item : {save, disabled, import})
        Watch(item);
    HWND popup = OpenMenu();
    // The second press skips the disabled item, the third wraps from the end to the start, and the
    // up key wraps back to the end.
    for (UINT key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP})
        SendMessageW(popup, WM_KEYDOWN, key, 0);
    SendMessageW(popup, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(std::vector<std::wstring>{L"import:1"}, fired) << "down to save, import, save again, up to import";
}

TEST_F(ApplicationMenuTest, ASeparatorIsAnItemThatTakesNoPick)
{
    IRibbonApplicationMenu* menu = frame->ribbon.GetApplicationMenu();
    IRibbonButton* close = menu->AddButton(L"close");
    IRibbonSeparator* separator = menu->AddSeparator();
    IRibbonButton* import = menu->AddButton(L"import");
    EXPECT_EQ(3u, menu->GetCount());
    EXPECT_EQ(separator, menu->GetItem(1));
    EXPECT_EQ(L"separator", separator->GetId());
    // Goes through the wrapper to the MFC element, so the position and kind of the real line can
    // be checked.
    auto* line = dynamic_cast<CMFCRibbonSeparator*>(dynamic_cast<CRibbonSeparator*>(separator)->GetMfcElement());
    ASSERT_NE(nullptr, line);
    EXPECT_TRUE(line->IsHorizontal());
    // The line has index 1 in the MFC panel as well, matching the menu's own numbering.
    EXPECT_EQ(line, frame->ribbon.GetApplicationMenuEx()->GetMainPanel()->GetElement(1));
    for (IRibbonButton* item : {close, import})
        Watch(item);

    HWND popup = OpenMenu();
    ASSERT_NE(nullptr, popup);
    ClickAt(popup, line->GetRect().CenterPoint());
    EXPECT_TRUE(IsWindow(popup)) << "a click on the line picks nothing";
    // Two presses go to close and then import. If the line took a step, the second press would
    // stop on it and return would not pick import.
    for (UINT key : {VK_DOWN, VK_DOWN})
        SendMessageW(popup, WM_KEYDOWN, key, 0);
    SendMessageW(popup, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(std::vector<std::wstring>{L"import:1"}, fired) << "the keys step over the line";
}

TEST_F(ApplicationMenuTest, QuickAccessCommandsJoinTheCaptionRowInOrder)
{
    IRibbonQuickAccessPanel* quick = frame->ribbon.GetQuickAccessPanel();
    // Asking twice must give the same panel; a new one each time would lose the buttons added
    // before.
    EXPECT_EQ(quick, frame->ribbon.GetQuickAccessPanel());
    IRibbonUndoRedoButton* undo = quick->AddUndoButton(L"undo_button_id", L"");
    IRibbonUndoRedoButton* redo = quick->AddRedoButton(L"redo_button_id", L"");
    IRibbonButton* loop = panel->GetControls()->AddButton(L"loop");
    // Without this a click would have no check state to toggle, and the IsChecked test below
    // relies on it.
    loop->SetCheckable(true);
    loop->AddToQuickAccessToolbar();
    EXPECT_EQ(kUndoCommandId, dynamic_cast<IRibbonUndoRedoButtonEx*>(undo)->GetMfcElement()->GetID());
    EXPECT_EQ(kRedoCommandId, dynamic_cast<IRibbonUndoRedoButtonEx*>(redo)->GetMfcElement()->GetID());
    CList<UINT, UINT> commands;
    Bar().GetQuickAccessCommands(commands);
    std::vector<UINT> ids;
    for (POSITION at = commands.GetHeadPosition(); at;)
        ids.push_back(commands.GetNext(at));
    // Undo and redo carry fixed command ids, so loop is the first control to get a number from the
    // general range, 40001, as save does in the menu test.
    EXPECT_EQ((std::vector<UINT>{kUndoCommandId, kRedoCommandId, 40001u}), ids);
    ASSERT_EQ(3, Bar().GetQuickAccessCount());

    // The copy on the toolbar acts for the button it shows.
    Watch(loop);
    win32::PumpUntilIdle();
    // Index 2 follows undo at 0 and redo at 1.
    CMFCRibbonBaseElement* copy = Bar().GetQuickAccessElement(2);
    // Less than the height plus one means that the bottom edge may touch the caption row's end but
    // not pass it.
    EXPECT_LT(copy->GetRect().bottom, CMFCRibbonBar::kCaptionHeight + 1) << "in the caption row";
    ClickAt(Bar().m_hWnd, copy->GetRect().CenterPoint());
    // The click hit the copy, yet the check state and the event belong to the original button.
    EXPECT_TRUE(loop->IsChecked());
    EXPECT_EQ(std::vector<std::wstring>{L"loop:1"}, fired);

    undo->Enable(true);
    // Runs the command update by hand, so the copies take over the state of their buttons. Only
    // undo was enabled; redo is still disabled, which shows that each copy follows its own button.
    Bar().UpdateCmdUI(frame, TRUE);
    EXPECT_FALSE(Bar().GetQuickAccessElement(0)->IsDisabled()) << "the copy follows the button's state";
    EXPECT_TRUE(Bar().GetQuickAccessElement(1)->IsDisabled());
}

TEST_F(ApplicationMenuTest, TheRibbonMinimisesToItsTabs)
{
    const int full = Bar().CalcFixedExtent();
    EXPECT_FALSE(frame->ribbon.IsMinimized());
    frame->ribbon.ToggleMinimized();
    EXPECT_TRUE(frame->ribbon.IsMinimized());
    // Minimising takes away exactly the height of the category area, and the second toggle must
    // restore the first extent.
    EXPECT_EQ(full - CMFCRibbonBar::kCategoryHeight, Bar().CalcFixedExtent());
    frame->ribbon.ToggleMinimized();
    EXPECT_FALSE(frame->ribbon.IsMinimized());
    EXPECT_EQ(full, Bar().CalcFixedExtent());
}

TEST_F(ApplicationMenuTest, LeavesPicturesOfTheBarAndItsOpenMenu)
{
    // Already 26 pixels wide, so it is neither cut nor given a border.
    HBITMAP logo = MakeDisc(26, RGB(40, 110, 200));
    frame->ribbon.GetApplicationButton()->SetImage(logo);
    ::DeleteObject(logo);
    IRibbonQuickAccessPanel* quick = frame->ribbon.GetQuickAccessPanel();
    for (auto [button, colour] : {std::pair{quick->AddUndoButton(L"undo", L"Undo"), RGB(60, 140, 60)},
                                  std::pair{quick->AddRedoButton(L"redo", L"Redo"), RGB(60, 100, 180)}}) {
        HBITMAP picture = MakeDisc(14, colour);
        // SetImage leaves the caller's bitmap alone, so each picture in this test is deleted right
        // after it is set.
        button->SetImage(picture, false);
        ::DeleteObject(picture);
    }
    IRibbonButton* record = panel->GetControls()->AddButton(L"Record");
    HBITMAP large = MakeDisc(30, RGB(210, 40, 40));
    record->SetImage(large, true);
    ::DeleteObject(large);

    IRibbonApplicationMenu* menu = frame->ribbon.GetApplicationMenu();
    const COLORREF colours[] = {RGB(70, 130, 210), RGB(200, 80, 60), RGB(80, 170, 90)};
    int i = 0;
    for (const wchar_t* id : {L"Save and close", L"Import audio", L"Import video"}) {
        IRibbonButton* item = menu->AddButton(id);
        // i is raised here, so within the rest of this pass it holds the number of items added so
        // far.
        HBITMAP picture = MakeDisc(28, colours[i++]);
        item->SetImage(picture, true);
        ::DeleteObject(picture);
        // True only after the first item, which puts the separator at index 1.
        if (i == 1)
            menu->AddSeparator();
    }
    menu->AddRecentFilesList(L"Recent presentations", 220);
    IRibbonButton* options = menu->AddBottomButton(L"Options");
    HBITMAP small = MakeDisc(14, RGB(120, 120, 120));
    options->SetImage(small, false);
    ::DeleteObject(small);
    // The items are Save and close 0, the separator 1, Import audio 2, Import video 3 and Options
    // 4, so this greys out Import audio.
    menu->GetItem(2)->Enable(false);
    // Lets outstanding layout and painting finish before the window's surface is saved.
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(frame->m_hWnd, "ribbon-application-button.png"));

    HWND popup = OpenMenu();
    ASSERT_NE(nullptr, popup);
    // Moves the highlight to the first item, so the saved picture shows a selected entry.
    SendMessageW(popup, WM_KEYDOWN, VK_DOWN, 0);
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(popup, "ribbon-application-menu.png"));
    // Closes the menu without a pick, so that it does not stay open when the fixture is torn down.
    SendMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
}

} // namespace
} // namespace libribbon
