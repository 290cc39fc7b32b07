#pragma once

#include <win32/geometry.h>

namespace libtamberly {

/// Told whenever the timeline scrolls, so that a drag in progress can follow.
class IScrollListener {
public:
    virtual ~IScrollListener() = default;
    virtual void OnScroll(int step, const POINT& pointerInClient) = 0;
};

/// Auto-scrolling near the timeline's left and right edges while a row drags.
class IScrollable {
public:
    /// Edge flags of SetAutoScrollForPoint.
    static constexpr unsigned kRightEdge = 1;
    static constexpr unsigned kLeftEdge = 2;

    virtual ~IScrollable() = default;
    /// The pointer's position with both edges.
    virtual void AutoScrollAtCursor() = 0;
    virtual void StopAutoScroll() = 0;
    virtual void SetAutoScrollForPoint(int x, int y, unsigned flags) = 0;
    /// Null is ignored; a listener added twice is told twice.
    virtual void AddScrollListener(IScrollListener* listener) = 0;
    /// Removes one entry; null or an absent listener is ignored.
    virtual void RemoveScrollListener(IScrollListener* listener) = 0;
};

} // namespace libtamberly
