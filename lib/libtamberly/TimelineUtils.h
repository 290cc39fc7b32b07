#pragma once

#include <win32/geometry.h>

#include <cstdint>

namespace libtamberly {

class ITimelineViewInfo;

/// Conversions between client x pixels and timeline times over one view
/// (not owned), and the small range tests the rows share.
class CTimelineUtils {
public:
    explicit CTimelineUtils(const ITimelineViewInfo* view) : view_(view) {}
    virtual ~CTimelineUtils() = default;

    /// 0 for a point left of the timeline's start.
    int TimeAtX(int x) const;
    int DurationOfPixels(int pixels) const;
    int PixelsOfDuration(int ms) const;
    int XAtTime(int time) const;
    bool IsTimeVisible(int time) const;

    /// 0 stands for "no value".
    static int MinNonZero(int a, int b);
    static int MaxNonZero(int a, int b);
    static int SmallerMagnitude(int a, int b);
    static bool IsInRangeBelow(int a, int width, int value) { return a - width <= value && value <= a; }
    static bool IsInRange(int low, int high, int value) { return low <= value && value <= high; }
    static bool IsNear(int centre, int tolerance, int value)
    {
        return centre - tolerance <= value && value <= centre + tolerance;
    }
    /// With `xOnly` only left <= x < right is tested.
    static bool PtInRectX(const RECT& rect, const POINT& point, bool xOnly);

protected:
    const ITimelineViewInfo* GetView() const { return view_; }

private:
    const ITimelineViewInfo* view_;
};

} // namespace libtamberly
