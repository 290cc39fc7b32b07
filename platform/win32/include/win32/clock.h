#pragma once

// The process's sources of time. GetTickCount, GetSystemTimeAsFileTime,
// QueryUnbiasedInterruptTime, timers, Sleep and the time-outs of waits read
// them, so a test can replace them all at once. Any clock other than the real
// one is virtual: waits then end only when it is moved (see NotifyClockMoved),
// never by the passing of real time.

#include <win32/types.h>

#include <atomic>

namespace win32 {

class Clock {
public:
    virtual ~Clock() = default;
    /// Monotonic time in 100-ns units since an arbitrary start; never goes back.
    virtual ULONGLONG MonotonicTime() = 0;
    /// Wall-clock time in 100-ns units since 1601-01-01 UTC; may jump.
    virtual ULONGLONG SystemTime() = 0;
};

/// The machine's clocks.
Clock& RealClock();

/// Makes `clock` the process's clock; null restores the real one. The caller
/// keeps ownership and must restore the previous clock before destroying it.
/// Returns the clock that was in use.
Clock* SetClock(Clock* clock);

/// The clock in use.
Clock& CurrentClock();

/// Wakes every waiting thread so that it looks at the time again. A virtual
/// clock calls it whenever it moves; SetClock calls it too.
void NotifyClockMoved();

/// The virtual clock: moves only when told to. Safe to use from any thread;
/// moving it wakes the waits and timers of every thread.
class ManualClock : public Clock {
public:
    ManualClock(ULONGLONG monotonic = 0, ULONGLONG system = 0);

    ULONGLONG MonotonicTime() override { return monotonic_.load(); }
    ULONGLONG SystemTime() override { return system_.load(); }

    /// Moves both clocks forward by `units` of 100 ns.
    void Advance(ULONGLONG units);
    void AdvanceMilliseconds(ULONGLONG milliseconds) { Advance(milliseconds * 10000); }
    /// Sets the wall clock alone, as a user changing the date would.
    void SetSystemTime(ULONGLONG units) { system_.store(units); }

private:
    std::atomic<ULONGLONG> monotonic_;
    std::atomic<ULONGLONG> system_;
};

/// Installs a clock for the lifetime of the object and restores the previous one.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) : previous_(SetClock(&clock)) {}
    ~ScopedClock() { SetClock(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

} // namespace win32
