#pragma once

// Display texts of times in milliseconds. Fractions are truncated, never rounded.

#include <cstdint>
#include <string>

/// The decimal text of `value`, with a leading "0" when padded and shorter than two.
std::wstring IntToPaddedString(std::uint32_t value, bool pad);

/// Hours, minutes and seconds as the flags choose; a part that is hidden is
/// dropped, not carried into the next one. Minutes, when shown, have two digits.
std::wstring FormatTimeParts(std::uint32_t milliseconds, bool show_hours, bool pad_hours, bool show_minutes,
                             bool show_fraction, bool pad_minutes, bool pad_seconds, bool hundredths);

/// "12.3" under a minute, "01:05.0" under an hour, "1:00:00.0" from an hour on;
/// two fraction digits with `hundredths`.
std::wstring FormatTime(std::uint32_t milliseconds, bool hundredths);
