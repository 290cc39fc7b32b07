#include <libmedia/Time.h>

#include <libmedia/Exception.h>

#include "Ffmpeg.h"

#include <cassert>
#include <cmath>

namespace libmedia {

static_assert(CTime::kUnsetWhole == AV_NOPTS_VALUE, "the unset time is FFmpeg's no-timestamp value");

CTime::CTime(std::int32_t num, std::int32_t den)
{
    assert(den > 0 && "a time's denominator is positive");
    whole_ = num / den;
    std::int32_t rest = num % den;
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
    const std::int64_t product = count * num;
    whole_ = product / den;
    std::int64_t rest = product % den;
    if (rest < 0) {
        whole_ -= 1;
        rest += den;
    }
    num_ = static_cast<std::int32_t>(rest);
    den_ = den;
}

void CTime::SetSeconds(double seconds)
{
    if (!std::isfinite(seconds)) {
        whole_ = kUnsetWhole;
        return;
    }
    const double whole = std::floor(seconds);
    const AVRational fraction = av_d2q(seconds - whole, 2147483647);
    whole_ = static_cast<std::int64_t>(whole);
    num_ = fraction.num;
    den_ = fraction.den;
    // The closest fraction of a value just below 1 can be 1/1 itself.
    if (den_ <= 0 || num_ >= den_) {
        if (den_ > 0)
            whole_ += 1;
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
    return static_cast<std::int64_t>(seconds * den / num + 0.5);
}

bool CTime::operator<(const CTime& other) const
{
    CheckSet();
    other.CheckSet();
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
    whole_ += other.whole_;
    const AVRational q = av_add_q(AVRational{num_, den_}, AVRational{other.num_, other.den_});
    whole_ += q.num / q.den;
    num_ = q.num % q.den;
    den_ = q.den;
    return *this;
}

CTime& CTime::operator-=(const CTime& other)
{
    CheckSet();
    other.CheckSet();
    whole_ -= other.whole_;
    const AVRational q = av_sub_q(AVRational{num_, den_}, AVRational{other.num_, other.den_});
    num_ = q.num;
    den_ = q.den;
    if (num_ < 0) {
        whole_ -= 1;
        num_ += den_;
    }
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
