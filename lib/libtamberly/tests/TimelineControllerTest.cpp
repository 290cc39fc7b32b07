// Track and timing edits through the timeline controller, over a presentation
// of three slides (0-10 s, 10-30 s, 30-35 s) and tracks added to its model.

#include "EditorFixture.h"

#include <libtamberly/CommandImpl.h>
#include <libtamberly/CommandsList.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/MacroCommand.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CVideoTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoTracks.h>

#include <boost/make_shared.hpp>

#include <stdexcept>

namespace {

using namespace libtamberly;
using libpresentation::media::CAudioTrack;
using libpresentation::media::IAudioTrack;

// Fails when it is executed, to show what a group does with the commands that ran before it. It
// changes nothing, so it has nothing to revert.
class CFailingCommand : public CCommandImpl<ICommand> {
public:
    CFailingCommand() : CCommandImpl(L"fails") {}

protected:
    void ExecuteImpl() override { throw std::runtime_error("fails"); }
    void UnexecuteImpl() override {}
};

// Playback calls, history notifications and controller events all end up in one log, calls, so
// tests can check their order across the three sources. Edits run on tracks put straight into the
// model, which keeps the set-up itself out of the history.
class CTimelineControllerTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        CEditorTest::SetUp();
        TakeOverThreeSlides();
        // Opening the presentation may log calls too; the tests compare whole logs and need to
        // start from an empty one.
        calls.log.clear();
        history().AddListener([this](const boost::shared_ptr<ICommand>&) { calls.Add("history"); });
        timeline().AddListener([this](const unsigned int& event) { calls.Add("event" + std::to_string(event)); });
        audio = Editor().GetPresentation()->GetNarration()->GetAudioTracks().get();
    }

    controller::CTimelineController& timeline() { return Editor().GetTimelineController(); }
    CCommandsList& history() { return Editor().GetCommands(); }

    IAudioTrack& AddAudio(std::uint32_t start, std::uint32_t trimStart = 0, std::uint32_t trimEnd = 0)
    {
        // The track is added without a command, so the first undo in a test always concerns the
        // edit under test.
        audio->Add(boost::make_shared<CAudioTrack>(L"Z:\\a.wav", start, 20000, trimStart, trimEnd, 1, 8000));
        return *audio->GetTrack(audio->GetCount() - 1);
    }

    libpresentation::media::IAudioTracks* audio = nullptr;
};

TEST_F(CTimelineControllerTest, TimingEditsKeepWhatTheyDoNotChange)
{
    struct SCase {
        const char* edit;
        std::uint32_t start, trimStart, trimEnd; // before
        // Only pan uses b, as the new trim at the end; a is the new start or trim of the other
        // edits.
        std::uint32_t a, b; // the edit's arguments
        // A front trim moves the start by the change in trim: 10000 + (1500 - 1000) = 10500, and
        // 10000 - (1000 - 400) = 9400. Pan keeps the sum of both trims, 200 + 300 = 400 + 100, so
        // the same length plays from another part of the media.
        std::uint32_t newStart, newTrimStart, newTrimEnd;
    } const cases[] = {
        {"move", 1000, 200, 300, 5000, 0, 5000, 200, 300},
        {"trim start", 10000, 1000, 0, 1500, 0, 10500, 1500, 0},
        {"trim start", 10000, 1000, 0, 400, 0, 9400, 400, 0},
        // Trimming back more than lies before the start stops the start at 0.
        {"trim start", 100, 1000, 0, 0, 0, 0, 0, 0},
        {"trim end", 1000, 200, 300, 700, 0, 1000, 200, 700},
        {"pan", 1000, 200, 300, 400, 100, 1000, 400, 100},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.edit);
        IAudioTrack& track = AddAudio(row.start, row.trimStart, row.trimEnd);
        const std::string edit = row.edit;
        if (edit == "move")
            timeline().MoveTrack(&track, row.a);
        else if (edit == "trim start")
            timeline().TrimTrackStart(&track, row.a);
        else if (edit == "trim end")
            timeline().TrimTrackEnd(&track, row.a);
        else
            timeline().PanTrack(&track, row.a, row.b);
        EXPECT_EQ(track.GetStartTime(), row.newStart);
        EXPECT_EQ(track.GetTrimStart(), row.newTrimStart);
        EXPECT_EQ(track.GetTrimEnd(), row.newTrimEnd);
        // In the row that stops at 0, the start moved by 100 while the trim changed by 1000. The
        // undo must therefore restore the old values and cannot simply reverse the trim
        // difference.
        history().Undo(1);
        EXPECT_EQ(track.GetStartTime(), row.start);
        EXPECT_EQ(track.GetTrimStart(), row.trimStart);
    }
}

TEST_F(CTimelineControllerTest, ReactionThenHistoryThenEventZero)
{
    IAudioTrack& track = AddAudio(0);
    struct SCase {
        const char* name;
        std::function<void()> edit;
        // The reactions come first, then the history listener, then event0. A listener to event0
        // can thus rely on the edit being applied and recorded.
        std::vector<std::string> done; // reactions and notifications of the edit
        // An undo repeats the reactions and the history notification but sends no event0.
        std::vector<std::string> undone; // those of its undo
        std::wstring description;
    } const cases[] = {
        {"move",
         [&] { timeline().MoveTrack(&track, 10); },
         {"playback.ReloadTracks", "history", "event0"},
         {"playback.ReloadTracks", "history"},
         L"Move Track"},
        {"volume",
         [&] { timeline().SetTrackVolume(&track, 0.5); },
         {"playback.ReloadTracks", "event4", "history", "event0"},
         {"playback.ReloadTracks", "event4", "history"},
         L"Set Track Volume"},
        {"transition",
         [&] { timeline().SetTransitionDuration(&Editor().GetPresentation()->GetSlides()->GetSlide(1), 500); },
         {"event3", "history", "event0"},
         {"event3", "history"},
         L"Change Transition Duration"},
        {"import",
         [&] {
             timeline().ImportAudioTrack(boost::make_shared<CAudioTrack>(L"Z:\\b.wav", 0, 10, 0, 0, 1, 8000), false);
         },
         {"event2", "playback.ReloadTracks", "history", "event0"},
         {"event2", "playback.ReloadTracks", "history"},
         L"Import Audio Track"},
        {"delete video",
         [&] {
             auto& video = *Editor().GetPresentation()->GetNarration()->GetVideoTracks();
             // This direct add logs nothing, so the expected list holds only the calls made by the
             // delete.
             video.Add(boost::make_shared<libpresentation::media::CVideoTrack>(L"Z:\\v.mkv", 0, 10, 0, 0, 8, 8, 25.0));
             timeline().DeleteVideoTrack(video.GetTrack(0));
         },
         {"event1", "playback.ReloadTracks", "history", "event0"},
         {"event1", "playback.ReloadTracks", "history"},
         L"Delete Video Track"},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        calls.log.clear();
        row.edit();
        EXPECT_EQ(calls.log, row.done);
        calls.log.clear();
        history().Undo(1);
        EXPECT_EQ(calls.log, row.undone);
        // The undone command is the next one to redo, so its description can be read there.
        EXPECT_EQ(history().GetRedoCommand(0)->GetDescription(), row.description);
    }
}

TEST_F(CTimelineControllerTest, ADragBetweenBeginAndEndIsOneUndoStep)
{
    IAudioTrack& track = AddAudio(1000);
    timeline().BeginTrackOperation(L"drag");
    // Begin and End are counted. Only the outermost Begin creates the group and names it.
    timeline().BeginTrackOperation(L"nested, ignored");
    // The moves go into the open group without being run, so the track does not follow them yet.
    for (std::uint32_t start : {2000, 3000, 4000})
        timeline().MoveTrack(&track, start);
    EXPECT_EQ(track.GetStartTime(), 1000u) << "collected, not yet applied";
    // This closes only the nested level; the group stays open and the history stays empty.
    timeline().EndTrackOperation();
    EXPECT_TRUE(timeline().IsTrackOperationOpen());
    EXPECT_EQ(history().GetUndoCount(), 0u);
    // The outermost End runs the three moves and records them as one command, with a single
    // event0.
    timeline().EndTrackOperation();
    EXPECT_FALSE(timeline().IsTrackOperationOpen());
    EXPECT_EQ(track.GetStartTime(), 4000u);
    ASSERT_EQ(history().GetUndoCount(), 1u);
    EXPECT_EQ(history().GetUndoCommand(0)->GetDescription(), L"drag");
    EXPECT_EQ(calls.Count("event0"), 1);
    // The undo goes through all three moves back to 1000, not just to the previous 3000.
    history().Undo(1);
    EXPECT_EQ(track.GetStartTime(), 1000u);

    // A caller that runs the group at once sees each edit as it comes.
    {
        // The object opens the operation and closes it at the end of the scope, so no End call is
        // needed here.
        controller::CTrackOperation operation(timeline(), L"live");
        // Once the group has been executed, each command added to it runs immediately, but still
        // belongs to the same undo step.
        operation.Group().Execute();
        timeline().MoveTrack(&track, 7000);
        EXPECT_EQ(track.GetStartTime(), 7000u);
    }
    // The undone drag no longer counts, so the live operation is the only step.
    EXPECT_EQ(history().GetUndoCount(), 1u);
    EXPECT_EQ(history().GetUndoCommand(0)->GetDescription(), L"live");
}

TEST_F(CTimelineControllerTest, AFailedEndReleasesTheGroupSoLaterEditsStillWork)
{
    IAudioTrack& track = AddAudio(1000);
    EXPECT_THROW(
        {
            controller::CTrackOperation operation(timeline(), L"drag");
            timeline().MoveTrack(&track, 2000);
            operation.Group().Add(boost::make_shared<CFailingCommand>());
            operation.End();
        },
        std::runtime_error);
    EXPECT_FALSE(timeline().IsTrackOperationOpen());
    EXPECT_EQ(track.GetStartTime(), 1000u) << "the group reverted its move";
    EXPECT_EQ(history().GetUndoCount(), 0u);

    // If the failed group were still open, this move would be collected in it and the start would
    // stay at 1000.
    timeline().MoveTrack(&track, 3000);
    EXPECT_EQ(track.GetStartTime(), 3000u);
    EXPECT_EQ(history().GetUndoCount(), 1u);

    // EXPECT_THROW would check only the type, so the exception is caught by hand to compare its
    // text as well.
    try {
        timeline().EndTrackOperation();
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "you must call begin command at the end of track operation");
    }
}

TEST_F(CTimelineControllerTest, ACollectorTakesEveryEditInsteadOfTheHistory)
{
    IAudioTrack& track = AddAudio(1000);
    CMacroCommand collector(L"sync");
    // While a collector is set, edits go to it and neither reach the history nor send event0.
    timeline().SetCommandCollector(&collector);
    timeline().MoveTrack(&track, 2000);
    EXPECT_EQ(track.GetStartTime(), 1000u);
    collector.Execute();
    EXPECT_EQ(track.GetStartTime(), 2000u);
    timeline().MoveTrack(&track, 3000);
    EXPECT_EQ(track.GetStartTime(), 3000u) << "the collector runs, so the edit runs at once";
    // The collector is a local object and the controller holds a pointer to it, so it is taken out
    // before the test ends.
    timeline().SetCommandCollector(nullptr);
    EXPECT_EQ(collector.GetCount(), 2u);
    EXPECT_EQ(history().GetUndoCount(), 0u);
    EXPECT_EQ(calls.Count("event0"), 0);
}

TEST_F(CTimelineControllerTest, ADeletedTrackIsRestoredAsTheSameObjectOnlyWhileItsDeleteHolds)
{
    // The starts 1, 2 and 3 only tell the tracks apart; the middle one is deleted so that a
    // changed position shows.
    AddAudio(1);
    IAudioTrack& deleted = AddAudio(2);
    AddAudio(3);
    timeline().DeleteAudioTrack(&deleted);
    ASSERT_EQ(audio->GetCount(), 2u);
    // The delete command in the history still keeps the track, which is why the reference can be
    // used after it has left the list.
    timeline().RestoreDeletedAudioTrack(&deleted);
    ASSERT_EQ(audio->GetCount(), 3u);
    // The restored track is appended at index 2 instead of returning to its old index 1.
    EXPECT_EQ(audio->GetTrack(2), &deleted);
    // Restoring is an edit of its own, recorded after the delete, and does not undo the delete.
    EXPECT_EQ(history().GetUndoCount(), 2u);
    EXPECT_EQ(history().GetUndoCommand(0)->GetDescription(), L"Import Audio Track");

    // Once the delete is undone, or the history let it go, nothing is restored.
    history().Undo(2);
    timeline().RestoreDeletedAudioTrack(&deleted);
    EXPECT_EQ(history().GetUndoCount(), 0u);
    history().Redo(1);
    // Clearing drops the delete command that could have given the track back, so the restore finds
    // nothing and the list stays at two.
    history().Clear();
    timeline().RestoreDeletedAudioTrack(&deleted);
    EXPECT_EQ(history().GetUndoCount(), 0u);
    EXPECT_EQ(audio->GetCount(), 2u);
}

TEST_F(CTimelineControllerTest, TheCursorFollowsAShorterTimelineButNotAVolumeChange)
{
    IAudioTrack& track = AddAudio(0);
    IPresentationCursor& cursor = Editor().GetPresentationCursor();
    // One second before the end of the 35 s timeline.
    cursor.SetPosition(34000);
    timeline().SetTrackVolume(&track, 0.5);
    EXPECT_EQ(cursor.GetPosition(), 34000u);
    libpresentation::ISlide& last = Editor().GetPresentation()->GetSlides()->GetSlide(2);
    // The last slide shrinks from 5000 to 1000 and the timeline now ends at 31000, so the cursor
    // is pulled back from 34000 to that end.
    timeline().SetSlideTimings(&last.GetAnimationSteps().GetStep(0), 1000);
    EXPECT_EQ(cursor.GetPosition(), 31000u);
}

TEST_F(CTimelineControllerTest, WithNothingOpenTheTrackListsAreEmpty)
{
    // The fixture's audio pointer belongs to the closed presentation, so from here on the lists
    // are asked for through the controller, which returns null ones.
    Editor().ClosePresentation();
    EXPECT_FALSE(timeline().GetAudioTracks());
    EXPECT_FALSE(timeline().GetVideoTracks());
}

} // namespace
