/*
 * Checks that a BSTR's length comes from its allocation and not from a NUL in the text, and that
 * null strings count as empty.
 */
#include <com/bstr.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BstrTest, AllocStringStopsAtNulAndAllocStringLenKeepsIt)
{
    const wchar_t text[] = {L'a', L'\0', L'b'};
    BSTR stopped = SysAllocString(text);
    BSTR counted = SysAllocStringLen(text, 3);
    EXPECT_EQ(SysStringLen(stopped), 1u);
    EXPECT_EQ(SysStringLen(counted), 3u);
    EXPECT_EQ(std::wstring(counted, SysStringLen(counted)), std::wstring(text, 3));
    // The terminator follows the three counted characters and is not part of the length.
    EXPECT_EQ(counted[3], L'\0');
    EXPECT_EQ(SysStringByteLen(counted), 3 * sizeof(OLECHAR));
    SysFreeString(stopped);
    SysFreeString(counted);
}

TEST(BstrTest, NullStringsAreEmpty)
{
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    // A null source with a length still allocates a string of that length.
    BSTR zeroed = SysAllocStringLen(nullptr, 2);
    ASSERT_NE(zeroed, nullptr);
    EXPECT_EQ(SysStringLen(zeroed), 2u);
    EXPECT_EQ(zeroed[0], L'\0');
    SysFreeString(zeroed);
}

} // namespace
