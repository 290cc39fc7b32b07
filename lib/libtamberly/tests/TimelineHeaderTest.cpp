// The timeline header: its tools follow the follow option, the slides
// controller's enabled states and the presence of tracks; its commands act on
// the editor; its subscriptions go with it. Leaves a picture of the header.

#include "EditorFixture.h"
#include "FakeTimelineRows.h"
#include "FakeTimelineView.h"

#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/MainWindowLink.h>
#include <libtamberly/PresentationTimelineHeader.h>
#include <libtamberly/SlidesController.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>

#include <mfc/geometry.h>

#include <win32/button.h>
#include <win32/surface.h>

#include <boost/make_shared.hpp>

#include <memory>

namespace libtamberly::test {
namespace {

class CScrollingView : public CFakeTimelineView {
public:
    using CFakeTimelineView::CFakeTimelineView;
    void ScrollTo(int mode, std::uint32_t time, bool clamp) override
    {
        scrolledTo = static_cast<int>(time);
        scrollMode = mode;
        clamped = clamp;
    }
    void Invalidate() override { ++invalidated; }
    int scrolledTo = -1;
    int scrollMode = -1;
    bool clamped = false;
    int invalidated = 0;
};

class CFakeLink : public IMainWindowLink {
public:
    explicit CFakeLink(ITimelineViewInfo* view) : view_(view) {}
    void UpdateRecordButtons() override {}
    ITimelineViewInfo* GetTimelineInfo() override { return view_; }
    void ScheduleTimelineRepaint() override { ++repaints; }
    int repaints = 0;

private:
    ITimelineViewInfo* view_;
};

class TimelineHeaderTest : public CEditorTest {
protected:
    void SetUp() override
    {
        CEditorTest::SetUp();
        TakeOverThreeSlides();
        slides = std::make_unique<CSlidesController>(&view, &audio, &video, &scrollable);
        slides->SetSlides(Editor().GetPresentation()->GetSlides());
        SetMainWindowLink(&link);
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, L"Pane", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 145, 215), nullptr, 0));
    }
    void TearDown() override
    {
        header.reset();
        parent.DestroyWindow();
        SetMainWindowLink(nullptr);
        slides.reset();
        CEditorTest::TearDown();
    }
    void MakeHeader()
    {
        header = std::make_unique<CPresentationTimelineHeader>(slides.get());
        ASSERT_TRUE(header->Create(&parent, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
        header->MoveWindow(0, 0, CPresentationTimelineHeader::kWidth, 215, TRUE);
    }
    void Click(UINT id) { header->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    static bool Shown(CWnd& button) { return button.IsWindowVisible() != FALSE; }
    static bool Enabled(CWnd& button) { return button.IsWindowEnabled() != FALSE; }
    void ImportAudio()
    {
        Editor().GetTimelineController().ImportAudioTrack(
            boost::make_shared<libpresentation::media::CAudioTrack>(L"Z:\\voice.wav", 1000, 5000, 0, 0, 1, 8000),
            false);
    }

    CScrollingView view{20, 0, 800, 35000};
    CFakeLink link{&view};
    CFakeRows audio;
    CFakeRows video;
    CFakeScrollable scrollable;
    std::unique_ptr<CSlidesController> slides;
    CWnd parent;
    std::unique_ptr<CPresentationTimelineHeader> header;
};

TEST_F(TimelineHeaderTest, MuteButtonsFollowTheTracksAndTheRowsShown)
{
    MakeHeader();
    CDoubleCustomButtonEx& audioPair = header->GetAudioMutePair();
    EXPECT_FALSE(Enabled(audioPair.First()));
    EXPECT_FALSE(Enabled(audioPair.Second()));
    EXPECT_FALSE(Enabled(header->GetVideoMutePair().First()));
    ImportAudio();
    EXPECT_TRUE(Enabled(audioPair.First())) << "the import's event enables the audio pair";
    EXPECT_TRUE(Enabled(audioPair.Second()));
    EXPECT_FALSE(Enabled(header->GetVideoMutePair().First()));

    Click(CPresentationTimelineHeader::kMuteAudioId);
    EXPECT_EQ(playback->audioVolume, 0.0);
    EXPECT_FALSE(Shown(audioPair.First()));
    EXPECT_TRUE(Shown(audioPair.Second())) << "the unmute button takes its place";
    EXPECT_EQ(link.repaints, 1);
    Click(CPresentationTimelineHeader::kUnmuteAudioId);
    EXPECT_EQ(playback->audioVolume, 1.0);
    EXPECT_TRUE(Shown(audioPair.First()));
    Click(CPresentationTimelineHeader::kMuteVideoId);
    EXPECT_EQ(playback->videoVolume, 0.0);
    EXPECT_EQ(playback->audioVolume, 1.0);

    header->DestroyWindow();
    header.reset();
    Editor().GetSettings().SetShowAudio(false);
    MakeHeader();
    EXPECT_FALSE(Shown(header->GetAudioMutePair().First()));
    EXPECT_FALSE(Shown(header->GetAudioMutePair().Second()));
    EXPECT_TRUE(Shown(header->GetVideoMutePair().First()));
}

TEST_F(TimelineHeaderTest, FollowShowsItsStateAndCentresTheCursorWhenTurnedOn)
{
    MakeHeader();
    CDoubleCustomButtonEx& follow = header->GetFollowPair();
    EXPECT_EQ(follow.GetState(), CDoubleCustomButtonEx::kSecond) << "follow is on at the start";
    Click(CPresentationTimelineHeader::kFollowId);
    EXPECT_FALSE(Editor().GetSettings().GetFollowCursor());
    EXPECT_EQ(follow.GetState(), CDoubleCustomButtonEx::kFirst);
    EXPECT_TRUE(Shown(follow.First()));
    EXPECT_FALSE(Shown(follow.Second()));
    EXPECT_EQ(view.scrolledTo, -1);

    Editor().GetPresentationCursor().SetPosition(30000); // past the view's 0 .. 16000
    Click(CPresentationTimelineHeader::kFollowId);
    EXPECT_TRUE(Editor().GetSettings().GetFollowCursor());
    EXPECT_EQ(follow.GetState(), CDoubleCustomButtonEx::kSecond);
    EXPECT_EQ(view.scrolledTo, 30000);
    EXPECT_EQ(view.scrollMode, 2);
    EXPECT_TRUE(view.clamped);
    EXPECT_EQ(view.invalidated, 1);

    // Switched off elsewhere (a zoom), the pair follows too.
    Editor().GetSettings().SetFollowCursor(false);
    EXPECT_EQ(follow.GetState(), CDoubleCustomButtonEx::kFirst);
}

TEST_F(TimelineHeaderTest, NextAnimationAndNextSlideToolsFollowTheControllerAndAct)
{
    MakeHeader();
    // The cursor at 0: a slide's start allows neither.
    EXPECT_FALSE(Enabled(header->GetNextAnimationButton()));
    EXPECT_FALSE(Enabled(header->GetNextSlideButton()));
    Editor().GetPresentationCursor().SetPosition(15000); // slide 1's first step (11000 .. 20000)
    slides->UpdateControlsState(true);
    EXPECT_TRUE(Enabled(header->GetNextAnimationButton()));
    EXPECT_TRUE(Enabled(header->GetNextSlideButton()));

    const std::size_t before = Editor().GetCommands().GetUndoCount();
    Click(CPresentationTimelineHeader::kNextAnimationId);
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), before + 1);
    EXPECT_EQ(Editor().GetPresentation()->GetSlides()->GetSlide(1).GetAnimationSteps().GetStep(1).GetStartTime(),
              15000u);
    EXPECT_FALSE(Enabled(header->GetNextAnimationButton())) << "the cursor is now at a step's start";
    Click(CPresentationTimelineHeader::kNextSlideId);
    EXPECT_EQ(Editor().GetCommands().GetUndoCount(), before + 2);
    EXPECT_EQ(Editor().GetPresentation()->GetSlides()->GetSlide(1).GetEndTime(), 15000u);

    RedrawWindow(parent.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(win32::SaveWindowSurfacePng(parent.GetSafeHwnd(), "timeline-header.png"));
}

TEST_F(TimelineHeaderTest, ItsSubscriptionsGoWithIt)
{
    MakeHeader();
    header->DestroyWindow();
    header.reset();
    // Reaching a destroyed header would be caught by the sanitizer.
    ImportAudio();
    Editor().GetSettings().SetFollowCursor(false);
    slides->UpdateControlsState(true);
}

} // namespace
} // namespace libtamberly::test
