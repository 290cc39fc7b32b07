// Editing slide, transition and step timings in the slides row: the boundary
// hit test, plain and rolling drags, the pinned track rows, cancelling, and
// next animation / next slide at the cursor, each one undo step.

#include "EditorFixture.h"
#include "FakeTimelineRows.h"
#include "FakeTimelineView.h"

#include <libtamberly/ICommand.h>
#include <libtamberly/IControlStateListener.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/SlidesController.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>

#include <win32/input.h>

#include <boost/make_shared.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace libtamberly::test {
namespace {

using libpresentation::ISlide;
using libpresentation::ISlideAnimationStep;

class CEnableRecorder : public IControlStateListener {
public:
    CEnableRecorder(unsigned int id, std::vector<std::string>& log) : id_(id), log_(log) {}
    unsigned int GetControlId() const override { return id_; }
    void Enable(bool enable) override { log_.push_back(std::to_string(id_) + (enable ? " on" : " off")); }
    void SetChecked(bool) override {}
    void Show(bool) override {}

private:
    unsigned int id_;
    std::vector<std::string>& log_;
};

/// Five slides at 10 ms per pixel, so that x = time / 10:
///   0: steps 4000, 2000, 2000, 2000          0 .. 10000 (steps at 0, 4000, 6000, 8000)
///   1: transition 1000, steps 9000, 10000    10000 .. 30000 (steps at 11000, 20000)
///   2: step 5000                             30000 .. 35000
///   3: step 20                               35000 .. 35020
///   4: transition 1000, steps 4000, 5000     35020 .. 45020
class SlidesControllerTest : public CEditorTest {
protected:
    void SetUp() override
    {
        CEditorTest::SetUp();
        application = ppt::CApplication::Create();
        CComPtr<ppt::CPresentation> presentation = application->Presentations().Add(folder.Path(L"talk.pptx"));
        AddTimedSlide(*presentation, 0, {4000, 2000, 2000, 2000});
        AddTimedSlide(*presentation, 1000, {9000, 10000});
        AddTimedSlide(*presentation, 0, {5000});
        AddTimedSlide(*presentation, 0, {20});
        AddTimedSlide(*presentation, 1000, {4000, 5000});
        ASSERT_TRUE(Editor().SetPresentation(presentation, true));
        slides = Editor().GetPresentation()->GetSlides();
        controller = std::make_unique<CSlidesController>(&view, &audio, &video, &scrollable);
        controller->SetSlides(slides);
    }
    void TearDown() override
    {
        controller.reset();
        CEditorTest::TearDown();
    }

    ISlide& Slide(unsigned int index) { return slides->GetSlide(index); }
    std::vector<std::uint32_t> Steps(unsigned int index)
    {
        std::vector<std::uint32_t> durations;
        const auto& steps = Slide(index).GetAnimationSteps();
        for (unsigned int i = 0; i < steps.GetCount(); ++i)
            durations.push_back(steps.GetStep(i).GetDuration());
        return durations;
    }
    /// Press at one time, move through the others, release at the last.
    bool Drag(std::uint32_t from, std::vector<std::uint32_t> through, UINT keys = 0)
    {
        const auto at = [](std::uint32_t time) { return POINT{static_cast<LONG>(time / 10), 10}; };
        controller->OnLButtonDown(MK_LBUTTON | keys, at(from));
        for (std::uint32_t time : through)
            controller->OnMouseMove(MK_LBUTTON | keys, at(time));
        return controller->OnLButtonUp(keys, at(through.empty() ? from : through.back()));
    }
    std::size_t UndoCount() { return Editor().GetCommands().GetUndoCount(); }
    std::wstring LastCommand() { return Editor().GetCommands().GetUndoCommand(0)->GetDescription(); }

    CFakeTimelineView view{10, 0, 800, 45020};
    CFakeRows audio;
    CFakeRows video;
    CFakeScrollable scrollable;
    libpresentation::ISlides* slides = nullptr;
    std::unique_ptr<CSlidesController> controller;
};

TEST_F(SlidesControllerTest, HitBandsOfSlideEndsStepsAndTransitions)
{
    const struct {
        std::uint32_t time;
        int result;
        int slide;
        int step;
        int side;
    } cases[] = {
        {10000, CSlidesController::kHitSlideEnd, 0, -1, 0},
        {9970, CSlidesController::kHitSlideEnd, 0, -1, 0}, // 3 px before the end
        {9969, CSlidesController::kHitSlide, 0, -1, 0},
        {10025, CSlidesController::kHitSlideEnd, 0, -1, 0}, // past the end, in the next slide's band
        {10990, CSlidesController::kHitTransitionEnd, 1, -1, 0},
        {10930, CSlidesController::kHitTransitionEnd, 1, -1, 0},
        {11001, CSlidesController::kHitSlide, 1, -1, 0}, // the first step's start is no boundary
        {20035, CSlidesController::kHitStepStart, 1, 1, 0}, // half of 7 px, rounded down
        {20036, CSlidesController::kHitSlide, 1, -1, 0},
        {15000, CSlidesController::kHitSlide, 1, -1, 0},
        // Slide ends 20 ms apart: the midpoint picks one, the later one with side 2.
        {35005, CSlidesController::kHitSlideEnd, 2, -1, 1},
        {35030, CSlidesController::kHitSlideEnd, 3, -1, 2},
        {45040, CSlidesController::kHitSlideEnd, 4, -1, 0}, // past the last slide
        {45060, CSlidesController::kHitNone, -1, -1, 0},
    };
    for (const auto& c : cases) {
        ISlide* slide = nullptr;
        ISlideAnimationStep* step = nullptr;
        int side = -1;
        EXPECT_EQ(controller->HitTest(c.time, slide, step, side), c.result) << c.time;
        EXPECT_EQ(slide ? static_cast<int>(slide->GetIndex()) : -1, c.slide) << c.time;
        EXPECT_EQ(step ? static_cast<int>(step->GetIndex()) : -1, c.step) << c.time;
        EXPECT_EQ(side, c.side) << c.time;
    }
}

TEST_F(SlidesControllerTest, ASlideEndTwoPixelsAwayWinsOverAStepStartTwoPixelsTheOtherWay)
{
    // Slide 1 ends at 30000; move its step boundary to 29960 first.
    Editor().GetTimelineController().SetSlideTimings(&Slide(1).GetAnimationSteps().GetStep(0), 18960);
    Editor().GetTimelineController().SetSlideTimings(&Slide(1).GetAnimationSteps().GetStep(1), 40);
    ASSERT_EQ(Slide(1).GetEndTime(), 30000u);
    ASSERT_EQ(Slide(1).GetAnimationSteps().GetStep(1).GetStartTime(), 29960u);
    ISlide* slide = nullptr;
    ISlideAnimationStep* step = nullptr;
    int side = 0;
    EXPECT_EQ(controller->HitTest(29980, slide, step, side), CSlidesController::kHitSlideEnd);
    EXPECT_EQ(slide, &Slide(1));
    EXPECT_EQ(step, nullptr);
}

TEST_F(SlidesControllerTest, PlainDragsOfASlideEndAreOneUndoStepAndMoveThePinnedTracks)
{
    const std::size_t before = UndoCount();
    EXPECT_TRUE(Drag(10000, {10200, 10500}));
    EXPECT_EQ(Steps(0), (std::vector<std::uint32_t>{4000, 2000, 2000, 2500}));
    EXPECT_EQ(Slide(1).GetStartTime(), 10500u);
    EXPECT_EQ(Slide(4).GetEndTime(), 45520u) << "everything after the boundary moves";
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(LastCommand(), L"Change Slide Timings");
    EXPECT_EQ(audio.calls,
              (std::vector<std::string>{"overlaps", "shift 10000 200", "overlaps", "shift 10000 500", "commit"}));
    EXPECT_EQ(video.calls, audio.calls);

    Editor().GetCommands().Undo(1);
    EXPECT_EQ(Steps(0), (std::vector<std::uint32_t>{4000, 2000, 2000, 2000}));
    EXPECT_EQ(Slide(4).GetEndTime(), 45020u);
}

TEST_F(SlidesControllerTest, DraggingLeftSqueezesTheStepsBeforeToOneMillisecond)
{
    EXPECT_TRUE(Drag(10000, {5000}));
    EXPECT_EQ(Steps(0), (std::vector<std::uint32_t>{4000, 998, 1, 1}));
    EXPECT_EQ(Slide(0).GetEndTime(), 5000u);

    // Down to the start: every step keeps 1 ms, and the pinned tracks move by
    // what the boundary really moved, not by what the pointer asked.
    audio.calls.clear();
    EXPECT_TRUE(Drag(5000, {0}));
    EXPECT_EQ(Steps(0), (std::vector<std::uint32_t>{1, 1, 1, 1}));
    EXPECT_EQ(Slide(1).GetStartTime(), 4u);
    EXPECT_EQ(audio.calls[1], "shift 5000 -4996");
}

TEST_F(SlidesControllerTest, AStepStartDraggedLeftPastItsSlideShortensTheTransition)
{
    // Slide 1's second step starts at 20000: 10000 ms back squeezes the first
    // step to 1 ms, the transition to the least the model allows, and then
    // the end of slide 0.
    EXPECT_TRUE(Drag(20000, {10000}));
    const std::uint32_t transition = Slide(1).GetTransitionDuration();
    EXPECT_EQ(transition, Slide(1).ClampTransitionDuration(0));
    EXPECT_EQ(Steps(1), (std::vector<std::uint32_t>{1, 10000}));
    EXPECT_EQ(Steps(0)[3], 1999u - transition);
    EXPECT_EQ(Slide(1).GetAnimationSteps().GetStep(1).GetStartTime(), 10000u);
}

TEST_F(SlidesControllerTest, RollingMovesTheBoundaryBetweenItsNeighboursOnly)
{
    // Slide 1's end 2 s later with Shift: slide 2 shrinks, its end stays.
    EXPECT_TRUE(Drag(30000, {31000, 32000}, MK_SHIFT));
    EXPECT_EQ(Steps(1), (std::vector<std::uint32_t>{9000, 12000}));
    EXPECT_EQ(Steps(2), (std::vector<std::uint32_t>{3000}));
    EXPECT_EQ(Slide(2).GetEndTime(), 35000u);
    EXPECT_TRUE(audio.calls.empty()) << "a roll pins nothing";

    // Slide 1's step boundary 2 s earlier with Shift: the step before gives, the step takes.
    EXPECT_TRUE(Drag(20000, {18000}, MK_SHIFT));
    EXPECT_EQ(Steps(1), (std::vector<std::uint32_t>{7000, 14000}));
    EXPECT_EQ(Slide(1).GetEndTime(), 32000u);

    // Slide 0's end 2 s earlier with Shift: slide 1's first step grows.
    EXPECT_TRUE(Drag(10000, {8000}, MK_SHIFT));
    EXPECT_EQ(Steps(0), (std::vector<std::uint32_t>{4000, 2000, 1999, 1}));
    EXPECT_EQ(Steps(1), (std::vector<std::uint32_t>{9000, 14000}));
    EXPECT_EQ(Slide(1).GetEndTime(), 32000u);
}

TEST_F(SlidesControllerTest, AForwardRollThatComesBackRefreshesEveryRecord)
{
    // Far right first (slides 2 and 3 squeezed, slide 4's transition too),
    // then back: what the preview shows comes from the model again.
    const auto at = [](std::uint32_t time) { return POINT{static_cast<LONG>(time / 10), 10}; };
    controller->OnLButtonDown(MK_LBUTTON | MK_SHIFT, at(30000));
    controller->OnMouseMove(MK_LBUTTON | MK_SHIFT, at(36000));
    controller->OnMouseMove(MK_LBUTTON | MK_SHIFT, at(31000));
    const auto& preview = controller->GetDragState().preview;
    EXPECT_EQ(preview[3].steps[0].duration, 20u);
    EXPECT_EQ(preview[4].transitionDuration, 1000u);
    EXPECT_EQ(preview[2].steps[0].duration, 4000u);
    controller->OnLButtonUp(MK_SHIFT, at(31000));
    EXPECT_EQ(Steps(2), (std::vector<std::uint32_t>{4000}));
    EXPECT_EQ(Steps(3), (std::vector<std::uint32_t>{20}));
}

TEST_F(SlidesControllerTest, ATransitionEndDragIsOneTransitionCommand)
{
    const std::size_t before = UndoCount();
    EXPECT_TRUE(Drag(11000, {10800, 10750}));
    const std::uint32_t transition = Slide(1).GetTransitionDuration();
    EXPECT_EQ(transition, Slide(1).ClampTransitionDuration(750));
    EXPECT_EQ(Slide(1).GetEndTime(), 29000u + transition);
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(LastCommand(), L"Change Transition Duration");
    EXPECT_TRUE(audio.calls.empty()) << "transitions pin no tracks";
}

TEST_F(SlidesControllerTest, AReleaseWithoutMovingOrAfterLosingFocusChangesNothing)
{
    const std::size_t before = UndoCount();
    EXPECT_FALSE(Drag(10000, {}));
    EXPECT_EQ(UndoCount(), before);

    controller->OnLButtonDown(MK_LBUTTON, POINT{1000, 10});
    controller->OnMouseMove(MK_LBUTTON, POINT{1100, 10});
    EXPECT_FALSE(controller->GetDragState().notMoved);
    controller->OnKillFocus();
    controller->OnLButtonUp(0, POINT{1100, 10});
    EXPECT_EQ(UndoCount(), before);
    EXPECT_EQ(Slide(0).GetEndTime(), 10000u);
    EXPECT_EQ(controller->GetDragState().kind, SSlidesDragState::kNone);
    EXPECT_EQ(controller->GetDragState().preview[1].start, 10000u) << "the preview is the model again";
}

TEST_F(SlidesControllerTest, AModelChangeUnderADragCancelsIt)
{
    Editor().GetTimelineController().SetSlideTimings(&Slide(2).GetAnimationSteps().GetStep(0), 6000);
    const std::size_t before = UndoCount();
    controller->OnLButtonDown(MK_LBUTTON, POINT{1000, 10});
    controller->OnMouseMove(MK_LBUTTON, POINT{1100, 10});
    Editor().GetCommands().Undo(1); // an undo by key while the button is held
    EXPECT_EQ(controller->GetDragState().kind, SSlidesDragState::kNone);
    EXPECT_EQ(audio.calls.back(), "cancel") << "the shifted tracks go back";
    controller->OnMouseMove(MK_LBUTTON, POINT{1200, 10});
    controller->OnLButtonUp(0, POINT{1200, 10});
    EXPECT_EQ(UndoCount(), before - 1);
    EXPECT_EQ(Slide(0).GetEndTime(), 10000u);

    // A state change does the same.
    controller->OnLButtonDown(MK_LBUTTON, POINT{1000, 10});
    controller->OnMouseMove(MK_LBUTTON, POINT{1100, 10});
    Editor().GetState().Set(2);
    Editor().GetState().Set(0);
    controller->OnLButtonUp(0, POINT{1100, 10});
    EXPECT_EQ(Slide(0).GetEndTime(), 10000u);
}

TEST_F(SlidesControllerTest, AFailingPinnedCommitStillClosesTheOperation)
{
    audio.failCommit = true;
    EXPECT_THROW(Drag(10000, {10500}), std::runtime_error);
    EXPECT_FALSE(Editor().GetTimelineController().IsTrackOperationOpen());
    EXPECT_NO_THROW(Drag(10000, {})) << "the next drag can begin an operation";
}

TEST_F(SlidesControllerTest, DragsScrollTowardTheirDirectionAndFollowTheView)
{
    controller->OnLButtonDown(MK_LBUTTON, POINT{1000, 10});
    controller->OnMouseMove(MK_LBUTTON, POINT{1050, 10});
    controller->OnMouseMove(MK_LBUTTON, POINT{990, 10});
    EXPECT_EQ(scrollable.calls, (std::vector<std::string>{"at 1050 1", "at 990 2"}));
    ASSERT_EQ(scrollable.listener, controller.get());
    view.ScrollBy(1000, false); // the window scrolled one second on
    scrollable.listener->OnScroll(4, POINT{990, 10});
    EXPECT_EQ(controller->GetDragState().preview[0].steps[3].duration, 2900u);
    controller->OnLButtonUp(0, POINT{990, 10});
    EXPECT_EQ(Slide(0).GetEndTime(), 10900u);
    EXPECT_EQ(scrollable.calls.back(), "stop");
}

TEST_F(SlidesControllerTest, NextAnimationAndNextSlideAtTheCursor)
{
    std::vector<std::string> enabled;
    controller->AddListener(boost::make_shared<CEnableRecorder>(CSlidesController::kNextAnimationControlId, enabled));
    controller->AddListener(boost::make_shared<CEnableRecorder>(CSlidesController::kNextSlideControlId, enabled));
    IPresentationCursor& cursor = Editor().GetPresentationCursor();

    // 1000 ms into slide 0's second step (4000 .. 6000).
    cursor.SetPosition(5000);
    controller->SetNextAnimation();
    EXPECT_EQ(Steps(0), (std::vector<std::uint32_t>{4000, 1000, 3000, 2000}));
    EXPECT_EQ(LastCommand(), L"Set Next Animation");
    EXPECT_EQ(Slide(0).GetEndTime(), 10000u) << "nothing later moves";
    Editor().GetCommands().Undo(1);

    const std::size_t before = UndoCount();
    controller->SetNextSlide();
    EXPECT_EQ(Steps(0), (std::vector<std::uint32_t>{4000, 333, 333, 333}));
    EXPECT_EQ(Slide(1).GetStartTime(), 4999u);
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(LastCommand(), L"Set Next Slide");
    EXPECT_EQ(enabled, (std::vector<std::string>{"32771 off", "32773 on", "32771 off", "32773 off"}))
        << "after each command: first at a step's start, then in slide 1's transition";

    // On the last step, at a step's start and inside a transition, nothing is allowed.
    enabled.clear();
    const struct {
        std::uint32_t cursor;
        bool nextAnimation;
        bool nextSlide;
    } cases[] = {
        {Slide(1).GetAnimationSteps().GetStep(1).GetStartTime() + 500, false, true}, // the last step
        {Slide(1).GetStartTime() + 500, false, false}, // inside the transition
        {Slide(1).GetStartTime() + 1000, false, false}, // the transition's end
        {2000, true, true},
        {0, false, false}, // a slide's start
        {Slide(3).GetStartTime() + 10, false, true}, // a slide of one step
    };
    for (const auto& c : cases) {
        cursor.SetPosition(c.cursor);
        EXPECT_EQ(controller->CanSetNextAnimation(), c.nextAnimation) << c.cursor;
        EXPECT_EQ(controller->CanSetNextSlide(), c.nextSlide) << c.cursor;
    }
    cursor.SetPosition(Slide(1).GetAnimationSteps().GetStep(1).GetStartTime() + 500);
    controller->UpdateControlsState(true);
    controller->UpdateControlsState(false);
    EXPECT_EQ(enabled, (std::vector<std::string>{"32771 off", "32773 on", "32771 off", "32773 off"}));
    const std::size_t count = UndoCount();
    controller->SetNextAnimation();
    EXPECT_EQ(UndoCount(), count);
}

} // namespace
} // namespace libtamberly::test
