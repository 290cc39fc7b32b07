/*
 * Pins down how line breaks and tabs are turned into backslash sequences and back, including the
 * texts that do not survive the round trip.
 */
#include <libi18n/ControlChars.h>

#include <gtest/gtest.h>

namespace {

TEST(ControlCharsTest, EscapesAndUnescapesLineBreaksAndTabs)
{
    struct Row {
        const wchar_t* plain;
        const wchar_t* escaped;
    };
    // Each row is checked in both directions; "back\slash" survives because s is not n, r or t.
    const Row rows[] = {
        {L"", L""},
        {L"no controls", L"no controls"},
        {L"a\nb", L"a\\nb"},
        {L"\r\n\t", L"\\r\\n\\t"},
        {L"end\n", L"end\\n"},
        {L"back\\slash", L"back\\slash"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(libi18n::EscapeControlChars(row.plain), row.escaped);
        EXPECT_EQ(libi18n::UnescapeControlChars(row.escaped), row.plain);
    }
}

TEST(ControlCharsTest, UnescapingKnowsNoEscapedBackslash)
{
    // A backslash before n, r or t always becomes the control character.
    EXPECT_EQ(libi18n::UnescapeControlChars(L"C:\\new\\\\test"), L"C:\new\\\test");
    EXPECT_EQ(libi18n::EscapeControlChars(L"\\\n"), L"\\\\n");
}

} // namespace
