/*
 * Checks the time functions against the real clock and against a ManualClock that a ScopedClock
 * puts in place for its own lifetime. Times are counted in 100-ns units, so 10000 of them make a
 * millisecond.
 */
#include <win32/clock.h>
#include <win32/time.h>

#include <gtest/gtest.h>

namespace {

ULONGLONG SystemTime()
{
    FILETIME time{};
    GetSystemTimeAsFileTime(&time);
    // FILETIME splits the 64-bit count into two 32-bit halves.
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

TEST(ClockTest, RealClocksAreInTheirEpochs)
{
    // 2020-01-01 in 100-ns units since 1601.
    EXPECT_GT(SystemTime(), 132223104000000000ull);
    ULONGLONG first = 0, second = 0;
    ASSERT_TRUE(QueryUnbiasedInterruptTime(&first));
    ASSERT_TRUE(QueryUnbiasedInterruptTime(&second));
    EXPECT_LE(first, second);
}

TEST(ClockTest, ManualClockDrivesEveryReader)
{
    win32::ManualClock clock(20000, 5);
    win32::ScopedClock scoped(clock);
    EXPECT_EQ(GetTickCount(), 2u);
    clock.AdvanceMilliseconds(3);
    EXPECT_EQ(GetTickCount64(), 5u);
    // Advancing 3 ms adds 30000 units to both times: 5 + 30000 here, and 20000 + 30000 for the
    // monotonic one below, which SetSystemTime leaves alone.
    EXPECT_EQ(SystemTime(), 30005u);
    clock.SetSystemTime(7);
    ULONGLONG monotonic = 0;
    QueryUnbiasedInterruptTime(&monotonic);
    EXPECT_EQ(monotonic, 50000u);
    EXPECT_EQ(SystemTime(), 7u);
}

TEST(ClockTest, TickCountWrapsAt32Bits)
{
    // This is 2^32 + 5 milliseconds, so the 32-bit count keeps just the 5.
    win32::ManualClock clock((0x100000000ull + 5) * 10000);
    win32::ScopedClock scoped(clock);
    EXPECT_EQ(GetTickCount(), 5u);
    EXPECT_EQ(GetTickCount64(), 0x100000005ull);
}

TEST(ClockTest, ScopedClockRestoresTheRealClock)
{
    {
        win32::ManualClock clock;
        win32::ScopedClock scoped(clock);
        EXPECT_EQ(&win32::CurrentClock(), &clock);
    }
    EXPECT_EQ(&win32::CurrentClock(), &win32::RealClock());
}

} // namespace
