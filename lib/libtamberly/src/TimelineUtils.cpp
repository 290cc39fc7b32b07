/*
 * Converts between pixels and milliseconds with the start and scale that the view reports at each
 * call, and adds small comparison and hit-test helpers. The scale is a divisor in two of the
 * conversions, so it must not be 0.
 */
#include <libtamberly/ITimelineViewInfo.h>
#include <libtamberly/TimelineUtils.h>

#include <cstdlib>

namespace libtamberly {

int CTimelineUtils::TimeAtX(int x) const
{
    const long long time =
        static_cast<long long>(view_->GetViewStart()) + static_cast<long long>(view_->GetScale()) * x;
    return time < 0 ? 0 : static_cast<int>(time);
}

int CTimelineUtils::DurationOfPixels(int pixels) const
{
    return static_cast<int>(view_->GetScale()) * pixels;
}

int CTimelineUtils::PixelsOfDuration(int ms) const
{
    return ms / static_cast<int>(view_->GetScale());
}

int CTimelineUtils::XAtTime(int time) const
{
    // Division truncates toward zero: with a start of 1000 and a scale of 20, time 990 gives 0,
    // not -1.
    return static_cast<int>((static_cast<long long>(time) - view_->GetViewStart()) /
                            static_cast<long long>(view_->GetScale()));
}

bool CTimelineUtils::IsTimeVisible(int time) const
{
    return static_cast<long long>(view_->GetViewStart()) <= time && time <= static_cast<long long>(view_->GetViewEnd());
}

// Zero counts as "no value" here, so 0 and 7 give 7, and the result is 0 only when both are.
int CTimelineUtils::MinNonZero(int a, int b)
{
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    return a < b ? a : b;
}

int CTimelineUtils::MaxNonZero(int a, int b)
{
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    return a > b ? a : b;
}

int CTimelineUtils::SmallerMagnitude(int a, int b)
{
    // On a tie b wins: 5 and -5 give -5.
    return std::abs(a) < std::abs(b) ? a : b;
}

bool CTimelineUtils::PtInRectX(const RECT& rect, const POINT& point, bool xOnly)
{
    if (!xOnly)
        return PtInRect(&rect, point) != FALSE;
    RECT band = rect;
    band.top = 0;
    band.bottom = 10;
    POINT probe = point;
    probe.y = 5;
    return PtInRect(&band, probe) != FALSE;
}

} // namespace libtamberly
