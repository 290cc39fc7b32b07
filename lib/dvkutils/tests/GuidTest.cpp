/*
 * Checks that two calls give different GUIDs and that the text has the usual braced form.
 */
#include <dvkutils/guid.h>

#include <gtest/gtest.h>

#include <cwctype>

namespace {

TEST(CreateGuidStringTest, GivesANewBracedUpperCaseGuid)
{
    std::wstring first;
    std::wstring second;
    ASSERT_TRUE(dvkutils::create_guid_string(first));
    ASSERT_TRUE(dvkutils::create_guid_string(second));
    EXPECT_NE(first, second);
    // 32 digits, 4 hyphens and 2 braces.
    ASSERT_EQ(first.size(), 38u);
    EXPECT_EQ(first.front(), L'{');
    EXPECT_EQ(first.back(), L'}');
    for (std::size_t i = 1; i < 37; ++i) {
        // The brace shifts the groups of 8, 4, 4, 4 and 12 digits by one, which puts hyphens at
        // these places.
        if (i == 9 || i == 14 || i == 19 || i == 24)
            EXPECT_EQ(first[i], L'-') << i;
        else
            EXPECT_TRUE(std::iswxdigit(first[i]) && !std::iswlower(first[i])) << i;
    }
}

} // namespace
