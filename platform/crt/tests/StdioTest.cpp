/*
 * Checks wide formatted printing: argument widths, the returned length and the result when the
 * text does not fit.
 */
#include <crt/stdio.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(SwprintfTest, UsesMicrosoftArgumentWidths)
{
    wchar_t buffer[64];
    // The count leaves out the NUL: 4 + 4 + 6 + 1 characters and three bars make 18.
    EXPECT_EQ(crt::swprintf_s(buffer, 64, L"%.2f|%s|%S|%c", 2.5, L"wide", "narrow", L'w'), 18);
    EXPECT_EQ(std::wstring(buffer), L"2.50|wide|narrow|w");
    crt::swprintf_s(buffer, 64, L"%I64d %5d%%", static_cast<std::int64_t>(-5000000000), 7);
    EXPECT_EQ(std::wstring(buffer), L"-5000000000     7%");
}

TEST(SwprintfTest, FailsWhenTheTextDoesNotFit)
{
    wchar_t buffer[4] = {L'x'};
    EXPECT_EQ(crt::swprintf_s(buffer, 4, L"%d", 1234), -1);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(crt::swprintf_s(buffer, 4, L"%d", 123), 3);
}

} // namespace
