// Sync runs through the sync controller, driven by a recording double of the
// recording buttons, over presentations in the in-process PowerPoint.

#include "EditorFixture.h"

#include <libtamberly/ICommand.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/ISyncButtons.h>
#include <libtamberly/MainWindow.h>
#include <libtamberly/SyncController.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>

#include <boost/make_shared.hpp>

#include <win32/message_loop.h>
#include <win32/window.h>

#include <algorithm>
#include <functional>

namespace {

using namespace libtamberly;
using libpresentation::media::CAudioTrack;

/// Keeps what the controller last set on each button.
class CRecordingButtons : public CEventDispatcherImpl<ISyncButtons, unsigned int> {
public:
    void UpdateTexts() override { ++texts; }
    void EnablePrevSlide(bool enable) override { prev = enable; }
    void EnableNextSlide(bool enable) override { next = enable; }
    void EnableStop(bool enable) override { stop = enable; }
    void SetCheckBox(bool value) override { checked = value; }
    // The controller reads this value back, so a test sets the field first and then presses the
    // button that reports the change.
    bool IsCheckBoxChecked() const override { return checked; }
    void SetStartButtonState(int state) override { start = state; }
    void EnableStartButton(bool enable) override { startEnabled = enable; }
    void SetSessionMode(int value) override { mode = value; }
    void EnablePlayButtons(bool enable) override { play = enable; }
    void SetAnimationsLeft(unsigned int steps) override { stepsLeft = steps; }
    void SetSlideTime(unsigned int milliseconds) override { slideTime = milliseconds; }
    void SetDoneIsExit(bool value) override { doneIsExit = value; }
    void ShowCancelButton(bool show) override { cancel = show; }
    // Sends an event to the controller as a user's click would. Event numbers and start button
    // states are separate numberings: state 7 means ready to record, while event 10 starts the
    // recording.
    void Press(unsigned int event) { Dispatch(event); }

    int texts = 0;
    bool prev = false, next = false, stop = false, checked = false, startEnabled = false, play = false;
    bool doneIsExit = false, cancel = false;
    // No test expects -1, so a state that the controller never set cannot pass for a right one.
    int start = -1, mode = -1;
    unsigned int stepsLeft = 0, slideTime = 0;
};

class CSyncRunTest : public test::CEditorTest {
protected:
    using Slides = std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>>;

    /// Slides of (transition, steps) taken over by the editor.
    void Open(const Slides& slides)
    {
        // Each call builds a new application and deck, which lets one test open the same slides
        // several times.
        application = ppt::CApplication::Create();
        presentation = application->Presentations().Add(folder.Path(L"talk.pptx"));
        for (const auto& [transition, steps] : slides)
            AddTimedSlide(*presentation, transition, steps);
        ASSERT_TRUE(Editor().SetPresentation(presentation, true));
    }
    /// 0-10 s; 10-30 s with a 1 s transition and steps of 9 and 10 s; 30-35 s; 35-39 s.
    void OpenFourSlides() { Open({{0, {10000}}, {1000, {9000, 10000}}, {0, {5000}}, {0, {4000}}}); }

    // Tests need members of the concrete controller, so this cast holds only while the editor's
    // sync controller is a CSyncController.
    CSyncController& Sync() { return static_cast<CSyncController&>(Editor().GetSyncController()); }
    CCommandsList& History() { return Editor().GetCommands(); }
    void MoveCursor(std::uint32_t time) { Editor().GetPresentationCursor().SetPosition(time); }
    std::uint32_t Cursor() { return Editor().GetPresentationCursor().GetPosition(); }
    libpresentation::ISlide& Slide(unsigned int index)
    {
        return Editor().GetPresentation()->GetSlides()->GetSlide(index);
    }
    std::uint32_t StepDuration(unsigned int slide, unsigned int step)
    {
        return Slide(slide).GetAnimationSteps().GetStep(step).GetDuration();
    }
    /// A sync run of `kind` opened at `cursor` with the buttons attached.
    void Run(int kind, std::uint32_t cursor)
    {
        // The cursor must be placed before Start, because the run takes its first slide from the
        // cursor position.
        MoveCursor(cursor);
        Sync().Start(kind, 2);
        // The buttons are attached after Start, so whatever a test reads before its first press
        // was pushed to them by AttachView.
        Sync().AttachView(&buttons);
    }

    CComPtr<ppt::CPresentation> presentation;
    CRecordingButtons buttons;
};

TEST_F(CSyncRunTest, ASyncPassCommitsOneStepPerSlideNamedAfterIt)
{
    OpenFourSlides();
    // 31000 lies in the slide from 30 to 35 s, which has index 2 in the model. The black slide in
    // front is added to the PowerPoint deck only and does not shift the model's indices.
    Run(1, 31000);
    EXPECT_EQ(Cursor(), 30000u) << "the run starts at the start of the cursor's slide";
    EXPECT_EQ(buttons.start, 9);
    EXPECT_EQ(presentation->Slides().size(), 5u) << "the black slide stands in front";

    buttons.Press(9);
    EXPECT_EQ(Sync().GetManager().GetState(), ISyncManager::kSyncPass);
    EXPECT_EQ(Editor().GetState().Get(), 0u) << "the media controller, not the sync side, sets 8";
    MoveCursor(33000);
    EXPECT_EQ(StepDuration(2, 0), 5000u) << "the step keeps its end until the cursor passes it";
    EXPECT_EQ(buttons.slideTime, 3000u);
    // Leaving the slide at 33000 ends its only step there, so its duration becomes 33000 - 30000 =
    // 3000, and the slide is committed as one history step.
    buttons.Press(4);
    ASSERT_EQ(History().GetUndoCount(), 1u);
    // The name counts slides from one, so index 2 is called Slide 3.
    EXPECT_EQ(History().GetUndoCommand(0)->GetDescription(), L"Sync Slide 3");
    EXPECT_EQ(StepDuration(2, 0), 3000u);
    EXPECT_EQ(Sync().GetManager().GetCurrentSlideIndex(), 3);
    EXPECT_EQ(buttons.start, 5) << "the last slide, one step: stop";
    EXPECT_FALSE(buttons.next);

    // Stop(false) keeps the committed work. The last slide has not been changed, so no second step
    // appears, and the black slide is taken out of the deck again.
    Sync().Stop(false);
    EXPECT_EQ(History().GetUndoCount(), 1u);
    EXPECT_EQ(presentation->Slides().size(), 4u);
    History().Undo(1);
    EXPECT_EQ(StepDuration(2, 0), 5000u);
}

TEST_F(CSyncRunTest, APressEndsTheStepAndLaterStepsKeepTheirEnds)
{
    // The steps of slide 0 end at 4000, 7000 and 10000.
    Open({{0, {4000, 3000, 3000}}, {0, {5000}}});
    Run(1, 0);
    buttons.Press(9);
    EXPECT_EQ(buttons.start, 0) << "steps are left";
    EXPECT_FALSE(buttons.next);
    MoveCursor(3800);
    // The first step is cut to 3800. The second still ends at 7000 and so grows to 7000 - 3800 =
    // 3200, and the third is untouched.
    buttons.Press(5);
    EXPECT_EQ(StepDuration(0, 0), 3800u);
    EXPECT_EQ(StepDuration(0, 1), 3200u);
    EXPECT_EQ(StepDuration(0, 2), 3000u);
    // Past the last step's end the slide grows with the cursor, ending just after it.
    buttons.Press(5);
    // The cursor is 2000 beyond the old end at 10000. The end is kept one millisecond after the
    // cursor, so that the cursor stays inside the slide.
    MoveCursor(12000);
    EXPECT_EQ(Slide(0).GetEndTime(), 12001u);
    EXPECT_EQ(buttons.start, 1) << "the start button offers the next slide";
}

TEST_F(CSyncRunTest, CancelUndoesOnlyWhatTheRunAdded)
{
    // The expected counts are made of one edit before the run and two slides committed by it.
    const struct {
        const char* name;
        bool cancel;
        bool undoBeforeExit;
        std::uint32_t undoCount;
    } cases[] = {
        {"kept", false, false, 3},
        {"cancelled", true, false, 1},
        // The user undid the run's last step: what is on top is not the run's.
        {"cancelled after an undo", true, true, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        OpenFourSlides();
        auto& audio = *Editor().GetPresentation()->GetNarration()->GetAudioTracks();
        // Adding to the list directly bypasses the history, so this track does not count as an
        // undo step.
        audio.Add(boost::make_shared<CAudioTrack>(L"Z:\\a.wav", 500, 2000, 0, 0, 1, 8000));
        // This is the one history step that no cancel may touch.
        Editor().GetTimelineController().MoveTrack(audio.GetTrack(0), 600);
        Run(1, 0);
        buttons.Press(9);
        MoveCursor(8000);
        buttons.Press(4);
        MoveCursor(25000);
        buttons.Press(4);
        EXPECT_EQ(History().GetUndoCount(), 3u);
        if (row.undoBeforeExit)
            History().Undo(1);
        // Cancelling straight away takes the count from 3 to 1. In the last row only 2 steps are
        // left on the history, and the cancel then leaves both alone instead of undoing by number.
        Sync().Stop(row.cancel);
        EXPECT_EQ(History().GetUndoCount(), row.undoCount);
        EXPECT_EQ(audio.GetTrack(0)->GetStartTime(), 600u) << "the edit before the run stays";
        Editor().ClosePresentation();
        // The next row expects its counts from an empty history.
        History().Clear();
    }
}

TEST_F(CSyncRunTest, TheStartButtonFollowsTheRun)
{
    OpenFourSlides();
    const struct {
        const char* name;
        int kind;
        // 10000 is the start of the slide with a 1 s transition, so a run opened there begins
        // inside that transition.
        std::uint32_t cursor;
        // Runs after the run is opened. Where a lambda joins actions with commas they happen from
        // left to right, which matters for setting the check box before its event.
        std::function<void()> then;
        int start;
        bool enabled;
        // The mode depends on the kind only while paused: 2 for a preview, 3 for a recording and 4
        // for a sync. It is 0 when ready and 1 when running.
        int mode;
    } cases[] = {
        {"ready to sync", 1, 0, [] {}, 9, true, 0},
        {"ready to record", 2, 0, [] {}, 7, true, 0},
        {"sync, last step", 1, 0, [this] { buttons.Press(9); }, 1, true, 1},
        {"sync paused", 1, 0, [this] { buttons.Press(9), buttons.Press(2); }, 3, true, 4},
        // PowerPoint 2010 can skip the transition that plays.
        {"sync in a transition", 1, 10000, [this] { buttons.Press(9); }, 6, true, 1},
        {"recording in a transition", 2, 10000, [this] { buttons.Press(10); }, 0, false, 1},
        {"recording paused", 2, 0, [this] { buttons.Press(10), buttons.Press(2); }, 4, true, 3},
        {"sync, current slide only", 1, 0, [this] { buttons.checked = true, buttons.Press(7), buttons.Press(9); }, 5,
         true, 1},
        {"preview paused", 0, 0, [this] { buttons.Press(2); }, 2, true, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Run(row.kind, row.cursor);
        row.then();
        EXPECT_EQ(buttons.start, row.start);
        EXPECT_EQ(buttons.startEnabled, row.enabled);
        EXPECT_EQ(buttons.mode, row.mode);
        // Only a preview, kind 0, has nothing to keep or discard, so its done button is an exit
        // and no cancel button is shown.
        EXPECT_EQ(buttons.doneIsExit, row.kind == 0);
        EXPECT_EQ(buttons.cancel, row.kind != 0);
        Sync().AttachView(nullptr);
        // The run must be over before the next row starts another on the same editor.
        Sync().Stop(false);
        // The check box event stored this setting in the editor. Left on, it would make the
        // following rows behave as runs over a single slide.
        Editor().GetSettings().SetCurrentSlideOnly(false);
        buttons.checked = false;
    }
}

TEST_F(CSyncRunTest, AFailedStartLeavesThePresentationAsItWas)
{
    OpenFourSlides();
    // The model now differs from the deck, 2000 ms against 1 s. This makes it visible whether a
    // failed start leaves the model's value behind in PowerPoint.
    Slide(1).SetTransitionDuration(2000);
    playback->failTrackMode = true;
    // The exception has to reach the caller, yet everything Start did before it must be undone:
    // the black slide, the transition and the slide show.
    EXPECT_THROW(Run(2, 0), std::runtime_error);
    EXPECT_EQ(presentation->Slides().size(), 4u);
    EXPECT_FLOAT_EQ(presentation->Slide(1).Transition().duration, 1.0f);
    EXPECT_TRUE(presentation->SlideShows().empty());
    EXPECT_EQ(Sync().GetSlideShowWindow(), nullptr);
}

TEST_F(CSyncRunTest, ARecordingReplacesWhatItCoversAsOneStep)
{
    OpenFourSlides();
    auto& audio = *Editor().GetPresentation()->GetNarration()->GetAudioTracks();
    // The old track spans 5000 to 30000, so it sticks out on both sides of the recording from
    // 10000 to 20000.
    audio.Add(boost::make_shared<CAudioTrack>(L"Z:\\old.wav", 5000, 25000, 0, 0, 1, 8000));
    // The recording double hands out this track as the result of the recording.
    record->audioTrack = boost::make_shared<CAudioTrack>(L"Z:\\new.wav", 10000, 10000, 0, 0, 1, 8000);
    Run(2, 10000);
    buttons.Press(10);
    EXPECT_EQ(calls.Count("record.Start 2 10000"), 1);
    EXPECT_EQ(Editor().GetState().Get(), 10u);
    MoveCursor(20000);
    buttons.Press(1);
    EXPECT_EQ(Editor().GetState().Get(), 9u);
    ASSERT_EQ(History().GetUndoCount(), 1u);
    EXPECT_EQ(History().GetUndoCommand(0)->GetDescription(), L"Record Audio Track");
    // The old track is split around the new one: 5000-10000 before it and 20000-30000 after it.
    ASSERT_EQ(audio.GetCount(), 3u);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;
    for (unsigned int i = 0; i < audio.GetCount(); ++i)
        spans.emplace_back(audio.GetTrack(i)->GetStartTime(),
                           audio.GetTrack(i)->GetStartTime() + audio.GetTrack(i)->GetDuration());
    // Sorting keeps the check independent of the order in which the pieces were put into the list.
    std::sort(spans.begin(), spans.end());
    EXPECT_EQ(spans,
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{5000, 10000}, {10000, 20000}, {20000, 30000}}));

    // The split and the new track form one step, so a single undo brings back the old track at its
    // full 25000.
    History().Undo(1);
    ASSERT_EQ(audio.GetCount(), 1u);
    EXPECT_EQ(audio.GetTrack(0)->GetDuration(), 25000u);
}

} // namespace

namespace {

// Window procedures are plain functions without access to the fixture, so what they see is kept in
// globals, which the test resets before use.
std::vector<UINT> timelineMessages;
int refreshes = 0;
HWND timelineWindow = nullptr;

LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The controller knows only the main window and learns the timeline's handle from this answer.
    if (message == WM_GET_TIMELINE_WINDOW)
        return reinterpret_cast<LRESULT>(timelineWindow);
    if (message == WM_TIMELINE_REFRESH)
        ++refreshes;
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TimelineProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the two list messages are kept, in order of arrival, so creation and other system
    // messages do not disturb the comparison.
    if (message == WM_AUDIO_TRACKS_CHANGED || message == WM_VIDEO_TRACKS_CHANGED)
        timelineMessages.push_back(message);
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND MakeWindow(const wchar_t* className, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
    // Without WS_VISIBLE the window is never shown, but it still receives messages.
    return CreateWindowExW(0, className, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(CSyncRunTest, TheTimelineHearsOfTrackListChangesAndRefreshes)
{
    OpenFourSlides();
    auto& audio = *Editor().GetPresentation()->GetNarration()->GetAudioTracks();
    audio.Add(boost::make_shared<CAudioTrack>(L"Z:\\a.wav", 34000, 1000, 0, 0, 1, 8000)); // slide 2
    audio.Add(boost::make_shared<CAudioTrack>(L"Z:\\b.wav", 36000, 1000, 0, 0, 1, 8000)); // slide 3
    const HWND main = MakeWindow(L"SyncRunTestMain", MainProcedure);
    timelineWindow = MakeWindow(L"SyncRunTestTimeline", TimelineProcedure);
    timelineMessages.clear();
    refreshes = 0;
    SetMainWindow(main);

    Run(1, 30000);
    buttons.Press(9);
    // Clearing the log here limits the reload count to what the next cursor move causes.
    calls.log.clear();
    // Slide 2 ends one after the cursor, at 35501 instead of 35000, so slide 3 and track b shift
    // by 501: 36000 becomes 36501.
    MoveCursor(35500); // slide 2 grows: track b moves, nothing comes or goes
    EXPECT_EQ(audio.GetTrack(1)->GetStartTime(), 36501u);
    EXPECT_GE(calls.Count("playback.ReloadTracks"), 1);
    EXPECT_TRUE(timelineMessages.empty());
    MoveCursor(31000);
    // Slide 2 now ends at 31000, before the start of track a at 34000, so the track leaves the
    // list and the timeline must be told.
    buttons.Press(4); // slide 3 now starts before track a, which is covered
    EXPECT_EQ(audio.GetCount(), 1u);
    // The exact comparison also rules out a repeated message and one for the video list, which did
    // not change.
    EXPECT_EQ(timelineMessages, std::vector<UINT>{WM_AUDIO_TRACKS_CHANGED});
    // Refreshes are counted only once the message queue has been emptied, so the check also covers
    // posted ones.
    win32::PumpUntilIdle();
    EXPECT_GT(refreshes, 0);

    // Without a main window nothing is sent.
    SetMainWindow(nullptr);
    // Undoing the commit brings back track a and the old length of slide 2, so the second run
    // covers the track again and would send a message if it could.
    History().Undo(1);
    timelineMessages.clear();
    Sync().Stop(false);
    Run(1, 30000);
    buttons.Press(9);
    MoveCursor(31000);
    buttons.Press(4);
    EXPECT_TRUE(timelineMessages.empty());
    // The run is ended before the windows go away.
    Sync().Stop(false);
    DestroyWindow(timelineWindow);
    DestroyWindow(main);
}

} // namespace
