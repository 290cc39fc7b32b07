#pragma once

#include <mfc/gdi_object.h>

#include <cstdint>

class CDC;
class CWnd;

namespace libtamberly {

class CTimelineUtils;

/// Draws the timeline's cursor markers (a vertical line with a small head)
/// straight onto the window, after the back buffer has been flushed.
class CCursorVizualizer {
public:
    enum Kind : int {
        kCursor = 0,
        /// A recording's start, or the last idle position during slide sync.
        kRecordStart = 1,
        /// Recording start + elapsed.
        kRecordHead = 2,
        /// The cursor mover's target during slide sync and sync sessions.
        kTarget = 3,
        kKindCount = 4,
    };
    /// Stands for the presentation cursor's position.
    static constexpr std::int64_t kCursorPosition = -1;

    /// Neither is owned.
    CCursorVizualizer(CWnd* window, const CTimelineUtils* utils);
    CCursorVizualizer(const CCursorVizualizer&) = delete;
    CCursorVizualizer& operator=(const CCursorVizualizer&) = delete;

    /// Onto the window's DC.
    void Draw(std::int64_t time, int kind);
    void Draw(CDC& dc, std::int64_t time, int kind);

private:
    CWnd* window_;
    const CTimelineUtils* utils_;
    CPen pens_[kKindCount];
    CBrush brushes_[kKindCount];
};

} // namespace libtamberly
