/*
 * Checks the text helpers: conversion between wide and narrow strings, numbers to text and back,
 * comparison, and splitting, joining and cleaning of strings. Most tests run a table of inputs
 * through one function. Where a function writes through an output parameter, the test first gives
 * it a wrong value, so that a function which leaves it alone is caught.
 */
#include <dvkutils/string_utils.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using dvkutils::split;
using dvkutils::string_to_int;

TEST(ConversionTest, RoundTripsThroughUtf8AndAnsi)
{
    const std::wstring text = L"Caf\u00E9 \u20AC \u00FC";
    EXPECT_EQ(dvkutils::utf8_to_wide(dvkutils::wide_to_utf8(text)), text);
    EXPECT_EQ(dvkutils::ansi_to_wide(dvkutils::wide_to_ansi(text)), text);
    EXPECT_EQ(dvkutils::wide_to_utf8(L""), "");
    EXPECT_EQ(dvkutils::utf8_to_wide(""), L"");
    // A leading byte order mark is dropped. The literal is in two pieces because a hex escape
    // takes in every hex digit that follows, so the A would become part of the last one.
    EXPECT_EQ(dvkutils::utf8_to_wide("\xEF\xBB\xBF"
                                     "A"),
              L"A");
    EXPECT_EQ(dvkutils::to_utf8(L"\u00E9"), "\xC3\xA9");
}

TEST(ConversionTest, FailedConversionClearsTheOutput)
{
    std::wstring wide = L"old";
    // The conversion with code page 1252 fails here, and the old text must not be left behind as
    // if it were the result.
    dvkutils::multibyte_to_wide("abc", wide, 1252);
    EXPECT_EQ(wide, L"");
    std::string narrow = "old";
    dvkutils::wide_to_multibyte(L"abc", narrow, 1252);
    EXPECT_EQ(narrow, "");
}

TEST(NumberToTextTest, FormatsIntegers)
{
    // The smallest value has no positive counterpart in 32 bits, so it can't be formatted by
    // negating it first.
    EXPECT_EQ(dvkutils::int_to_string(std::numeric_limits<std::int32_t>::min()), L"-2147483648");
    EXPECT_EQ(dvkutils::uint_to_string(4294967295u), L"4294967295");
    EXPECT_EQ(dvkutils::ulong_to_string(7), L"7");
    EXPECT_EQ(dvkutils::uint_to_hex_string(255), L"ff");
    EXPECT_EQ(dvkutils::uint_to_hex_string(0), L"0");
}

TEST(NumberToTextTest, DoubleToStringStripsTrailingZeros)
{
    struct Case {
        double value;
        int decimals;
        bool strip;
        const wchar_t* expected;
    };
    // Stripping takes the zeros after the point and then the point itself, but never zeros before
    // it: 100.00 gives 100. The value -1.25 is exact in binary, so one decimal is a true tie, and
    // it goes to the even digit, -1.2.
    const Case cases[] = {
        {2.5, 3, true, L"2.5"},     {2.5, 3, false, L"2.500"},
        {3.0, 0, true, L"3"},       {10.5, 2, true, L"10.5"},
        {100.0, 2, true, L"100"},   {0.0, 2, true, L"0"},
        {-1.25, 1, false, L"-1.2"}, {1e20, 2, true, L"100000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dvkutils::double_to_string(c.value, c.decimals, c.strip), c.expected) << c.value;
}

TEST(NumberToTextTest, DoubleToStringIsNotLimitedToAFixedBuffer)
{
    const std::wstring text = dvkutils::double_to_string(1e300, 2, false);
    // 1e300 has 301 digits before the point, and the point with two decimals adds 3.
    EXPECT_EQ(text.size(), 301u + 3u);
    EXPECT_EQ(text.substr(text.size() - 3), L".00");
}

TEST(TextToNumberTest, ParsesPrefixesAndReportsLeftovers)
{
    struct Case {
        const wchar_t* text;
        std::int32_t expected;
        bool leftover;
    };
    // Only 0x, 0X or # switches to hexadecimal, so 1A without a prefix stops after the 1. A prefix
    // with no digits gives 0 and counts as leftover. An overflowing number is held at the largest
    // 32-bit value and is not reported as leftover.
    const Case cases[] = {
        {L"0x1A", 26, false}, {L"0X1a", 26, false},
        {L"#1A", 26, false},  {L"0x", 0, true},
        {L"#", 0, true},      {L"12abc", 12, true},
        {L"1A", 1, true},     {L"-42", -42, false},
        {L"", 0, false},      {L"99999999999", 2147483647, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so the call has to set it in both cases.
        bool leftover = !c.leftover;
        EXPECT_EQ(string_to_int(c.text, &leftover), c.expected) << c.text;
        EXPECT_EQ(leftover, c.leftover) << c.text;
    }
    EXPECT_EQ(string_to_int(L"5"), 5);
}

TEST(TextToNumberTest, ParsesFloatingPoint)
{
    bool leftover = true;
    EXPECT_DOUBLE_EQ(dvkutils::string_to_double(L"2.75", &leftover), 2.75);
    EXPECT_FALSE(leftover);
    // The number before the s is still returned; the flag alone tells that text was left.
    EXPECT_FLOAT_EQ(dvkutils::string_to_float(L"0.5s", &leftover), 0.5f);
    EXPECT_TRUE(leftover);
    EXPECT_EQ(dvkutils::string_to_double(L"x"), 0.0);
}

TEST(CompareNoCaseTest, OrdersIgnoringCase)
{
    EXPECT_EQ(dvkutils::compare_no_case(L"abc", L"ABC"), 0);
    // The result is exactly 1, 0 or -1, not just a number with the right sign.
    EXPECT_EQ(dvkutils::compare_no_case(L"abd", L"ABC"), 1);
    EXPECT_EQ(dvkutils::compare_no_case(L"ab", L"ABC"), -1);
    EXPECT_EQ(dvkutils::compare_no_case(L"", L""), 0);
}

TEST(BstrToStringTest, KeepsEmbeddedNuls)
{
    // There is no terminating null, so the length is passed along with the text.
    const wchar_t text[] = {L'a', L'\0', L'b'};
    BSTR bstr = SysAllocStringLen(text, 3);
    // The length stored with the BSTR is used, not the first null. A null BSTR stands for an empty
    // string.
    EXPECT_EQ(dvkutils::bstr_to_string(bstr), std::wstring(text, 3));
    SysFreeString(bstr);
    EXPECT_EQ(dvkutils::bstr_to_string(nullptr), L"");
}

TEST(SplitTest, SplitsAtAnyDelimiter)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* delimiters;
        std::vector<std::wstring> parts;
    };
    // Each delimiter character ends a part, so neighbouring, leading and trailing ones give empty
    // parts. Empty text is the exception and gives no parts at all. Without delimiters the whole
    // text is one part.
    const Case cases[] = {
        {L"a\\b\\", L"\\/", {L"a", L"b", L""}}, {L"\\a", L"\\/", {L"", L"a"}}, {L"a/b\\c", L"\\/", {L"a", L"b", L"c"}},
        {L"a\\\\b", L"\\", {L"a", L"", L"b"}},  {L"abc", L"", {L"abc"}},       {L"", L"\\", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::wstring> parts{L"stale"};
        EXPECT_EQ(split(c.text, c.delimiters, parts), c.parts.size()) << c.text;
        EXPECT_EQ(parts, c.parts) << c.text;
    }
}

TEST(JoinTest, PutsTheSeparatorBetweenNeighbours)
{
    // The empty part is kept and shows as two separators in a row.
    EXPECT_EQ(dvkutils::join({L"a", L"", L"b"}, L"\\"), L"a\\\\b");
    EXPECT_EQ(dvkutils::join({}, L"\\"), L"");
    std::vector<std::wstring> parts{L"", L"a", L"", L"b", L""};
    dvkutils::remove_empty_components(parts);
    EXPECT_EQ(parts, (std::vector<std::wstring>{L"a", L"b"}));
}

TEST(RemoveControlCharsTest, KeepsTabLineFeedAndCarriageReturn)
{
    // The list form keeps the null in the text. It goes, as does 0x1B, while 0x7F and the accented
    // letter stay.
    const std::wstring text{L'a', L'\t', L'\r', L'\n', L'\0', L'\x1B', L'\x7F', L'\u00E9'};
    EXPECT_EQ(dvkutils::remove_control_chars(text), (std::wstring{L'a', L'\t', L'\r', L'\n', L'\x7F', L'\u00E9'}));
}

} // namespace
