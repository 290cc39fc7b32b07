/*
 * Drives SetTimer and KillTimer on a virtual clock, so expiry times can be compared to the
 * millisecond; only the last test uses real time. The fixture puts its ManualClock in force,
 * AdvanceAndPump moves the time on and runs the message loop, and RecordTick notes the time handed
 * to the callback. The record and the id to kill are globals, so SetUp resets both before a test.
 */
#include "TestWindows.h"

#include <win32/error.h>
#include <win32/message_loop.h>
#include <win32/time.h>
#include <win32/timer.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Timer procedures are plain functions, so the ticks go to a shared record.
std::vector<DWORD> ticks;
// Zero means kill nothing: SetTimer returns 0 only on failure, so no running timer has that id.
UINT_PTR killOnTick = 0;

void RecordTick(HWND, UINT, UINT_PTR id, DWORD time)
{
    ticks.push_back(time);
    if (killOnTick == id)
        KillTimer(nullptr, id);
}

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ticks.clear();
        killOnTick = 0;
    }

    // Must stay declared before the scope that refers to it: members are destroyed in reverse
    // order, so the scope ends while the clock still exists.
    win32::ManualClock clock;
    win32::ScopedClock scoped{clock};
};

TEST_F(TimerTest, FiresAfterExactlyItsIntervalOfVirtualTime)
{
    const UINT_PTR id = SetTimer(nullptr, 0, 300, RecordTick);
    ASSERT_NE(id, 0u);
    win32::AdvanceAndPump(clock, 299);
    EXPECT_TRUE(ticks.empty());
    win32::AdvanceAndPump(clock, 1);
    EXPECT_EQ(ticks, std::vector<DWORD>{300});
    // The time goes from 300 to 950, which covers the expiries at 600 and 900 but not the one at
    // 1200.
    win32::AdvanceAndPump(clock, 650);
    EXPECT_EQ(ticks, (std::vector<DWORD>{300, 600, 900}));
    EXPECT_TRUE(KillTimer(nullptr, id));
}

TEST_F(TimerTest, SettingAnIdAgainRestartsTheOneTimer)
{
    std::vector<DWORD> windowTicks;
    HWND window = testing_windows::Create(
        [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_TIMER && wParam == 1)
                windowTicks.push_back(GetTickCount());
            return std::nullopt;
        },
        0);
    EXPECT_EQ(SetTimer(window, 1, 100, nullptr), 1u);
    win32::AdvanceAndPump(clock, 50);
    // Set again at 50, the timer counts from there: 150, 250 and 350, the last falling exactly on
    // the end of the advance.
    EXPECT_EQ(SetTimer(window, 1, 100, nullptr), 1u);
    win32::AdvanceAndPump(clock, 300);
    EXPECT_EQ(windowTicks, (std::vector<DWORD>{150, 250, 350}));
    EXPECT_TRUE(KillTimer(window, 1));
    EXPECT_FALSE(KillTimer(window, 1));

    // A thread timer named by its id is restarted too, not doubled.
    const UINT_PTR id = SetTimer(nullptr, 0, 100, RecordTick);
    // The clock stands at 350 when this timer is set and at 400 when it is restarted, hence 500
    // and 600.
    win32::AdvanceAndPump(clock, 50);
    EXPECT_EQ(SetTimer(nullptr, id, 100, RecordTick), id);
    win32::AdvanceAndPump(clock, 200);
    EXPECT_EQ(ticks, (std::vector<DWORD>{500, 600}));
    KillTimer(nullptr, id);
    DestroyWindow(window);
}

TEST_F(TimerTest, TicksOfABusyLoopMergeIntoOneAndKeepTheirPhase)
{
    const UINT_PTR id = SetTimer(nullptr, 0, 100, RecordTick);
    clock.AdvanceMilliseconds(1050); // the loop was busy for ten intervals
    EXPECT_EQ(win32::PumpUntilIdle(), 1u);
    EXPECT_EQ(ticks, std::vector<DWORD>{1050});
    // The next tick comes at 1100, on the original grid of hundreds, and not at 1150, a full
    // interval after the late one.
    win32::AdvanceAndPump(clock, 50);
    EXPECT_EQ(ticks, (std::vector<DWORD>{1050, 1100}));
    KillTimer(nullptr, id);
}

TEST_F(TimerTest, ThreadTimerIdsAreUniqueAndAKilledTimerNoLongerCallsBack)
{
    const UINT_PTR first = SetTimer(nullptr, 0, 100, RecordTick);
    const UINT_PTR second = SetTimer(nullptr, 0, 100, RecordTick);
    EXPECT_NE(first, second);
    KillTimer(nullptr, second);
    clock.AdvanceMilliseconds(100);
    MSG message{};
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_TIMER);
    EXPECT_EQ(message.wParam, first);
    KillTimer(nullptr, first);
    // The message was taken out while the timer lived, so the dispatch itself has to notice that
    // the timer is gone.
    DispatchMessageW(&message);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerTest, ATimerProcedureMayKillItsOwnTimer)
{
    killOnTick = SetTimer(nullptr, 0, 100, RecordTick);
    win32::AdvanceAndPump(clock, 500);
    EXPECT_EQ(ticks, std::vector<DWORD>{100});
}

void ThrowingTick(HWND, UINT, UINT_PTR, DWORD)
{
    // Recorded before the throw, so the count shows that the procedure ran at 100 and again at
    // 200.
    ticks.push_back(0);
    throw std::logic_error("tick failed");
}

TEST_F(TimerTest, AnExceptionFromATimerProcedureIsReportedAndTheTimerGoesOn)
{
    const UINT_PTR id = SetTimer(nullptr, 0, 100, ThrowingTick);
    testing::internal::CaptureStderr();
    win32::AdvanceAndPump(clock, 200);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("tick failed"), std::string::npos);
    EXPECT_EQ(ticks.size(), 2u);
    KillTimer(nullptr, id);
}

TEST_F(TimerTest, InjectedFailureRefusesNewTimersUntilLifted)
{
    win32::SetTimerFailureForTesting(true);
    SetLastError(0);
    EXPECT_EQ(SetTimer(nullptr, 0, 100, RecordTick), 0u);
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
    // The switch is not part of the fixture, so it has to be turned off here or later tests could
    // set no timers.
    win32::SetTimerFailureForTesting(false);
    const UINT_PTR id = SetTimer(nullptr, 0, 100, RecordTick);
    EXPECT_NE(id, 0u);
    KillTimer(nullptr, id);
}

// Without the fixture no manual clock is installed, so GetMessageW has to block until the 10 ms
// have really passed.
TEST(RealClockTimerTest, GetMessageWaitsForTheNextExpiry)
{
    const UINT_PTR id = SetTimer(nullptr, 0, 10, nullptr);
    MSG message{};
    ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, WM_TIMER);
    EXPECT_EQ(message.wParam, id);
    KillTimer(nullptr, id);
}

} // namespace
