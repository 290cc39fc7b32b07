/*
 * Drives a stopwatch with a hand-moved clock, so every expected time is exact and no test sleeps.
 * The fixture installs the clock for the process before the timer is made, and the timer reads it
 * on its own. Elapsed time is the sum of finished stretches plus the running one. Starting,
 * stopping, resetting and setting a value are each checked for what they do to that sum and to the
 * running state.
 */
#include <libtamberly/Timer.h>

#include <win32/clock.h>

#include <gtest/gtest.h>

namespace {

class CTimerTest : public ::testing::Test {
protected:
    // Starts well away from zero so that "now minus elapsed" never underflows.
    win32::ManualClock clock{1000000000, 130000000000000000};
    win32::ScopedClock scoped{clock};
    libtamberly::CTimer timer;
};

TEST_F(CTimerTest, AddsRunningStretchesOnly)
{
    timer.Start();
    clock.AdvanceMilliseconds(100);
    timer.Stop();
    clock.AdvanceMilliseconds(1000);
    EXPECT_EQ(timer.GetElapsedMs(), 100u);
    timer.Start();
    clock.AdvanceMilliseconds(50);
    EXPECT_EQ(timer.GetElapsedMs(), 150u);
    timer.Stop();
    EXPECT_EQ(timer.GetElapsedMs(), 150u);
}

TEST_F(CTimerTest, RepeatedStartAndStopChangeNothing)
{
    timer.Stop();
    EXPECT_EQ(timer.GetElapsedMs(), 0u);
    timer.Start();
    clock.AdvanceMilliseconds(30);
    // Must neither restart the stretch, which would leave 30, nor count it twice.
    timer.Start();
    clock.AdvanceMilliseconds(30);
    EXPECT_EQ(timer.GetElapsedMs(), 60u);
}

TEST_F(CTimerTest, ResetWhileRunningStops)
{
    timer.Start();
    clock.AdvanceMilliseconds(40);
    timer.Reset();
    EXPECT_FALSE(timer.IsRunning());
    clock.AdvanceMilliseconds(40);
    EXPECT_EQ(timer.GetElapsedMs(), 0u);
    timer.Start();
    clock.AdvanceMilliseconds(5);
    EXPECT_EQ(timer.GetElapsedMs(), 5u);
}

TEST_F(CTimerTest, SetElapsedKeepsTheRunningState)
{
    // The largest 32-bit value has to survive unchanged.
    timer.SetElapsedMs(4294967295u);
    EXPECT_EQ(timer.GetElapsedMs(), 4294967295u);
    EXPECT_FALSE(timer.IsRunning());
    timer.Start();
    // Replaces the sum and begins counting anew from here: 1000 + 10 = 1010.
    timer.SetElapsedMs(1000);
    clock.AdvanceMilliseconds(10);
    EXPECT_EQ(timer.GetElapsedMs(), 1010u);
    EXPECT_TRUE(timer.IsRunning());
}

TEST_F(CTimerTest, TruncatesToWholeMilliseconds)
{
    timer.Start();
    // The clock counts in 100 ns units: 19999 of them are 1.9999 ms, which gives 1.
    clock.Advance(19999);
    EXPECT_EQ(timer.GetElapsedMs(), 1u);
}

TEST_F(CTimerTest, IgnoresTheWallClockBeingSetBack)
{
    timer.Start();
    clock.AdvanceMilliseconds(200);
    // One hour back, in 100 ns units.
    clock.SetSystemTime(clock.SystemTime() - 3600ull * 10000000);
    EXPECT_EQ(timer.GetElapsedMs(), 200u);
}

} // namespace
