// The playback pane: its buttons by state and cursor, and the recording toolbar in place of the information during a
// run.

#include "DialogTestFixture.h"
#include "EditorFixture.h"

#include <tamberly_ui/PlaybackPane.h>

#include <libtamberly/SyncController.h>

#include <dvkutils/gdiplus.h>

#include <win32/button.h>
#include <win32/message.h>
#include <win32/window.h>

#include <memory>

namespace libtamberly {
namespace {

// Checks the playback pane against a live editor that holds three slides. The tests drive the
// editor's state number and cursor, and the pane is expected to react by itself, so they read
// results from its windows right after each change. One fixture builds the pane inside a plain
// popup parent, and its helpers reach the sync controller, the cursor and the buttons. The
// recording test needs the controller's run started before the state changes, and it ends that run
// itself.
TEST(PresentationInfoTimeTest, HoursAlwaysAndTwoDigitsFromTenHours)
{
    EXPECT_EQ(CPresentationInfoCtrl::FormatInfoTime(0), L"0:00:00.0");
    EXPECT_EQ(CPresentationInfoCtrl::FormatInfoTime(65432), L"0:01:05.4");
    // 36,000,000 ms is ten hours. The hour field simply grows to two digits, while minutes and
    // seconds stay padded as in the 0:01:05.4 that 65432 ms gives.
    EXPECT_EQ(CPresentationInfoCtrl::FormatInfoTime(10u * 3600u * 1000u), L"10:00:00.0");
}

class PlaybackPaneTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        test::CEditorTest::SetUp();
        // The slides are in the editor before the pane exists, so the pane meets a loaded
        // presentation from its first moment.
        TakeOverThreeSlides();
        ASSERT_TRUE(
            parent_.CreateEx(0, L"Static", L"Playback", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 70), nullptr, 0));
        pane_ = std::make_unique<CPlaybackPane>();
        ASSERT_TRUE(pane_->Create(L"", &parent_, CRect(0, 0, 800, 70), FALSE, 0xE805,
                                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | CBRS_BOTTOM));
        pane_->MoveWindow(0, 0, 800, 70);
    }
    void TearDown() override
    {
        // The pane goes first, while its parent window and the editor it works with are still
        // there.
        pane_.reset();
        parent_.DestroyWindow();
        test::CEditorTest::TearDown();
    }
    // The cast is unchecked. It reaches GetManager, which the last test needs to see the run's
    // state.
    CSyncController& Sync() { return static_cast<CSyncController&>(Editor().GetSyncController()); }
    void MoveCursor(std::uint32_t time) { Editor().GetPresentationCursor().SetPosition(time); }
    std::uint32_t Cursor() { return Editor().GetPresentationCursor().GetPosition(); }
    CCustomButtonEx& Button(UINT id) { return *pane_->GetButtons().GetButton(id); }
    bool Enabled(UINT id) { return Button(id).IsWindowEnabled(); }
    void Click(UINT id)
    {
        // The command below goes straight to the handler and would arrive even for a disabled
        // button, so the enabled state has to be asserted here.
        ASSERT_TRUE(Enabled(id));
        SendMessageW(pane_->GetButtons(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(Button(id).m_hWnd));
    }
    int ButtonsLeft()
    {
        CRect rect;
        pane_->GetButtons().GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates. Only after this conversion can the left
        // edge be compared with the pane's own widths.
        pane_->ScreenToClient(&rect);
        return rect.left;
    }

    // The buttons' pictures are GDI+ bitmaps.
    dvkutils::gdiplus_holder gdiplus_;
    CWnd parent_;
    std::unique_ptr<CPlaybackPane> pane_;
};

TEST_F(PlaybackPaneTest, ButtonsFollowTheStateAndTheCursor)
{
    using B = CPlaybackButtonsCtrl;
    const struct {
        const char* name;
        // While idle, previous is enabled at 5000 because it can still go back to the start of
        // slide 1. While playing at the same position it is disabled, and it needs an earlier
        // slide, as at 15000.
        unsigned int state;
        std::uint32_t cursor;
        bool play, pauseShown, stop, prev, next;
    } cases[] = {
        {"idle at the start", 0, 0, true, false, false, false, true},
        {"idle in slide 1", 0, 5000, true, false, false, true, true},
        {"idle at the end", 0, 35000, true, false, false, true, false},
        {"playing on the first slide", 2, 5000, false, true, true, false, true},
        {"playing on slide 2", 2, 15000, false, true, true, true, true},
        {"recording audio", 4, 15000, false, false, true, false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Back to idle before the cursor moves, so no row moves it under the state the row before
        // it left behind.
        Editor().GetState().Set(0);
        MoveCursor(row.cursor);
        Editor().GetState().Set(row.state);
        // Play and pause share one place, so being enabled says nothing unless the button is also
        // the visible one.
        EXPECT_EQ(Button(B::kPlayId).IsWindowVisible() && Enabled(B::kPlayId), row.play);
        EXPECT_EQ(static_cast<bool>(Button(B::kPauseId).IsWindowVisible()), row.pauseShown);
        EXPECT_EQ(Enabled(B::kStopId), row.stop);
        EXPECT_EQ(Enabled(B::kPrevId), row.prev);
        EXPECT_EQ(Enabled(B::kNextId), row.next);
    }
    Editor().GetState().Set(0);
    MoveCursor(5000);
    tamberly_ui_testing::SavePicture(parent_, "playback-pane.png");
    // From 5000 in slide 1, next lands on 10000, where slide 2 starts. That position is also the
    // precondition of the previous step below.
    Click(B::kNextId);
    EXPECT_EQ(Cursor(), 10000u);
    Click(B::kPrevId);
    EXPECT_EQ(Cursor(), 0u) << "at a slide's start: the previous slide's start";
}

TEST_F(PlaybackPaneTest, PictureButtonsInARowWithTheirTips)
{
    using B = CPlaybackButtonsCtrl;
    CRect client;
    pane_->GetButtons().GetClientRect(&client);
    const struct {
        UINT id;
        const wchar_t* tip;
    } order[] = {
        {B::kPlayId, L"Play"}, {B::kStopId, L"Stop"}, {B::kPrevId, L"Previous slide"}, {B::kNextId, L"Next slide"}};
    // No button has been placed yet. The first one skips the gap check, and from then on each must
    // start 4 pixels right of the one before.
    int right = -1;
    for (const auto& entry : order) {
        CCustomButtonEx& button = Button(entry.id);
        CRect rect;
        button.GetWindowRect(&rect);
        pane_->GetButtons().ScreenToClient(&rect);
        const SIZE image = button.GetImageSize();
        EXPECT_EQ(rect.Size(), CSize(image.cx, image.cy)) << entry.id;
        // Centred vertically with integer division, so an odd remainder puts the spare pixel below
        // the button.
        EXPECT_EQ(rect.top, (client.Height() - image.cy) / 2) << entry.id;
        if (right >= 0) {
            EXPECT_EQ(rect.left, right + 4) << entry.id;
        }
        right = rect.right;
        EXPECT_EQ(tamberly_ui_testing::ToolText(button.GetToolTip(), button), entry.tip);
    }
    CRect play, pause;
    Button(B::kPlayId).GetWindowRect(&play);
    Button(B::kPauseId).GetWindowRect(&pause);
    EXPECT_EQ(pause, play) << "pause takes play's place";
}

TEST_F(PlaybackPaneTest, TheToolbarTakesThePlaceOfTheInformationDuringARun)
{
    EXPECT_EQ(pane_->GetInfo().GetValues()[0], L"1/3");
    EXPECT_EQ(ButtonsLeft(), CPlaybackPane::kInfoWidth);
    EXPECT_FALSE(pane_->GetToolbar().IsWindowVisible());

    MoveCursor(15000);
    // The run is started before state 9 is set. The change of state is what swaps the toolbar in,
    // and the caption checked below comes from the controller.
    Sync().Start(ISyncController::kKindRecordAudio, 2);
    Editor().GetState().Set(9);
    EXPECT_TRUE(pane_->GetToolbar().IsWindowVisible());
    EXPECT_FALSE(pane_->GetInfo().IsWindowVisible());
    // The buttons start where the panel on their left ends, so they shift when the toolbar, with a
    // width of its own, replaces the information.
    EXPECT_EQ(ButtonsLeft(), CSyncButtonsCtrl::kWidth);
    EXPECT_EQ(tamberly_ui_testing::WindowText(*pane_->GetToolbar().GetButton(CSyncButtonsCtrl::kStartId)),
              L"Start Record")
        << "attached: the sync controller sets it";
    EXPECT_FALSE(Enabled(CPlaybackButtonsCtrl::kPrevId)) << "moving the cursor would spoil the run's timings";
    EXPECT_FALSE(Enabled(CPlaybackButtonsCtrl::kNextId));
    tamberly_ui_testing::SavePicture(parent_, "playback-pane-recording.png");

    Editor().GetState().Set(0);
    EXPECT_FALSE(pane_->GetToolbar().IsWindowVisible());
    EXPECT_TRUE(pane_->GetInfo().IsWindowVisible());
    EXPECT_EQ(ButtonsLeft(), CPlaybackPane::kInfoWidth);
    // Dispatch is called on the hidden toolbar directly. The manager staying ready shows that
    // leaving the run cut the toolbar's link to it.
    pane_->GetToolbar().Dispatch(10);
    EXPECT_EQ(Sync().GetManager().GetState(), ISyncManager::kReady) << "detached: its presses reach nobody";
    // Setting state 0 put the pane back but did not end the run begun by Start, so it is ended
    // here before the fixture is taken down.
    Sync().Stop(true);
}

} // namespace
} // namespace libtamberly
