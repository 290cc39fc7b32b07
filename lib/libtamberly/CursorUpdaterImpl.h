#pragma once

#include <libtamberly/CursorListenerImpl.h>
#include <libtamberly/TimerNotify.h>

#include <cstdint>

namespace libtamberly {

/// A base that moves the cursor along with its owner's media clock: every 10 ms
/// while its timer runs the cursor advances by the time the timer's stopwatch
/// counted since the last tick. The owner starts the updates with
/// GetUpdateTimer().Start() and ends them with StopUpdates. Application thread
/// only (the ticks come through its message loop).
template <class T>
class CCursorUpdaterImpl : public CCursorListenerImpl<T> {
public:
    static constexpr std::uint32_t kNoPosition = 0xFFFFFFFF;
    static constexpr unsigned int kTickInterval = 10;

    CCursorUpdaterImpl() : timer_([this] { Tick(); }, kTickInterval) {}

    virtual void MoveCursorBy(int delta)
    {
        IPresentationCursor& cursor = this->GetCursorObject();
        cursor.SetPosition(static_cast<std::uint32_t>(static_cast<std::int64_t>(cursor.GetPosition()) + delta));
    }

    void StopUpdates()
    {
        timer_.Stop();
        lastElapsed_ = 0;
    }

    /// Measures from 0 again (a running stopwatch keeps running). Asked inside
    /// a tick, the move waits until the tick's own move has been dispatched, so
    /// the cursor is not re-entered while it is dispatching.
    void MoveTo(std::uint32_t position)
    {
        lastElapsed_ = 0;
        timer_.SetElapsedMs(0);
        if (tickRunning_) {
            deferredPosition_ = position;
            return;
        }
        this->GetCursorObject().SetPosition(position);
    }

protected:
    CTimerNotify& GetUpdateTimer() { return timer_; }

private:
    void Tick()
    {
        struct SGuard {
            bool& flag;
            ~SGuard() { flag = false; }
        } guard{tickRunning_};
        tickRunning_ = true;
        const auto elapsed = static_cast<std::uint32_t>(timer_.GetElapsedMs());
        const auto delta = static_cast<int>(elapsed - lastElapsed_);
        lastElapsed_ = elapsed;
        MoveCursorBy(delta);
        // Applied whether or not the stopwatch still runs: a listener that asked
        // for another position inside the tick must see the cursor land there.
        if (deferredPosition_ != kNoPosition) {
            const std::uint32_t position = deferredPosition_;
            deferredPosition_ = kNoPosition;
            this->GetCursorObject().SetPosition(position);
        }
    }

    std::uint32_t lastElapsed_ = 0;
    CTimerNotify timer_;
    std::uint32_t deferredPosition_ = kNoPosition;
    bool tickRunning_ = false;
};

} // namespace libtamberly
