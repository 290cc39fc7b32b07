#pragma once

// Timers on the process's clock. A timer's WM_TIMER is made when the queue is
// otherwise empty and the timer has expired, so a timer has at most one WM_TIMER
// pending and the ticks of a busy loop merge into one. Expiries keep their phase:
// a 300 ms timer set at t expires at t + 300, t + 600, ...

#include <win32/user_types.h>

constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;
constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

/// With a window: the timer (window, id) belongs to the window's thread and
/// setting it again restarts it; returns id. Without a window: a thread timer of
/// the calling thread; an id naming an existing thread timer restarts that one,
/// any other id makes a new timer with an id chosen by the system (unique in the
/// process). The interval is clamped to [USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM].
/// With a procedure, DispatchMessage calls it instead of the window procedure.
/// Returns 0 for a window that is not valid.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure);
/// Fails when no such timer exists.
BOOL KillTimer(HWND window, UINT_PTR id);

namespace win32 {

/// For tests: while set, every SetTimer of the process fails (returns 0 with
/// ERROR_NOT_ENOUGH_MEMORY, as when the system is out of timers).
void SetTimerFailureForTesting(bool fail);

} // namespace win32
