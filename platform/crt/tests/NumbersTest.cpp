/*
 * Checks the wide-character number conversions: integers to text in a radix, and text back to
 * 32-bit integers and doubles. Tables of cases cover ordinary values next to the limits, and the
 * error cases check both the returned code and what is left in the buffer.
 */
#include <crt/numbers.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

TEST(ItowTest, WritesInTheRadix)
{
    struct Case {
        INT value;
        int radix;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {0, 10, L"0"},    {-42, 10, L"-42"},     {INT32_MIN, 10, L"-2147483648"},
        {255, 16, L"ff"}, {-1, 16, L"ffffffff"}, {5, 2, L"101"},
    };
    for (const Case& c : cases) {
        wchar_t buffer[50];
        ASSERT_EQ(crt::_itow_s(c.value, buffer, 50, c.radix), 0);
        EXPECT_EQ(std::wstring(buffer), c.expected);
    }
    wchar_t buffer[50];
    ASSERT_EQ(crt::_ultow_s(4294967295u, buffer, 50, 10), 0);
    EXPECT_EQ(std::wstring(buffer), L"4294967295");
}

TEST(ItowTest, RefusesSmallBuffersAndBadRadixes)
{
    // Three characters hold two digits and the NUL, so 123 is refused and 12 just fits.
    wchar_t buffer[3] = {L'x', L'x', L'x'};
    EXPECT_EQ(crt::_itow_s(123, buffer, 3, 10), ERANGE);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(crt::_itow_s(12, buffer, 3, 10), 0);
    // Ten digits and 26 letters reach radix 36.
    EXPECT_EQ(crt::_itow_s(1, buffer, 3, 37), EINVAL);
    EXPECT_EQ(crt::_itow_s(1, nullptr, 3, 10), EINVAL);
}

TEST(WcstolTest, SaturatesAt32Bits)
{
    struct Case {
        const wchar_t* text;
        int base;
        LONG expected;
        std::size_t consumed;
    };
    // Spaces, sign and prefix count as consumed: two spaces and -17 make 5. Digits past the limit
    // are consumed too, and text without digits consumes nothing.
    const Case cases[] = {
        {L"  -17x", 10, -17, 5},
        {L"1A", 16, 26, 2},
        {L"0x1A", 16, 26, 4},
        {L"99999999999", 10, INT32_MAX, 11},
        {L"-99999999999", 10, INT32_MIN, 12},
        {L"abc", 10, 0, 0},
    };
    for (const Case& c : cases) {
        wchar_t* end = nullptr;
        EXPECT_EQ(crt::wcstol(c.text, &end, c.base), c.expected) << c.text;
        EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.consumed) << c.text;
    }
}

TEST(WcstodTest, ParsesDecimalText)
{
    wchar_t* end = nullptr;
    const wchar_t text[] = L"2.5e1 rest";
    EXPECT_DOUBLE_EQ(crt::wcstod(text, &end), 25.0);
    EXPECT_EQ(end, text + 5);
    EXPECT_DOUBLE_EQ(crt::wcstod(L"-0.125", nullptr), -0.125);
}

} // namespace
