/*
 * Calls a function at a fixed interval through a Windows timer without a window, and runs the
 * inherited stopwatch alongside. The shared map leads from timer id to notifier, because TimerProc
 * receives only the id. The starting thread must dispatch messages for the callback to run.
 */
#include <libtamberly/TimerNotify.h>

#include <win32/timer.h>

#include <map>
#include <stdexcept>

namespace libtamberly {
namespace {

// Deliberately never freed: a notifier destroyed during static destruction
// still finds the map.
std::map<UINT_PTR, CTimerNotify*>& TimerMap()
{
    static auto* map = new std::map<UINT_PTR, CTimerNotify*>();
    return *map;
}

class CStartTimerError : public std::exception {
public:
    const char* what() const noexcept override { return "start timer"; }
};

} // namespace

CTimerNotify::CTimerNotify(std::function<void()> callback, unsigned int intervalMs)
    : callback_(std::move(callback)), interval_(intervalMs)
{
}

CTimerNotify::~CTimerNotify()
{
    Stop();
}

void CTimerNotify::Start()
{
    if (timerId_ == 0) {
        auto& map = TimerMap();
        const UINT_PTR id = SetTimer(nullptr, 0, interval_, &CTimerNotify::TimerProc);
        if (id == 0)
            throw CStartTimerError();
        // If the map cannot take the entry, the timer is killed again, so none is left running
        // without a notifier.
        try {
            map[id] = this;
        } catch (...) {
            KillTimer(nullptr, id);
            throw;
        }
        timerId_ = id;
    }
    CTimer::Start();
}

void CTimerNotify::Stop()
{
    if (timerId_ != 0) {
        KillTimer(nullptr, timerId_);
        TimerMap().erase(timerId_);
        timerId_ = 0;
    }
    CTimer::Reset();
}

void CTimerNotify::TimerProc(HWND, UINT, UINT_PTR id, DWORD)
{
    auto& map = TimerMap();
    auto found = map.find(id);
    // A timer message already queued can still arrive after Stop, when its id is gone from the
    // map.
    if (found == map.end())
        return;
    CTimerNotify& notifier = *found->second;
    if (!notifier.IsRunning())
        return;
    // A copy: the callback may stop or destroy its notifier.
    const std::function<void()> callback = notifier.callback_;
    callback();
}

} // namespace libtamberly
