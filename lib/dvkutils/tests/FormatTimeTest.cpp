/*
 * Checks the text made from a count of milliseconds, both with the units chosen by the size of the
 * value and with units and padding chosen by flags.
 */
#include <dvkutils/format_time.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(FormatTimeTest, WritesTenthsAndHundredths)
{
    struct Case {
        std::uint32_t milliseconds;
        const wchar_t* tenths;
        const wchar_t* hundredths;
    };
    // Digits are cut, not rounded: 12345 ms gives 12.3 and 12.34. Minutes appear from 60 seconds
    // on, with two digits, and hours from 60 minutes on, without padding. The last row is the
    // largest 32-bit value: 1193 hours, 2 minutes and 47.295 seconds.
    const Case cases[] = {
        {0, L"0.0", L"0.00"},
        {999, L"0.9", L"0.99"},
        {9999, L"9.9", L"9.99"},
        {12345, L"12.3", L"12.34"},
        {65000, L"01:05.0", L"01:05.00"},
        {600000, L"10:00.0", L"10:00.00"},
        {3599999, L"59:59.9", L"59:59.99"},
        {3600000, L"1:00:00.0", L"1:00:00.00"},
        {36000000, L"10:00:00.0", L"10:00:00.00"},
        {4294967295u, L"1193:02:47.2", L"1193:02:47.29"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTime(c.milliseconds, false), c.tenths) << c.milliseconds;
        EXPECT_EQ(FormatTime(c.milliseconds, true), c.hundredths) << c.milliseconds;
    }
}

TEST(FormatTimeTest, PartsDropHiddenUnits)
{
    EXPECT_EQ(FormatTimeParts(5000, true, true, true, true, true, true, true), L"00:00:05.00");
    // Only the second flag differs from the line above, and it takes the leading zero off the
    // hours.
    EXPECT_EQ(FormatTimeParts(5000, true, false, true, true, true, true, true), L"0:00:05.00");
    // One hour, one minute and 40 seconds without the hours: the hour is dropped.
    EXPECT_EQ(FormatTimeParts(3700000, false, false, true, false, false, true, false), L"01:40");
    // Minutes have two digits whatever their pad flag says.
    EXPECT_EQ(FormatTimeParts(65000, false, false, true, false, false, false, false), L"01:5");
}

TEST(FormatTimeTest, IntToPaddedStringNeverCuts)
{
    EXPECT_EQ(IntToPaddedString(0, true), L"00");
    EXPECT_EQ(IntToPaddedString(7, false), L"7");
    // Padding sets a least width of two digits, so longer numbers stay whole.
    EXPECT_EQ(IntToPaddedString(123, true), L"123");
}

} // namespace
