#pragma once

#include <libtamberly/CursorListenerImpl.h>
#include <libtamberly/EventDispatcherImpl.h>
#include <libtamberly/ICursorMover.h>
#include <libtamberly/TimerNotify.h>

#include <cstdint>

namespace libtamberly {

/// A view's cursor mover: it pauses playback while the user moves and applies
/// the move at once or only after 300 ms without a further move, so that a
/// burst of moves (a held key, a drag) repositions the players once. Its
/// target follows every cursor move made by anyone. Each view owns its own.
/// Application thread only: the timer's ticks arrive through its message loop.
class CLazyPresentationCursorMover : public CEventDispatcherImpl<ICursorMover, unsigned int>,
                                     public CCursorListenerImpl<CLazyPresentationCursorMover> {
public:
    static constexpr unsigned int kLazyDelayMs = 300;

    CLazyPresentationCursorMover();
    /// Lets a playback it suspended run on.
    ~CLazyPresentationCursorMover() override;

    void Navigate(unsigned int command, bool immediate, bool resume) override;
    void MoveTo(std::uint32_t position, bool immediate, bool resume) override;
    void MoveToSlide(unsigned int slideIndex) override;
    void SetLazy(bool lazy) override { immediate_ = !lazy; }
    std::uint32_t GetNavigationTarget(unsigned int command) const override;
    std::uint32_t GetTarget() const override { return target_; }

    void OnCursorChanged(unsigned int position) override { target_ = position; }

private:
    void OnTimer();
    void ApplyPosition(std::uint32_t position);
    /// Resumes the playback suspended here, when it still plays.
    void ResumePlayback();

    CTimerNotify timer_;
    bool suspended_ = false;
    bool resume_ = false;
    bool immediate_ = true;
    std::uint32_t target_;
};

} // namespace libtamberly
