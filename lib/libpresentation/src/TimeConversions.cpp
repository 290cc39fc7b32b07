/*
 * Converts between milliseconds, seconds and PowerPoint's transition speeds. Any number of seconds
 * has a result, as it is rounded and clamped, while the speed conversions know three pairs and
 * throw for anything else.
 */
#include <libpresentation/TimeConversions.h>

#include <libpresentation/Exception.h>

#include <powerpoint/object_model.h>

#include <limits>

namespace libpresentation {

std::uint32_t SecondsToMilliseconds(double seconds)
{
    // Written so that NaN takes the first branch.
    if (!(seconds > 0))
        return 0;
    // The cast cuts off the fraction, so the added half rounds to the nearest: 0.0006 s becomes
    // 1.1 and then 1, 0.0004 s becomes 0.9 and then 0.
    const double milliseconds = seconds * 1000 + 0.5;
    constexpr std::uint32_t largest = std::numeric_limits<std::uint32_t>::max();
    // Converting a value past the range would be undefined; saturate instead.
    if (milliseconds >= static_cast<double>(largest))
        return largest;
    return static_cast<std::uint32_t>(milliseconds);
}

double MillisecondsToSeconds(std::uint32_t milliseconds)
{
    return milliseconds / 1000.0;
}

std::uint32_t TransitionSpeedToDuration(int speed)
{
    switch (speed) {
    case PowerPoint::ppTransitionSpeedSlow:
        return 1000;
    case PowerPoint::ppTransitionSpeedMedium:
        return 750;
    case PowerPoint::ppTransitionSpeedFast:
        return 500;
    default:
        ThrowException(L"can't convert speed to duration");
    }
}

int TransitionDurationToSpeed(std::uint32_t milliseconds)
{
    // Only exact values match; 600 throws and is not taken for the nearest speed.
    switch (milliseconds) {
    case 500:
        return PowerPoint::ppTransitionSpeedFast;
    case 750:
        return PowerPoint::ppTransitionSpeedMedium;
    case 1000:
        return PowerPoint::ppTransitionSpeedSlow;
    default:
        ThrowException(L"can't convert duration to speed");
    }
}

} // namespace libpresentation
