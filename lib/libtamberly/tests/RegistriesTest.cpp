// The listener registries, the state and the cursor, their subscription bases,
// the timer notifier and the cursor updater on the virtual clock.

#include "EditorFixture.h"

#include <libtamberly/CursorUpdaterImpl.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/Settings.h>
#include <libtamberly/TamberlyState.h>
#include <libtamberly/TimerNotify.h>

#include <win32/clock.h>
#include <win32/message_loop.h>
#include <win32/timer.h>

#include <boost/make_shared.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace libtamberly;

using Log = std::vector<std::string>;

// The dispatcher template made concrete for int events, so the tests below can drive the registry
// without an editor.
class CCounterDispatcher : public CEventDispatcherImpl<IEventDispatcher<int>, int> {};

TEST(CEventDispatcherTest, CookiesCountUpNeverReusedAndCallInTheirOrder)
{
    CCounterDispatcher registry;
    Log log;
    EXPECT_EQ(registry.AddListener([&](const int& event) { log.push_back("a" + std::to_string(event)); }), 1u);
    EXPECT_EQ(registry.AddListener([&](const int& event) { log.push_back("b" + std::to_string(event)); }), 2u);
    // Removing a cookie twice, or one never handed out, is harmless. The next listener gets 3
    // although 1 is free again, so a stale cookie can't remove a newer listener.
    registry.RemoveListener(1);
    registry.RemoveListener(1);
    registry.RemoveListener(99);
    EXPECT_EQ(registry.AddListener([&](const int& event) { log.push_back("c" + std::to_string(event)); }), 3u);
    registry.Dispatch(7);
    EXPECT_EQ(log, (Log{"b7", "c7"}));
}

TEST(CEventDispatcherTest, ListenersMayRemoveThemselvesAndOthersWhileCalled)
{
    CCounterDispatcher registry;
    Log log;
    std::uint32_t first = 0;
    std::uint32_t third = 0;
    // The cookies are captured by reference because they are assigned only after AddListener
    // returns; the lambda reads them at dispatch. It goes on using its captures after removing
    // itself, so the registry must keep a function alive until its call returns.
    first = registry.AddListener([&](const int&) {
        log.push_back("first");
        registry.RemoveListener(first);
        registry.RemoveListener(third);
        registry.AddListener([&](const int&) { log.push_back("added"); });
    });
    registry.AddListener([&](const int&) { log.push_back("second"); });
    third = registry.AddListener([&](const int&) { log.push_back("third"); });
    registry.Dispatch(0);
    // A removal takes effect within the running round, so the third is skipped, while a listener
    // added during the round waits for the next one.
    EXPECT_EQ(log, (Log{"first", "second"}));
    registry.Dispatch(0);
    EXPECT_EQ(log, (Log{"first", "second", "second", "added"}));
}

TEST(CEventDispatcherTest, AFailingListenerEndsTheDispatch)
{
    CCounterDispatcher registry;
    Log log;
    // The exception passes through Dispatch to its caller, and listeners registered after the
    // failing one miss that event.
    registry.AddListener([](const int&) { throw std::runtime_error("listener"); });
    registry.AddListener([&](const int&) { log.push_back("later"); });
    EXPECT_THROW(registry.Dispatch(0), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST(CTamberlyStateTest, OnlyChangesAreToldAndANestedChangeIsToldAfterTheRound)
{
    CTamberlyState state;
    Log log;
    state.AddListener([&](const unsigned int& value) {
        log.push_back("1:" + std::to_string(value));
        if (value == 2)
            state.Set(3);
    });
    state.AddListener([&](const unsigned int& value) { log.push_back("2:" + std::to_string(value)); });
    // The state starts at 0, so setting 0 is no change and nobody is told.
    state.Set(0);
    EXPECT_TRUE(log.empty());
    state.Set(2);
    // The second listener is never handed the 2 the first one replaced.
    EXPECT_EQ(log, (Log{"1:2", "2:3", "1:3", "2:3"}));
    EXPECT_TRUE(state.Is(3));
}

class CRegistriesTest : public test::CEditorTest {};

// Relies on its base alone to subscribe and unsubscribe: constructing it is enough to be told of
// changes, which needs the editor that the fixture provides.
class CStateFollower : public CTamberlyState::CListenerHelper {
public:
    void OnStateChanged(unsigned int state) override { states.push_back(state); }
    std::vector<unsigned int> states;
};

TEST_F(CRegistriesTest, StateAndCursorSubscriptionsEndWithTheirOwners)
{
    auto follower = std::make_unique<CStateFollower>();
    Editor().GetState().Set(2);
    EXPECT_EQ(follower->states, std::vector<unsigned int>{2});
    // The change to 0 comes after the follower is gone; a subscription that outlived its owner
    // would call a destroyed object here.
    follower.reset();
    Editor().GetState().Set(0);

    struct SCursorFollower : CCursorListenerImpl<SCursorFollower> {
        void OnCursorChanged(unsigned int position) override { positions.push_back(position); }
        std::vector<unsigned int> positions;
    };
    std::vector<unsigned int> seen;
    {
        SCursorFollower cursorFollower;
        Editor().GetPresentationCursor().SetPosition(500);
        // Setting the position it already has tells nobody, hence a single 500 in the result.
        Editor().GetPresentationCursor().SetPosition(500);
        // Copied out because the follower ends with this block, before the move to 900 that must
        // not reach it.
        seen = cursorFollower.positions;
    }
    Editor().GetPresentationCursor().SetPosition(900);
    EXPECT_EQ(seen, std::vector<unsigned int>{500});
}

// Writes into a log shared by reference with the other doubles, so one vector shows the order of
// calls across listeners: "first-" means the listener named first was unchecked.
class CListenerDouble : public IControlStateListener {
public:
    CListenerDouble(unsigned int id, Log& log, std::string name) : id_(id), log_(log), name_(std::move(name)) {}
    unsigned int GetControlId() const override { return id_; }
    void Enable(bool) override {}
    void SetChecked(bool checked) override { log_.push_back(name_ + (checked ? "+" : "-")); }
    void Show(bool) override {}

private:
    unsigned int id_;
    Log& log_;
    std::string name_;
};

TEST_F(CRegistriesTest, TheFollowOptionChecksItsButtonsBeforeItChanges)
{
    CSettings& settings = Editor().GetSettings();
    Log log;
    auto first = boost::make_shared<CListenerDouble>(24, log, "first");
    settings.AddListener(first);
    // Control 7 differs from the 24 the follow option notifies, so "other" must never appear in
    // the log. The settings have to keep this listener alive themselves, as the test holds no
    // pointer to it.
    settings.AddListener(boost::make_shared<CListenerDouble>(7, log, "other"));
    settings.AddListener(boost::make_shared<CListenerDouble>(24, log, "second"));
    struct SProbe : IControlStateListener {
        SProbe(CSettings& s, Log& l) : settings(s), log(l) {}
        unsigned int GetControlId() const override { return 24; }
        void Enable(bool) override {}
        // Logs the stored setting instead of the argument, which reveals whether listeners are
        // told before or after the value changes.
        void SetChecked(bool) override { log.push_back(settings.GetFollowCursor() ? "stored on" : "stored off"); }
        void Show(bool) override {}
        CSettings& settings;
        Log& log;
    };
    settings.AddListener(boost::make_shared<SProbe>(settings, log));

    // The option is on by default, so this is no change and no button is told.
    settings.SetFollowCursor(true);
    EXPECT_TRUE(log.empty());
    settings.SetFollowCursor(false);
    // The probe still reads "on" while the buttons are being unchecked: listeners run first, then
    // the new value is stored.
    EXPECT_EQ(log, (Log{"first-", "second-", "stored on"}));
    EXPECT_FALSE(settings.GetFollowCursor());

    log.clear();
    settings.RemoveListener(first.get());
    // No listener has control id 99, so the call reaches nobody and leaves the log empty.
    settings.NotifyChecked(99, true);
    settings.SetFollowCursor(true);
    EXPECT_EQ(log, (Log{"second+", "stored off"}));
}

class CTimerNotifyTest : public ::testing::Test {
protected:
    // Declared before the scope that refers to it: members are destroyed in reverse order, so the
    // scope ends while the clock still exists.
    win32::ManualClock clock;
    win32::ScopedClock scoped{clock};
};

TEST_F(CTimerNotifyTest, TicksWhileItsStopwatchRunsAndMakesOneThreadTimer)
{
    int ticks = 0;
    CTimerNotify timer([&] { ++ticks; }, 100);
    EXPECT_FALSE(timer.HasThreadTimer());
    timer.Start();
    // Starting a running notifier must not add a second timer, which would give 6 ticks in 300 ms
    // instead of 3.
    timer.Start();
    win32::AdvanceAndPump(clock, 300);
    EXPECT_EQ(ticks, 3) << "one thread timer, not two";
    timer.Pause();
    win32::AdvanceAndPump(clock, 200);
    EXPECT_EQ(ticks, 3);
    // Pause keeps the thread timer and the 300 ms counted but holds back the ticks; Stop below
    // drops the timer and sets the count back to 0.
    EXPECT_TRUE(timer.HasThreadTimer());
    EXPECT_EQ(timer.GetElapsedMs(), 300u);
    timer.Start();
    win32::AdvanceAndPump(clock, 100);
    EXPECT_EQ(ticks, 4);
    timer.Stop();
    EXPECT_FALSE(timer.HasThreadTimer());
    EXPECT_EQ(timer.GetElapsedMs(), 0u);
    win32::AdvanceAndPump(clock, 200);
    EXPECT_EQ(ticks, 4);
}

TEST_F(CTimerNotifyTest, ARefusedTimerFailsTheStart)
{
    CTimerNotify timer([] {}, 100);
    win32::SetTimerFailureForTesting(true);
    // Caught by hand so that the message can be compared too, and so that the failure switch is
    // turned off again before the test ends; left on, it would refuse the timers of later tests.
    try {
        timer.Start();
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "start timer");
    }
    win32::SetTimerFailureForTesting(false);
    EXPECT_FALSE(timer.HasThreadTimer());
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(CTimerNotifyTest, ACallbackMayDestroyItsNotifier)
{
    std::unique_ptr<CTimerNotify> timer;
    int ticks = 0;
    timer = std::make_unique<CTimerNotify>(
        [&] {
            ++ticks;
            // Destroys the notifier from inside its own callback. Nothing captured is used after
            // this, and the notifier must not touch its own members once the call returns.
            timer.reset();
        },
        10);
    timer->Start();
    // Time for five periods of 10 ms, yet only the first tick may come.
    win32::AdvanceAndPump(clock, 50);
    EXPECT_EQ(ticks, 1);
}

/// Moves the cursor along a stopwatch; a listener may ask it to jump elsewhere.
class CUpdater : public CCursorUpdaterImpl<CUpdater> {
public:
    void OnCursorChanged(unsigned int position) override
    {
        positions.push_back(position);
        // A jumpWhenPast of 0 means no jump is wanted. It is cleared before MoveTo because the
        // move calls this method again: with 20 and a target of 5000, the condition would hold
        // once more and the jump would repeat.
        if (jumpWhenPast && position >= jumpWhenPast) {
            jumpWhenPast = 0;
            if (stopOnJump)
                StopUpdates();
            MoveTo(jumpTo);
        }
    }
    void Run() { GetUpdateTimer().Start(); }

    std::vector<unsigned int> positions;
    unsigned int jumpWhenPast = 0;
    unsigned int jumpTo = 0;
    bool stopOnJump = false;
};

class CCursorUpdaterTest : public test::CEditorTest {
protected:
    win32::ManualClock clock;
    win32::ScopedClock scoped{clock};
};

TEST_F(CCursorUpdaterTest, TheCursorAdvancesByTheTimeCounted)
{
    CUpdater updater;
    updater.Run();
    win32::AdvanceAndPump(clock, 30);
    // A tick comes every 10 ms, and the position moves by one for each millisecond counted.
    EXPECT_EQ(updater.positions, (std::vector<unsigned int>{10, 20, 30}));
    updater.StopUpdates();
    win32::AdvanceAndPump(clock, 30);
    EXPECT_EQ(Editor().GetPresentationCursor().GetPosition(), 30u);
}

TEST_F(CCursorUpdaterTest, AJumpAskedInsideATickLandsRightAfterTheTicksMove)
{
    for (bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "stopped" : "still running");
        // Reset before the updater exists, so on the second pass it isn't told of the step back
        // from the 5000 the first pass left.
        Editor().GetPresentationCursor().SetPosition(0);
        CUpdater updater;
        updater.jumpWhenPast = 20;
        updater.jumpTo = 5000;
        updater.stopOnJump = stop;
        updater.positions.clear();
        updater.Run();
        win32::AdvanceAndPump(clock, 20);
        ASSERT_GE(updater.positions.size(), 3u);
        // The ticks move to 10 and 20; the jump asked at 20 must come next, and the tick must not
        // put the cursor back to 20 afterwards, whether or not the updates were stopped.
        EXPECT_EQ(updater.positions[1], 20u);
        EXPECT_EQ(updater.positions[2], 5000u);
        EXPECT_EQ(Editor().GetPresentationCursor().GetPosition(), 5000u);
        updater.StopUpdates();
    }
}

} // namespace
