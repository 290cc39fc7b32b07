/*
 * A stopwatch in units of 100 ns that does not count system sleep; value_ holds the elapsed time
 * while stopped and a start time while running.
 */
#include <libtamberly/Timer.h>

#include <win32/time.h>

namespace libtamberly {

std::uint64_t CTimer::Now()
{
    ULONGLONG now = 0;
    QueryUnbiasedInterruptTime(&now);
    return now;
}

void CTimer::Start()
{
    if (running_)
        return;
    // With 300 elapsed and a clock at 1000 this stores 700; stopping at 1500 gives 800.
    value_ = Now() - value_;
    running_ = true;
}

void CTimer::Stop()
{
    if (!running_)
        return;
    value_ = Now() - value_;
    running_ = false;
}

void CTimer::Reset()
{
    value_ = 0;
    running_ = false;
}

std::uint64_t CTimer::GetElapsedMs() const
{
    return (running_ ? Now() - value_ : value_) / 10000;
}

void CTimer::SetElapsedMs(std::uint32_t milliseconds)
{
    const std::uint64_t elapsed = static_cast<std::uint64_t>(milliseconds) * 10000;
    value_ = running_ ? Now() - elapsed : elapsed;
}

} // namespace libtamberly
