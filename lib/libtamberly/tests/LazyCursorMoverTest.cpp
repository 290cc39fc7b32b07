/*
 * Checks how lazy cursor moves are gathered into one, and which time each navigation command aims
 * at. The fixture sets up an editor with three slides and a mover under a manual clock, so a
 * delayed move happens only when a test advances the time and pumps messages. Two records are
 * compared: the targets the mover announces to its listener, and the log of calls that reach
 * playback and media.
 */
#include "EditorFixture.h"

#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/LazyPresentationCursorMover.h>

#include <win32/clock.h>
#include <win32/message_loop.h>

namespace libtamberly::test {
namespace {

using Calls = std::vector<std::string>;

class CLazyCursorMoverTest : public CEditorTest {
protected:
    void SetUp() override
    {
        // The base class has to set up the editor before slides can be put into it. The log is
        // cleared last, so that it holds only what a test itself causes.
        CEditorTest::SetUp();
        TakeOverThreeSlides();
        mover = std::make_unique<CLazyPresentationCursorMover>();
        mover->AddListener([this](const unsigned int& target) { targets.push_back(target); });
        calls.log.clear();
    }
    void TearDown() override
    {
        // The mover goes first, while the editor it was made for still exists.
        mover.reset();
        CEditorTest::TearDown();
    }

    IPresentationCursor& Cursor() { return Editor().GetPresentationCursor(); }

    // Declared before the scoped clock, which is built from it. Both exist before SetUp runs, so
    // the mover is created under manual time.
    win32::ManualClock clock{1000000000};
    win32::ScopedClock scoped{clock};
    std::unique_ptr<CLazyPresentationCursorMover> mover;
    std::vector<unsigned int> targets;
};

TEST_F(CLazyCursorMoverTest, ABurstOfLazyMovesRepositionsOnce300MsAfterTheLast)
{
    // False as the second argument asks for a lazy move; for such a move the third says whether
    // playing resumes afterwards.
    mover->MoveTo(1000, false, true);
    win32::AdvanceAndPump(clock, 100);
    mover->MoveTo(1100, false, true);
    win32::AdvanceAndPump(clock, 100);
    mover->MoveTo(1200, false, true);
    // The listener hears each target at once, although the cursor has not moved yet.
    EXPECT_EQ(targets, (std::vector<unsigned int>{1000, 1100, 1200}));
    // Each move restarts the wait. With moves at 0, 100 and 200 ms the cursor is due at 500, and
    // this step ends at 499.
    win32::AdvanceAndPump(clock, 299);
    EXPECT_TRUE(calls.log.empty());
    EXPECT_EQ(Cursor().GetPosition(), 0u);
    win32::AdvanceAndPump(clock, 1);
    EXPECT_EQ(calls.log, (Calls{"playback.Seek 1200", "media.SetStartPosition 1200"}));
    EXPECT_EQ(Cursor().GetPosition(), 1200u);
    // A further second shows that the delayed move does not repeat.
    win32::AdvanceAndPump(clock, 1000);
    EXPECT_EQ(calls.Count("playback.Seek 1200"), 1);
}

TEST_F(CLazyCursorMoverTest, ALazyMoveWhilePlayingPausesAtOnceAndResumesOnlyWhenAsked)
{
    Editor().GetState().Set(2);
    mover->MoveTo(5000, false, true);
    EXPECT_EQ(calls.log, (Calls{"media.Suspend"}));
    win32::AdvanceAndPump(clock, 300);
    EXPECT_EQ(calls.log, (Calls{"media.Suspend", "playback.Seek 5000", "media.SetStartPosition 5000", "media.Resume"}));

    calls.log.clear();
    mover->MoveTo(6000, false, false);
    win32::AdvanceAndPump(clock, 300);
    // No resume this time, so media is still suspended when the immediate move below arrives.
    EXPECT_EQ(calls.log, (Calls{"media.Suspend", "playback.Seek 6000", "media.SetStartPosition 6000"}));
    calls.log.clear();
    mover->MoveTo(7000, true, false);
    EXPECT_EQ(calls.log, (Calls{"playback.MoveTo 7000", "media.SetStartPosition 7000", "media.Resume"}))
        << "suspended already; an immediate move lets it play on";
}

TEST_F(CLazyCursorMoverTest, NavigationTargetsOverThreeSlides)
{
    // Slides 0-10 s, 10-30 s (a 1 s transition, steps of 9 and 10 s), 30-35 s.
    const struct {
        unsigned int command;
        std::uint32_t from;
        std::uint32_t target;
        const char* why;
    } rows[] = {
        {ICursorMover::kPreviousSlide, 5000, 0, "the first slide goes to its start"},
        {ICursorMover::kPreviousSlide, 31000, 10000, "the start of the previous slide"},
        {ICursorMover::kPreviousSlide, 40000, 30000, "beyond the slides: the last one's start"},
        {ICursorMover::kSlideStart, 30000, 10000, "at a slide's start: the previous slide's"},
        {ICursorMover::kSlideStart, 30001, 30000, "inside: its own start"},
        {ICursorMover::kSlideStart, 0, 0, "the first slide's start stays"},
        {ICursorMover::kSlideStart, 40000, 35000, "beyond the slides: the last one's end"},
        {ICursorMover::kNextSlide, 5000, 10000, "the next slide's start"},
        {ICursorMover::kNextSlide, 10000, 30000, "at a boundary the slide beginning there counts"},
        {ICursorMover::kNextSlide, 31000, 35000, "the last slide goes to its end"},
        {ICursorMover::kNextSlide, 40000, 40000, "beyond the slides: nowhere"},
        {ICursorMover::kPreviousSlideMark, 15000, 11000, "the transition's end"},
        {ICursorMover::kNextSlideMark, 15000, 20000, "the second step"},
        {ICursorMover::kTimelineStart, 15000, 0, ""},
        {ICursorMover::kTimelineEnd, 15000, 35000, ""},
        {ICursorMover::kPreviousTrackEdge, 15000, 15000, "no tracks"},
        {ICursorMover::kNextTrackEdge, 15000, 15000, "no tracks"},
        {99, 15000, 15000, "an unknown command"},
    };
    // The marks inside the second slide are the end of its transition, 10000 + 1000 = 11000, and
    // the end of its first step, 11000 + 9000 = 20000. From 15000 these are the neighbours on
    // either side.
    for (const auto& row : rows) {
        Cursor().SetPosition(row.from);
        EXPECT_EQ(mover->GetNavigationTarget(row.command), row.target)
            << "command " << row.command << " from " << row.from << ": " << row.why;
    }
    // Comes after the loop because the rows need the slides.
    Editor().ClosePresentation();
    EXPECT_EQ(mover->GetNavigationTarget(ICursorMover::kTimelineEnd), 0u) << "no presentation";
}

TEST_F(CLazyCursorMoverTest, NavigatingToTheCursorDoesNothing)
{
    // Target and cursor are both 0, so not even the listener is told.
    Cursor().SetPosition(0);
    mover->Navigate(ICursorMover::kTimelineStart, true, true);
    EXPECT_TRUE(targets.empty());
    EXPECT_TRUE(calls.log.empty());
    // The same arguments with a target elsewhere do act, which shows that the silence above came
    // from the equal position.
    mover->Navigate(ICursorMover::kNextSlide, true, true);
    EXPECT_EQ(targets, (std::vector<unsigned int>{10000}));
    EXPECT_EQ(Cursor().GetPosition(), 10000u);
}

TEST_F(CLazyCursorMoverTest, MoveToSlideMovesAtOnceAndMakesItTheStopPosition)
{
    // Lazy mode is on and the clock is never advanced, so the move can only have happened at once.
    // Slides count from 0: number 2 is the third, starting at 30000.
    mover->SetLazy(true);
    mover->MoveToSlide(2);
    EXPECT_EQ(Cursor().GetPosition(), 30000u);
    EXPECT_EQ(calls.log, (Calls{"playback.MoveTo 30000", "media.SetStartPosition 30000"}));
}

} // namespace
} // namespace libtamberly::test
