/*
 * Checks that substrings are replaced in a single pass from left to right.
 */
#include <dvkutils/replace_all.h>

#include <gtest/gtest.h>

namespace {

TEST(ReplaceAllTest, ReplacesLeftToRightWithoutRescanning)
{
    struct Case {
        const wchar_t* source;
        const wchar_t* pattern;
        const wchar_t* replacement;
        const wchar_t* expected;
    };
    // In aaa the first two letters match and the third is left over, giving ba. Inserted text is
    // not searched again, so ab can become abab without an endless loop. An empty pattern changes
    // nothing.
    const Case cases[] = {
        {L"", L"a", L"b", L""},
        {L"abc", L"", L"x", L"abc"},
        {L"aaa", L"aa", L"b", L"ba"},
        {L"a\\b\\", L"\\", L"\\\\", L"a\\\\b\\\\"},
        {L"x-y-", L"-", L"", L"xy"},
        {L"Slide {SLIDE_INDEX} of {SLIDE_COUNT}", L"{SLIDE_INDEX}", L"3", L"Slide 3 of {SLIDE_COUNT}"},
        {L"ab", L"ab", L"abab", L"abab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceAll(c.source, c.pattern, c.replacement), c.expected) << c.source;
}

} // namespace
