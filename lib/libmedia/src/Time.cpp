/*
 * Implements a time as whole seconds plus a fraction, which keeps long times exact where a double
 * would lose digits. Every setter and operator leaves the whole part rounded down and the fraction
 * from 0 up to but not including 1; comparisons rely on this. One value of the whole part marks an
 * unset time, and arithmetic, comparison and conversion throw on it. Results out of range stop at
 * the largest or smallest whole second.
 */
#include <libmedia/Time.h>

#include <libmedia/Exception.h>

#include "Ffmpeg.h"

#include <cassert>
#include <cmath>

namespace libmedia {

// Lets Set take FFmpeg timestamps as they are: a missing one becomes an unset time.
static_assert(CTime::kUnsetWhole == AV_NOPTS_VALUE, "the unset time is FFmpeg's no-timestamp value");

namespace {

// Times come from the headers of media files, which may say anything. Past the
// range of whole seconds a time stops at its end instead of overflowing; the
// smallest value stays free, as it is the unset time.
constexpr std::int64_t kLargestWhole = INT64_MAX;
constexpr std::int64_t kSmallestWhole = INT64_MIN + 1;
constexpr double kTwoTo63 = 9223372036854775808.0;

std::int64_t Saturate(__int128 whole)
{
    if (whole > kLargestWhole)
        return kLargestWhole;
    if (whole < kSmallestWhole)
        return kSmallestWhole;
    return static_cast<std::int64_t>(whole);
}

std::int64_t Saturate(double whole)
{
    // INT64_MAX has no exact double, so the limit is 2^63, the first value that no longer fits.
    // The negated test also sends NaN here.
    if (!(whole < kTwoTo63))
        return kLargestWhole;
    // -2^63 itself would fit, but it is the unset value, so it moves up by one.
    if (whole <= -kTwoTo63)
        return kSmallestWhole;
    return static_cast<std::int64_t>(whole);
}

} // namespace

CTime::CTime(std::int32_t num, std::int32_t den)
{
    assert(den > 0 && "a time's denominator is positive");
    whole_ = num / den;
    std::int32_t rest = num % den;
    // Division rounds toward zero, so a negative rest borrows a second: -7/4 gives -1 and -3,
    // which becomes -2 and 1/4.
    if (rest < 0) {
        whole_ -= 1;
        rest += den;
    }
    num_ = rest;
    den_ = den;
}

void CTime::Set(std::int64_t count, std::int32_t num, std::int32_t den)
{
    if (count == kUnsetWhole) {
        whole_ = kUnsetWhole;
        return;
    }
    assert(den > 0 && "a time base's denominator is positive");
    // A 64-bit count times a 32-bit number can exceed 64 bits, so the product is formed in 128.
    const __int128 product = static_cast<__int128>(count) * num;
    __int128 whole = product / den;
    __int128 rest = product % den;
    // The same borrow as in the constructor: count -1 at 1/25 becomes -1 and 24/25.
    if (rest < 0) {
        whole -= 1;
        rest += den;
    }
    whole_ = Saturate(whole);
    num_ = static_cast<std::int32_t>(rest);
    den_ = den;
}

void CTime::SetSeconds(double seconds)
{
    if (!std::isfinite(seconds)) {
        whole_ = kUnsetWhole;
        return;
    }
    // Rounding down keeps the fraction from being negative: -0.25 becomes -1 and 3/4.
    const double whole = std::floor(seconds);
    const AVRational fraction = av_d2q(seconds - whole, 2147483647);
    whole_ = Saturate(whole);
    num_ = fraction.num;
    den_ = fraction.den;
    // The closest fraction of a value just below 1 can be 1/1 itself.
    if (den_ <= 0 || num_ >= den_) {
        // Carries the full second: for -1e-20 the floor is -1 and the difference rounds to 1, so
        // the result is 0 and 0/1.
        if (den_ > 0)
            whole_ = Saturate(static_cast<__int128>(whole_) + 1);
        num_ = 0;
        den_ = 1;
    }
}

void CTime::CheckSet() const
{
    if (!IsSet())
        throw CException(L"use unset time");
}

double CTime::ToSeconds() const
{
    CheckSet();
    return static_cast<double>(whole_) + static_cast<double>(num_) / den_;
}

std::int64_t CTime::ToCount(std::int32_t num, std::int32_t den) const
{
    CheckSet();
    const double seconds = static_cast<double>(whole_) + static_cast<double>(num_) / den_;
    // Counts units of num/den seconds: 1.5 s at 1/44100 gives 66150. Adding a half and cutting
    // rounds to the nearest only from zero up, which is why CSoundGetter negates a time before
    // zero.
    return Saturate(seconds * den / num + 0.5);
}

bool CTime::operator<(const CTime& other) const
{
    CheckSet();
    other.CheckSet();
    // As fractions stay below 1, different whole parts settle the order alone.
    if (whole_ != other.whole_)
        return whole_ < other.whole_;
    return av_cmp_q(AVRational{num_, den_}, AVRational{other.num_, other.den_}) == -1;
}

bool CTime::operator<=(const CTime& other) const
{
    CheckSet();
    other.CheckSet();
    if (whole_ != other.whole_)
        return whole_ < other.whole_;
    return av_cmp_q(AVRational{num_, den_}, AVRational{other.num_, other.den_}) <= 0;
}

CTime& CTime::operator+=(const CTime& other)
{
    CheckSet();
    other.CheckSet();
    const AVRational q = av_add_q(AVRational{num_, den_}, AVRational{other.num_, other.den_});
    // The fractions can add up to one second more: 3/4 and 1/2 make 5/4, so 1 is carried and 1/4
    // stays.
    whole_ = Saturate(static_cast<__int128>(whole_) + other.whole_ + q.num / q.den);
    num_ = q.num % q.den;
    den_ = q.den;
    return *this;
}

CTime& CTime::operator-=(const CTime& other)
{
    CheckSet();
    other.CheckSet();
    const AVRational q = av_sub_q(AVRational{num_, den_}, AVRational{other.num_, other.den_});
    __int128 whole = static_cast<__int128>(whole_) - other.whole_;
    num_ = q.num;
    den_ = q.den;
    // Borrows a second when the fraction turns negative: 5 1/4 minus 2 3/4 gives 3 and -1/2, which
    // becomes 2 and 1/2.
    if (num_ < 0) {
        whole -= 1;
        num_ += den_;
    }
    whole_ = Saturate(whole);
    return *this;
}

CTime CTime::operator+(const CTime& other) const
{
    CTime sum(*this);
    sum += other;
    return sum;
}

CTime CTime::operator-(const CTime& other) const
{
    CTime difference(*this);
    difference -= other;
    return difference;
}

} // namespace libmedia
