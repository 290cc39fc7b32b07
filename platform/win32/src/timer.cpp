#include <win32/timer.h>

#include "kernel.h"

#include <win32/error.h>

#include <algorithm>
#include <atomic>

using namespace win32::detail;

namespace {

// Thread timer ids are unique in the process, so callers may key maps on them alone.
UINT_PTR nextThreadTimerId = 1;

std::atomic<bool> failTimers{false};

// Needs the lock. The queue a timer belongs to: the window's thread, or the caller's.
ThreadData* TimerOwner(HWND window, ThreadData& self)
{
    if (!window)
        return &self;
    ThreadData* owner = FindThread(WindowThread(window));
    if (!owner)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return owner;
}

} // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure)
{
    if (failTimers.load()) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    ThreadData& self = CurrentThread();
    const UINT clamped = std::clamp(milliseconds, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    const ULONGLONG interval = static_cast<ULONGLONG>(clamped) * 10000;
    std::lock_guard<std::mutex> lock(KernelLock());
    ThreadData* owner = TimerOwner(window, self);
    if (!owner)
        return 0;
    auto existing = std::find_if(owner->timers.begin(), owner->timers.end(),
                                 [&](const Timer& timer) { return timer.hwnd == window && timer.id == id; });
    if (!window && existing == owner->timers.end())
        id = nextThreadTimerId++;
    const Timer timer{window, id, interval, procedure, Now() + interval};
    if (existing != owner->timers.end())
        *existing = timer; // restarts: the next expiry is a whole interval away
    else
        owner->timers.push_back(timer);
    WakeAll();
    return id;
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    ThreadData& self = CurrentThread();
    std::lock_guard<std::mutex> lock(KernelLock());
    ThreadData* owner = TimerOwner(window, self);
    if (!owner)
        return FALSE;
    auto existing = std::find_if(owner->timers.begin(), owner->timers.end(),
                                 [&](const Timer& timer) { return timer.hwnd == window && timer.id == id; });
    if (existing == owner->timers.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    owner->timers.erase(existing);
    return TRUE;
}

namespace win32 {

void SetTimerFailureForTesting(bool fail)
{
    failTimers.store(fail);
}

} // namespace win32
