/*
 * Wraps a raw second count and compares times as plain numbers, without calendar or time zone
 * conversion.
 */
#pragma once

#include <crt/time.h>

/// A point in time in whole seconds since 1970-01-01 UTC.
class CTime {
public:
    CTime() = default;
    explicit CTime(crt::__time64_t time) : time_(time) {}

    crt::__time64_t GetTime() const { return time_; }

    bool operator==(const CTime& other) const { return time_ == other.time_; }
    bool operator!=(const CTime& other) const { return time_ != other.time_; }
    bool operator<(const CTime& other) const { return time_ < other.time_; }

private:
    // A default-constructed time equals CTime(0), the epoch itself, not a separate unset state.
    crt::__time64_t time_ = 0;
};
