#pragma once

#include <libtamberly/IEventDispatcher.h>

#include <cstdint>

namespace libtamberly {

/// How a view moves the presentation cursor: the target is announced to the
/// listeners at once, the move itself may wait until the user pauses.
/// Listeners receive target positions in ms.
class ICursorMover : public IEventDispatcher<unsigned int> {
public:
    /// Navigation commands.
    enum : unsigned int {
        kPreviousSlide = 0,
        kSlideStart = 1,
        kNextSlide = 2,
        kPreviousSlideMark = 3,
        kNextSlideMark = 4,
        kTimelineStart = 5,
        kTimelineEnd = 6,
        kPreviousTrackEdge = 7,
        kNextTrackEdge = 8,
    };

    /// Moves to the command's target unless the cursor is there already.
    virtual void Navigate(unsigned int command, bool immediate, bool resume) = 0;
    /// `immediate` moves the players at once (stop, seek, wait); otherwise the
    /// move happens 300 ms after the last one, and `resume` then lets a
    /// suspended playback run on.
    virtual void MoveTo(std::uint32_t position, bool immediate, bool resume) = 0;
    /// At once, to the slide's start; nothing without a presentation.
    virtual void MoveToSlide(unsigned int slideIndex) = 0;
    virtual void SetLazy(bool lazy) = 0;
    /// 0 without a presentation; the position itself where a command finds nothing.
    virtual std::uint32_t GetNavigationTarget(unsigned int command) const = 0;
    virtual std::uint32_t GetTarget() const = 0;
};

} // namespace libtamberly
