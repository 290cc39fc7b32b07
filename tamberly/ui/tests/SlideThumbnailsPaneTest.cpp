// The slide thumbnails pane over presentations in the in-process PowerPoint,
// on the virtual clock.

#include "DialogTestFixture.h"
#include "EditorFixture.h"

#include <tamberly_ui/SlideThumbnailsPane.h>

#include <libtamberly/ISyncController.h>
#include <libtamberly/Settings.h>
#include <libtamberly/SyncController.h>
#include <libtamberly/TamberlyState.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlides.h>

#include <mfc/frame_wnd.h>

#include <win32/clock.h>
#include <win32/list_box.h>
#include <win32/message.h>
#include <win32/message_loop.h>
#include <win32/window.h>

#include <memory>
#include <vector>

namespace libtamberly {
namespace {

// Checks the slide thumbnails pane in a real frame window, with time under the tests' control.
// Open builds a presentation of 4 s slides and MakePane hosts the pane, after which each test
// loads the presentation into it. Thumbnails are exported by a timer from a queue of the rows in
// view, so tests advance the clock to the exact millisecond and look at the queue. Choosing a row
// moves the cursor or, during a sync session, the session, and a moved cursor selects the matching
// row in return.
class SlideThumbnailsPaneTest : public test::CEditorTest {
protected:
    /// `count` slides of 4 s each, slide 3 hidden, taken over by the editor.
    void Open(unsigned int count)
    {
        application = ppt::CApplication::Create();
        presentation_ = application->Presentations().Add(folder.Path(L"talk.pptx"));
        for (unsigned int i = 0; i < count; ++i)
            AddTimedSlide(*presentation_, 0, {4000});
        if (count > 2)
            presentation_->Slide(2).Transition().hidden = PowerPoint::msoTrue;
        ASSERT_TRUE(Editor().SetPresentation(presentation_, true));
    }
    /// The pane in a plain frame, 300 pixels high below its caption.
    void MakePane()
    {
        pane_ = std::make_unique<CSlideThumbnailsPane>();
        // Held by a plain pointer because MFC deletes the frame along with its window. Putting it
        // in a smart pointer would delete it twice.
        frame_ = new CFrameWnd; // deletes itself when destroyed
        ASSERT_TRUE(frame_->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 340)));
        ASSERT_TRUE(pane_->Create(L"Slides", frame_, CRect(0, 0, 140, 320), TRUE, 1,
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT));
        // The fixed height of 300 decides which rows are in view, and the export test counts on
        // it.
        pane_->SetWindowPos(nullptr, 0, 20, 140, 300, SWP_NOZORDER);
    }
    void TearDown() override
    {
        // The pane's window and object go before the frame that is its parent, and both before the
        // editor.
        if (pane_ && pane_->GetSafeHwnd())
            pane_->DestroyWindow();
        pane_.reset();
        if (frame_)
            frame_->DestroyWindow();
        CEditorTest::TearDown();
    }
    CSlideThumbnailsCtrl& List() { return pane_->GetList(); }
    void Choose(int row)
    {
        // LB_SETCURSEL moves the selection without notifying the parent, so the selection change
        // is sent by hand below, as a click would cause it.
        SendMessageW(List(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        SendMessageW(*pane_, WM_COMMAND, MAKEWPARAM(CSlideThumbnailsPane::kListId, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(List().m_hWnd));
    }
    std::uint32_t Cursor() { return Editor().GetPresentationCursor().GetPosition(); }

    // Must come before the scoped clock that refers to it, and before any timer is started, so
    // that the pane's delays run on this clock.
    win32::ManualClock clock_{1000000000, 130000000000000000};
    win32::ScopedClock useClock_{clock_};
    CComPtr<ppt::CPresentation> presentation_;
    CFrameWnd* frame_ = nullptr;
    // Goes before the editor it listens to.
    std::unique_ptr<CSlideThumbnailsPane> pane_;
};

TEST_F(SlideThumbnailsPaneTest, OnlyTheRowsInViewAreExportedOnePerTick)
{
    Open(200);
    MakePane();
    pane_->LoadPresentation();
    CRect pane;
    pane_->GetWindowRect(&pane);
    EXPECT_EQ(pane.Width(), 80 + 70) << "a 4:3 slide fits 80 x 60";
    // The 60 pixels of the picture and 10 more for each row. At 70 pixels a row, 300 pixels hold
    // four full rows and part of a fifth.
    EXPECT_EQ(List().GetItemHeight(0), 70);
    EXPECT_EQ(List().GetCount(), 200);
    EXPECT_EQ(List().GetSelection(), 0u);

    win32::AdvanceAndPump(clock_, 100);
    const std::vector<unsigned int> visible{0, 1, 2, 3, 4};
    EXPECT_EQ(List().GetLoadQueue(), visible) << "300 pixels show rows 0 to 4";
    // 100 + 224 makes 324 ms since loading, one short of the first tick. The delay therefore
    // counts from the load and not from the moment the queue was filled.
    win32::AdvanceAndPump(clock_, 224);
    EXPECT_FALSE(List().IsLoaded(0)) << "the first tick comes 325 ms after filling";
    win32::AdvanceAndPump(clock_, 1);
    EXPECT_TRUE(List().IsLoaded(0));
    EXPECT_FALSE(List().IsLoaded(1));
    // One row per tick: four more ticks export rows 1 to 4 and empty the queue.
    win32::AdvanceAndPump(clock_, 4 * 325);
    EXPECT_TRUE(List().IsLoaded(4));
    EXPECT_TRUE(List().GetLoadQueue().empty());
    win32::AdvanceAndPump(clock_, 2000);
    EXPECT_FALSE(List().IsLoaded(5)) << "the empty queue stopped the timer";
    // Running out of work is not the same as being stopped. The list must still accept new rows,
    // as the scrolling below shows.
    EXPECT_FALSE(List().IsStopped());

    List().SetTopIndex(100);
    // Setting the top index by itself is not the user's scroll. This message marks its end and
    // starts the 100 ms wait before the new rows are queued.
    SendMessageW(List(), WM_VSCROLL, SB_ENDSCROLL, 0);
    win32::AdvanceAndPump(clock_, 99);
    EXPECT_TRUE(List().GetLoadQueue().empty()) << "queued 100 ms after the scroll";
    win32::AdvanceAndPump(clock_, 1);
    ASSERT_FALSE(List().GetLoadQueue().empty());
    EXPECT_EQ(List().GetLoadQueue().front(), 100u);
    tamberly_ui_testing::SavePicture(*pane_, "slide-thumbnails-pane-scrolled.png");
}

TEST_F(SlideThumbnailsPaneTest, ChoosingASlideMovesTheCursorOrTheSession)
{
    Open(6);
    MakePane();
    pane_->LoadPresentation();
    Editor().GetSettings().SetFollowCursor(false);
    Choose(0);
    EXPECT_FALSE(Editor().GetSettings().GetFollowCursor()) << "the slide at the cursor: nothing to do";
    Choose(3);
    // Three slides of 4000 ms come before index 3, among them the hidden one, which keeps its time
    // here.
    EXPECT_EQ(Cursor(), 12000u);
    // Choosing another slide also switches following back on, although the test had turned it off.
    EXPECT_TRUE(Editor().GetSettings().GetFollowCursor());

    Editor().GetPresentationCursor().SetPosition(21000);
    // 21000 / 4000 is 5.25, which lies in the slide with index 5.
    EXPECT_EQ(List().GetSelection(), 5u) << "the list follows the cursor";

    // While the main window records, a click is refused and the highlight stays.
    Editor().GetState().Set(10 - 6); // state 4: playback of a recording in the main window
    EXPECT_FALSE(List().IsListEnabled());
    Choose(1);
    EXPECT_EQ(Cursor(), 21000u);
    // Choose has already moved the list box to row 1, so reading 5 means that the pane put the
    // selection back.
    EXPECT_EQ(SendMessageW(List(), LB_GETCURSEL, 0, 0), 5);

    // During a sync session the session goes to the slide.
    Editor().GetState().Set(0);
    // The session exists before state 8 is set, so the pane has something to pass the chosen slide
    // to.
    Editor().GetSyncController().Start(ISyncController::kKindSync, 2);
    Editor().GetState().Set(8);
    EXPECT_TRUE(List().IsListEnabled());
    Choose(2);
    EXPECT_EQ(static_cast<CSyncController&>(Editor().GetSyncController()).GetManager().GetCurrentSlideIndex(), 2);
    Editor().GetSyncController().Stop(false);
    Editor().GetState().Set(0);
}

TEST_F(SlideThumbnailsPaneTest, PictureOfThePane)
{
    Open(6);
    MakePane();
    pane_->LoadPresentation();
    // The ticks at 325, 650 and 975 ms fall within these 1075 ms, so the picture shows three
    // exported rows and others still waiting.
    win32::AdvanceAndPump(clock_, 100 + 3 * 325);
    // Rows are 70 pixels high, so y = 75 is just inside row 1.
    SendMessageW(List(), WM_MOUSEMOVE, 0, MAKELPARAM(60, 75)); // hover row 1
    // 9000 lies in the slide with index 2, so the selected row and the hovered one differ in the
    // picture.
    Editor().GetPresentationCursor().SetPosition(9000);
    tamberly_ui_testing::SavePicture(*pane_, "slide-thumbnails-pane.png");
    EXPECT_EQ(List().GetHovered(), 1u);
}

} // namespace
} // namespace libtamberly
