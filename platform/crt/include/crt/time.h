#pragma once

// The 64-bit time functions of Microsoft's run time, with its ranges: times from
// 1970-01-01 00:00:00 UTC up to _MAX__TIME64_T; anything else is refused.

#include <cstddef>
#include <ctime>

namespace crt {

using errno_t = int;
using __time64_t = long long;

/// 3001-01-01 07:59:59 UTC, the last second Microsoft's run time handles.
constexpr __time64_t _MAX__TIME64_T = 0x793406fffLL;

/// Seconds since 1970-01-01 UTC, also stored in `destination` when given.
__time64_t _time64(__time64_t* destination);

/// EINVAL (with every field of `result` set to -1) for a null argument or a time
/// outside 0.._MAX__TIME64_T.
errno_t _localtime64_s(std::tm* result, const __time64_t* time);
/// As _localtime64_s, but the range reaches 12 hours before 1970 and 13 hours
/// after _MAX__TIME64_T (-43200 .. 32535291599), the widest time-zone offsets.
errno_t _gmtime64_s(std::tm* result, const __time64_t* time);

/// Normalises `time` (local time) and returns its seconds; -1 outside the range.
__time64_t _mktime64(std::tm* time);
/// The same for a time in UTC: fields outside their range carry over (month 12
/// is January of the next year); -1 outside 0.._MAX__TIME64_T, `time` unchanged then.
__time64_t _mkgmtime64(std::tm* time);

/// The 26-character text "Wed Jan 02 02:03:55 1980\n" of a local time; the day
/// is zero-padded, unlike glibc's. Null outside the range. The text lives in a
/// buffer of the calling thread until its next call.
const char* _ctime64(const __time64_t* time);
const wchar_t* _wctime64(const __time64_t* time);

} // namespace crt
