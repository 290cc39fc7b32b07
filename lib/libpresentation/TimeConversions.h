#pragma once

#include <cstdint>

namespace libpresentation {

// The model counts unsigned milliseconds; the presentation application counts
// seconds and, for transitions before free durations existed, three speeds.

/// Rounded to the nearest millisecond, halves up. 0 for 0, negative values and
/// NaN; the largest time for anything beyond it.
std::uint32_t SecondsToMilliseconds(double seconds);
double MillisecondsToSeconds(std::uint32_t milliseconds);
/// 1 (slow) is 1000 ms, 2 (medium) 750 and 3 (fast) 500; any other speed
/// throws CException.
std::uint32_t TransitionSpeedToDuration(int speed);
/// The reverse of TransitionSpeedToDuration; a duration of no speed throws
/// CException.
int TransitionDurationToSpeed(std::uint32_t milliseconds);

} // namespace libpresentation
