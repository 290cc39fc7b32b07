// Selecting and editing tracks in a track row with the mouse: every edit one
// undo step through the timeline controller. At 10 ms per pixel from 0, x is
// the time / 10.

#include "BlockingTrackTask.h"
#include "TrackRowsFixture.h"

#include <libtamberly/ICommand.h>
#include <libtamberly/IMacroCommand.h>
#include <libtamberly/ProgramCursor.h>
#include <libtamberly/TrackDragMode.h>
#include <libtamberly/TrackThreadsPool.h>
#include <libtamberly/VideoTrackCache.h>

#include <win32/cursor.h>
#include <win32/thread.h>

namespace {

using namespace libtamberly;
using libpresentation::media::IAudioTrack;
using libtamberly::test::CHeldKey;
using libtamberly::test::CTrackRowsTest;

// A worker takes its task off the queue before running it, so an empty queue alone does not mean
// the work is done: each running slot has to be null as well.
bool IsIdle(const CTrackThreadsPool& threads)
{
    const auto running = threads.GetRunning();
    return threads.GetQueue().empty() &&
           std::all_of(running.begin(), running.end(), [](const auto& task) { return !task; });
}

// The flags come in the order of `tracks`, not in that of the painters, because selecting reorders
// the painters. A track without a painter adds no flag, so the result is then shorter than the
// expected vector and the comparison fails.
std::vector<bool> Selection(const CTracksVizualizerImpl& row, const std::vector<IAudioTrack*>& tracks)
{
    std::vector<bool> selected;
    for (IAudioTrack* track : tracks)
        for (const auto& painter : row.GetPainters())
            if (painter->GetTrack() == track)
                selected.push_back(painter->IsSelected());
    return selected;
}

TEST_F(CTrackRowsTest, ClickCtrlClickAndShiftClickSelectOverThreeTracks)
{
    IAudioTrack* a = AddAudio(1000, 2000); // x 100 .. 300
    IAudioTrack* b = AddAudio(4000, 2000); // x 400 .. 600
    IAudioTrack* c = AddAudio(7000, 2000); // x 700 .. 900
    audio->Reset();
    const std::vector<IAudioTrack*> all{a, b, c};

    // Shift with no earlier selection selects nothing.
    EXPECT_TRUE(Press(500, MK_LBUTTON | MK_SHIFT));
    Release(500, MK_SHIFT);
    EXPECT_EQ(Selection(*audio, all), (std::vector<bool>{false, false, false}));

    EXPECT_TRUE(Press(500));
    Release(500);
    EXPECT_EQ(Selection(*audio, all), (std::vector<bool>{false, true, false}));

    // Ctrl adds to the selection: B stays selected while C joins it. The release carries
    // MK_CONTROL too, as the key is still down when the button comes up.
    Press(800, MK_LBUTTON | MK_CONTROL);
    Release(800, MK_CONTROL);
    EXPECT_EQ(Selection(*audio, all), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(audio->GetSelectedCount(), 2u);
    // Painters 0 and 1 are now those of B and C, although A starts earlier. Code that walks the
    // painters must therefore not take their order for the order in time.
    EXPECT_TRUE(audio->GetPainters()[0]->IsSelected() && audio->GetPainters()[1]->IsSelected())
        << "the selected painters lead the row";

    // A Ctrl-click on a selected track without moving deselects it.
    Press(500, MK_LBUTTON | MK_CONTROL);
    Release(500, MK_CONTROL);
    EXPECT_EQ(Selection(*audio, all), (std::vector<bool>{false, false, true}));

    // A plain click selects one; a Shift-click then selects from its middle on.
    Press(200);
    Release(200);
    EXPECT_EQ(Selection(*audio, all), (std::vector<bool>{true, false, false}));
    // The range runs from 2000 to 8000 ms. It meets A (1000 .. 3000), B (4000 .. 6000) and C (7000
    // .. 9000), so B is selected without being clicked.
    Press(800, MK_LBUTTON | MK_SHIFT);
    Release(800, MK_SHIFT);
    EXPECT_EQ(Selection(*audio, all), (std::vector<bool>{true, true, true})) << "the anchor was kept";
    EXPECT_EQ(audio->GetSelectedTracks().size(), 3u);
    // The new range replaces the previous one rather than adding to it: 4500 lies inside B, and C,
    // which begins at 7000, is dropped.
    Press(450, MK_LBUTTON | MK_SHIFT); // from A's middle (2000) to 4500
    Release(450, MK_SHIFT);
    EXPECT_EQ(Selection(*audio, all), (std::vector<bool>{true, true, false}));

    // A press beside every track clears the selection and is not taken.
    EXPECT_FALSE(Press(350));
    EXPECT_EQ(audio->GetSelectedCount(), 0u);
    EXPECT_EQ(UndoCount(), 0u) << "selecting edits nothing";
}

// Snapping works on both ends of the moved track: first its end is drawn to a slide boundary, then
// its start to the end of another track.
TEST_F(CTrackRowsTest, AMoveSnapsToASlideBoundaryAndToAnotherTracksEdge)
{
    IAudioTrack* a = AddAudio(1000, 5000); // 1000 .. 6000
    IAudioTrack* b = AddAudio(22500, 1500); // 22500 .. 24000
    audio->Reset();

    // +3950 ms would end it at 9950: 50 ms from the end of the first slide.
    EXPECT_TRUE(Drag(300, 695));
    // The snap adds the missing 50 ms to the whole move: the end goes from 9950 to 10000 and the
    // start from 4950 to 5000, so the length stays 5000.
    EXPECT_EQ(a->GetStartTime(), 5000u);
    ASSERT_EQ(UndoCount(), 1u);
    EXPECT_EQ(Editor().GetCommands().GetUndoCommand(0)->GetDescription(), L"Move Track");

    // Its start 40 ms after B's end goes onto that end.
    Drag(600, 2504);
    // The pointer moved 1904 px, which is 19040 ms and would put the start at 24040. The snap
    // takes 40 ms back.
    EXPECT_EQ(a->GetStartTime(), 24000u);
    EXPECT_EQ(b->GetStartTime(), 22500u);

    // 10 ms from the end of the second slide: with Ctrl held, or with sticky
    // tracks off, nothing snaps. The view shows 20 s on: A lies at x 400 .. 900.
    PlaceView(20000);
    {
        // Ctrl is given both as a key state and as a mouse flag, so that code reading either of
        // them sees it held.
        CHeldKey ctrl(VK_CONTROL);
        // 99 px are 990 ms: the track goes from 24000 to 24990 and ends at 29990. A snap would
        // have made the start 25000.
        Drag(500, 599, MK_LBUTTON | MK_CONTROL);
    }
    EXPECT_EQ(a->GetStartTime(), 24990u);
    Editor().GetSettings().SetStickyTracks(false);
    Drag(550, 545);
    EXPECT_EQ(a->GetStartTime(), 24940u);

    // Four drags made four undo steps, the two unsnapped ones included, so undoing four leads back
    // to the first position.
    Editor().GetCommands().Undo(4);
    EXPECT_EQ(a->GetStartTime(), 1000u) << "each move undoes exactly";
    EXPECT_EQ(a->GetDuration(), 5000u);
}

TEST_F(CTrackRowsTest, AMoveStopsAtTheEdgeOfATrackItWouldOverlap)
{
    IAudioTrack* a = AddAudio(1000, 5000); // 1000 .. 6000
    IAudioTrack* b = AddAudio(7000, 2000); // 7000 .. 9000
    audio->Reset();
    Drag(300, 500); // +2000 would overlap B: it stops where B begins
    // The wanted place is 3000 .. 8000. Ending at 7000, where B begins, leaves the start at 7000 -
    // 5000 = 2000.
    EXPECT_EQ(a->GetStartTime(), 2000u);
    EXPECT_EQ(b->GetStartTime(), 7000u);

    // Before the timeline's start it is pushed right.
    Drag(300, 50);
    // The drag of -2500 ms from 2000 asks for -500, and the start is held at 0.
    EXPECT_EQ(a->GetStartTime(), 0u);
}

// The selection is pushed as one block, so the distance between its tracks is kept. Moved by 3200,
// A would lie at 4200 .. 5200 and C at 5700 .. 6700, both over B at 5000 .. 6000. Going back takes
// 6700 - 5000 = 1700, going on takes 6000 - 4200 = 1800. The smaller push wins and 1500 ms of the
// move remain.
TEST_F(CTrackRowsTest, TwoSelectedTracksStopAtTheSideThatNeedsTheSmallerPush)
{
    IAudioTrack* a = AddAudio(1000, 1000); // 1000 .. 2000
    IAudioTrack* c = AddAudio(2500, 1000); // 2500 .. 3500
    IAudioTrack* b = AddAudio(5000, 1000); // 5000 .. 6000, not selected
    audio->Reset();
    Press(150);
    Release(150);
    Press(300, MK_LBUTTON | MK_CONTROL);
    Release(300, MK_CONTROL);
    ASSERT_EQ(audio->GetSelectedCount(), 2u);
    // +3200: pushed back 1700 to end before B, rather than 1800 beyond it.
    Drag(150, 470);
    // The drag began with a plain press on A, which was already selected. Such a press must keep
    // the rest of the selection, or C would have stayed at 2500.
    EXPECT_EQ(a->GetStartTime(), 2500u);
    EXPECT_EQ(c->GetStartTime(), 4000u);
    EXPECT_EQ(b->GetStartTime(), 5000u);
    ASSERT_EQ(UndoCount(), 1u) << "a group move is one undo step";
    EXPECT_EQ(Editor().GetCommands().GetUndoCommand(0)->GetDescription(), L"Move Tracks");
    Editor().GetCommands().Undo(1);
    EXPECT_EQ(a->GetStartTime(), 1000u);
    EXPECT_EQ(c->GetStartTime(), 2500u);
}

// Whether a Ctrl-press on a selected track deselects it is settled only at the release: without
// movement it does, after a drag it does not. Deciding at the press would take the track under the
// pointer out of the group about to move.
TEST_F(CTrackRowsTest, ACtrlPressAndDragKeepsTheTrackSelectedAndMovesTheSelection)
{
    IAudioTrack* a = AddAudio(1000, 1000);
    IAudioTrack* b = AddAudio(3000, 1000);
    audio->Reset();
    Press(150);
    Release(150);
    Press(350, MK_LBUTTON | MK_CONTROL);
    Release(350, MK_CONTROL);
    // 50 px are 500 ms for both tracks, though only the second one is under the pointer.
    Drag(350, 400, MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(audio->GetSelectedCount(), 2u);
    EXPECT_EQ(a->GetStartTime(), 1500u);
    EXPECT_EQ(b->GetStartTime(), 3500u);
}

TEST_F(CTrackRowsTest, TrimsStopAtTheMediaAndAtTheLeastLength)
{
    // The media's 7000 ms less 1000 trimmed at each end leave 5000 on the timeline. The edges are
    // gripped 5 px inside the track: x 595 for the right one at 600, x 105 for the left one at
    // 100.
    IAudioTrack* a = AddAudio(1000, 7000, 1000, 1000); // 1000 .. 6000 of media 0 .. 7000
    audio->Reset();

    // The right edge dragged beyond the media's end stops there.
    Drag(595, 900);
    // The pointer asks for 3050 ms more, but only the 1000 trimmed at the end can be given back.
    // The track now ends at 7000, which is why the next drag grips it at x 695.
    EXPECT_EQ(a->GetTrimEnd(), 0u);
    EXPECT_EQ(a->GetStartTime(), 1000u);
    ASSERT_EQ(UndoCount(), 1u);
    EXPECT_EQ(Editor().GetCommands().GetUndoCommand(0)->GetDescription(), L"Trim Track End");

    // ... and dragged far left (a negative offset, never a wrapped one) keeps the least length.
    Drag(695, 0);
    // The drag of -6950 ms is longer than the 6000 ms track. The length stops at 2 ms instead of
    // passing through zero.
    EXPECT_EQ(a->GetDuration(), 2u);
    EXPECT_EQ(a->GetTrimEnd(), 7000u - 1000u - 2u);
    Editor().GetCommands().Undo(2);
    EXPECT_EQ(a->GetTrimEnd(), 1000u);

    // The left edge dragged before the media's beginning stops there.
    Drag(105, 0);
    // Start and trim move together by 1000, so the sound that stays audible keeps its place on the
    // timeline and the track only gains length at its front.
    EXPECT_EQ(a->GetTrimStart(), 0u);
    EXPECT_EQ(a->GetStartTime(), 0u);
    EXPECT_EQ(a->GetDuration(), 6000u);
    EXPECT_EQ(Editor().GetCommands().GetUndoCommand(0)->GetDescription(), L"Trim Track Start");
    Editor().GetCommands().Undo(1);
    EXPECT_EQ(a->GetStartTime(), 1000u);
    EXPECT_EQ(a->GetTrimStart(), 1000u);
    EXPECT_EQ(UndoCount(), 0u);
}

// The media has enough trimmed sound on both sides for the trims to run past the neighbours, so it
// is the neighbours that stop them here.
TEST_F(CTrackRowsTest, ATrimStopsAtItsNeighbour)
{
    IAudioTrack* first = AddAudio(1000, 2000); // 1000 .. 3000
    IAudioTrack* a = AddAudio(4000, 8000, 2000, 3000); // 4000 .. 7000
    IAudioTrack* last = AddAudio(8000, 1000); // 8000 .. 9000
    audio->Reset();
    Drag(405, 100); // the start would reach 1000
    // The 2000 ms trimmed at the start would allow a start at 2000. The end of the first track at
    // 3000 is reached earlier and holds it there.
    EXPECT_EQ(a->GetStartTime(), 3000u);
    EXPECT_EQ(first->GetStartTime(), 1000u);
    Drag(695, 990); // the end would reach 10000
    EXPECT_EQ(a->GetStartTime() + a->GetDuration(), last->GetStartTime());
}

// Holding Alt turns a drag inside the track into a pan: the track keeps its place and length while
// the part of the media it plays changes. The ribbon's key tips are off during the pan and have to
// come back on however it ends.
TEST_F(CTrackRowsTest, APanShiftsTheMediaInsideAndSwitchesTheKeyTipsBackOn)
{
    test::SKeyTipsWindow window;
    SetMainWindowLink(&window);
    IAudioTrack* a = AddAudio(1000, 7000, 1000, 1000); // 1000 .. 6000
    audio->Reset();
    {
        CHeldKey alt(VK_MENU);
        Move(300);
        EXPECT_TRUE(audio->OnSetCursor(POINT{300, 75}));
        EXPECT_EQ(win32::SystemCursorName(GetCursor()), 0u) << "the program's pan cursor";
        // 3000 ms to the right is more than the 1000 trimmed at the start: the rest goes to the end.
        Drag(300, 600);
    }
    EXPECT_EQ(a->GetStartTime(), 1000u);
    EXPECT_EQ(a->GetDuration(), 5000u);
    // What one trim loses the other gains: 1000 and 1000 become 0 and 2000. The sum stays 2000,
    // and with it the length of 5000.
    EXPECT_EQ(a->GetTrimStart(), 0u);
    EXPECT_EQ(a->GetTrimEnd(), 2000u);
    EXPECT_EQ(window.switches, (std::vector<bool>{false, true}));
    Editor().GetCommands().Undo(1);
    EXPECT_EQ(a->GetTrimStart(), 1000u);
    EXPECT_EQ(a->GetTrimEnd(), 1000u);

    // A pan cancelled by a lost focus switches them on too.
    {
        // Alt is let go at the end of this block while the mouse button is still down, so the lost
        // focus has to end a pan that never gets its release.
        CHeldKey alt(VK_MENU);
        Press(300, MK_LBUTTON);
        Move(350, MK_LBUTTON);
    }
    audio->OnKillFocus();
    EXPECT_EQ(window.switches, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(UndoCount(), 0u) << "the cancelled pan made no command";
}

TEST_F(CTrackRowsTest, AVolumeDragFrom100To57Gives57AndUndoesExactly)
{
    // Volume lines can be dragged only in this mode. Outside it a track's volume is locked and the
    // same press would act on the track itself.
    Editor().GetSettings().SetTracksVolumeMode(true);
    IAudioTrack* a = AddAudio(1000, 5000);
    audio->Reset();
    // The line of 100 % lies at row y 2 + 18; 6 px lower is 57 %.
    Move(300, 0, 20);
    EXPECT_TRUE(audio->OnSetCursor(POINT{300, 85}));
    EXPECT_EQ(win32::SystemCursorName(GetCursor()), 32645u) << "IDC_SIZENS over the volume line";
    EXPECT_TRUE(Drag(300, 300, MK_LBUTTON, 20, 26));
    EXPECT_EQ(CTracksVizualizerUtils::VolumeToPercent(a->GetVolume()), 57);
    // The volume is stored as a whole percentage, so it can be compared with 0.57 itself and not
    // merely with something that rounds to it.
    EXPECT_DOUBLE_EQ(a->GetVolume(), 0.57);
    EXPECT_EQ(PainterOf(*audio, a).GetVolumePercent(), 57);
    ASSERT_EQ(UndoCount(), 1u);
    EXPECT_EQ(Editor().GetCommands().GetUndoCommand(0)->GetDescription(), L"Set Track Volume");
    Editor().GetCommands().Undo(1);
    EXPECT_DOUBLE_EQ(a->GetVolume(), 1.0);
}

// The press decides which track a volume drag belongs to. From then on only the pointer's height
// counts: at row y 26 the result is 0.57, as in a straight drag, although x 500 lies over B.
TEST_F(CTrackRowsTest, AVolumeDragKeepsItsTrackWhenThePointerLeavesIt)
{
    Editor().GetSettings().SetTracksVolumeMode(true);
    IAudioTrack* a = AddAudio(1000, 2000); // x 100 .. 300
    IAudioTrack* b = AddAudio(4000, 2000); // x 400 .. 600
    audio->Reset();
    Press(200, MK_LBUTTON, 20);
    Move(500, MK_LBUTTON, 26); // over the other track
    Paint();
    Release(500, 0, 26);
    EXPECT_DOUBLE_EQ(a->GetVolume(), 0.57);
    EXPECT_DOUBLE_EQ(b->GetVolume(), 1.0);
    EXPECT_EQ(UndoCount(), 1u);
}

// A volume drag writes to the track while it is still going on, so that it can be heard.
// Cancelling therefore has to put the old volume back itself, since there is no command yet that
// could be undone.
TEST_F(CTrackRowsTest, ALostFocusOrAStateChangeCancelsAVolumeDragWithoutACommand)
{
    Editor().GetSettings().SetTracksVolumeMode(true);
    IAudioTrack* a = AddAudio(1000, 5000);
    audio->Reset();
    for (int way = 0; way < 2; ++way) {
        Press(300, MK_LBUTTON, 20);
        Move(300, MK_LBUTTON, 30);
        Paint();
        EXPECT_LT(a->GetVolume(), 1.0) << "playback hears the drag";
        if (way == 0)
            audio->OnKillFocus();
        else
            Editor().GetState().Set(4);
        EXPECT_DOUBLE_EQ(a->GetVolume(), 1.0) << way;
        EXPECT_EQ(PainterOf(*audio, a).GetVolumePercent(), 100);
        EXPECT_EQ(audio->GetDragMode(), TRACK_DRAG_NONE);
        // The button comes up after the cancel. This release must find no drag to finish, or it
        // would add an undo step for the cancelled change.
        Release(300, 0, 30);
        EXPECT_EQ(UndoCount(), 0u) << way;
        // The second pass needs the state it started from, as it changes the state again.
        Editor().GetState().Set(0);
    }
}

// The press still selects during playback, but moves and trims are not begun. The volume drag
// stays available and is the single undo step counted at the end.
TEST_F(CTrackRowsTest, WhilePlayingAPressSelectsAndOnlyTheVolumeDrags)
{
    Editor().GetSettings().SetTracksVolumeMode(true);
    IAudioTrack* a = AddAudio(1000, 5000);
    audio->Reset();
    Editor().GetState().Set(2);
    Drag(300, 500);
    EXPECT_EQ(audio->GetSelectedCount(), 1u);
    EXPECT_EQ(a->GetStartTime(), 1000u) << "no move while playing";
    Drag(105, 0);
    EXPECT_EQ(a->GetTrimStart(), 0u);
    EXPECT_EQ(a->GetStartTime(), 1000u) << "no trim while playing";
    Drag(300, 300, MK_LBUTTON, 20, 26);
    EXPECT_DOUBLE_EQ(a->GetVolume(), 0.57);
    EXPECT_EQ(UndoCount(), 1u);
}

TEST_F(CTrackRowsTest, CursorsAndHitsOfTheEdgesAndTheVolumeLine)
{
    AddAudio(1000, 5000); // x 100 .. 600
    audio->Reset();
    const struct {
        int x;
        int y;
        bool set;
        ULONG_PTR cursor; // 0: the program's own
    } cases[] = {
        {50, 10, false, 0}, // beside the track
        {105, 10, true, 0}, // left edge: the program's resize cursor
        {595, 30, true, 0}, // right edge, whatever the height
        {300, 20, true, 32512}, // the volume line of a locked track is no handle
        {300, 10, true, 32512}, // inside the track
    };
    // Each point is hovered first and asked for its cursor afterwards. A result of false means
    // that the row leaves the cursor to others.
    for (const auto& c : cases) {
        Move(c.x, 0, c.y);
        EXPECT_EQ(audio->OnSetCursor(POINT{c.x, kAudioTop + c.y}), c.set) << c.x;
        if (c.set) {
            EXPECT_EQ(win32::SystemCursorName(GetCursor()), c.cursor) << c.x;
            if (c.cursor == 0) {
                // A name of 0 only says that the cursor is not one of the system's, and the pan
                // cursor gives 0 as well. Comparing handles tells which of the program's cursors
                // it is.
                EXPECT_EQ(GetCursor(), LoadProgramCursor(425, IDC_SIZEWE)) << c.x;
            }
        }
    }
    Editor().GetSettings().SetTracksVolumeMode(true);
    Move(300, 0, 20);
    audio->OnSetCursor(POINT{300, kAudioTop + 20});
    EXPECT_EQ(win32::SystemCursorName(GetCursor()), 32645u);
    // The handle is a narrow band around the line at y 20, and 6 px below it is outside. A drag
    // begun inside the band still follows the pointer to this height.
    Move(300, 0, 26);
    audio->OnSetCursor(POINT{300, kAudioTop + 26});
    EXPECT_EQ(win32::SystemCursorName(GetCursor()), 32512u) << "below the band";
}

// The dragged track disappears through the controller while the button is down. After the row's
// update the drag must be gone, so that later moves and the release do not reach for a track the
// row no longer shows.
TEST_F(CTrackRowsTest, ADeleteOrUndoDuringADragLeavesNothingForTheRelease)
{
    IAudioTrack* a = AddAudio(1000, 2000);
    AddAudio(4000, 2000);
    audio->Reset();
    Press(200);
    Move(250, MK_LBUTTON);
    Paint();
    Editor().GetTimelineController().DeleteAudioTrack(a);
    audio->Update();
    EXPECT_EQ(audio->GetDragMode(), TRACK_DRAG_NONE);
    Move(300, MK_LBUTTON);
    Paint();
    // False means the row did not take the release, as it has no drag left to end.
    EXPECT_FALSE(Release(300));
    EXPECT_EQ(UndoCount(), 1u) << "only the delete";
}

// The release opens a track operation and hands its command to the collector, which throws. The
// exception has to reach the caller, yet the operation must be closed and the drag mode reset on
// the way out, or the next drag would start inside a stale one.
TEST_F(CTrackRowsTest, ACommandThatThrowsStillEndsTheTrackOperation)
{
    // A collector that refuses every edit.
    class CRefusing : public IMacroCommand {
    public:
        void Add(boost::shared_ptr<ICommand>) override { throw std::runtime_error("refused"); }
        void Execute() override {}
        void Unexecute() override {}
        std::wstring GetDescription() const override { return L""; }
        void SetEventHandler(const EventHandler&) override {}
        void ClearEventHandler() override {}
        bool IsExecuted() const override { return false; }
    } refusing;
    IAudioTrack* a = AddAudio(1000, 2000);
    audio->Reset();
    auto& timeline = Editor().GetTimelineController();
    timeline.SetCommandCollector(&refusing);
    Press(200);
    Move(300, MK_LBUTTON);
    Paint();
    EXPECT_THROW(Release(300), std::runtime_error);
    // The collector is a local of this test, so the controller has to let go of it before it is
    // destroyed. The next drag also needs the normal way into the undo history.
    timeline.SetCommandCollector(nullptr);
    EXPECT_FALSE(timeline.IsTrackOperationOpen());
    EXPECT_EQ(audio->GetDragMode(), TRACK_DRAG_NONE);
    EXPECT_EQ(a->GetStartTime(), 1000u);
    Drag(200, 300);
    EXPECT_EQ(a->GetStartTime(), 2000u) << "the next drag works";
}

TEST_F(CTrackRowsTest, AVideoWithoutSoundNeverOffersItsVolume)
{
    Editor().GetSettings().SetTracksVolumeMode(true);
    auto silent = boost::make_shared<libpresentation::media::CVideoTrack>(L"Z:\\a.mkv", 0, 3000, 0, 0, 64, 48, 1.0);
    auto talking = boost::make_shared<libpresentation::media::CVideoTrack>(L"Z:\\b.mkv", 4000, 3000, 0, 0, 64, 48, 1.0);
    // Only this track is given a sound format. That alone decides whether the volume is locked,
    // since the volume mode is on for both.
    talking->SetAudio(1, 8000);
    auto& tracks = *Editor().GetPresentation()->GetNarration()->GetVideoTracks();
    tracks.Add(silent);
    tracks.Add(talking);
    video = std::make_unique<CVideoTracksVizualizer>(scroll, bitmaps, utils, *amplitudes, nullptr);
    video->Reset();
    EXPECT_TRUE(PainterOf(*video, silent.get()).IsVolumeLocked());
    EXPECT_FALSE(PainterOf(*video, talking.get()).IsVolumeLocked());
    // On the silent one's volume line (row y 2 + 86) nothing takes the volume.
    const int top = video->GetTop();
    video->OnMouseMove(0, POINT{150, top + 88});
    video->OnSetCursor(POINT{150, top + 88});
    EXPECT_EQ(win32::SystemCursorName(GetCursor()), 32512u);
    EXPECT_FALSE(PainterOf(*video, silent.get()).IsVolumeHandleHot());
    // x 550 is 5500 ms, inside the second video (4000 .. 7000), at the same height that gave no
    // handle on the first.
    video->OnMouseMove(0, POINT{550, top + 88});
    video->OnSetCursor(POINT{550, top + 88});
    EXPECT_EQ(win32::SystemCursorName(GetCursor()), 32645u);
}

// The tail is counted from where a later track begins to cover this one up to its own end, even if
// the cover ends sooner. The cover at 3000 hides 9000 - 3000 = 6000, the one at 5000 only 4000.
// The larger counts, and the visible end is 9000 - 6000 = 3000.
TEST_F(CTrackRowsTest, TheHiddenTailIsTheLargestCover)
{
    IAudioTrack* a = AddAudio(1000, 8000); // 1000 .. 9000
    AddAudio(3000, 1000);
    AddAudio(5000, 1000);
    audio->Reset();
    audio->UpdateOverlaps();
    EXPECT_EQ(PainterOf(*audio, a).GetHiddenTail(), 6000u);
    EXPECT_EQ(PainterOf(*audio, a).GetVisibleEnd(), 3000u);
}

TEST_F(CTrackRowsTest, APinnedShiftToTheLeftStopsAtTheEarlierTrack)
{
    IAudioTrack* a = AddAudio(1000, 2000); // 1000 .. 3000
    IAudioTrack* b = AddAudio(5000, 2000); // 5000 .. 7000
    IAudioTrack* c = AddAudio(8000, 1000);
    audio->Reset();
    // Tracks from 5000 on are shifted and A before them stays. The gap between A's end at 3000 and
    // B's start at 5000 allows 2000 to the left.
    EXPECT_EQ(audio->LimitPinnedShift(5000, -3000), -2000);
    EXPECT_EQ(audio->LimitPinnedShift(5000, 700), 700);
    EXPECT_EQ(audio->LimitPinnedShift(500, -3000), -1000) << "nothing before: the timeline's start stops it";
    // No track begins at or after 9500, so there is nothing to hold back and the shift comes back
    // unchanged.
    EXPECT_EQ(audio->LimitPinnedShift(9500, -3000), -3000) << "nothing to shift";

    // The shift is begun with the full -3000, and the commit applies the limited -2000. B and C
    // move by the same amount and keep the 1000 ms between them.
    audio->BeginPinnedShift(5000, -3000);
    Paint();
    {
        // The commit runs inside an operation opened by the caller, as when a slide's timing
        // changes along with it. Both moved tracks then fall into one undo step.
        controller::CTrackOperation operation(Editor().GetTimelineController(), L"slide timing");
        audio->CommitPinnedShift();
        operation.End();
    }
    EXPECT_EQ(a->GetStartTime(), 1000u);
    EXPECT_EQ(b->GetStartTime(), 3000u);
    EXPECT_EQ(c->GetStartTime(), 6000u);
    EXPECT_EQ(UndoCount(), 1u);
    EXPECT_EQ(audio->GetDragMode(), TRACK_DRAG_NONE);
}

TEST_F(CTrackRowsTest, AWaveformStillComputingOutlivesTheTrackItWasStartedFor)
{
    // One worker, held, so that the calculation both tracks of the file share
    // is still queued when the first of them is deleted for good.
    audio.reset();
    win32::SetProcessorCountForTesting(1);
    // The row was dropped beforehand because it was built over the old pool, which this assignment
    // destroys.
    amplitudes = std::make_unique<CAmplitudeThreadsPool>();
    win32::SetProcessorCountForTesting(0);
    audio = std::make_unique<CAudioTracksVizualizer>(scroll, bitmaps, utils, *amplitudes, nullptr);
    const auto blocker = boost::make_shared<fakes::CBlockingTrackTask>();
    amplitudes->GetThreads().AddTask(blocker, 0);
    // Waiting until the blocker runs makes sure it holds the only worker and has left the queue.
    // The queue sizes checked below then count waveform tasks alone.
    WaitForSingleObject(blocker->started, INFINITE);

    AddAudio(0, 1000, 0, 0, L"Z:\\shared.wav");
    AddAudio(5000, 1000, 0, 0, L"Z:\\shared.wav");
    audio->Reset();
    // Two tracks of the same file share one calculation, so there is one task and not two.
    ASSERT_EQ(amplitudes->GetThreads().GetQueue().size(), 1u);
    // Removing the track directly makes no command that could keep it alive, and the reset drops
    // the pointer that Remove returned.
    AudioTracks().Remove(0).reset();
    audio->Update();
    ASSERT_EQ(amplitudes->GetThreads().GetQueue().size(), 1u) << "the other track still wants it";

    blocker->release.SetEvent();
    // Waits at most about 10 s (2000 times 5 ms), so a task that never ends fails the test instead
    // of hanging it.
    for (int i = 0; i < 2000 && !IsIdle(amplitudes->GetThreads()); ++i)
        Sleep(5);
    EXPECT_TRUE(IsIdle(amplitudes->GetThreads()));
}

TEST_F(CTrackRowsTest, TwoTracksOfOneVideoStoreEachThumbnailOnceAndTheNextRowReadsThem)
{
    fixtures::CTempFolder media;
    const std::wstring mkv = WriteCameraVideo(media, 3);
    // A track and its copy: the same 3 s of the video side by side.
    for (std::uint32_t start : {0u, 4000u}) {
        auto track = boost::make_shared<libpresentation::media::CVideoTrack>(mkv, start, 3000, 0, 0, 128, 72, 1.0);
        track->SetAudio(1, 8000);
        Editor().GetPresentation()->GetNarration()->GetVideoTracks()->Add(track);
    }
    // Paints a new row (a new opening) until every thumbnail and the waveform
    // arrived, then reads back what the cache files hold.
    const auto paintRow = [&] {
        video = std::make_unique<CVideoTracksVizualizer>(scroll, bitmaps, utils, *amplitudes, nullptr);
        video->Reset();
        test::CCanvas canvas(1000, 110);
        bool complete = false;
        // Both conditions are needed: a complete picture does not mean that the pool has finished
        // its tasks. The wait is bounded to 2000 rounds.
        for (int i = 0; i < 2000 && !(complete && IsIdle(amplitudes->GetThreads())); ++i) {
            complete = video->Draw(canvas.dc, RECT{0, 2, 1000, 108});
            Sleep(5);
        }
        EXPECT_TRUE(complete);
        // The row is gone before the index is read by a new cache object, so the result is what
        // the row left on disk and not what it held in memory.
        video.reset();
        CVideoTrackCache stored(mkv, GetTrackCacheFolder());
        stored.LoadIndex();
        return stored.GetIndex();
    };

    const auto first = paintRow();
    // With fewer than two thumbnails the loop over pairs would check nothing and pass.
    ASSERT_GE(first.size(), 2u);
    for (std::size_t i = 0; i < first.size(); ++i)
        for (std::size_t j = i + 1; j < first.size(); ++j)
            EXPECT_GT(std::max(first[i].timeMs, first[j].timeMs) - std::min(first[i].timeMs, first[j].timeMs), 200u)
                << "stored twice: " << first[i].timeMs;
    // The second row covers the same video, so an unchanged count shows that it added no entries
    // of its own.
    EXPECT_EQ(paintRow().size(), first.size()) << "the next row found them all in the cache";
}

} // namespace
