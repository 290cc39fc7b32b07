/*
 * Checks both string helpers with tables of input and expected output, without needing COM or
 * files.
 */
#include "LineFeeds.h"

#include <gtest/gtest.h>

namespace {

TEST(LineFeedsTest, PutsALineFeedBetweenAdjacentTagsOutsideCData)
{
    struct Row {
        const wchar_t* xml;
        const wchar_t* expected;
    };
    // In the row with x><y the pieces are <a>, the section and </a>. Both joins gain a line feed
    // while the section keeps its "><". Text next to a section prevents one, and an unclosed
    // section runs to the end.
    const Row rows[] = {
        {L"", L""},
        {L"<a/>", L"<a/>"},
        {L"<?xml version=\"1.0\"?><a><b/></a>", L"<?xml version=\"1.0\"?>\n<a>\n<b/>\n</a>"},
        {L"<a>x</a><b/>", L"<a>x</a>\n<b/>"},
        {L"<a><![CDATA[x><y]]></a>", L"<a>\n<![CDATA[x><y]]>\n</a>"},
        {L"<a><![CDATA[]]><![CDATA[><]]></a>", L"<a>\n<![CDATA[]]>\n<![CDATA[><]]>\n</a>"},
        {L"<a>t<![CDATA[c]]>t</a>", L"<a>t<![CDATA[c]]>t</a>"},
        {L"<a><![CDATA[open", L"<a>\n<![CDATA[open"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(xmldoc::AddLineFeedsBetweenTags(row.xml), row.expected);
}

TEST(LineFeedsTest, DropsOnlyUnpairedSurrogates)
{
    // Built from single code units, because a string literal cannot name a lone surrogate
    // portably.
    const std::wstring high(1, static_cast<wchar_t>(0xD83D));
    const std::wstring low(1, static_cast<wchar_t>(0xDE00));
    struct Row {
        std::wstring text;
        std::wstring expected;
    };
    // For high, high, low the first unit is followed by another high and goes; the second finds
    // its partner and stays. For high, low, low the last unit has no high left.
    const Row rows[] = {
        {L"a" + high + L"b", L"ab"},     {L"a" + low + L"b", L"ab"},     {high + low, high + low},
        {high + high + low, high + low}, {high + low + low, high + low}, {L"end" + high, L"end"},
        {L"\U0001F600", L"\U0001F600"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(xmldoc::DropUnpairedSurrogates(row.text), row.expected);
}

} // namespace
