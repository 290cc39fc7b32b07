/*
 * Drives a ribbon inside a real frame with mouse and key messages, then checks layout,
 * highlighting, commands and key tips. The frame's OnCreate builds two categories, their panels
 * and a button on the tab row, and its OnCommand records command ids in a shared list. Each test
 * calls Make with the width it needs, since the width decides which panels shrink or collapse.
 * Mouse messages are mostly sent directly to the ribbon, while keys are posted and pumped so that
 * they pass through the application's filter. TearDown destroys the frame and takes the quit
 * message.
 */
#include "TestApp.h"

#include <mfc/frame_wnd_ex.h>
#include <mfc/msg_map.h>
#include <mfc/ribbon_bar.h>
#include <mfc/ribbon_button.h>
#include <mfc/toolbar_images.h>
#include <mfc/tooltip_ctrl.h>

#include <win32/clock.h>
#include <win32/input.h>
#include <win32/message_loop.h>
#include <win32/surface.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kRecord = 40001;
constexpr UINT kPlay = 40002;
constexpr UINT kStop = 40003;
constexpr UINT kImport = 40004;
constexpr UINT kOptions = 40005;
// The offsets 1 to 3 after kOptions belong to other buttons, so zooming starts at 4. Ids have to
// stay between kRecord and kHelp to be recorded by OnCommand.
constexpr UINT kZoomIn = kOptions + 4;
constexpr UINT kZoomOut = kOptions + 5;
constexpr UINT kHelp = 40050;

std::vector<UINT> commands;

/// Five pictures of `size`: discs of five colours on a transparent ground.
void FillImages(CMFCToolBarImages& images, int size)
{
    static constexpr COLORREF kColours[] = {RGB(200, 50, 50), RGB(50, 140, 70), RGB(40, 90, 190), RGB(220, 150, 30),
                                            RGB(130, 80, 180)};
    BITMAPINFO info{};
    // The strip is five pictures wide. The negative height stores the top row first, so row y
    // starts at index y * 5 * size.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 5 * size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP strip = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Rows of 32-bit pixels need no padding, so the bits can be treated as one plain array of
    // DWORDs.
    auto* pixels = static_cast<DWORD*>(bits);
    // One pixel less than half the size leaves a small margin: 7 for size 16.
    const double r = size / 2.0 - 1;
    for (int i = 0; i < 5; ++i)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Measures from the pixel's centre to the picture's centre. With size 16, x = 0
                // gives -7.5, which is outside the radius, and x = 7 gives -0.5.
                const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
                // Pixels outside the disc keep the zeros of the new bitmap and are transparent.
                // Those inside get full alpha, with red and blue placed by hand because a COLORREF
                // holds them the other way round.
                if (dx * dx + dy * dy <= r * r)
                    pixels[y * 5 * size + i * size + x] = 0xFF000000u | (GetRValue(kColours[i]) << 16) |
                                                          (GetGValue(kColours[i]) << 8) | GetBValue(kColours[i]);
            }
    images.AddImage(strip);
    DeleteObject(strip);
}

class CRibbonFrame : public CFrameWndEx {
public:
    CMFCRibbonBar ribbon;

    int OnCreate(LPCREATESTRUCTW create)
    {
        if (CFrameWndEx::OnCreate(create) == -1 || !ribbon.Create(this))
            return -1;
        // The part after the line break is the key tip: this tab is called "Home" and answers to
        // H.
        CMFCRibbonCategory* home = ribbon.AddCategory(L"Home\nH", 0, 0);
        // The buttons below refer to these pictures by index, separately for the small and the
        // large list.
        FillImages(home->GetSmallImages(), 16);
        FillImages(home->GetLargeImages(), 32);
        CMFCRibbonPanel* recording = home->AddPanel(L"Recording");
        auto* record = new CMFCRibbonButton(kRecord, L"Record", 0, 0);
        record->SetKeys(L"R");
        recording->Add(record);
        // The -1 means no large picture, so this button stays small, while Record with a picture
        // in both lists is large.
        recording->Add(new CMFCRibbonButton(kPlay, L"Play\nP", 1, -1));
        // Has no key text, so it never appears among the key tips the tests list.
        recording->Add(new CMFCRibbonButton(kStop, L"Stop", 2, -1));
        auto* import = new CMFCRibbonButton(kImport, L"Import media", 3, 3);
        import->AddSubItem(new CMFCRibbonButton(kImport + 10, L"Audio", 1));
        CMFCRibbonPanel* media = home->AddPanel(L"Media");
        media->Add(import);
        media->Add(new CMFCRibbonButton(kOptions, L"Volume", 4, -1));
        media->Add(new CMFCRibbonButton(kOptions + 1, L"Fade in", 0, -1));
        CMFCRibbonPanel* settings = home->AddPanel(L"Settings");
        // A panel's own key is shown while the panel is collapsed. In a wide window the tests
        // don't find S among the tips.
        settings->SetKeys(L"S");
        settings->Add(new CMFCRibbonButton(kOptions + 2, L"Preferences", 4, 4));
        settings->Add(new CMFCRibbonButton(kOptions + 3, L"Devices", 2, 2));
        CMFCRibbonCategory* view = ribbon.AddCategory(L"View\nW", 0, 0);
        FillImages(view->GetSmallImages(), 16);
        FillImages(view->GetLargeImages(), 32);
        CMFCRibbonPanel* zoom = view->AddPanel(L"Zoom");
        zoom->Add(new CMFCRibbonButton(kZoomIn, L"Zoom in\nZI", 1, 1));
        zoom->Add(new CMFCRibbonButton(kZoomOut, L"Zoom out\nZO", 2, 2));
        // Image 2 (the blue disc) as the icon of a button without a label on the tab row.
        auto* help = new CMFCRibbonButton(kHelp, L"\nA", home->GetSmallImages().ExtractIcon(2), FALSE, nullptr, TRUE);
        help->SetToolTipText(L"Help");
        ribbon.AddToTabs(help);
        // Activated before the layout below, so that the panels of this category get their places.
        ribbon.SetActiveCategory(home);
        RecalcLayout();
        return 0;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const UINT id = LOWORD(wParam);
        // Takes the ids here and not in the message map. Clicks are therefore recorded, yet
        // UpdateCmdUI finds no handler and disables the buttons, which several tests use.
        if (id >= kRecord && id <= kHelp) {
            commands.push_back(id);
            return TRUE;
        }
        return CFrameWndEx::OnCommand(wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRibbonFrame, CFrameWndEx)
ON_WM_CREATE()
END_MESSAGE_MAP()

class RibbonBarTest : public testing::Test {
protected:
    // Called by each test instead of a SetUp, so a test can choose the width and, if it needs one,
    // install a manual clock first.
    void Make(int width)
    {
        commands.clear();
        // Moves the pointer away from the frame, so that its position can't highlight an element
        // before the test does.
        SetCursorPos(-100, -100);
        frame = new CRibbonFrame;
        ASSERT_TRUE(frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, width, 400)));
        app.m_pMainWnd = frame;
        win32::PumpUntilIdle();
    }
    void TearDown() override
    {
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        mfc_testing::TakeQuit();
    }
    void Send(UINT message, CPoint point)
    {
        SendMessageW(frame->ribbon.m_hWnd, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0,
                     MAKELPARAM(point.x, point.y));
    }
    void Click(CPoint point)
    {
        Send(WM_LBUTTONDOWN, point);
        Send(WM_LBUTTONUP, point);
    }
    CMFCRibbonCategory* Home() const { return frame->ribbon.GetCategory(0); }

    /// A key message to the window with the focus, through the message loop's filter.
    void Key(UINT message, WPARAM key)
    {
        HWND focus = GetFocus();
        // Bit 29 of lParam says that Alt is held, as Windows sets it for a system key press.
        // Posting is needed because the filter sees messages from the queue, not sent ones.
        PostMessageW(focus ? focus : frame->m_hWnd, message, key, message == WM_SYSKEYDOWN ? 1 << 29 : 0);
        win32::PumpUntilIdle();
    }
    void Press(WPARAM key)
    {
        Key(WM_KEYDOWN, key);
        Key(WM_KEYUP, key);
    }
    // Presses and releases Alt with nothing in between, the sequence that opens or closes the key
    // tips.
    void Alt()
    {
        Key(WM_SYSKEYDOWN, VK_MENU);
        Key(WM_SYSKEYUP, VK_MENU);
    }
    std::vector<std::wstring> ShownKeys() const
    {
        // Keeps the ribbon's order, so the tests compare the sequence as well as the texts.
        std::vector<std::wstring> keys;
        for (const CMFCRibbonBar::KeyTip& tip : frame->ribbon.GetShownKeyTips())
            keys.emplace_back(tip.keys.GetString());
        return keys;
    }

    CWinAppEx app;
    mfc_testing::ScopedFilter filter{app};
    CRibbonFrame* frame = nullptr;
};

TEST_F(RibbonBarTest, TabsPanelsAndButtonsAreLaidOutInRowsAndColumns)
{
    Make(900);
    CMFCRibbonBar& ribbon = frame->ribbon;
    EXPECT_STREQ(L"Home", ribbon.GetCategory(0)->GetName().GetString());
    EXPECT_STREQ(L"H", ribbon.GetCategory(0)->GetKeys().GetString());
    CRect bar;
    ribbon.GetClientRect(&bar);
    EXPECT_EQ(CMFCRibbonBar::kTabHeight + CMFCRibbonBar::kCategoryHeight, bar.Height());
    const CRect homeTab = Home()->GetTabRect(), viewTab = ribbon.GetCategory(1)->GetTabRect();
    EXPECT_EQ(homeTab.top, viewTab.top);
    EXPECT_LT(homeTab.right, viewTab.left);

    CMFCRibbonPanel* recording = Home()->GetPanel(0);
    CMFCRibbonPanel* media = Home()->GetPanel(1);
    EXPECT_LT(recording->GetRect().right, media->GetRect().left);
    const CRect record = recording->GetElement(0)->GetRect(), play = recording->GetElement(1)->GetRect(),
                stop = recording->GetElement(2)->GetRect();
    EXPECT_TRUE(recording->GetElement(0)->IsLargeMode());
    EXPECT_FALSE(recording->GetElement(1)->IsLargeMode());
    EXPECT_GT(record.Height(), 60) << "a large button fills its column";
    EXPECT_EQ(play.left, stop.left) << "small buttons stack in one column";
    EXPECT_EQ(play.bottom, stop.top);
    EXPECT_LE(record.right, play.left);
    for (int i = 0; i < Home()->GetPanelCount(); ++i)
        EXPECT_FALSE(Home()->GetPanel(i)->IsCollapsed());
}

TEST_F(RibbonBarTest, PanelsCollapseFromTheRightWhenTheWindowIsNarrow)
{
    // At this width the rightmost panel has to collapse while the first one keeps its elements on
    // show.
    Make(300);
    EXPECT_FALSE(Home()->GetPanel(0)->IsCollapsed());
    EXPECT_TRUE(Home()->GetPanel(2)->IsCollapsed());
    CMFCRibbonPanel* settings = Home()->GetPanel(2);
    // The elements of a collapsed panel are not on the bar, so a point in its middle hits none of
    // them.
    EXPECT_EQ(nullptr, settings->HitTest(settings->GetRect().CenterPoint()));
    EXPECT_LE(settings->GetRect().right, 300);
}

TEST_F(RibbonBarTest, PanelsShrinkTheirLargeButtonsBeforeTheyCollapse)
{
    Make(900);
    CMFCRibbonPanel* settings = Home()->GetPanel(2);
    CMFCRibbonBaseElement* preferences = settings->GetElement(0);
    ASSERT_TRUE(preferences->IsLargeMode());
    // Narrow the window until the rightmost panel first gives way.
    int width = 900;
    // Small steps catch the shrunk state before the panel collapses. The lower bound of 200 ends
    // the loop even if the panel never gives way.
    while (width > 200 && settings->GetShrinkLevel() == 0 && !settings->IsCollapsed()) {
        width -= 5;
        frame->SetWindowPos(nullptr, 0, 0, width, 400, SWP_NOMOVE | SWP_NOZORDER);
        win32::PumpUntilIdle();
    }
    EXPECT_FALSE(settings->IsCollapsed()) << "at " << width;
    // One level down, the large buttons become small ones with text beside them, and the panel is
    // still open.
    EXPECT_EQ(1, settings->GetShrinkLevel());
    EXPECT_FALSE(preferences->IsLargeMode());
    EXPECT_TRUE(preferences->IsIntermediateMode()) << "small image, text beside";
    EXPECT_EQ(preferences->GetRect().left, settings->GetElement(1)->GetRect().left) << "stacked in one column";
    EXPECT_EQ(0, Home()->GetPanel(1)->GetShrinkLevel()) << "the panels to the left keep their size";
}

TEST_F(RibbonBarTest, PointerHighlightsAndAClickSendsTheCommandAtOnce)
{
    Make(900);
    CMFCRibbonPanel* recording = Home()->GetPanel(0);
    CMFCRibbonBaseElement* play = recording->GetElement(1);
    Send(WM_MOUSEMOVE, play->GetRect().CenterPoint());
    EXPECT_TRUE(recording->IsHighlighted());
    EXPECT_FALSE(Home()->GetPanel(1)->IsHighlighted());
    EXPECT_TRUE(play->IsHighlighted());
    Click(play->GetRect().CenterPoint());
    EXPECT_EQ(std::vector<UINT>{kPlay}, commands);

    // Pressed on one element, released on another: nothing runs.
    Send(WM_LBUTTONDOWN, play->GetRect().CenterPoint());
    EXPECT_TRUE(play->IsPressed());
    // Released over Record, which was not the element pressed, so neither of the two runs.
    Send(WM_LBUTTONUP, recording->GetElement(0)->GetRect().CenterPoint());
    EXPECT_FALSE(play->IsPressed());
    EXPECT_EQ(std::vector<UINT>{kPlay}, commands);

    // The second argument asks for commands without a handler to be disabled. Until this call the
    // same button was enabled and sent its command.
    frame->ribbon.UpdateCmdUI(frame, TRUE);
    EXPECT_TRUE(play->IsDisabled()) << "no handler for the command";
    Click(play->GetRect().CenterPoint());
    EXPECT_EQ(std::vector<UINT>{kPlay}, commands) << "a disabled element sends nothing";

    SendMessageW(frame->ribbon.m_hWnd, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(recording->IsHighlighted());
    EXPECT_FALSE(play->IsHighlighted());
}

TEST_F(RibbonBarTest, APressHoldsTheMouseAndOnlyAReleaseOverTheElementClicks)
{
    Make(900);
    CMFCRibbonBaseElement* play = Home()->GetPanel(0)->GetElement(1);
    const CPoint on = play->GetRect().CenterPoint();
    CRect client;
    frame->ribbon.GetClientRect(&client);
    // Lies 40 pixels below the ribbon, over the frame, so without capture the message would go to
    // the frame.
    const CPoint outside(client.CenterPoint().x, client.bottom + 40);
    // The mouse goes to the window that holds it, else to the one under it.
    const auto mouse = [&](UINT message, CPoint point) {
        CPoint screen = point;
        frame->ribbon.ClientToScreen(&screen);
        // Keeps the real cursor position in step with the message, for code that asks for the
        // cursor instead of reading lParam.
        SetCursorPos(screen.x, screen.y);
        const HWND under = client.PtInRect(point) ? frame->ribbon.m_hWnd : frame->m_hWnd;
        SendMessageW(GetCapture() ? GetCapture() : under, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0,
                     MAKELPARAM(point.x, point.y));
        win32::PumpUntilIdle();
    };

    mouse(WM_MOUSEMOVE, on);
    mouse(WM_LBUTTONDOWN, on);
    EXPECT_EQ(GetCapture(), frame->ribbon.m_hWnd);
    EXPECT_TRUE(play->IsPressed());
    mouse(WM_MOUSEMOVE, outside);
    EXPECT_TRUE(play->IsPressed()) << "the press lasts while the button is held outside";
    mouse(WM_LBUTTONUP, outside);
    EXPECT_FALSE(play->IsPressed());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(commands.empty());

    mouse(WM_MOUSEMOVE, on);
    mouse(WM_LBUTTONDOWN, on);
    // Leaving and coming back with the button held keeps the press alive, so the release adds
    // exactly one command.
    mouse(WM_MOUSEMOVE, outside);
    mouse(WM_MOUSEMOVE, on);
    mouse(WM_LBUTTONUP, on);
    EXPECT_EQ(std::vector<UINT>{kPlay}, commands) << "back over the element: one click";
    EXPECT_FALSE(play->IsPressed());

    mouse(WM_LBUTTONDOWN, on);
    // Taking the capture makes Windows notify the ribbon, which has to drop its press.
    SetCapture(frame->m_hWnd);
    EXPECT_FALSE(play->IsPressed()) << "another window took the mouse";
    mouse(WM_LBUTTONUP, on);
    ReleaseCapture();
    // The first release went to the frame, which held the mouse. This one reaches the ribbon but
    // finds no press, so the list still has one entry.
    mouse(WM_LBUTTONUP, on);
    EXPECT_EQ(std::vector<UINT>{kPlay}, commands);
}

TEST_F(RibbonBarTest, ATabClickActivatesItsCategoryAndHiddenCategoriesLoseTheirTab)
{
    Make(900);
    CMFCRibbonBar& ribbon = frame->ribbon;
    CMFCRibbonCategory* view = ribbon.GetCategory(1);
    Click(view->GetTabRect().CenterPoint());
    EXPECT_EQ(view, ribbon.GetActiveCategory());
    EXPECT_GT(view->GetPanel(0)->GetRect().Width(), 0);
    // Hiding the active category leaves none active; the ribbon does not pick another one by
    // itself.
    ribbon.ShowCategory(1, FALSE);
    EXPECT_EQ(1, ribbon.GetVisibleCategoryCount());
    EXPECT_EQ(nullptr, ribbon.GetActiveCategory());
    EXPECT_FALSE(ribbon.SetActiveCategory(view));
    EXPECT_TRUE(ribbon.SetActiveCategory(Home()));
    // A panel class is not a category class, so nothing is added. The count of 3 at the end covers
    // Home, View and First.
    EXPECT_EQ(nullptr,
              ribbon.AddCategory(L"Wrong", 0, 0, CSize(16, 16), CSize(32, 32), -1, RUNTIME_CLASS(CMFCRibbonPanel)));
    // Index 0 puts it in front, so from here on Home() would return this category and not the one
    // called Home.
    CMFCRibbonCategory* first = ribbon.AddCategory(L"First", 0, 0, CSize(16, 16), CSize(32, 32), 0);
    EXPECT_EQ(first, ribbon.GetCategory(0));
    EXPECT_EQ(3, ribbon.GetCategoryCount());
}

TEST_F(RibbonBarTest, PanelsGiveElementsBackWithoutDestroyingThem)
{
    Make(900);
    CMFCRibbonPanel* media = Home()->GetPanel(1);
    CMFCRibbonBaseElement* volume = media->GetElement(1);
    EXPECT_EQ(1, media->GetIndex(volume));
    // FALSE keeps the element alive, so the pointer stays valid and can be put back two steps
    // later.
    EXPECT_TRUE(media->Remove(1, FALSE));
    EXPECT_EQ(-1, media->GetIndex(volume));
    EXPECT_EQ(nullptr, volume->GetParentPanel());
    media->Insert(volume, 0);
    EXPECT_EQ(0, media->GetIndex(volume));
    // The panel holds three elements, so index 5 is out of range and the call changes nothing.
    EXPECT_FALSE(media->Remove(5));
    // Putting Volume in front moved the import button from index 0 to 1.
    auto* import = static_cast<CMFCRibbonButton*>(media->GetElement(1));
    EXPECT_EQ(1, import->GetSubItemCount());
    EXPECT_STREQ(L"Audio", import->GetSubItem(0)->GetText());
}

TEST_F(RibbonBarTest, LeavesAPictureOfARibbonWithAHighlightedAndACollapsedPanel)
{
    // Narrow enough to collapse the last panel, wide enough to leave Play visible for the
    // highlight.
    Make(480);
    EXPECT_TRUE(Home()->GetPanel(2)->IsCollapsed());
    CMFCRibbonBaseElement* play = Home()->GetPanel(0)->GetElement(1);
    Send(WM_MOUSEMOVE, play->GetRect().CenterPoint());
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(frame->m_hWnd, "ribbon-bar.png"));
}

TEST_F(RibbonBarTest, AButtonOnTheTabRowSitsAtItsRightEndWithItsIconTipAndCommand)
{
    // Installed before the frame exists, so the hover time of the ribbon's tooltip is counted on
    // this clock too.
    win32::ManualClock clock;
    win32::ScopedClock scopedClock{clock};
    Make(900);
    CMFCRibbonBar& ribbon = frame->ribbon;
    ASSERT_EQ(1, ribbon.GetTabElementCount());
    auto* help = static_cast<CMFCRibbonButton*>(ribbon.GetTabElement(0));
    // The label was given as a line break followed by A, which leaves the text empty and sets just
    // the key.
    EXPECT_STREQ(L"", help->GetText());
    EXPECT_STREQ(L"A", help->GetKeys().GetString());
    CRect bar;
    ribbon.GetClientRect(&bar);
    const CRect rect = help->GetRect(), viewTab = ribbon.GetCategory(1)->GetTabRect();
    EXPECT_GE(rect.right, bar.right - 8);
    EXPECT_LE(rect.right, bar.right);
    EXPECT_GT(rect.left, viewTab.right);
    EXPECT_GE(rect.top, viewTab.top - 2);
    EXPECT_LE(rect.bottom, viewTab.bottom + 2);
    EXPECT_EQ(help, ribbon.HitTest(rect.CenterPoint()));

    // The icon is drawn: the blue disc's centre shows in the bar's pixels.
    ribbon.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const win32::SurfaceView surface = win32::GetWindowSurface(ribbon.m_hWnd);
    // The icon is 16 pixels wide with 6 pixels of space to its left, so its centre is 6 + 8 from
    // the left edge. Vertically it is centred in the button.
    const CPoint centre(rect.left + 6 + 8, rect.top + (rect.Height() - 16) / 2 + 8);
    const BYTE* pixel = surface.pixels + centre.y * surface.stride + centre.x * 4;
    // Bytes are stored blue, green, red, so the disc's colour RGB(40, 90, 190) reads as 190, 90,
    // 40.
    EXPECT_EQ(190, pixel[0]);
    EXPECT_EQ(90, pixel[1]);
    EXPECT_EQ(40, pixel[2]);

    // Its tooltip after the hover delay.
    CPoint screen = rect.CenterPoint();
    ribbon.ClientToScreen(&screen);
    SetCursorPos(screen.x, screen.y);
    Send(WM_MOUSEMOVE, rect.CenterPoint());
    win32::AdvanceAndPump(clock, 600);
    CToolTipCtrl* tooltip = ribbon.GetToolTip();
    ASSERT_NE(nullptr, tooltip);
    EXPECT_TRUE(tooltip->IsWindowVisible());
    CString text;
    tooltip->GetWindowText(text);
    EXPECT_EQ(text, L"Help");

    Click(rect.CenterPoint());
    EXPECT_EQ(std::vector<UINT>{kHelp}, commands);
}

TEST_F(RibbonBarTest, AltReleasedAloneOrF10ShowsTheTopLevelKeyTips)
{
    Make(900);
    CMFCRibbonBar& ribbon = frame->ribbon;
    frame->SetFocus();
    Alt();
    EXPECT_EQ(1, ribbon.GetKeyTipsLevel());
    // The tabs come first, from left to right, then the button on the tab row.
    EXPECT_EQ((std::vector<std::wstring>{L"H", L"W", L"A"}), ShownKeys());
    EXPECT_EQ(ribbon.m_hWnd, GetFocus());
    for (const CMFCRibbonBar::KeyTip& tip : ribbon.GetShownKeyTips())
        EXPECT_TRUE(CRect(0, 0, 900, CMFCRibbonBar::kTabHeight + CMFCRibbonBar::kCategoryHeight)
                        .PtInRect(tip.rect.CenterPoint()));
    // Alt again closes them, also when it is held long enough to repeat.
    Key(WM_SYSKEYDOWN, VK_MENU);
    // Bit 30 marks a key that was already down, which is how a repeat looks. It must not count as
    // a second press.
    PostMessageW(GetFocus(), WM_SYSKEYDOWN, VK_MENU, (1 << 29) | (1 << 30));
    Key(WM_SYSKEYUP, VK_MENU);
    EXPECT_EQ(0, ribbon.GetKeyTipsLevel());
    // Closing the tips gives the focus back to the window that had it before Alt.
    EXPECT_EQ(frame->m_hWnd, GetFocus());

    // Alt with another key, or with a click, is no Alt alone.
    Key(WM_SYSKEYDOWN, VK_MENU);
    Key(WM_SYSKEYDOWN, VK_BACK);
    Key(WM_SYSKEYUP, VK_BACK);
    Key(WM_SYSKEYUP, VK_MENU);
    EXPECT_EQ(0, ribbon.GetKeyTipsLevel());
    Key(WM_SYSKEYDOWN, VK_MENU);
    // A point below the ribbon, in the frame: a click there between press and release also spoils
    // the lone Alt.
    PostMessageW(frame->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 300));
    PostMessageW(frame->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 300));
    win32::PumpUntilIdle();
    Key(WM_SYSKEYUP, VK_MENU);
    EXPECT_EQ(0, ribbon.GetKeyTipsLevel());

    // F10 acts when it goes down, whereas Alt has to wait for its release to be sure that no other
    // key follows.
    Key(WM_SYSKEYDOWN, VK_F10);
    EXPECT_EQ(1, ribbon.GetKeyTipsLevel());
}

TEST_F(RibbonBarTest, ATabKeyShowsItsElementsKeysAndAnElementKeyRunsIt)
{
    Make(900);
    CMFCRibbonBar& ribbon = frame->ribbon;
    frame->SetFocus();
    Alt();
    Press('H');
    EXPECT_EQ(2, ribbon.GetKeyTipsLevel());
    // Stop has no key and the Settings panel is open, so two tips remain.
    EXPECT_EQ((std::vector<std::wstring>{L"R", L"P"}), ShownKeys());
    Press('P');
    EXPECT_EQ(std::vector<UINT>{kPlay}, commands);
    EXPECT_EQ(0, ribbon.GetKeyTipsLevel());
    EXPECT_EQ(frame->m_hWnd, GetFocus());

    // Keys of several letters: the first leaves the tips it begins.
    Alt();
    Press('W');
    EXPECT_EQ(ribbon.GetCategory(1), ribbon.GetActiveCategory());
    Press('Z');
    // Z begins both keys, so both stay and nothing runs until the second letter decides.
    EXPECT_EQ((std::vector<std::wstring>{L"ZI", L"ZO"}), ShownKeys());
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(frame->m_hWnd, "ribbon-key-tips.png"));
    Press('O');
    EXPECT_EQ((std::vector<UINT>{kPlay, kZoomOut}), commands);

    // The tab row's button, from the top level; a disabled element's key does nothing.
    Alt();
    Press('A');
    EXPECT_EQ((std::vector<UINT>{kPlay, kZoomOut, kHelp}), commands);
    ribbon.UpdateCmdUI(frame, TRUE);
    Alt();
    Press('W');
    Press('Z');
    Press('I');
    EXPECT_EQ(2, ribbon.GetKeyTipsLevel());
    EXPECT_EQ(3u, commands.size());
}

TEST_F(RibbonBarTest, EscGoesBackALevelAndOtherKeysClicksOrFocusLossCloseTheKeyTips)
{
    // The narrow window collapses the Settings panel, which brings its key S into the list.
    Make(300);
    CMFCRibbonBar& ribbon = frame->ribbon;
    frame->SetFocus();
    Alt();
    Press('H');
    EXPECT_EQ((std::vector<std::wstring>{L"R", L"P", L"S"}), ShownKeys()) << "the collapsed panel's key";
    Press(VK_ESCAPE);
    EXPECT_EQ(1, ribbon.GetKeyTipsLevel());
    Press(VK_ESCAPE);
    EXPECT_EQ(0, ribbon.GetKeyTipsLevel());

    Alt();
    // No tip begins with Q, so the key closes the tips.
    Press('Q');
    EXPECT_EQ(0, ribbon.GetKeyTipsLevel());
    Alt();
    PostMessageW(ribbon.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 60));
    PostMessageW(ribbon.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 60));
    win32::PumpUntilIdle();
    EXPECT_EQ(0, ribbon.GetKeyTipsLevel());
    Alt();
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, L"Other", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    other.SetFocus();
    EXPECT_EQ(0, ribbon.GetKeyTipsLevel());
    // The window belongs to a local object, so it is closed here before the test goes on with the
    // frame.
    other.DestroyWindow();
    EXPECT_TRUE(commands.empty());

    // The collapsed panel's key opens its menu.
    frame->SetFocus();
    Alt();
    Press('H');
    Press('S');
    EXPECT_NE(nullptr, ribbon.GetActivePopup());
}

TEST_F(RibbonBarTest, KeyTipsSwitchedOffNeitherShowNorStay)
{
    Make(900);
    CMFCRibbonBar& ribbon = frame->ribbon;
    frame->SetFocus();
    Alt();
    // Switching off also closes tips that are already showing, not just later ones.
    ribbon.EnableKeyTips(FALSE);
    EXPECT_EQ(0, ribbon.GetKeyTipsLevel());
    Alt();
    Key(WM_SYSKEYDOWN, VK_F10);
    EXPECT_FALSE(ribbon.ShowKeyTips());
    EXPECT_EQ(0, ribbon.GetKeyTipsLevel());
    // Switched on while Alt is held, as after a drag: only the next Alt counts.
    Key(WM_SYSKEYDOWN, VK_MENU);
    ribbon.EnableKeyTips(TRUE);
    // The press came while the tips were off, so this release has no counted press to complete and
    // shows nothing.
    Key(WM_SYSKEYUP, VK_MENU);
    EXPECT_EQ(0, ribbon.GetKeyTipsLevel());
    Alt();
    EXPECT_EQ(1, ribbon.GetKeyTipsLevel());
}

} // namespace
