#include <crt/time.h>

#include <win32/clock.h>

#include <cerrno>
#include <cstdio>

namespace crt {
namespace {

bool InRange(const __time64_t* time)
{
    return time && *time >= 0 && *time <= _MAX__TIME64_T;
}

// The run time lets a UTC conversion reach as far as a local time could.
constexpr __time64_t kMinLocalOffset = -12 * 3600;
constexpr __time64_t kMaxLocalOffset = 13 * 3600;

bool InUtcRange(const __time64_t* time)
{
    return time && *time >= kMinLocalOffset && *time <= _MAX__TIME64_T + kMaxLocalOffset;
}

errno_t Invalid(std::tm* result)
{
    if (result) {
        result->tm_sec = result->tm_min = result->tm_hour = result->tm_mday = result->tm_mon = result->tm_year =
            result->tm_wday = result->tm_yday = result->tm_isdst = -1;
    }
    errno = EINVAL;
    return EINVAL;
}

// Microsoft's asctime text: the day of the month has two digits.
bool FormatLocalTime(const __time64_t* time, char (&text)[26])
{
    std::tm local{};
    if (_localtime64_s(&local, time) != 0)
        return false;
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The fields of a converted time always fill the text exactly; a shorter or
    // cut text would be a wrong date, so it counts as a failure.
    const int written =
        std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d\n", days[local.tm_wday], months[local.tm_mon],
                      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900);
    return written == static_cast<int>(sizeof text) - 1;
}

} // namespace

__time64_t _time64(__time64_t* destination)
{
    // From the process's clock, so that a test's manual clock sets the date too.
    const ULONGLONG seconds1601 = win32::CurrentClock().SystemTime() / 10000000;
    const __time64_t now = static_cast<__time64_t>(seconds1601) - 11644473600LL;
    if (destination)
        *destination = now;
    return now;
}

errno_t _localtime64_s(std::tm* result, const __time64_t* time)
{
    if (!result || !InRange(time))
        return Invalid(result);
    const std::time_t value = static_cast<std::time_t>(*time);
    return localtime_r(&value, result) ? 0 : Invalid(result);
}

errno_t _gmtime64_s(std::tm* result, const __time64_t* time)
{
    if (!result || !InUtcRange(time))
        return Invalid(result);
    const std::time_t value = static_cast<std::time_t>(*time);
    return gmtime_r(&value, result) ? 0 : Invalid(result);
}

__time64_t _mktime64(std::tm* time)
{
    if (!time)
        return -1;
    std::tm normalised = *time;
    const __time64_t seconds = static_cast<__time64_t>(std::mktime(&normalised));
    if (!InRange(&seconds))
        return -1;
    *time = normalised;
    return seconds;
}

__time64_t _mkgmtime64(std::tm* time)
{
    if (!time)
        return -1;
    std::tm normalised = *time;
    const __time64_t seconds = static_cast<__time64_t>(timegm(&normalised));
    if (!InRange(&seconds))
        return -1;
    *time = normalised;
    return seconds;
}

const char* _ctime64(const __time64_t* time)
{
    thread_local char text[26];
    return FormatLocalTime(time, text) ? text : nullptr;
}

const wchar_t* _wctime64(const __time64_t* time)
{
    thread_local wchar_t wide[26];
    char text[26];
    if (!FormatLocalTime(time, text))
        return nullptr;
    for (std::size_t i = 0; i < sizeof text; ++i)
        wide[i] = static_cast<wchar_t>(text[i]);
    return wide;
}

} // namespace crt
