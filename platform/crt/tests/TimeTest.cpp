/*
 * Checks the conversions between 64-bit times, calendar fields and text, mostly at the two ends of
 * the accepted range. The fixture sets the time zone before each test, so local and UTC results
 * can be compared with fixed numbers. The last test replaces the clock to check how the current
 * time is rounded.
 */
#include <crt/time.h>

#include <win32/clock.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// Local time is UTC in these tests, so that the texts do not depend on the machine.
class TimeTest : public ::testing::Test {
protected:
    TimeTest()
    {
        // TZ has to be set first, because tzset reads it.
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

TEST_F(TimeTest, CtimeTextHasAZeroPaddedDay)
{
    const crt::__time64_t time = 315626635; // 1980-01-02 02:03:55 UTC
    EXPECT_STREQ(crt::_ctime64(&time), "Wed Jan 02 02:03:55 1980\n");
    EXPECT_STREQ(crt::_wctime64(&time), L"Wed Jan 02 02:03:55 1980\n");
    const crt::__time64_t negative = -1;
    EXPECT_EQ(crt::_ctime64(&negative), nullptr);
}

TEST_F(TimeTest, ConversionsKeepMicrosoftsRange)
{
    std::tm parts{};
    // The largest time is 3001-01-01 07:59:59 UTC, hence hour 7; one second more is refused.
    crt::__time64_t time = crt::_MAX__TIME64_T;
    ASSERT_EQ(crt::_localtime64_s(&parts, &time), 0);
    EXPECT_EQ(parts.tm_year + 1900, 3001);
    EXPECT_EQ(parts.tm_hour, 7);
    ++time;
    EXPECT_EQ(crt::_localtime64_s(&parts, &time), EINVAL);
    // A refused time also overwrites the fields with -1, so the old values do not survive.
    EXPECT_EQ(parts.tm_year, -1);
    time = -1;
    EXPECT_EQ(crt::_localtime64_s(&parts, &time), EINVAL);
    EXPECT_EQ(crt::_localtime64_s(&parts, nullptr), EINVAL);

    time = 0;
    ASSERT_EQ(crt::_localtime64_s(&parts, &time), 0);
    EXPECT_EQ(parts.tm_year, 70);
}

TEST_F(TimeTest, GmtimeReachesTheWidestZoneOffsetsBeyondTheRange)
{
    std::tm parts{};
    // Twelve hours before 1970, which is noon on 1969-12-31.
    crt::__time64_t time = -43200;
    ASSERT_EQ(crt::_gmtime64_s(&parts, &time), 0);
    EXPECT_EQ(parts.tm_year, 69);
    EXPECT_EQ(parts.tm_mday, 31);
    EXPECT_EQ(parts.tm_hour, 12);
    --time;
    EXPECT_EQ(crt::_gmtime64_s(&parts, &time), EINVAL);
    EXPECT_EQ(parts.tm_year, -1);

    // Thirteen hours after _MAX__TIME64_T: 07:59:59 becomes 20:59:59.
    time = 32535291599; // 3001-01-01 20:59:59
    ASSERT_EQ(crt::_gmtime64_s(&parts, &time), 0);
    EXPECT_EQ(parts.tm_year + 1900, 3001);
    EXPECT_EQ(parts.tm_hour, 20);
    ++time;
    EXPECT_EQ(crt::_gmtime64_s(&parts, &time), EINVAL);
    EXPECT_EQ(crt::_gmtime64_s(nullptr, &time), EINVAL);
}

TEST_F(TimeTest, MkgmtimeCarriesOverFieldsAndRefusesTimesOutsideTheRange)
{
    std::tm parts{};
    parts.tm_year = 110;
    // Months count from 0, so 12 carries into the next year and the fields are rewritten as year
    // 111, month 0.
    parts.tm_mon = 12; // January 2011
    parts.tm_mday = 1;
    EXPECT_EQ(crt::_mkgmtime64(&parts), 1293840000);
    EXPECT_EQ(parts.tm_year, 111);
    EXPECT_EQ(parts.tm_mon, 0);

    // One second before 1970 would be -1, the same number as the error result; the unchanged year
    // is checked as well.
    std::tm early{};
    early.tm_year = 69;
    early.tm_mon = 11;
    early.tm_mday = 31;
    early.tm_hour = 23;
    early.tm_min = 59;
    early.tm_sec = 59;
    EXPECT_EQ(crt::_mkgmtime64(&early), -1);
    EXPECT_EQ(early.tm_year, 69);
    std::tm late{};
    late.tm_year = 3001 - 1900;
    late.tm_mday = 1;
    late.tm_hour = 8;
    EXPECT_EQ(crt::_mkgmtime64(&late), -1);
    late.tm_hour = 7;
    late.tm_min = 59;
    late.tm_sec = 59;
    EXPECT_EQ(crt::_mkgmtime64(&late), crt::_MAX__TIME64_T);
    EXPECT_EQ(crt::_mkgmtime64(nullptr), -1);
}

TEST_F(TimeTest, MktimeNormalisesAndRefusesTimesOutsideTheRange)
{
    std::tm parts{};
    parts.tm_year = 80;
    parts.tm_mon = 0;
    // January has 31 days, so day 33 becomes 33 - 31 = 2 in the next month.
    parts.tm_mday = 33; // February 2nd
    // A negative value leaves it to the conversion to find out whether daylight saving time
    // applies.
    parts.tm_isdst = -1;
    EXPECT_EQ(crt::_mktime64(&parts), 318297600);
    EXPECT_EQ(parts.tm_mon, 1);
    EXPECT_EQ(parts.tm_mday, 2);

    std::tm late{};
    late.tm_year = 3002 - 1900;
    late.tm_mday = 1;
    EXPECT_EQ(crt::_mktime64(&late), -1);
    std::tm early{};
    early.tm_year = 69;
    early.tm_mday = 1;
    EXPECT_EQ(crt::_mktime64(&early), -1);
}

TEST_F(TimeTest, Time64ReadsTheWallClock)
{
    crt::__time64_t stored = 0;
    const crt::__time64_t now = crt::_time64(&stored);
    EXPECT_EQ(now, stored);
    EXPECT_GT(now, 1700000000);

    // 1980-01-02 02:03:55 UTC in 100-ns units since 1601.
    win32::ManualClock manual(0, (315626635ULL + 11644473600ULL) * 10000000ULL + 9999999);
    win32::ScopedClock scoped(manual);
    EXPECT_EQ(crt::_time64(nullptr), 315626635);
}

} // namespace
