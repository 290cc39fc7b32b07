#pragma once

#include <cstdint>

namespace libmedia {

/// Media time: whole seconds (rounded toward minus infinity) plus an exact
/// fraction 0 <= numerator < denominator, so that counts of samples or frames in
/// one time base add up without drift. A default-constructed time is unset; only
/// the setters, `Assign`, `IsSet` and copying accept an unset time, every other
/// operation throws CException "use unset time".
class CTime {
public:
    /// The whole part of the unset time (FFmpeg's "no timestamp").
    static constexpr std::int64_t kUnsetWhole = INT64_MIN;

    CTime() = default;
    /// count * num / den seconds: a count read in the time base num/den. A count
    /// of kUnsetWhole gives the unset time.
    CTime(std::int64_t count, std::int32_t num, std::int32_t den) { Set(count, num, den); }
    /// num / den seconds in 32-bit arithmetic: (samples, rate) or a frame period.
    CTime(std::int32_t num, std::int32_t den);
    /// The fraction is FFmpeg's closest one with terms up to 2147483647. A value
    /// that is not finite gives the unset time.
    explicit CTime(double seconds) { SetSeconds(seconds); }

    void Set(std::int64_t count, std::int32_t num, std::int32_t den);
    void SetSeconds(double seconds);
    void Assign(const CTime& other) { *this = other; }

    bool IsSet() const { return whole_ != kUnsetWhole; }
    void CheckSet() const;

    double ToSeconds() const;
    /// The time as a count in the time base num/den, rounded half up for
    /// non-negative times (computed in floating point, truncated toward zero).
    std::int64_t ToCount(std::int32_t num, std::int32_t den) const;

    std::int64_t GetWhole() const { return whole_; }
    std::int32_t GetNumerator() const { return num_; }
    std::int32_t GetDenominator() const { return den_; }

    bool operator<(const CTime& other) const;
    bool operator<=(const CTime& other) const;
    CTime& operator+=(const CTime& other);
    CTime& operator-=(const CTime& other);
    CTime operator+(const CTime& other) const;
    CTime operator-(const CTime& other) const;

private:
    std::int64_t whole_ = kUnsetWhole;
    std::int32_t num_ = 0;
    std::int32_t den_ = 1;
};

} // namespace libmedia
