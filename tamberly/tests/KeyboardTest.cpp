// The main window's keys: the accelerator table, which navigation keys work
// in which editor state, and where each key moves the cursor.

#include "MainFrameFixture.h"

#include <libtamberly/ITimelineViewInfo.h>
#include <libtamberly/Settings.h>
#include <libtamberly/TimeRulerStep.h>

#include <win32/accelerator.h>
#include <win32/input.h>

#include <string>
#include <vector>

namespace libtamberly::test {
namespace {

// Runs each test on a main window with the three-slide presentation loaded, a recording media
// controller and a synchronised run that reports itself as not idle.
class KeyboardTest : public CMainFrameTest {
protected:
    void SetUp() override
    {
        CMainFrameTest::SetUp();
        LoadPresentation();
        // Start-up and loading may log calls too; after this the log holds only what a test
        // causes.
        calls.log.clear();
    }
    void AdjustFactory(controller::SModeControllerFactory& factory) override
    {
        // The base installs the media double first; this adds the sync double beside it.
        CMainFrameTest::AdjustFactory(factory);
        factory.sync = [this] { return std::make_unique<CRunningSyncController>(calls); };
    }
    /// Where the key sends the cursor from `from` in `state`.
    std::uint32_t Target(std::uint32_t from, UINT command, unsigned int state = 0)
    {
        // State and position are set before the command because the key's effect depends on both.
        // The command is sent, not posted, so the target can be read straight after it.
        Editor().GetState().Set(state);
        Editor().GetPresentationCursor().SetPosition(from);
        Command(command);
        const std::uint32_t target = frame->GetCursorMover().GetTarget();
        // The lazy move lands, as it does 300 ms later.
        Editor().GetPresentationCursor().SetPosition(target);
        return target;
    }
    /// The calls the keys made; the preview's own closing of playback in recording states is left out.
    std::vector<std::string> KeyCalls() const
    {
        std::vector<std::string> made;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        for (const std::string& call : calls.log)
            if (call.rfind("playback.", 0) != 0)
                made.push_back(call);
        return made;
    }
};

// Compares the table entry by entry, so the order of the rows counts as well as their content.
TEST(AcceleratorTableTest, TheKeysOfTheMainWindow)
{
    struct SKey {
        BYTE modifiers;
        WORD key;
        WORD command;
    };
    // Every row uses virtual key codes, so a letter such as 'Z' stands for the key and not for a
    // typed character.
    const BYTE v = FVIRTKEY, c = FVIRTKEY | FCONTROL, s = FVIRTKEY | FSHIFT, a = FVIRTKEY | FALT;
    const std::vector<SKey> expected = {
        {c, 'Z', 57643},
        {a, VK_BACK, 57643},
        {c, 'Y', 57644},
        {v, VK_F6, 57680},
        {s, VK_F6, 57681},
        {c, 'S', 32797},
        {c, 'O', 32798},
        {c, 'M', 32771},
        {c, 'N', 32773},
        {v, VK_SPACE, 32796},
        {v, VK_MEDIA_PLAY_PAUSE, 32796},
        {v, VK_ESCAPE, 32794},
        {v, VK_MEDIA_STOP, 32794},
        {v, VK_DELETE, 32787},
        {v, VK_LEFT, 32774},
        {v, VK_RIGHT, 32775},
        {c, VK_LEFT, 32778},
        {c, VK_RIGHT, 32779},
        {v, VK_HOME, 32783},
        {v, VK_END, 32784},
        {c, VK_HOME, 32785},
        {c, VK_END, 32786},
        {v, VK_PRIOR, 32781},
        {v, VK_NEXT, 32777},
        {c, VK_PRIOR, 32790},
        {c, VK_NEXT, 32789},
        {v, VK_F1, 32818},
    };
    HACCEL table = LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(CTamberly::kMainFrameResource));
    ASSERT_NE(table, nullptr);
    // Without a destination the call returns the number of entries, which sizes the buffer for the
    // real copy.
    std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTableW(table, nullptr, 0)));
    CopyAcceleratorTableW(table, entries.data(), static_cast<int>(entries.size()));
    DestroyAcceleratorTable(table);
    // Stops the test on a different size, since the loop indexes both lists by the expected one.
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // FNOINVERT concerns only menu highlighting and says nothing about the key combination, so
        // it is masked out.
        EXPECT_EQ(entries[i].fVirt & ~FNOINVERT, expected[i].modifiers);
        EXPECT_EQ(entries[i].key, expected[i].key);
        EXPECT_EQ(entries[i].cmd, expected[i].command);
    }
}

TEST_F(KeyboardTest, NavigationKeysMoveTheCursorToTheirTargets)
{
    // Slides 0-10 s, 10-30 s (a 1 s transition, steps from 11 s and 20 s), 30-35 s;
    // audio 2-8 s, video 12-26 s.
    const ITimelineViewInfo& view = *frame->GetTimelineInfo();
    const std::uint32_t scale = view.GetScale();
    // Derived from the ruler at the current duration and scale, so the expected values follow the
    // window's real zoom. A ruler step of 1000 ms would give 500.
    const std::uint32_t half = CTimeRulerStep(view.GetDuration(), scale).GetStepMs() >> 1;
    struct SCase {
        std::uint32_t from;
        UINT command;
        unsigned int state;
        std::uint32_t target;
    };
    // A few rows mark the edges. Left at 0 stays at 0. From 10000, itself a slide start, the
    // previous start is 0. From 32000, in the last slide, the next start is the end, 35000. The
    // track edges around 15000 are the video's own, 12000 and 26000. In state 2 the previous-slide
    // key goes to 0 instead of 10000, and the rows for states 4, 7 and 10 leave the cursor at
    // 15000.
    const SCase cases[] = {
        {15000, ID_CURSOR_LEFT, 0, 15000 - 3 * scale},
        {15000, ID_CURSOR_RIGHT, 0, 15000 + 3 * scale},
        {0, ID_CURSOR_LEFT, 0, 0},
        {15000, ID_HALF_STEP_BACK, 0, 15000 - half},
        {15000, ID_HALF_STEP_FORWARD, 3, 15000 + half},
        {15000, ID_NEXT_SLIDE_START, 0, 30000},
        {15000, ID_PREVIOUS_SLIDE_START, 0, 10000},
        {10000, ID_PREVIOUS_SLIDE_START, 0, 0},
        {15000, ID_PREVIOUS_SLIDE_START, 2, 0},
        {32000, ID_NEXT_SLIDE_START, 0, 35000},
        {15000, ID_TIMELINE_START, 0, 0},
        {15000, ID_TIMELINE_END, 0, 35000},
        {15000, ID_PREVIOUS_TRACK_EDGE, 0, 12000},
        {15000, ID_NEXT_TRACK_EDGE, 0, 26000},
        {15000, ID_NEXT_STEP, 0, 20000},
        {15000, ID_PREVIOUS_STEP, 0, 11000},
        {15000, ID_NEXT_SLIDE_START, 4, 15000},
        {15000, ID_TIMELINE_END, 7, 15000},
        {15000, ID_TIMELINE_END, 10, 15000},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.command) + " state " + std::to_string(c.state));
        // A key can switch following on again, so each case starts with it off.
        Editor().GetSettings().SetFollowCursor(false);
        EXPECT_EQ(Target(c.from, c.command, c.state), c.target);
    }
    // Moving the cursor must not reach the media or sync controller.
    EXPECT_TRUE(KeyCalls().empty());
}

TEST_F(KeyboardTest, KeysFollowTheCursorAgain)
{
    Editor().GetSettings().SetFollowCursor(false);
    Target(15000, ID_CURSOR_RIGHT);
    EXPECT_TRUE(Editor().GetSettings().GetFollowCursor());
}

TEST_F(KeyboardTest, DuringASynchronisedRunPageKeysStepTheRunWithinTheSlides)
{
    // 15000 lies in slide index 1, so the run goes to 2. 32000 is already in the last slide and
    // 5000 in the first, so those indexes stay at 2 and 0. The arrow key adds no call, which
    // leaves three.
    Target(15000, ID_NEXT_SLIDE_START, 10);
    Target(32000, ID_NEXT_SLIDE_START, 10);
    Target(5000, ID_PREVIOUS_SLIDE_START, 10);
    Target(15000, ID_CURSOR_RIGHT, 10);
    EXPECT_EQ(KeyCalls(), (std::vector<std::string>{"sync.GotoSlide 2", "sync.GotoSlide 2", "sync.GotoSlide 0"}));
}

TEST_F(KeyboardTest, PlayAndStopGoToTheRunWhileOneIsOnElseToTheMediaController)
{
    Editor().GetState().Set(0);
    Command(ID_PLAY_PAUSE);
    Command(ID_STOP);
    // State 6 still goes to the media controller; of the states tried here only 10 reaches the
    // run.
    Editor().GetState().Set(6);
    Command(ID_PLAY_PAUSE);
    Editor().GetState().Set(10);
    Command(ID_PLAY_PAUSE);
    Command(ID_STOP);
    EXPECT_EQ(KeyCalls(), (std::vector<std::string>{"media.PlayPause", "media.Stop", "media.PlayPause", "sync.Toggle",
                                                    "sync.StopPass"}));
}

TEST_F(KeyboardTest, TheKeysAreOffWhileTheNotesHaveTheFocus)
{
    EXPECT_NE(frame->GetDefaultAccelerator(), nullptr);
    // The notes switch this setting, so the test needs no real focus change. A null table means
    // that no key is translated.
    Editor().GetSettings().SetAcceleratorsEnabled(false);
    EXPECT_EQ(frame->GetDefaultAccelerator(), nullptr);
    Editor().GetSettings().SetAcceleratorsEnabled(true);
}

TEST_F(KeyboardTest, AKeyPressReachesItsCommand)
{
    Editor().GetPresentationCursor().SetPosition(15000);
    frame->SetFocus();
    // Uses a real key message instead of a command, so the accelerator lookup is covered too. End
    // without Control is the timeline's end, 35000.
    MSG message{frame->m_hWnd, WM_KEYDOWN, VK_END, 0, 0, {}};
    ASSERT_TRUE(frame->PreTranslateMessage(&message));
    EXPECT_EQ(frame->GetCursorMover().GetTarget(), 35000u);
}

} // namespace
} // namespace libtamberly::test
