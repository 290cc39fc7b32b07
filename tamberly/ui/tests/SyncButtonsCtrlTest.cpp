// The recording toolbar driven by the editor's sync controller through whole runs.

#include "DialogTestFixture.h"
#include "EditorFixture.h"

#include <tamberly_ui/SyncButtonsCtrl.h>

#include <libtamberly/SyncController.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>

#include <dvkutils/gdiplus.h>

#include <win32/button.h>
#include <win32/clock.h>
#include <win32/input.h>
#include <win32/message.h>
#include <win32/message_loop.h>
#include <win32/window.h>

#include <memory>

namespace libtamberly {
namespace {

// Drives the real toolbar window with the editor's own sync controller behind it, so a click
// travels from button to toolbar to controller and comes back as new texts, tips and button
// states. SetUp builds three slides, a visible host window and the toolbar; Run then starts a kind
// of run and connects the toolbar as its view. Tests act through Click or MoveCursor and read the
// result at once from the buttons or from the controller's manager. A test that skips Run
// exercises the toolbar with no controller attached.
class SyncButtonsCtrlTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        test::CEditorTest::SetUp();
        TakeOverThreeSlides();
        ASSERT_TRUE(
            parent_.CreateEx(0, L"Static", L"Toolbar", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 70), nullptr, 0));
        toolbar_ = std::make_unique<CSyncButtonsCtrl>();
        ASSERT_TRUE(toolbar_->Create(&parent_, CRect(0, 0, 500, 70), 40));
        // IsWindowVisible also looks at the ancestors, so both the host and the toolbar must be
        // shown or Visible and Click would fail for every button.
        toolbar_->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The controller is given a raw pointer to the toolbar in Run, so it has to let go before
        // the toolbar is destroyed. The child window then goes before its parent, and the editor
        // last.
        Sync().AttachView(nullptr);
        toolbar_.reset();
        parent_.DestroyWindow();
        test::CEditorTest::TearDown();
    }
    // The downcast is unchecked: it holds only while the editor's sync controller really is a
    // CSyncController.
    CSyncController& Sync() { return static_cast<CSyncController&>(Editor().GetSyncController()); }
    void MoveCursor(std::uint32_t time) { Editor().GetPresentationCursor().SetPosition(time); }
    // The run is started before the view is attached, so the toolbar joins a controller that
    // already knows its kind.
    void Run(int kind)
    {
        Sync().Start(kind, 2);
        Sync().AttachView(toolbar_.get());
    }
    /// Clicks the button as a user does (the shown one of the play group).
    void Click(UINT id, int which = 0)
    {
        // A sent WM_COMMAND would reach the toolbar even for a hidden or disabled button, so both
        // are checked first. SendMessageW returns after the handler has run, which lets callers
        // check the new state on the next line. A failed ASSERT leaves only this helper, not the
        // calling test.
        HWND button = *toolbar_->GetButton(id, which);
        ASSERT_TRUE(IsWindowVisible(button) && IsWindowEnabled(button));
        SendMessageW(*toolbar_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    }
    // Several buttons can share one id, and the index picks among them: for kPlayId, 0 is play and
    // 1 is pause; for kCheckBoxId, 0 is unchecked and 1 is checked.
    std::wstring Text(UINT id, int which = 0)
    {
        return tamberly_ui_testing::WindowText(*toolbar_->GetButton(id, which));
    }
    bool Visible(UINT id, int which = 0) { return toolbar_->GetButton(id, which)->IsWindowVisible(); }
    bool Enabled(UINT id, int which = 0) { return toolbar_->GetButton(id, which)->IsWindowEnabled(); }

    // The buttons' pictures are GDI+ bitmaps.
    dvkutils::gdiplus_holder gdiplus_;
    CWnd parent_;
    std::unique_ptr<CSyncButtonsCtrl> toolbar_;
};

TEST_F(SyncButtonsCtrlTest, ASyncPassThroughTheToolbar)
{
    Run(ISyncController::kKindSync);
    EXPECT_EQ(Text(CSyncButtonsCtrl::kStartId), L"Start Sync");
    EXPECT_EQ(toolbar_->GetToolTip(CSyncButtonsCtrl::kStartId), L"Start syncing the slides with the narration");
    EXPECT_EQ(toolbar_->GetMessageText(), L"Press Start Sync to time the slides");
    EXPECT_EQ(Text(CSyncButtonsCtrl::kDoneId), L"Done");
    EXPECT_TRUE(Visible(CSyncButtonsCtrl::kCancelId));
    EXPECT_EQ(toolbar_->GetToolTip(CSyncButtonsCtrl::kStopId), L"Stop syncing the slides");
    EXPECT_FALSE(Enabled(CSyncButtonsCtrl::kStopId)) << "nothing runs yet";
    EXPECT_FALSE(Enabled(CSyncButtonsCtrl::kPrevSlideId)) << "the first slide";
    EXPECT_TRUE(Enabled(CSyncButtonsCtrl::kNextSlideId));

    // The same button id serves as start, next slide and resume, depending on the manager's state.
    Click(CSyncButtonsCtrl::kStartId);
    EXPECT_EQ(Sync().GetManager().GetState(), ISyncManager::kSyncPass);
    EXPECT_EQ(Text(CSyncButtonsCtrl::kStartId), L"Next Slide");
    EXPECT_EQ(toolbar_->GetToolTip(CSyncButtonsCtrl::kStartId), L"End this slide at the cursor and show the next one");
    EXPECT_EQ(toolbar_->GetMessageText(), L"Animations left: 0");
    EXPECT_TRUE(Visible(CSyncButtonsCtrl::kPlayId, 1)) << "pause offered";
    EXPECT_FALSE(Visible(CSyncButtonsCtrl::kPlayId, 0));
    EXPECT_TRUE(Enabled(CSyncButtonsCtrl::kStopId));
    EXPECT_FALSE(Enabled(CSyncButtonsCtrl::kPrevSlideId)) << "no going back while syncing";

    Click(CSyncButtonsCtrl::kPlayId, 1);
    EXPECT_EQ(Sync().GetManager().GetState(), ISyncManager::kSyncPassPaused);
    EXPECT_EQ(Text(CSyncButtonsCtrl::kStartId), L"Resume Sync");
    EXPECT_EQ(toolbar_->GetMessageText(), L"Syncing is paused");
    EXPECT_TRUE(Visible(CSyncButtonsCtrl::kPlayId, 0));
    EXPECT_EQ(toolbar_->GetToolTip(CSyncButtonsCtrl::kPlayId), L"Resume syncing the slides");
    Click(CSyncButtonsCtrl::kPlayId, 0);
    EXPECT_EQ(Sync().GetManager().GetState(), ISyncManager::kSyncPass);

    // Times are in milliseconds: 8000 reads as 8.00 in the toolbar, and ending the first slide
    // there gives it a duration of 8000.
    MoveCursor(8000);
    EXPECT_EQ(toolbar_->GetSlideTimeText(), L"Slide time: 8.00");
    Click(CSyncButtonsCtrl::kStartId);
    EXPECT_EQ(Sync().GetManager().GetCurrentSlideIndex(), 1);
    EXPECT_EQ(Editor().GetPresentation()->GetSlides()->GetSlide(0).GetDuration(), 8000u);

    // Counted beforehand so that stops made earlier in the run don't matter; only the one caused
    // by Done is measured.
    const int stops = calls.Count("media.Stop");
    Click(CSyncButtonsCtrl::kDoneId);
    EXPECT_EQ(calls.Count("media.Stop"), stops + 1) << "done ends the run through the media controller";
}

TEST_F(SyncButtonsCtrlTest, APreviewOffersExitAndNoCancel)
{
    Run(ISyncController::kKindPreview);
    EXPECT_EQ(Text(CSyncButtonsCtrl::kDoneId), L"Exit");
    EXPECT_FALSE(Visible(CSyncButtonsCtrl::kCancelId));
    CRect alone;
    toolbar_->GetButton(CSyncButtonsCtrl::kDoneId)->GetWindowRect(&alone);
    EXPECT_EQ(Sync().GetManager().GetState(), ISyncManager::kPreviewPlaying) << "a preview starts once it has a view";
    EXPECT_EQ(toolbar_->GetToolTip(CSyncButtonsCtrl::kStopId), L"Stop the preview");
    tamberly_ui_testing::SavePicture(parent_, "sync-toolbar-preview.png");

    // Shown by hand, against what a preview does by itself, to prove the layout: Done must move
    // left to make room while keeping its row and size.
    toolbar_->ShowCancelButton(true);
    CRect withCancel;
    toolbar_->GetButton(CSyncButtonsCtrl::kDoneId)->GetWindowRect(&withCancel);
    EXPECT_LT(withCancel.left, alone.left);
    EXPECT_EQ(withCancel.top, alone.top);
    EXPECT_EQ(withCancel.Size(), alone.Size());
}

TEST_F(SyncButtonsCtrlTest, TheCheckBoxTogglesAndReportsOnce)
{
    Run(ISyncController::kKindRecordAudio);
    int reported = 0;
    // The comparison adds 1 for event 7 and 0 for others, so other events don't disturb the count.
    toolbar_->AddListener([&](const unsigned int& event) { reported += event == 7; });
    EXPECT_FALSE(toolbar_->IsCheckBoxChecked());
    // Pressed and released with the mouse, as a user clicks it.
    CCustomButtonEx& unchecked = *toolbar_->GetButton(CSyncButtonsCtrl::kCheckBoxId, 0);
    ASSERT_TRUE(unchecked.IsWindowVisible());
    // The press only pushes the button in; the toggle is checked after the release at the same
    // point.
    unchecked.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    EXPECT_TRUE(unchecked.IsPushed());
    unchecked.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    EXPECT_TRUE(toolbar_->IsCheckBoxChecked());
    EXPECT_TRUE(Visible(CSyncButtonsCtrl::kCheckBoxId, 1));
    EXPECT_FALSE(Visible(CSyncButtonsCtrl::kCheckBoxId, 0));
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(Sync().GetManager().IsCurrentSlideOnly()) << "the controller read it back";
    EXPECT_EQ(Text(CSyncButtonsCtrl::kStartId), L"Start Record");
    EXPECT_EQ(toolbar_->GetToolTip(CSyncButtonsCtrl::kCheckBoxId, 1), L"Record this slide only");
    tamberly_ui_testing::SavePicture(parent_, "sync-toolbar-record.png");
}

TEST_F(SyncButtonsCtrlTest, TipsFollowTheMouseOverTheButtons)
{
    Run(ISyncController::kKindSync);
    win32::ManualClock clock;
    // Installed before the mouse move so that the tip's delay runs on the manual clock and the
    // test needn't really wait.
    win32::ScopedClock scopedClock{clock};
    // The message loop offers the pointer's messages to the windows under it, the toolbar among them.
    MSG move{*toolbar_->GetButton(CSyncButtonsCtrl::kStopId), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), 0, {}};
    // The walk begins at the message's own window, the stop button, and climbs through the toolbar
    // to the host. That button is still disabled here, and its tip is expected all the same.
    CWnd::WalkPreTranslateTree(parent_.GetSafeHwnd(), &move);
    win32::AdvanceAndPump(clock, 1000);
    HWND tip = toolbar_->GetToolTipWindow();
    ASSERT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(tamberly_ui_testing::WindowText(tip), L"Stop syncing the slides");
}

TEST_F(SyncButtonsCtrlTest, TheStartButtonFiresTheEventOfItsState)
{
    const struct {
        int state;
        unsigned int event;
    } cases[] = {{0, 5}, {1, 4}, {2, 6}, {3, 6}, {4, 6}, {5, 1}, {6, 8}, {7, 10}, {8, 0}, {9, 9}};
    std::vector<unsigned int> events;
    toolbar_->AddListener([&](const unsigned int& event) { events.push_back(event); });
    for (const auto& row : cases) {
        toolbar_->SetStartButtonState(row.state);
        Click(CSyncButtonsCtrl::kStartId);
        // Guards back() against an empty list.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), row.event) << "state " << row.state;
    }
    // Events pile up over the loop, so a silent click could pass on the previous row's value:
    // states 2, 3 and 4 all expect 6. The total catches that, and also a click that fires twice.
    EXPECT_EQ(events.size(), std::size(cases));
}

} // namespace
} // namespace libtamberly
