/*
 * Runs the real media controller against playback, recording and sync controllers that log their
 * calls, and checks which of them a command reaches and which state the editor ends in. The state
 * is a number from 0 to 13 that decides what a command does. A table covers each command in each
 * state; the tests after it cover the start position, the end of the timeline, missing devices,
 * the follow option and a start that throws. The log is shared, so the order of calls across
 * controllers is checked too.
 */
#include "EditorFixture.h"

#include <libtamberly/EditorFunctions.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/MainWindowLink.h>
#include <libtamberly/MediaController.h>

#include <win32/clock.h>
#include <win32/message_loop.h>

#include <functional>
#include <set>

namespace libtamberly::test {
namespace {

class CMediaControllerTest : public CEditorTest {
protected:
    void AdjustFactory(controller::SModeControllerFactory& factory) override
    {
        // The two device checks read the fixture's flags whenever they are called, so a test can
        // take a device away after the controller has been made.
        factory.media = [this] {
            auto made =
                std::make_unique<CMediaController>([this] { return hasMicrophone; }, [this] { return hasCamera; });
            // The pointer is taken before ownership passes to the caller, and is good only as long
            // as the new owner keeps the controller.
            controller = made.get();
            return made;
        };
        // The routing to the sync controller is watched through a double.
        factory.sync = [this] { return std::make_unique<CFakeSyncController>(calls); };
    }

    unsigned int State() { return Editor().GetState().Get(); }
    IPresentationCursor& Cursor() { return Editor().GetPresentationCursor(); }

    // Has to stand before the scoped clock, which is built from it.
    win32::ManualClock clock{1000000000};
    win32::ScopedClock scoped{clock};
    bool hasMicrophone = true;
    bool hasCamera = true;
    // Not owned; null until the factory has run.
    CMediaController* controller = nullptr;
};

using Calls = std::vector<std::string>;

// One command in a group of states that react alike, with the calls expected in order and the
// state that follows.
struct SStateRow {
    // Must be a key of Commands(), since the lookup throws for an unknown name.
    const char* command;
    std::set<unsigned int> states;
    Calls calls;
    /// -1: the state stays.
    int next;
};

// Gives each command a name, so that table rows can hold it as text and failures can print it. The
// table test also measures its coverage against this map: a command added here without rows makes
// it fail.
const std::map<std::string, std::function<void(IMediaController&)>>& Commands()
{
    static const std::map<std::string, std::function<void(IMediaController&)>> commands{
        {"Stop", [](IMediaController& media) { media.Stop(false); }},
        {"Play", [](IMediaController& media) { media.Play(); }},
        {"Pause", [](IMediaController& media) { media.Pause(); }},
        {"PlayPause", [](IMediaController& media) { media.PlayPause(); }},
        {"ToggleRecordAudio", [](IMediaController& media) { media.ToggleRecordAudio(); }},
        {"ToggleRecordVideo", [](IMediaController& media) { media.ToggleRecordVideo(); }},
        {"StartSlideSync", [](IMediaController& media) { media.StartSlideSync(); }},
        {"StartSync", [](IMediaController& media) { media.StartSync(); }},
        {"StartSyncRecordAudio", [](IMediaController& media) { media.StartSyncRecordAudio(); }},
        {"StartSyncRecordVideo", [](IMediaController& media) { media.StartSyncRecordVideo(); }},
        {"Suspend", [](IMediaController& media) { media.Suspend(); }},
        {"Resume", [](IMediaController& media) { media.Resume(); }},
    };
    return commands;
}

// States that Stop ends through the sync controller. The three sets must be defined before the
// table, which copies them while it is being initialised.
const std::set<unsigned int> kRuns{1, 8, 9, 10, 11, 12, 13};
// Playing is 2 and paused is 3: Pause leads from 2 to 3, Play back again.
const std::set<unsigned int> kPlayback{2, 3};
// Audio is recorded in 4 and paused in 5; video is recorded in 6 and paused in 7.
const std::set<unsigned int> kRecordings{4, 5, 6, 7};

/// Every command in every state 0 to 13, with the cursor at 12 s, an activity
/// that started at 5 s, and a paused recorder in states 5 and 7. Each command
/// has one row per group of states; states a command leaves alone form its
/// last row.
const std::vector<SStateRow> kStateTable{
    {"Stop", {0}, {}, -1},
    {"Stop", kRuns, {"sync.Stop false", "playback.MoveTo 5000"}, 0},
    {"Stop", kPlayback, {"playback.Pause", "playback.MoveTo 5000"}, 0},
    {"Stop", kRecordings, {"record.Stop", "playback.MoveTo 5000"}, 0},

    {"Play", {0, 3}, {"playback.Play"}, 2},
    {"Play", {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}, -1},

    {"Pause", {2}, {"playback.Pause"}, 3},
    {"Pause", {4}, {"record.Pause"}, 5},
    {"Pause", {6}, {"record.Pause"}, 7},
    // A record run's recording is paused by the sync manager, which moves the state.
    {"Pause", {10, 12}, {"sync.Toggle"}, -1},
    {"Pause", {0, 1, 3, 5, 7, 8, 9, 11, 13}, {}, -1},

    {"PlayPause", {0, 3}, {"playback.Play"}, 2},
    {"PlayPause", {2}, {"playback.Pause"}, 3},
    {"PlayPause", {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}, -1},

    {"ToggleRecordAudio", {0}, {"record.Start 2 12000"}, 4},
    {"ToggleRecordAudio", {5}, {"record.Resume"}, 4},
    {"ToggleRecordAudio", kPlayback, {"playback.Pause", "record.Start 2 12000"}, 4},
    {"ToggleRecordAudio", {4}, {"record.Pause"}, 5},
    {"ToggleRecordAudio", {10, 11}, {"sync.Toggle"}, -1},
    {"ToggleRecordAudio", {1, 8, 9, 12, 13}, {"sync.Stop false", "playback.MoveTo 5000", "record.Start 2 5000"}, 4},
    {"ToggleRecordAudio", {6, 7}, {"record.Stop", "playback.MoveTo 5000", "record.Start 2 5000"}, 4},

    {"ToggleRecordVideo", {0}, {"record.Start 1 12000"}, 6},
    {"ToggleRecordVideo", {7}, {"record.Resume"}, 6},
    {"ToggleRecordVideo", kPlayback, {"playback.Pause", "record.Start 1 12000"}, 6},
    {"ToggleRecordVideo", {6}, {"record.Pause"}, 7},
    {"ToggleRecordVideo", {12, 13}, {"sync.Toggle"}, -1},
    {"ToggleRecordVideo", {1, 8, 9, 10, 11}, {"sync.Stop false", "playback.MoveTo 5000", "record.Start 1 5000"}, 6},
    {"ToggleRecordVideo", {4, 5}, {"record.Stop", "playback.MoveTo 5000", "record.Start 1 5000"}, 6},

    {"StartSlideSync", {0}, {"sync.Start 0 2"}, 1},
    {"StartSlideSync", kRuns, {"sync.Stop false", "playback.MoveTo 5000", "sync.Start 0 2"}, 1},
    {"StartSlideSync", kPlayback, {"playback.Pause", "playback.MoveTo 5000", "sync.Start 0 2"}, 1},
    {"StartSlideSync", kRecordings, {"record.Stop", "playback.MoveTo 5000", "sync.Start 0 2"}, 1},

    {"StartSync", {0}, {"sync.Start 1 2"}, 8},
    {"StartSync", kRuns, {"sync.Stop false", "playback.MoveTo 5000", "sync.Start 1 2"}, 8},
    {"StartSync", kPlayback, {"playback.Pause", "playback.MoveTo 5000", "sync.Start 1 2"}, 8},
    {"StartSync", kRecordings, {"record.Stop", "playback.MoveTo 5000", "sync.Start 1 2"}, 8},

    {"StartSyncRecordAudio", {0}, {"sync.Start 2 2"}, 9},
    {"StartSyncRecordAudio", kRuns, {"sync.Stop false", "playback.MoveTo 5000", "sync.Start 2 2"}, 9},
    {"StartSyncRecordAudio", kPlayback, {"playback.Pause", "playback.MoveTo 5000", "sync.Start 2 2"}, 9},
    {"StartSyncRecordAudio", kRecordings, {"record.Stop", "playback.MoveTo 5000", "sync.Start 2 2"}, 9},

    {"StartSyncRecordVideo", {0}, {"sync.Start 3 2"}, 9},
    {"StartSyncRecordVideo", kRuns, {"sync.Stop false", "playback.MoveTo 5000", "sync.Start 3 2"}, 9},
    {"StartSyncRecordVideo", kPlayback, {"playback.Pause", "playback.MoveTo 5000", "sync.Start 3 2"}, 9},
    {"StartSyncRecordVideo", kRecordings, {"record.Stop", "playback.MoveTo 5000", "sync.Start 3 2"}, 9},

    {"Suspend", {2}, {"playback.Pause"}, -1},
    {"Suspend", {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}, -1},
    {"Resume", {2}, {"playback.Play"}, -1},
    {"Resume", {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}, -1},
};

TEST_F(CMediaControllerTest, EveryCommandInEveryStateReachesTheRightControllerAndState)
{
    std::map<std::string, std::set<unsigned int>> covered;
    for (const SStateRow& row : kStateTable) {
        for (unsigned int state : row.states) {
            // Each round starts from state 0, whatever the last command left behind, and the
            // cursor is placed before the state under test is set.
            Editor().GetState().Set(0);
            Cursor().SetPosition(12000);
            Editor().GetState().Set(state);
            // Differs from the cursor's 12000, so the log tells which one was used: "record.Start
            // 2 12000" begins at the cursor, "record.Start 2 5000" where the stopped activity had
            // begun.
            controller->SetStartPosition(5000);
            // Only the two paused recordings have a recorder that can be resumed.
            record->recorder = state == 5 || state == 7 ? &record->started : nullptr;
            // Drops whatever the preparation logged, leaving the command's own calls.
            calls.log.clear();
            // For example, ToggleRecordAudio in state 6 stops the video recording, moves back to
            // 5000, starts an audio recording there and ends in state 4.
            Commands().at(row.command)(*controller);
            const std::string name = std::string(row.command) + " in state " + std::to_string(state);
            EXPECT_EQ(calls.log, row.calls) << name;
            // With -1 the expected state is the one the round began with; the cast is reached only
            // by real state numbers.
            EXPECT_EQ(State(), row.next < 0 ? state : static_cast<unsigned int>(row.next)) << name;
            // The insertion fails for a state already seen, so two rows cannot claim the same
            // command and state.
            EXPECT_TRUE(covered[row.command].insert(state).second) << name << " is in the table twice";
        }
    }
    // Checks that no command lacks rows, then that each has all 14 states. Duplicates were caught
    // above, so a count of 14 means 14 different states.
    ASSERT_EQ(covered.size(), Commands().size());
    for (const auto& command : covered)
        EXPECT_EQ(command.second.size(), 14u) << command.first;
}

TEST_F(CMediaControllerTest, StopReturnsTheCursorToWherePlayStarted)
{
    TakeOverThreeSlides();
    Cursor().SetPosition(12000);
    controller->Play();
    // Play remembers the cursor's position, which is where Stop goes back to.
    EXPECT_EQ(controller->GetStartPosition(), 12000u);
    // Playing moves the cursor with the clock: 12000 + 8000 = 20000.
    win32::AdvanceAndPump(clock, 8000);
    EXPECT_EQ(Cursor().GetPosition(), 20000u);
    calls.log.clear();
    controller->Stop(false);
    EXPECT_EQ(Cursor().GetPosition(), 12000u);
    EXPECT_EQ(calls.log, (Calls{"playback.Pause", "playback.MoveTo 12000"}));
    EXPECT_EQ(State(), 0u);
    // Stopping also forgets the start position, so the next activity sets its own.
    EXPECT_EQ(controller->GetStartPosition(), IMediaController::kNoPosition);
    win32::AdvanceAndPump(clock, 1000);
    EXPECT_EQ(Cursor().GetPosition(), 12000u) << "the cursor stands still once stopped";
}

TEST_F(CMediaControllerTest, PlaybackReachingTheEndOfTheTimelineStopsThere)
{
    TakeOverThreeSlides();
    // The numbers below hold only for this length, so the test ends here if the slides differ.
    ASSERT_EQ(controller::GetTimelineDuration(), 35000u);
    Cursor().SetPosition(34000);
    controller->Play();
    // Two seconds from 34000 would lead to 36000; the cursor has to halt at the end instead.
    win32::AdvanceAndPump(clock, 2000);
    EXPECT_EQ(State(), 0u);
    EXPECT_EQ(Cursor().GetPosition(), 35000u);
    EXPECT_EQ(controller->GetStartPosition(), IMediaController::kNoPosition);
    EXPECT_EQ(calls.Count("playback.MoveTo 34000"), 0) << "no return to the start";
}

TEST_F(CMediaControllerTest, AMissingDeviceOnlyRefreshesTheRecordButtons)
{
    // Counts the refreshes. It lives on the stack, so the link to it has to be taken back before
    // the test ends.
    struct SWindow : IMainWindowLink {
        void UpdateRecordButtons() override { ++refreshes; }
        int refreshes = 0;
    } window;
    SetMainWindowLink(&window);
    hasCamera = false;
    // Switched off so that the check below can tell whether a refused command turns it on.
    Editor().GetSettings().SetFollowCursor(false);
    calls.log.clear();
    controller->StartSyncRecordVideo();
    controller->ToggleRecordVideo();
    // The third refused command finds no window: it must get by without one, and the count stays
    // at 2.
    SetMainWindowLink(nullptr);
    controller->ToggleRecordVideo();
    EXPECT_EQ(window.refreshes, 2);
    EXPECT_TRUE(calls.log.empty());
    EXPECT_EQ(State(), 0u);
    EXPECT_FALSE(Editor().GetSettings().GetFollowCursor());

    // The camera is still missing, but recording sound with a sync run needs only the microphone.
    controller->StartSyncRecordAudio();
    EXPECT_EQ(State(), 9u) << "the microphone is there";
}

TEST_F(CMediaControllerTest, OnlyCommandsThatActTurnTheFollowOptionOn)
{
    Editor().GetSettings().SetFollowCursor(false);
    controller->Stop(false);
    EXPECT_FALSE(Editor().GetSettings().GetFollowCursor()) << "nothing to stop in state 0";
    // In state 4 PlayPause makes no calls and keeps the state, as the table says, yet the follow
    // option goes on.
    Editor().GetState().Set(4);
    controller->PlayPause();
    EXPECT_TRUE(Editor().GetSettings().GetFollowCursor());
    EXPECT_EQ(State(), 4u);
}

TEST_F(CMediaControllerTest, AFailedStartPassesOnAndLeavesTheStoppedActivityStopped)
{
    // Starting to record from playback takes two steps, stopping the one and starting the other;
    // only the second fails here.
    Editor().GetState().Set(2);
    record->failStart = true;
    EXPECT_THROW(controller->ToggleRecordAudio(), std::runtime_error);
    // State 0 shows that playback is not taken up again after the failure, and that no recording
    // state was entered.
    EXPECT_EQ(State(), 0u) << "playback stopped before the recording failed to start";
}

} // namespace
} // namespace libtamberly::test
