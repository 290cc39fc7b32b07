#include "TestApp.h"

#include <mfc/frame_wnd_ex.h>
#include <mfc/msg_map.h>
#include <mfc/ribbon_bar.h>
#include <mfc/ribbon_button.h>
#include <mfc/toolbar_images.h>

#include <win32/input.h>
#include <win32/message_loop.h>
#include <win32/surface.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kRecord = 40001;
constexpr UINT kPlay = 40002;
constexpr UINT kStop = 40003;
constexpr UINT kImport = 40004;
constexpr UINT kOptions = 40005;

std::vector<UINT> commands;

/// Five pictures of `size`: discs of five colours on a transparent ground.
void FillImages(CMFCToolBarImages& images, int size)
{
    static constexpr COLORREF kColours[] = {RGB(200, 50, 50), RGB(50, 140, 70), RGB(40, 90, 190), RGB(220, 150, 30),
                                            RGB(130, 80, 180)};
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 5 * size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP strip = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<DWORD*>(bits);
    const double r = size / 2.0 - 1;
    for (int i = 0; i < 5; ++i)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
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
        CMFCRibbonCategory* home = ribbon.AddCategory(L"Home\nH", 0, 0);
        FillImages(home->GetSmallImages(), 16);
        FillImages(home->GetLargeImages(), 32);
        CMFCRibbonPanel* recording = home->AddPanel(L"Recording");
        recording->Add(new CMFCRibbonButton(kRecord, L"Record", 0, 0));
        recording->Add(new CMFCRibbonButton(kPlay, L"Play", 1, -1));
        recording->Add(new CMFCRibbonButton(kStop, L"Stop", 2, -1));
        auto* import = new CMFCRibbonButton(kImport, L"Import media", 3, 3);
        import->AddSubItem(new CMFCRibbonButton(kImport + 10, L"Audio", 1));
        CMFCRibbonPanel* media = home->AddPanel(L"Media");
        media->Add(import);
        media->Add(new CMFCRibbonButton(kOptions, L"Volume", 4, -1));
        media->Add(new CMFCRibbonButton(kOptions + 1, L"Fade in", 0, -1));
        CMFCRibbonPanel* settings = home->AddPanel(L"Settings");
        settings->Add(new CMFCRibbonButton(kOptions + 2, L"Preferences", 4, 4));
        settings->Add(new CMFCRibbonButton(kOptions + 3, L"Devices", 2, 2));
        CMFCRibbonCategory* view = ribbon.AddCategory(L"View", 0, 0);
        FillImages(view->GetSmallImages(), 16);
        FillImages(view->GetLargeImages(), 32);
        view->AddPanel(L"Zoom")->Add(new CMFCRibbonButton(kOptions + 4, L"Zoom in", 1, 1));
        ribbon.SetActiveCategory(home);
        RecalcLayout();
        return 0;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const UINT id = LOWORD(wParam);
        if (id >= kRecord && id < kRecord + 100) {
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
    void Make(int width)
    {
        commands.clear();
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

    CWinAppEx app;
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
    Make(300);
    EXPECT_FALSE(Home()->GetPanel(0)->IsCollapsed());
    EXPECT_TRUE(Home()->GetPanel(2)->IsCollapsed());
    CMFCRibbonPanel* settings = Home()->GetPanel(2);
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
    while (width > 200 && settings->GetShrinkLevel() == 0 && !settings->IsCollapsed()) {
        width -= 5;
        frame->SetWindowPos(nullptr, 0, 0, width, 400, SWP_NOMOVE | SWP_NOZORDER);
        win32::PumpUntilIdle();
    }
    EXPECT_FALSE(settings->IsCollapsed()) << "at " << width;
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
    Send(WM_LBUTTONUP, recording->GetElement(0)->GetRect().CenterPoint());
    EXPECT_FALSE(play->IsPressed());
    EXPECT_EQ(std::vector<UINT>{kPlay}, commands);

    frame->ribbon.UpdateCmdUI(frame, TRUE);
    EXPECT_TRUE(play->IsDisabled()) << "no handler for the command";
    Click(play->GetRect().CenterPoint());
    EXPECT_EQ(std::vector<UINT>{kPlay}, commands) << "a disabled element sends nothing";

    SendMessageW(frame->ribbon.m_hWnd, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(recording->IsHighlighted());
    EXPECT_FALSE(play->IsHighlighted());
}

TEST_F(RibbonBarTest, ATabClickActivatesItsCategoryAndHiddenCategoriesLoseTheirTab)
{
    Make(900);
    CMFCRibbonBar& ribbon = frame->ribbon;
    CMFCRibbonCategory* view = ribbon.GetCategory(1);
    Click(view->GetTabRect().CenterPoint());
    EXPECT_EQ(view, ribbon.GetActiveCategory());
    EXPECT_GT(view->GetPanel(0)->GetRect().Width(), 0);
    ribbon.ShowCategory(1, FALSE);
    EXPECT_EQ(1, ribbon.GetVisibleCategoryCount());
    EXPECT_EQ(nullptr, ribbon.GetActiveCategory());
    EXPECT_FALSE(ribbon.SetActiveCategory(view));
    EXPECT_TRUE(ribbon.SetActiveCategory(Home()));
    EXPECT_EQ(nullptr,
              ribbon.AddCategory(L"Wrong", 0, 0, CSize(16, 16), CSize(32, 32), -1, RUNTIME_CLASS(CMFCRibbonPanel)));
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
    EXPECT_TRUE(media->Remove(1, FALSE));
    EXPECT_EQ(-1, media->GetIndex(volume));
    EXPECT_EQ(nullptr, volume->GetParentPanel());
    media->Insert(volume, 0);
    EXPECT_EQ(0, media->GetIndex(volume));
    EXPECT_FALSE(media->Remove(5));
    auto* import = static_cast<CMFCRibbonButton*>(media->GetElement(1));
    EXPECT_EQ(1, import->GetSubItemCount());
    EXPECT_STREQ(L"Audio", import->GetSubItem(0)->GetText());
}

TEST_F(RibbonBarTest, LeavesAPictureOfARibbonWithAHighlightedAndACollapsedPanel)
{
    Make(480);
    EXPECT_TRUE(Home()->GetPanel(2)->IsCollapsed());
    CMFCRibbonBaseElement* play = Home()->GetPanel(0)->GetElement(1);
    Send(WM_MOUSEMOVE, play->GetRect().CenterPoint());
    win32::PumpUntilIdle();
    EXPECT_TRUE(win32::SaveWindowSurfacePng(frame->m_hWnd, "ribbon-bar.png"));
}

} // namespace
