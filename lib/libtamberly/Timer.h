#pragma once

#include <cstdint>

namespace libtamberly {

/// A millisecond stopwatch that can be paused, resumed, reset and set. It reads
/// the monotonic clock, so a change of the wall clock never becomes a recorded
/// duration. Not thread-safe: one thread uses a stopwatch.
class CTimer {
public:
    CTimer() = default;
    virtual ~CTimer() = default;

    /// Runs from the elapsed time accumulated so far; no effect while running.
    virtual void Start();
    /// Stops and clears the elapsed time, whatever the state.
    virtual void Reset();
    /// Keeps the elapsed time and stops counting; no effect while stopped.
    void Stop();

    std::uint64_t GetElapsedMs() const;
    /// Makes `milliseconds` the elapsed time without changing the running state.
    void SetElapsedMs(std::uint32_t milliseconds);

    bool IsRunning() const { return running_; }

private:
    static std::uint64_t Now();

    // While running, the moment at which the elapsed time would have been zero;
    // while stopped, the elapsed time itself. In 100-ns units.
    std::uint64_t value_ = 0;
    bool running_ = false;
};

} // namespace libtamberly
