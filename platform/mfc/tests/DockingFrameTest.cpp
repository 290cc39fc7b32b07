/*
 * Lays out a frame with three docked panes, a centre window and a status bar, then compares window
 * rectangles, focus and a log of events with worked-out values. SetUp creates the frame, whose
 * OnCreate creates the children, docks the panes in a fixed order and runs the layout. The tests
 * then resize, click, drag or send commands, mostly with synchronous messages, so results can be
 * read straight after. Frame and application handlers append to one shared list, which shows the
 * order in which they were reached. TearDown destroys a frame that is still open and takes the
 * quit message.
 */
#include "TestApp.h"

#include <mfc/dockable_pane.h>
#include <mfc/frame_wnd_ex.h>
#include <mfc/mfc_tooltip_ctrl.h>
#include <mfc/msg_map.h>
#include <mfc/ribbon_status_bar.h>
#include <mfc/wnd_dc.h>

#include <win32/clock.h>
#include <win32/input.h>
#include <win32/message_loop.h>
#include <win32/surface.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The expected rectangles are worked out by hand from this frame size and the pane sizes in
// OnCreate, so a change here changes most of the numbers below.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr UINT kSlidesId = 1;
constexpr UINT kTimelineId = 2;
constexpr UINT kNotesId = 5;
// The frame handles this id and the application handles the next one, 32202, which lets one test
// tell the two targets apart.
constexpr UINT kPaneCommand = 32201;

std::vector<std::string> events;

// A window filled with one colour, so that the picture shows who got which area.
class CColourWnd : public CWnd {
public:
    explicit CColourWnd(COLORREF colour) : colour_(colour) {}
    // TRUE tells Windows that the background is done. OnPaint fills the whole client area anyway,
    // so a separate erase would just flicker.
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, colour_);
    }
    DECLARE_MESSAGE_MAP()

private:
    COLORREF colour_;
};
BEGIN_MESSAGE_MAP(CColourWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

class CColourPane : public CDockablePane {
public:
    explicit CColourPane(COLORREF colour) : colour_(colour) {}
    // Counts the press before handing it on, so the test can see that the pane was told, while the
    // base class still does its normal work.
    void OnPressCloseButton() override
    {
        ++closePresses;
        CDockablePane::OnPressCloseButton();
    }
    int closePresses = 0;
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, colour_);
        // Draws the title straight onto the fill, without a background box behind the letters. The
        // timeline has an empty title, so nothing is written there.
        dc.SetBkMode(TRANSPARENT);
        CString text;
        GetWindowText(text);
        dc.TextOut(8, 8, text.GetString(), text.GetLength());
    }
    DECLARE_MESSAGE_MAP()

private:
    COLORREF colour_;
};
BEGIN_MESSAGE_MAP(CColourPane, CDockablePane)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

class CDockFrame : public CFrameWndEx {
public:
    CColourWnd centre{RGB(255, 255, 255)};
    CColourPane slides{RGB(232, 238, 247)};
    CColourPane timeline{RGB(247, 244, 232)};
    CColourPane notes{RGB(238, 247, 232)};
    CMFCRibbonStatusBar statusBar;
    CColourWnd button{RGB(200, 200, 200)};

    // A result of -1 makes window creation fail, so the frame's Create returns FALSE and the
    // assertion in SetUp stops the test.
    int OnCreate(LPCREATESTRUCTW create)
    {
        if (CFrameWndEx::OnCreate(create) == -1)
            return -1;
        const DWORD paneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
        if (!statusBar.Create(this))
            return -1;
        // The ids 8 and 9 are how the status bar test finds these two elements again.
        statusBar.AddElement(new CMFCRibbonStatusBarPane(8, L"Ready", TRUE), L"Ready");
        statusBar.AddExtendedElement(new CMFCRibbonStatusBarPane(9, L"Scale 100%", TRUE), L"Scale");
        // This id marks the window that gets the area left over by the bars and panes. Its
        // rectangle can start empty because the layout sizes it.
        if (!centre.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST))
            return -1;
        // Docking keeps one dimension of each rectangle: 140 and 160 as widths at the sides, 150
        // as the height at the bottom. The other one comes from the space that is left. The
        // timeline passes FALSE where the others pass TRUE and so has no caption.
        if (!slides.Create(L"Slides", this, CRect(0, 0, 140, kHeight), TRUE, kSlidesId, paneStyle | CBRS_LEFT, 8, 8) ||
            !timeline.Create(L"", this, CRect(0, 0, kWidth - 140, 150), FALSE, kTimelineId, paneStyle | CBRS_BOTTOM, 0,
                             0) ||
            !notes.Create(L"Notes", this, CRect(0, 0, 160, kHeight), TRUE, kNotesId, paneStyle | CBRS_RIGHT, 12, 12))
            return -1;
        // The order decides who gets the corners. Slides comes first and keeps the full height,
        // the timeline then starts to the right of it, and notes ends above the timeline.
        DockPane(&slides);
        DockPane(&timeline);
        DockPane(&notes);
        // The button is a child of the timeline, not of the frame, so its commands start at the
        // pane and F6 has a control to land on inside it.
        if (!button.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(10, 30, 60, 50), &timeline, 77))
            return -1;
        RecalcLayout();
        return 0;
    }
    // Windows can send this before WM_CREATE, when no child window exists yet, so the handler
    // touches nothing but the structure it is given.
    void OnGetMinMaxInfo(MINMAXINFO* info) { info->ptMinTrackSize = POINT{640, 480}; }
    void OnPaneCommand() { events.push_back("frame command"); }
    void OnDestroy()
    {
        events.push_back("frame destroyed");
        CFrameWndEx::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDockFrame, CFrameWndEx)
ON_WM_CREATE()
ON_WM_GETMINMAXINFO()
ON_WM_DESTROY()
ON_COMMAND(kPaneCommand, &CDockFrame::OnPaneCommand)
END_MESSAGE_MAP()

class CDockApp : public CWinAppEx {
public:
    void OnClosingMainFrame(CFrameImpl* frame) override
    {
        // The text depends on m_pMainWnd, so the entry also shows that the main window was still
        // set when the application was told.
        events.push_back(frame->m_pFrame == m_pMainWnd ? "closing main frame" : "closing another frame");
    }
    void OnAppCommand() { events.push_back("app command"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDockApp, CWinAppEx)
ON_COMMAND(kPaneCommand + 1, &CDockApp::OnAppCommand)
END_MESSAGE_MAP()

CRect RectIn(const CWnd& window, const CWnd& frame)
{
    // Going by way of screen coordinates makes the result independent of the frame's position and
    // of which window is the direct parent.
    CRect rect;
    window.GetWindowRect(&rect);
    frame.ScreenToClient(&rect);
    return rect;
}

class DockingFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        events.clear();
        // Must come from new: a frame window deletes its own object once its window is destroyed,
        // so nothing here deletes it.
        frame = new CDockFrame;
        ASSERT_TRUE(frame->Create(nullptr, L"Docking", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, kWidth, kHeight)));
        app.m_pMainWnd = frame;
    }
    void TearDown() override
    {
        // Null if Create failed or the test closed the frame itself. The test's own frame pointer
        // is no longer valid after a close, so it can't be used for this check.
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        // Destroying the main window posts a quit message, which would otherwise stay in the
        // thread's queue for the next test.
        mfc_testing::TakeQuit();
    }

    void Click(HWND window, CPoint point)
    {
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }

    CDockApp app;
    CDockFrame* frame = nullptr;
};

TEST_F(DockingFrameTest, PanesTakeTheEdgesInDockingOrderAndTheCentreTakesTheRest)
{
    // Status bar 23 high; slides 140 wide with a 20-pixel caption; a 4-pixel slider after each pane.
    EXPECT_EQ(RectIn(frame->statusBar, *frame), CRect(0, 577, 800, 600));
    EXPECT_EQ(RectIn(*frame->slides.GetCaptionWnd(), *frame), CRect(0, 0, 140, 20));
    EXPECT_EQ(RectIn(frame->slides, *frame), CRect(0, 20, 140, 577));
    // Left is 140 + 4 = 144 and top is 577 - 150 = 427. The pane has no caption, so its window
    // fills its whole strip.
    EXPECT_EQ(RectIn(frame->timeline, *frame), CRect(144, 427, 800, 577));
    // Left is 800 - 160 = 640, top leaves 20 for the caption, and bottom is 427 - 4 = 423, just
    // above the timeline's slider.
    EXPECT_EQ(RectIn(frame->notes, *frame), CRect(640, 20, 800, 423));
    EXPECT_EQ(RectIn(frame->centre, *frame), CRect(144, 0, 636, 423));
    EXPECT_EQ(frame->GetDockingManager()->GetClientAreaBounds(), CRect(144, 0, 636, 423));
}

TEST_F(DockingFrameTest, TheCloseButtonHidesThePaneAndTheCentreGrows)
{
    EXPECT_TRUE(frame->timeline.GetCloseButtonRect().IsRectEmpty());
    CWnd* caption = frame->slides.GetCaptionWnd();
    // The caption is a window of its own, so the click goes there and not to the pane.
    Click(caption->m_hWnd, frame->slides.GetCloseButtonRect().CenterPoint());
    EXPECT_EQ(frame->slides.closePresses, 1) << "the pane hears of the press";
    EXPECT_FALSE(frame->slides.IsPaneVisible());
    EXPECT_FALSE(caption->IsWindowVisible());
    // The hidden pane gives up its slider as well, so the left edge moves from 144 to 0 for both
    // the centre and the timeline.
    EXPECT_EQ(RectIn(frame->centre, *frame), CRect(0, 0, 636, 423));
    EXPECT_EQ(RectIn(frame->timeline, *frame), CRect(0, 427, 800, 577));

    frame->ShowPane(&frame->slides, TRUE, FALSE, FALSE);
    EXPECT_EQ(RectIn(frame->centre, *frame), CRect(144, 0, 636, 423));
}

TEST_F(DockingFrameTest, APaneKeepsTheSizeItsOwnerSetsAndDraggingItsSliderStopsAtTheMinimum)
{
    // The new height of 200 takes effect in the layout that follows: top is 577 - 200 = 377, and
    // the centre ends 4 pixels higher at 373.
    frame->timeline.SetWindowPos(nullptr, 0, 0, 656, 200, SWP_NOMOVE | SWP_NOZORDER);
    frame->RecalcLayout();
    EXPECT_EQ(RectIn(frame->timeline, *frame), CRect(144, 377, 800, 577));
    EXPECT_EQ(RectIn(frame->centre, *frame).bottom, 373);

    // The notes pane's slider lies at x 636..640; drag it far right, then far left.
    const auto drag = [&](int fromX, int toX) {
        // Sliders are handled by the frame itself, so the messages go to its window. Height 200
        // lies beside the notes pane in each of the drags.
        SendMessageW(frame->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(fromX, 200));
        SendMessageW(frame->m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(toX, 200));
        SendMessageW(frame->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(toX, 200));
    };
    // The pane's edge lands on the pointer: 800 - 700 = 100. The slider then covers 696..700,
    // which is why the next drag starts at 698.
    drag(638, 700);
    EXPECT_EQ(RectIn(frame->notes, *frame).Width(), 100);
    drag(698, 799);
    EXPECT_EQ(RectIn(frame->notes, *frame).Width(), CDockingManager::kMinPaneExtent);
    // The middle of the 4-pixel slider, read from the current layout because the pane's width is
    // now the minimum.
    const int slider = RectIn(frame->notes, *frame).left - 2;
    drag(slider, 0);
    EXPECT_EQ(RectIn(frame->centre, *frame).Width(), CDockingManager::kMinPaneExtent);
}

TEST_F(DockingFrameTest, TheFrameRefusesToGetSmallerThanItsMinimumAndTheLayoutFollowsItsSize)
{
    frame->SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    CRect rect;
    frame->GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(640, 480));
    EXPECT_EQ(RectIn(frame->statusBar, *frame), CRect(0, 457, 640, 480));
    // Right is 640 - 160 - 4 = 476 and bottom is 457 - 150 - 4 = 303, so the panes keep their
    // sizes and the centre takes the loss.
    EXPECT_EQ(RectIn(frame->centre, *frame), CRect(144, 0, 476, 303));
}

TEST_F(DockingFrameTest, F6MovesTheFocusThroughTheCentreAndThePanes)
{
    frame->centre.SetFocus();
    std::vector<HWND> visited;
    for (int i = 0; i < 4; ++i) {
        frame->SendMessage(WM_COMMAND, ID_NEXT_PANE, 0);
        visited.push_back(::GetFocus());
    }
    frame->SendMessage(WM_COMMAND, ID_PREV_PANE, 0);
    visited.push_back(::GetFocus());
    // Starting from the centre, the fourth step wraps round to it, and one step back gives notes
    // again. In the timeline the focus goes to the button, not to the pane.
    EXPECT_EQ(visited, (std::vector<HWND>{frame->slides.m_hWnd, frame->button.m_hWnd, frame->notes.m_hWnd,
                                          frame->centre.m_hWnd, frame->notes.m_hWnd}));
}

TEST_F(DockingFrameTest, CommandsFromAControlInAPaneReachTheFrameAndTheApplication)
{
    frame->button.SendMessage(WM_NULL);
    // Sent the way a control notifies its parent: id in the low word, notification code 0 in the
    // high word, control handle in lParam. The pane has no entry for either id, so both travel on.
    SendMessageW(frame->timeline.m_hWnd, WM_COMMAND, MAKEWPARAM(kPaneCommand, 0),
                 reinterpret_cast<LPARAM>(frame->button.m_hWnd));
    SendMessageW(frame->timeline.m_hWnd, WM_COMMAND, MAKEWPARAM(kPaneCommand + 1, 0),
                 reinterpret_cast<LPARAM>(frame->button.m_hWnd));
    EXPECT_EQ(events, (std::vector<std::string>{"frame command", "app command"}));
}

TEST_F(DockingFrameTest, ClosingTellsTheApplicationBeforeTheFrameGoes)
{
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(events, (std::vector<std::string>{"closing main frame", "frame destroyed"}));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(mfc_testing::TakeQuit());
}

TEST_F(DockingFrameTest, StatusBarPanesSitLeftAndExtendedOnesRight)
{
    ASSERT_EQ(frame->statusBar.GetCount(), 1);
    ASSERT_EQ(frame->statusBar.GetExCount(), 1);
    CMFCRibbonBaseElement* ready = frame->statusBar.FindByID(8);
    CMFCRibbonBaseElement* scale = frame->statusBar.FindByID(9);
    ASSERT_NE(ready, nullptr);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(ready->GetRect().left, 0);
    EXPECT_EQ(scale->GetRect().right, kWidth);
    scale->SetText(L"Scale 250%");
    EXPECT_STREQ(scale->GetText(), L"Scale 250%");
}

TEST_F(DockingFrameTest, LeavesAPictureOfTheFrameWithATooltip)
{
    // Time moves when the test says so, which spares a real wait for the hover delay. The clock is
    // in place before the tooltip is created.
    win32::ManualClock clock;
    win32::ScopedClock scopedClock(clock);
    CMFCToolTipInfo params;
    CMFCToolTipCtrl tooltip(&params);
    ASSERT_TRUE(tooltip.Create(&frame->centre, TTS_ALWAYSTIP | TTS_NOPREFIX));
    CRect tool(0, 0, 300, 100);
    ASSERT_TRUE(tooltip.AddTool(&frame->centre, L"Slide 2", &tool, 1));
    tooltip.SetDescription(L"Recording the narration, slide by slide");
    SetCursorPos(220, 40);
    // The frame sits at the screen's origin and the centre starts at x 144, so cursor position 220
    // is 76 in the centre, inside the 300 by 100 tool area.
    MSG move{frame->centre.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(220 - 144, 40), 0, {}};
    tooltip.RelayEvent(&move);
    win32::AdvanceAndPump(clock, 600);
    ASSERT_TRUE(tooltip.IsWindowVisible());

    // Lets pending paint messages run, so the saved picture shows the finished windows.
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(frame->m_hWnd, "docking-frame.png"));
}

} // namespace
