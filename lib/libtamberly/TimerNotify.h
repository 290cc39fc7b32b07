#pragma once

#include <libtamberly/Timer.h>

#include <win32/user_types.h>

#include <cstdint>
#include <functional>

namespace libtamberly {

/// Calls a callback every interval on the thread that started it, through a
/// thread timer of that thread's message loop, while its stopwatch runs. A
/// paused stopwatch (Pause) skips ticks and keeps the thread timer. One thread
/// uses a notifier; the process-wide map from timer ids to notifiers is made
/// on the first Start and never freed, so ticks at exit still find it.
class CTimerNotify : public CTimer {
public:
    CTimerNotify(std::function<void()> callback, unsigned int intervalMs);
    ~CTimerNotify() override;
    CTimerNotify(const CTimerNotify&) = delete;
    CTimerNotify& operator=(const CTimerNotify&) = delete;

    /// Makes the thread timer when there is none (throws std::exception "start
    /// timer" when the system refuses one), then runs the stopwatch on from
    /// where it stood. On a running notifier it only resumes a paused stopwatch.
    void Start() override;
    /// Kills the thread timer and resets the stopwatch to 0, not running.
    void Stop();
    /// The same as Stop.
    void Reset() override { Stop(); }
    /// Keeps the thread timer and the elapsed time; ticks are skipped until Start.
    void Pause() { CTimer::Stop(); }

    bool HasThreadTimer() const { return timerId_ != 0; }

private:
    static void TimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);

    UINT_PTR timerId_ = 0;
    std::function<void()> callback_;
    unsigned int interval_;
};

} // namespace libtamberly
