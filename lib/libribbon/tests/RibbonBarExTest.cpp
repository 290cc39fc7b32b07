#include <libribbon/MFCRibbonBarEx.h>
#include <libribbon/MFCRibbonCategoryEx.h>
#include <libribbon/MFCRibbonPanelEx.h>
#include <libribbon/MFCVisualManagerOffice2007Ex.h>

#include <mfc/frame_wnd_ex.h>
#include <mfc/msg_map.h>
#include <mfc/ribbon_button.h>
#include <mfc/win_app.h>

#include <win32/clock.h>
#include <win32/message_loop.h>
#include <win32/surface.h>

#include <gtest/gtest.h>

#include <vector>

namespace libribbon {
namespace {

class CCountingBar : public CMFCRibbonBarEx {
public:
    int relayouts = 0;
    LRESULT OnPostRecalcLayout(WPARAM wParam, LPARAM lParam) override
    {
        ++relayouts;
        return CMFCRibbonBarEx::OnPostRecalcLayout(wParam, lParam);
    }
};

class CBarFrame : public CFrameWndEx {
public:
    CCountingBar ribbon;
    int OnCreate(LPCREATESTRUCTW create)
    {
        return CFrameWndEx::OnCreate(create) == -1 || !ribbon.Create(this) ? -1 : 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBarFrame, CFrameWndEx)
ON_WM_CREATE()
END_MESSAGE_MAP()

class RibbonBarExTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new CBarFrame;
        ASSERT_TRUE(frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 300)));
        app.m_pMainWnd = frame;
        win32::PumpUntilIdle();
    }
    void TearDown() override
    {
        app.m_pMainWnd->DestroyWindow();
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    CMFCRibbonCategoryEx* AddTab(LPCWSTR name)
    {
        auto* category = static_cast<CMFCRibbonCategoryEx*>(frame->ribbon.AddCategory(
            name, 0, 0, CSize(16, 16), CSize(32, 32), -1, RUNTIME_CLASS(CMFCRibbonCategoryEx)));
        if (frame->ribbon.GetCategoryCount() == 1)
            frame->ribbon.SetActiveCategory(category);
        frame->ribbon.PostRecalcLayout();
        return category;
    }
    CMFCRibbonPanelEx* AddPanel(CMFCRibbonCategoryEx* category, LPCWSTR name, int at = -1)
    {
        return static_cast<CMFCRibbonPanelEx*>(
            category->AddPanelAt(at, name, nullptr, RUNTIME_CLASS(CMFCRibbonPanelEx)));
    }

    CWinAppEx app;
    CBarFrame* frame = nullptr;
};

TEST_F(RibbonBarExTest, TabsAddedInARowRelayOutOnce)
{
    AddTab(L"Home");
    AddTab(L"Edit");
    AddTab(L"View");
    EXPECT_EQ(0, frame->ribbon.relayouts);
    win32::PumpUntilIdle();
    EXPECT_EQ(1, frame->ribbon.relayouts);
    EXPECT_GT(frame->ribbon.GetCategory(2)->GetTabRect().Width(), 0);
    frame->ribbon.PostRecalcLayout();
    win32::PumpUntilIdle();
    EXPECT_EQ(2, frame->ribbon.relayouts) << "the next request after a relayout posts again";
    EXPECT_EQ(0, SendMessageW(frame->ribbon.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0));
    EXPECT_EQ(frame->ribbon.GetCategory(0), frame->ribbon.GetActiveCategory());
}

TEST_F(RibbonBarExTest, HidingTabsKeepsAVisibleOneActive)
{
    CMFCRibbonCategory* home = AddTab(L"Home");
    CMFCRibbonCategory* edit = AddTab(L"Edit");
    CMFCRibbonCategory* view = AddTab(L"View");
    CMFCRibbonBarEx& bar = frame->ribbon;
    bar.SetActiveCategory(edit);
    bar.ShowCategory(2, FALSE);
    EXPECT_EQ(edit, bar.GetActiveCategory()) << "hiding another tab keeps the active one";
    bar.ShowCategory(1, FALSE);
    EXPECT_EQ(home, bar.GetActiveCategory()) << "the first visible tab";
    bar.ShowCategory(0, FALSE);
    EXPECT_EQ(nullptr, bar.GetActiveCategory()) << "no visible tab: nothing is activated";
    bar.ShowCategory(2, TRUE);
    EXPECT_EQ(view, bar.GetActiveCategory());
    EXPECT_FALSE(bar.IsMinimizedState());
}

TEST_F(RibbonBarExTest, PanelsGoWhereTheyAreInsertedAndTakeTheirKeyTips)
{
    CMFCRibbonCategoryEx* home = AddTab(L"Home");
    CMFCRibbonPanelEx* a = AddPanel(home, L"A\nKA");
    CMFCRibbonPanelEx* b = AddPanel(home, L"B");
    CMFCRibbonPanelEx* first = AddPanel(home, L"First", 0);
    CMFCRibbonPanelEx* last = AddPanel(home, L"Last", 9);
    EXPECT_EQ(
        (std::vector<CMFCRibbonPanel*>{first, a, b, last}),
        (std::vector<CMFCRibbonPanel*>{home->GetPanel(0), home->GetPanel(1), home->GetPanel(2), home->GetPanel(3)}));
    EXPECT_STREQ(L"A", a->GetName().GetString());
    EXPECT_STREQ(L"KA", a->GetKeys().GetString());
    a->SetName(nullptr);
    EXPECT_STREQ(L"", a->GetName().GetString());
}

TEST_F(RibbonBarExTest, HighlightsFadeInStepsOfTheClock)
{
    win32::ManualClock clock;
    win32::ScopedClock scopedClock(clock);
    CMFCRibbonPanelEx* panel = AddPanel(AddTab(L"Home"), L"Recording");
    win32::PumpUntilIdle();
    panel->Highlight(TRUE, CPoint());
    std::vector<int> alphas;
    for (int tick = 0; tick < 16; ++tick) {
        win32::AdvanceAndPump(clock, 20);
        alphas.push_back(panel->GetHighlightAlpha());
    }
    std::vector<int> expected;
    for (int step = 1; step <= 15; ++step)
        expected.push_back(17 * step);
    expected.push_back(255);
    EXPECT_EQ(expected, alphas);
    win32::AdvanceAndPump(clock, 100);
    EXPECT_EQ(255, panel->GetHighlightAlpha());

    // Leaving half-way: the first fade-out timer and the next one both step down.
    panel->Highlight(FALSE, CPoint());
    win32::AdvanceAndPump(clock, 20 * 7);
    EXPECT_EQ(255 - 7 * 17, panel->GetHighlightAlpha());
    panel->Highlight(TRUE, CPoint());
    panel->Highlight(FALSE, CPoint());
    alphas.clear();
    for (int tick = 0; tick < 4; ++tick) {
        win32::AdvanceAndPump(clock, 20);
        alphas.push_back(panel->GetHighlightAlpha());
    }
    EXPECT_EQ((std::vector<int>{85, 34, 0, 0}), alphas) << "three timers step the same alpha";
}

TEST_F(RibbonBarExTest, LeavingTheBarFadesThePanelsOut)
{
    win32::ManualClock clock;
    win32::ScopedClock scopedClock(clock);
    CMFCRibbonCategoryEx* home = AddTab(L"Home");
    CMFCRibbonPanelEx* panel = AddPanel(home, L"Recording");
    panel->Add(new CMFCRibbonButton(40001, L"Record", 0, 0));
    win32::PumpUntilIdle();
    panel->Highlight(TRUE, CPoint());
    win32::AdvanceAndPump(clock, 400);
    home->OnCancelMode();
    EXPECT_FALSE(panel->IsHighlighted());
    win32::AdvanceAndPump(clock, 20 * 5);
    EXPECT_EQ(255 - 5 * 17, panel->GetHighlightAlpha());
    win32::AdvanceAndPump(clock, 400);
    EXPECT_EQ(0, panel->GetHighlightAlpha());
}

TEST_F(RibbonBarExTest, ThePanelThatDiesDuringAFadeStopsItsTimers)
{
    win32::ManualClock clock;
    win32::ScopedClock scopedClock(clock);
    CMFCRibbonCategoryEx* home = AddTab(L"Home");
    AddPanel(home, L"Recording")->Highlight(TRUE, CPoint());
    win32::AdvanceAndPump(clock, 40);
    EXPECT_TRUE(home->RemovePanel(0));
    EXPECT_EQ(0u, win32::AdvanceAndPump(clock, 100)) << "no tick is left for the dead panel";
}

TEST_F(RibbonBarExTest, PanelsArePaintedWithTheirFadingHighlight)
{
    win32::ManualClock clock;
    win32::ScopedClock scopedClock(clock);
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007Ex));
    ASSERT_TRUE(CMFCVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CMFCVisualManagerOffice2007Ex)));
    CMFCRibbonCategoryEx* home = AddTab(L"Home");
    CMFCRibbonPanelEx* recording = AddPanel(home, L"Recording");
    recording->Add(new CMFCRibbonButton(40001, L"Record", 0, 0));
    CMFCRibbonPanelEx* media = AddPanel(home, L"Media");
    media->Add(new CMFCRibbonButton(40002, L"Import", 1, 1));
    win32::PumpUntilIdle();
    recording->Highlight(TRUE, CPoint());
    const CPoint probe(recording->GetRect().left + 3, recording->GetRect().top + 3);
    const CPoint plain(media->GetRect().left + 3, media->GetRect().top + 3);
    HDC dc = GetDC(frame->ribbon.m_hWnd);
    const COLORREF before = GetPixel(dc, probe.x, probe.y);
    EXPECT_EQ(GetPixel(dc, plain.x, plain.y), before) << "alpha 0 looks like a plain panel";
    win32::AdvanceAndPump(clock, 20 * 8);
    const COLORREF halfway = GetPixel(dc, probe.x, probe.y);
    win32::AdvanceAndPump(clock, 20 * 10);
    const COLORREF full = GetPixel(dc, probe.x, probe.y);
    ReleaseDC(frame->ribbon.m_hWnd, dc);
    EXPECT_NE(before, halfway);
    EXPECT_NE(halfway, full);
    EXPECT_GT(GetGValue(full), GetGValue(halfway));
    EXPECT_TRUE(win32::SaveWindowSurfacePng(frame->m_hWnd, "ribbon-fade.png"));
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManager));
}

} // namespace
} // namespace libribbon
