/*
 * Supplies the tick count, system time and interrupt time from one replaceable clock. The Win32
 * functions at the end go through CurrentClock, which picks the installed clock or the real one,
 * so swapping in a ManualClock moves them all together. Times are in units of 100 ns.
 */
#include <win32/clock.h>
#include <win32/time.h>

#include <ctime>

namespace win32 {
namespace {

// Seconds between 1601-01-01 and 1970-01-01.
constexpr ULONGLONG kUnixEpochIn100ns = 116444736000000000ull;

class SystemClocks : public Clock {
public:
    ULONGLONG MonotonicTime() override { return Read(CLOCK_MONOTONIC); }
    ULONGLONG SystemTime() override { return kUnixEpochIn100ns + Read(CLOCK_REALTIME); }

private:
    // One second and 250 ns becomes 10000002 units; the remainder below 100 ns is dropped.
    static ULONGLONG Read(clockid_t id)
    {
        timespec now{};
        clock_gettime(id, &now);
        return static_cast<ULONGLONG>(now.tv_sec) * 10000000ull + static_cast<ULONGLONG>(now.tv_nsec) / 100;
    }
};

// Null stands for the real clock.
std::atomic<Clock*> current{nullptr};

} // namespace

Clock& RealClock()
{
    // Never destroyed, so that clocks can be read while static objects go away.
    static SystemClocks* clocks = new SystemClocks;
    return *clocks;
}

// Passing null goes back to the real clock. The result is never null, so it can be handed back
// later to restore the former clock.
Clock* SetClock(Clock* clock)
{
    Clock* previous = current.exchange(clock);
    // Comes after the exchange, so whoever reacts reads the new clock.
    NotifyClockMoved();
    return previous ? previous : &RealClock();
}

Clock& CurrentClock()
{
    Clock* clock = current.load();
    return clock ? *clock : RealClock();
}

ManualClock::ManualClock(ULONGLONG monotonic, ULONGLONG system) : monotonic_(monotonic), system_(system) {}

void ManualClock::Advance(ULONGLONG units)
{
    monotonic_ += units;
    system_ += units;
    NotifyClockMoved();
}

} // namespace win32

DWORD GetTickCount()
{
    // Keeps the low 32 bits, so the count wraps after about 49.7 days.
    return static_cast<DWORD>(GetTickCount64());
}

ULONGLONG GetTickCount64()
{
    return win32::CurrentClock().MonotonicTime() / 10000;
}

void GetSystemTimeAsFileTime(LPFILETIME systemTime)
{
    const ULONGLONG now = win32::CurrentClock().SystemTime();
    systemTime->dwLowDateTime = static_cast<DWORD>(now);
    systemTime->dwHighDateTime = static_cast<DWORD>(now >> 32);
}

BOOL QueryUnbiasedInterruptTime(PULONGLONG unbiasedTime)
{
    if (!unbiasedTime)
        return FALSE;
    *unbiasedTime = win32::CurrentClock().MonotonicTime();
    return TRUE;
}
